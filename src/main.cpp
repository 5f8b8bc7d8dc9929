// The scenario editor: builds the application, the desktop seam, the editor
// state and the main window, runs the open event and the event loop.

#include "state/main_state.h"
#include "app/shell_install.h"
#include "app/startup.h"
#include "platform/picture.h"
#include "qt/main_window.h"
#include "qt/qt_desktop.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    installEditorShell();

    QtDesktop desktop;
    auto m = std::make_unique<MAIN>(desktop);
    MainWindow window(*m);
    desktop.setWindow(&window, window.MAP());
    window.show();
    Event_Open(*m);
    return app.exec();
}
