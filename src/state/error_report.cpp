#include "state/error_report.h"

#include "state/main_state.h"
#include "platform/desktop.h"

void knerr(MAIN& m, int n)
{
    switch (n) {
    case 0:
        m.desktop.showError(QStringLiteral("シナリオ保存に失敗しました"));
        break;
    case 1:
        m.desktop.showError(QStringLiteral("シナリオ開きに失敗しました"));
        break;
    default:
        m.desktop.showError(QString());
        break;
    }
}
