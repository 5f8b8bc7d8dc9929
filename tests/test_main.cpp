// Runs every test inside one QApplication on the offscreen platform.

#include "app/shell_install.h"
#include "platform/picture.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    installFontSubstitutions();
    installEditorShell();
    return RUN_ALL_TESTS();
}
