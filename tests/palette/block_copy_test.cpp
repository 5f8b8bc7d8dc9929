// The copy-and-paste sub-tool of the terrain screen: its panel, the block
// size steppers and kinds, copying a block of the current map and pasting it
// at the anchor of any map, clipped at the map's edge.

#include "palette/palette_fixture.h"

#include "palette/block_copy.h"
#include "render/buffers.h"

namespace {

using M = ScreenMode;

// Map 0 keeps the test pattern, with layer (x + y) % 10. Map 2 is set to terrain 7, no objects and
// layer 1 over all 150 by 150 cells, so any pasted cell stands out.
class BlockCopy : public PaletteTest {
protected:
    BlockCopy()
    {
        paintTestMap(0, 0, 0); // 30 cells a side
        paintTestMap(2, 0, 0);
        for (int x = 0; x < 150; ++x)
            for (int y = 0; y < 150; ++y) {
                m.mapd(2, x, y) = 7;
                m.mapd5(2, x, y) = 0;
                m.mapd4(2, x, y) = 1;
                m.mapd4(0, x, y) = (x + y) % 10;
            }
        enter(M::TerrainMode);
        for (int i = 0; i < 5; ++i)
            press(500, 45); // the next sub-tool, five times: copy and paste
    }
    void pressCopyBox() { press(10, 10); }
    void pressPasteBox() { press(30, 10); }
    void pressWidth(Qt::KeyboardModifiers mods = {}) { press(20, 40, mods); }
    void pressHeight() { press(70, 40); }
    void pressCommand() { press(20, 70); }
    void pressObjects() { press(10, 100); }
    void pressLayers() { press(30, 100); }
    // Sets the anchor as a press on the map view does.
    void anchorAt(int column, int row)
    {
        // The view is scrolled so the cell is at most 5 cells in. For column 28, mxy(1) = 23 and
        // the click lands at 24 * 5 + 12 = 132.
        m.mxy(1) = std::max(0, column - 5);
        m.mxy(2) = std::max(0, row - 5);
        click(24 * (column - m.mxy(1)) + 12, 24 * (row - m.mxy(2)) + 12);
        ASSERT_EQ(m.cvd(0), column);
        ASSERT_EQ(m.cvd(1), row);
    }
    // Steps the block size to w × h from 1 × 1.
    void sizeBlock(int w, int h)
    {
        // Each press adds one, starting from the size of 1 that cvd(2) = 0 stands for.
        for (int i = 1; i < w; ++i)
            pressWidth();
        for (int i = 1; i < h; ++i)
            pressHeight();
    }
    int soundCount(const char* name) const { return int(sounds().count(QString::fromLatin1(name))); }
};

TEST_F(BlockCopy, ThePanelStartsInCopyModeWithAnEmptyClipboard)
{
    // pal(3) = 5 is the copy and paste sub-tool, and pal(0) = 0 is copy mode.
    EXPECT_EQ(m.pal(3), 5);
    EXPECT_EQ(m.pal(0), 0);
    EXPECT_TRUE(textShows(u8"【コピペ】", 380, 538));
    EXPECT_TRUE(redFrame(0, 530, 24, 24)) << "the copy box is framed";
    EXPECT_TRUE(textShows(u8"C", 10, 546));
    EXPECT_TRUE(textShows(u8"チェック位置　X=0／y=0", 60, 550));
    EXPECT_TRUE(textShows(u8"幅1", 10, 575));
    EXPECT_TRUE(textShows(u8"高1", 60, 575));
    EXPECT_TRUE(textShows(u8"コピー", 10, 605));
    EXPECT_TRUE(textShows(u8"○", 7, 643));
    EXPECT_TRUE(textShows(u8"○", 31, 643));
    EXPECT_EQ(at(ScreenBuffer, 28, 534), kBlack) << "the paste box is crossed";
    EXPECT_EQ(at(ScreenBuffer, 43, 534), kBlack);
    EXPECT_TRUE(allGrey(QRect(100, 554, 380, 96))) << "no chip sheet";

    // A paste box press does nothing while the clipboard is empty.
    pressPasteBox();
    EXPECT_EQ(m.pal(0), 0) << "nothing to paste";
}

TEST_F(BlockCopy, TheSizeSteppersWrapWithinOneToOneHundredFifty)
{
    // A right press steps down, and from size 1 it wraps to 150, stored as 149.
    rightPress(20, 40);
    EXPECT_EQ(m.cvd(2), 149);
    fnrver(m);
    EXPECT_TRUE(textShows(u8"幅150", 10, 575));
    EXPECT_FALSE(textShows(u8"幅1", 10, 575));
    EXPECT_FALSE(textShows(u8"幅15", 10, 575));
    pressWidth();
    EXPECT_EQ(m.cvd(2), 0);
    // 144 is size 145. Shift steps by 10, and 145 + 10 = 155 is past 150, so it starts again at
    // size 1, with no carry-over of 5.
    m.cvd(2) = 144;
    w.desktop.shift = true;
    pressWidth();
    EXPECT_EQ(m.cvd(2), 0) << "145 + 10 wraps to 1, not 5";
    pressHeight();
    EXPECT_EQ(m.cvd(3), 10);
    w.desktop.shift = false;
}

TEST_F(BlockCopy, ABlockIsCopiedAndPastedOnAnotherMapClippedAtItsEdge)
{
    anchorAt(2, 3);
    sizeBlock(5, 5);
    pressCommand();
    EXPECT_EQ(m.pal(0), 1) << "a copy switches to paste mode";
    EXPECT_EQ(soundCount("oto122.wav"), 1);
    // cvd(6) and cvd(7) hold the clipboard's width and height less one: 5 x 5 gives 4 and 4.
    EXPECT_EQ(m.cvd(6), 4);
    EXPECT_EQ(m.cvd(7), 4);
    fnrver(m);
    EXPECT_TRUE(redFrame(24, 530, 24, 24)) << "the paste box is framed";
    EXPECT_EQ(at(ScreenBuffer, 28, 534), kGrey) << "no cross any more";
    EXPECT_EQ(at(ScreenBuffer, 43, 534), kGrey);
    EXPECT_TRUE(textShows(u8"ペースト", 2, 605));
    EXPECT_TRUE(textShows(u8"幅5", 10, 575));
    EXPECT_TRUE(allGrey(QRect(50, 560, 1, 20))) << "no size boxes in paste mode";

    click(10 + 30 * 2 + 10, 500); // map 2 on the map bar
    ASSERT_EQ(m.mxy(0), 2);
    EXPECT_EQ(m.pal(3), 5) << "the sub-tool, the anchor and the clipboard stay";
    anchorAt(28, 28);
    pressCommand();
    EXPECT_EQ(soundCount("oto27.wav"), 1);
    // On a 30-cell map only columns and rows 28 and 29 receive the block, which is source cells
    // (2..3, 3..4). The source shows the test pattern (x * 7 + y * 13) % 400 and the fixture's
    // layer (x + y) % 10.
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) {
            const bool inBlock = x >= 28 && y >= 28;
            const int sx = x - 28 + 2, sy = y - 28 + 3;
            EXPECT_EQ(m.mapd(2, x, y), inBlock ? (sx * 7 + sy * 13) % 400 : 7) << x << "," << y;
            EXPECT_EQ(m.mapd4(2, x, y), inBlock ? (sx + sy) % 10 : 1) << x << "," << y;
        }
    EXPECT_EQ(m.mapd5(2, 28, 28), m.mapd5(0, 2, 3));
    // Map 2's storage reaches column 150, so cell (30, 30) exists but lies past the map's 30-cell
    // side.
    EXPECT_EQ(m.mapd(2, 30, 30), 7) << "nothing past the map's side";
    EXPECT_EQ(m.pal(0), 1) << "the block can be pasted again";
}

TEST_F(BlockCopy, ACopyMustLieWhollyInsideTheMap)
{
    sizeBlock(3, 1);
    anchorAt(28, 4);
    pressCommand();
    // Columns 28, 29 and 30 would be needed, and 30 is off the map. The copy is refused with no
    // sound and cvd(6) stays -1.
    EXPECT_EQ(m.cvd(6), -1) << "28 + 2 is not below 30";
    EXPECT_EQ(m.pal(0), 0);
    EXPECT_TRUE(sounds().isEmpty());
    anchorAt(27, 4);
    pressCommand();
    EXPECT_EQ(m.cvd(6), 2);
    // Map 10 holds the clipboard. Clipboard cell (2, 0) is source column 27 + 2 = 29, row 4.
    EXPECT_EQ(m.mapd(10, 2, 0), m.mapd(0, 29, 4));
}

TEST_F(BlockCopy, ANegativeAnchorRefusesACopyAndClipsAPaste)
{
    anchorAt(1, 1);
    sizeBlock(4, 4);
    pressCommand();
    ASSERT_EQ(m.pal(0), 1);
    m.cvd(0) = -2; // left of and above the map, as a press beside it sets
    m.cvd(1) = -3;
    fnrver(m);
    EXPECT_TRUE(textShows(u8"チェック位置　X=-2／y=-3", 60, 550));
    pressCommand();
    // Clipboard cell (i, j) lands at (i - 2, j - 3). Only i of 2 or more and j of 3 or more land,
    // which is map cells (0..1, 0). Map cell (x, y) gets source (1 + x + 2, 1 + y + 3).
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const bool written = x < 2 && y < 1;
            EXPECT_EQ(m.mapd(0, x, y), written ? ((x + 3) * 7 + (y + 4) * 13) % 400 : (x * 7 + y * 13) % 400)
                << x << "," << y;
        }
    pressCopyBox();
    pressCommand();
    // The 4 x 4 clipboard from the first copy is still there, and only that copy made a sound.
    EXPECT_EQ(m.cvd(6), 3) << "the refused copy left the clipboard";
    EXPECT_EQ(soundCount("oto122.wav"), 1);
}

TEST_F(BlockCopy, APasteThatLandsNoCellIsSilent)
{
    anchorAt(1, 1);
    pressCommand();
    // A 1 x 1 block at column 40 covers no cell of the map, so there is no sound.
    m.cvd(0) = 40; // past the 30-cell map
    pressCommand();
    EXPECT_EQ(soundCount("oto27.wav"), 0);
    m.cvd(0) = 29;
    pressCommand();
    EXPECT_EQ(soundCount("oto27.wav"), 1);
    EXPECT_EQ(m.mapd(0, 29, 1), m.mapd(10, 0, 0));
}

TEST_F(BlockCopy, TheKindsOfACopyAreChosenBeforeIt)
{
    pressObjects();
    EXPECT_EQ(m.cvd(4), 0);
    // Each press toggles the layers kind, so two presses bring it back on.
    pressLayers();
    pressLayers();
    EXPECT_EQ(m.cvd(5), 1);
    fnrver(m);
    EXPECT_TRUE(textShows(u8"×", 7, 643));
    EXPECT_TRUE(textShows(u8"○", 31, 643));

    // An earlier copy left objects in the clipboard plane; this one does not
    // take them, so the paste leaves the target's objects alone.
    for (int x = 0; x < 3; ++x)
        m.mapd5(10, x, 0) = 99;
    anchorAt(4, 4);
    sizeBlock(3, 1);
    pressCommand();
    EXPECT_EQ(m.cvd(8), 0);
    EXPECT_EQ(m.cvd(9), 1);
    fnrver(m);
    EXPECT_TRUE(textShows(u8"×", 7, 643)) << "paste mode shows what the clipboard holds";
    const int objectBefore = m.mapd5(0, 10, 10);
    anchorAt(10, 10);
    pressCommand();
    EXPECT_EQ(m.mapd5(0, 10, 10), objectBefore);
    EXPECT_EQ(m.mapd(0, 10, 10), m.mapd(10, 0, 0));
    // Target (11, 10) is clipboard cell (1, 0), which is source (5, 4) with layer (5 + 4) % 10.
    EXPECT_EQ(m.mapd4(0, 11, 10), (5 + 4) % 10);
}

TEST_F(BlockCopy, TheSizeAndKindBoxesDoNothingInPasteMode)
{
    anchorAt(1, 1);
    pressCommand();
    // Width, height, the two kind boxes and a press beside them all leave the clipboard state and
    // paste mode as they were.
    for (auto [x, y] : {std::pair{20, 40}, {70, 40}, {10, 100}, {30, 100}, {200, 60}})
        press(x, y);
    EXPECT_EQ(m.cvd(2), 0);
    EXPECT_EQ(m.cvd(3), 0);
    EXPECT_EQ(m.cvd(4), 1);
    EXPECT_EQ(m.cvd(5), 1);
    EXPECT_EQ(m.pal(0), 1);
    pressCopyBox();
    EXPECT_EQ(m.pal(0), 0);

    press(530, 60);
    EXPECT_EQ(m.pal(1), 0) << "the sub-tool takes the brush column too";
}

} // namespace
