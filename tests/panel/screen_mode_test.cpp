// Entering a screen mode resets its selection registers.

#include "panel/panel_frame.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(ScreenMode, EachModeStartsWithItsRegisters)
{
    // Calls fnmausmainsb directly on a world without a window. Registers 0 to 9 are set to 7
    // first, so the resets show.
    TestWorld w;
    MAIN& m = *w.m;
    struct Case {
        int mode;
        int pal0, pal3, pal6;
    };
    const Case cases[] = {
        {int(ScreenMode::TerrainMode), -1, 0, 0}, {int(ScreenMode::ObjectsMode), -1, 0, 0},       {int(ScreenMode::LayersMode), 0, 0, -1},
        {int(ScreenMode::MapEventsMode), 0, 0, 0}, {int(ScreenMode::SpecialEventsMode), 0, 0, 0}, {int(ScreenMode::ItemCatalogueMode), 0, 1, 0},
        {int(ScreenMode::TitleMode), 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (int i = 0; i <= 9; ++i)
            m.pal(i) = 7;
        fnmausmainsb(m, c.mode);
        EXPECT_EQ(m.td(0), c.mode);
        EXPECT_EQ(m.pal(0), c.pal0) << c.mode;
        EXPECT_EQ(m.pal(1), 0) << c.mode;
        EXPECT_EQ(m.pal(3), c.pal3) << c.mode;
        EXPECT_EQ(m.pal(6), c.pal6) << c.mode;
        EXPECT_EQ(m.pal(7), 7) << "registers 7..9 are left alone";
    }
}

TEST(ScreenMode, TheItemLibraryScreenListsItsFirstPage)
{
    TestWorld w;
    MAIN& m = *w.m;
    const QDir app(w.desktop.applicationFolder());
    app.mkdir("itemdb");
    // b.txt is written before a.txt, and notes.txt holds plain text rather than item content.
    for (const char* name : {"b.txt", "a.txt", "notes.txt"}) {
        QFile f(app.filePath(QStringLiteral("itemdb/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(name) == "notes.txt" ? "text" : "item01");
    }
    m.ifname(5) = "stale";
    // Entering the item database mode counts the two item files, lists a.txt before b.txt, and
    // clears later names such as the stale ifname(5).
    fnmausmainsb(m, int(ScreenMode::ItemDatabaseMode));
    EXPECT_EQ(m.pal(5), 2) << "only item files count";
    EXPECT_EQ(m.ifname(0), "a.txt");
    EXPECT_EQ(m.ifname(1), "b.txt");
    EXPECT_EQ(m.ifname(5), "");
}

} // namespace
