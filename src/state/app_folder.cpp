#include "state/app_folder.h"

#include "platform/desktop.h"
#include "state/main_state.h"

#include <QDir>

// The desktop says where the folder is, so tests can point it elsewhere.
QString besideApplication(const MAIN& m, const QString& name)
{
    return QDir(m.desktop.applicationFolder()).filePath(name);
}
