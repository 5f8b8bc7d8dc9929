// The ten chip memories, from the digit keys and the memory boxes.

#include "map/map_fixture.h"

#include "map/chip_memories.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

class ChipMemories : public MapTest {
protected:
    ChipMemories()
    {
        const QDir app(w.desktop.applicationFolder());
        app.mkdir("snd");
        QFile f(app.filePath("snd/oto123.wav"));
        f.open(QIODevice::WriteOnly);
    }
    // A press on the main panel, plain or contextual: what a digit key then
    // does rests on it.
    void plainPress() { click(700, 300); }
    void contextualPress() { rightClick(700, 300); }
    void key(int digit) { QTest::keyClick(&window, Qt::Key(Qt::Key_0 + digit)); }
    void selectChip(int chip, int page)
    {
        m.pal(3) = 0;
        m.pal(0) = chip;
        m.pal(2) = page;
    }
};

TEST_F(ChipMemories, ADigitStoresAfterAContextualPressAndRecallsAfterAPlainOne)
{
    selectChip(50, 2);
    m.pal(1) = 4;
    contextualPress();
    const std::size_t refreshes = w.desktop.refreshes.size();
    key(3);
    EXPECT_EQ(m.qzmap(3), 250);
    EXPECT_TRUE(frameComposedSince(refreshes));

    selectChip(7, 0);
    plainPress();
    key(3);
    EXPECT_EQ(m.pal(3), 0);
    EXPECT_EQ(m.pal(0), 50);
    EXPECT_EQ(m.pal(2), 2);
    EXPECT_EQ(m.pal(1), 0) << "a recall sets the brush back to a single cell";
    EXPECT_EQ(m.qzmap(3), 250);

    // The memory boxes of the palette call the same routine.
    m.qzmap(9) = 5000 + 30 * 4 + 2;
    fnsetmapc(m, 9);
    EXPECT_EQ(m.pal(3), 3);
    EXPECT_EQ(m.pal(4), 2);
    EXPECT_EQ(m.pal(5), 4);
}

TEST_F(ChipMemories, FamiliesKeepTheirPiecesBasesAndVariant)
{
    struct Case {
        int tool;
        int variant;
        int piece;
        int base;
        int code;
    };
    const Case cases[] = {
        {1, 0, 29, 99, 1000 + 29 + 30 * 99},
        {2, 1, 149, 144, 8000 + 149 + 150 * 144 + 22500},
        {3, 0, 0, 0, 5000},
        {4, 0, 7, 3, 53000 + 7 + 90},
    };
    contextualPress();
    for (const Case& c : cases) {
        m.pal(3) = c.tool;
        m.pal(0) = c.variant;
        m.pal(4) = c.piece;
        m.pal(5) = c.base;
        fnsetmapc(m, c.tool);
        EXPECT_EQ(m.qzmap(c.tool), c.code) << c.tool;
    }
    plainPress();
    for (const Case& c : cases) {
        m.pal(3) = 0;
        m.pal(0) = 9;
        m.pal(4) = 0;
        m.pal(5) = 0;
        fnsetmapc(m, c.tool);
        EXPECT_EQ(m.pal(3), c.tool);
        EXPECT_EQ(m.pal(0), c.variant);
        EXPECT_EQ(m.pal(4), c.piece);
        EXPECT_EQ(m.pal(5), c.base);
    }
}

TEST_F(ChipMemories, RefusalsStoreNothing)
{
    m.qzmap(4) = 77;
    contextualPress();
    selectChip(-1, 0);
    key(4);
    EXPECT_EQ(m.qzmap(4), 77) << "nothing selected";
    EXPECT_TRUE(w.desktop.sounds.empty());

    m.pal(3) = 5;
    m.pal(0) = 1;
    key(4);
    EXPECT_EQ(m.qzmap(4), 77) << "the copy-and-paste tool";
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList({"oto123.wav"}));

    // A code past the families recalls only a reset chip and brush.
    m.qzmap(6) = 60000;
    plainPress();
    m.pal(1) = 3;
    m.pal(2) = 2;
    key(6);
    EXPECT_EQ(m.pal(0), 0);
    EXPECT_EQ(m.pal(1), 0);
    EXPECT_EQ(m.pal(2), 2);
    EXPECT_EQ(m.pal(3), 5);

    // Outside the terrain screen and its pop-ups a digit does nothing.
    m.td(0) = int(ScreenMode::ObjectsMode);
    m.pal(0) = 12;
    m.qzmap(1) = 400;
    key(1);
    EXPECT_EQ(m.pal(0), 12);
    contextualPress();
    key(1);
    EXPECT_EQ(m.qzmap(1), 400);
}

TEST_F(ChipMemories, ATerrainPalettePopupLoadsTheMemoryIntoItsSelection)
{
    struct Case {
        int code;
        int family; // td(6), the pop-up's own numbering
        int chipOrPiece;
        int pageOrBase;
    };
    const Case cases[] = {
        {250, 0, 250, 0},
        {-1, 0, -1, 0},
        {1000 + 5 + 30 * 7, 3, 5, 7},
        {5000 + 29 + 30 * 99, 2, 29, 99},
        {8000 + 22500 + 17 + 150 * 3, 1, 17, 3}, // the variant is dropped
        {53000 + 1 + 30, 4, 1, 1},
        {57000, 8, 8, 8},                          // unchanged
    };
    contextualPress(); // loading ignores the last press
    for (int kind : {130, 131}) {
        for (const Case& c : cases) {
            m.td(0) = int(ScreenMode::ObjectsMode); // the pop-ups load in any screen mode
            m.td(1) = kind;
            m.td(4) = m.td(5) = m.td(6) = 8;
            m.qzmap(2) = c.code;
            key(2);
            EXPECT_EQ(m.td(6), c.family) << c.code;
            EXPECT_EQ(m.td(4), c.chipOrPiece) << c.code;
            EXPECT_EQ(m.td(5), c.pageOrBase) << c.code;
            EXPECT_EQ(m.qzmap(2), c.code) << "the memory itself is not changed";
            EXPECT_EQ(m.td(1), kind) << "the pop-up stays open";
        }
    }
}

TEST_F(ChipMemories, OnTheTerrainScreenADigitWorksUnderAnyPopup)
{
    m.td(1) = 60;
    selectChip(1, 1);
    m.qzmap(0) = 399;
    plainPress(); // reaches the pop-up, which it closes, and is plain
    m.td(1) = 60;
    key(0);
    EXPECT_EQ(m.pal(0), 99);
    EXPECT_EQ(m.pal(2), 3);
}

} // namespace
