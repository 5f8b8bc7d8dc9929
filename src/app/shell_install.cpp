#include "app/shell_install.h"

#include "app/frame.h"
#include "app/popup_table.h"
#include "app/screens.h"
#include "state/shell.h"

// The lower floors reach the frame composition and the tables only through
// what is installed here.
void installEditorShell()
{
    installShell({fnrver, editorScreens(), editorPopups()});
}
