#include "bench_support.h"

#include "platform/picture.h"

#include <QGuiApplication>

void initBenchPlatform(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    installFontSubstitutions();
}
