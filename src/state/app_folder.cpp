#include "state/app_folder.h"

#include "platform/desktop.h"
#include "state/main_state.h"

#include <QDir>

// The desktop says where the folder is, so tests can point it elsewhere.
QString besideApplication(const MAIN& m, const QString& name)
{
    return QDir(m.desktop.applicationFolder()).filePath(name);
}

// Makes the one folder and never its parents; making a folder leaves
// whatever already stands under that name as it was.
void makeFolderBesideApplication(const MAIN& m, const QString& name)
{
    QDir(m.desktop.applicationFolder()).mkdir(name);
}
