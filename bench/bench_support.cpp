/*
 * Sets up the offscreen platform once per program and builds a world already past the title
 * screen, so benchmarks time only editor work.
 */
#include "bench_support.h"

#include "app/input.h"
#include "app/shell_install.h"
#include "app/startup.h"
#include "platform/picture.h"

#include <QGuiApplication>

void initBenchPlatform(int& argc, char** argv)
{
    // The platform must be chosen before the QGuiApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    installFontSubstitutions();
    installEditorShell();
}

BenchWorld::BenchWorld()
{
    Event_Open(*m);
    MAP_MouseDown(*m, 10, 10, false); // leaves the title screen and loads the sheets
}
