#include "state/error_report.h"

#include "state/main_state.h"
#include "platform/desktop.h"

// Shows the error window; the file commands call it when a file fails them.
void knerr(MAIN& m, int n)
{
    switch (n) {
    case kSaveFailedMessage:
        m.desktop.showError(QStringLiteral("シナリオ保存に失敗しました"));
        break;
    case kOpenFailedMessage:
        m.desktop.showError(QStringLiteral("シナリオ開きに失敗しました"));
        break;
    default:
        m.desktop.showError(QString());
        break;
    }
}
