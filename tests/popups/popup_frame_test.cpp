// The pop-up frame: the window box, the pointer tail of every edge, the
// catalogue's places, and the layer laid over the frozen screen.

#include "popups/popup_fixture.h"
#include "popups/popup_frame.h"

#include "app/frame.h"
#include "app/popup_table.h"
#include "render/buffers.h"
#include "state/popup_life.h"

namespace {

TEST(PointerTail, EachCodeRangeHasItsEdge)
{
    const struct {
        int x, y, w, h, tail;
        bool present;
        int px, py, sx, sy, pw, ph;
    } cases[] = {
        {220, 5, 600, 610, 20, true, 817, 25, 16, 48, 16, 19},     // right edge
        {410, 540, 160, 55, 1060, true, 470, 592, 32, 50, 19, 16}, // bottom edge
        {5, 34, 490, 160, 2005, true, 10, 21, 51, 50, 19, 16},     // top edge
        {150, 13, 490, 490, 3005, true, 137, 18, 0, 48, 16, 19},   // left edge
        {0, 0, 100, 100, 3000, true, 1000, -13, 51, 50, 19, 16},   // 3000 is a top tail at 1000
        {0, 0, 100, 100, 2000, true, 1000, 97, 32, 50, 19, 16},    // 2000 a bottom tail at 1000
        {0, 0, 100, 100, 1000, true, 97, 1000, 16, 48, 16, 19},    // 1000 a right tail at 1000
        {0, 0, 100, 100, 10000, true, -13, 7000, 0, 48, 16, 19},
        {0, 0, 100, 100, 10001, false, 0, 0, 0, 0, 0, 0},
        {0, 0, 100, 100, 0, false, 0, 0, 0, 0, 0, 0},
        {0, 0, 100, 100, -1, false, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const PointerTail t = pointerTail(c.x, c.y, c.w, c.h, c.tail);
        EXPECT_EQ(t.present, c.present) << c.tail;
        if (!c.present)
            continue;
        EXPECT_EQ(t.x, c.px) << c.tail;
        EXPECT_EQ(t.y, c.py) << c.tail;
        EXPECT_EQ(t.sheetX, c.sx) << c.tail;
        EXPECT_EQ(t.sheetY, c.sy) << c.tail;
        EXPECT_EQ(t.width, c.pw) << c.tail;
        EXPECT_EQ(t.height, c.ph) << c.tail;
    }
}

class PopupFrame : public PopupTest {
protected:
    // The window box's look at the middle of each edge: the outer pixel grey,
    // then two black ones, then the grey inside.
    void expectBox(int x, int y, int w, int h, const char* what)
    {
        const int mx = x + w / 2, my = y + h / 2;
        EXPECT_EQ(canvasAt(mx, y), kGrey) << what;
        EXPECT_EQ(canvasAt(mx, y + 1), kBlack) << what;
        EXPECT_EQ(canvasAt(mx, y + 2), kBlack) << what;
        EXPECT_EQ(canvasAt(mx, y + 3), kGrey) << what;
        EXPECT_EQ(canvasAt(mx, y + h - 2), kBlack) << what;
        EXPECT_EQ(canvasAt(mx, y + h - 1), kGrey) << what;
        EXPECT_EQ(canvasAt(x + 1, my), kBlack) << what;
        EXPECT_EQ(canvasAt(x + w - 2, my), kBlack) << what;
        EXPECT_EQ(canvasAt(x + w - 1, my), kGrey) << what;
    }
    // Paints the screen a colour of its own, so the frozen screen is told
    // apart from the box.
    void paintScreen()
    {
        m.offg(ScreenBuffer).setColor(10, 120, 30);
        m.offg(ScreenBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    }
    static constexpr QRgb kScreen = 0xFF0A781Eu;
};

// Every kind that the editor opens, placed as its opener places it (script
// line, palette cell, stage cell and list row 0), shows its box there and
// its tail piece where the tail code puts it.
TEST_F(PopupFrame, EveryKindStandsWhereItsOpenerPutsIt)
{
    const struct {
        PopupKind kind;
        int x, y, tail;
    } places[] = {
        {PopupKind::MapEventGraphicPopup, 5, 80, 30},     {PopupKind::ElementGraphicPopup, 205, 40, 30},
        {PopupKind::ActorGraphicPopup, 5, 360, 1005},     {PopupKind::CompanionGraphicPopup, 90, 100, 30},
        {PopupKind::ElementGraphicAltPopup, 205, 40, 30}, {PopupKind::MessageGraphicPopup, 195, 40, 30},
        {PopupKind::HeaderMessageGraphicPopup, 315, 40, 30}, {PopupKind::PortraitGraphicPopup, 0, 360, 1030},
        {PopupKind::SameMapLocationPopup, 190, 50, 20},   {PopupKind::SameMapLocationAt6Popup, 190, 50, 20},
        {PopupKind::MapLocationPopup, 240, 50, 20},       {PopupKind::ShopGoodsPopup, 440, 55, 15},
        {PopupKind::ObjectSheetPopup, 220, 40, 30},       {PopupKind::ObjectSheetMoviePopup, 5, 34, 2005},
        {PopupKind::ActorMovePopup, 5, 390, 1005},        {PopupKind::ViewScrollPopup, 5, 486, 1005},
        {PopupKind::MoveFlagPopup, 5, 486, 1005},         {PopupKind::ItemExchangePopup, 150, 13, 3005},
        {PopupKind::BattleSettingPopup, 480, 55, 15},     {PopupKind::EventChipTargetPopup, 455, 55, 15},
        {PopupKind::ItemBranchPopup, 565, 55, 15},        {PopupKind::TerrainPaletteMoviePopup, 5, 34, 2005},
        {PopupKind::TerrainPalettePopup, 60, 40, 30},     {PopupKind::ItemDetailPopup, 150, 13, 3005},
        {PopupKind::LookAroundPopup, 50, 50, -1},         {PopupKind::TerrainVariantPopup, 0, 350, 1005},
        {PopupKind::SoundForScriptPopup, 180, 40, 30},    {PopupKind::CopyAllItemsPopup, 410, 540, 1060},
        {PopupKind::CopyItemPopup, 150, 13, 3005},        {PopupKind::EncyclopediaDataPopup, 130, 150, 130},
        {PopupKind::MusicForScriptPopup, 180, 50, 20},    {PopupKind::TransitionForScriptPopup, 340, 50, 20},
        {PopupKind::ItemForScriptPopup, 160, 40, 30},     {PopupKind::ItemForElementPopup, 240, 40, 30},
        {PopupKind::MoveForScriptPopup, 160, 40, 30},     {PopupKind::MoveForElementPopup, 230, 40, 30},
        {PopupKind::CpForScriptPopup, 210, 40, 30},       {PopupKind::CpListForScriptPopup, 60, 40, 30},
        {PopupKind::CpOperationForElementPopup, 180, 40, 30}, {PopupKind::WaitForScriptPopup, 60, 40, 30},
        {PopupKind::TransitionForElementPopup, 370, 50, 10}, {PopupKind::SoundForElementPopup, 310, 40, 20},
        {PopupKind::WaitForMoviePopup, 0, 80, 1005},      {PopupKind::TransitionForMoviePopup, 0, 100, 1005},
        {PopupKind::MusicForMoviePopup, 0, 60, 1035},     {PopupKind::SoundForMoviePopup, 0, 80, 1065},
        {PopupKind::CpForItemPopup, 60, 40, 80},          {PopupKind::TechniqueForItemPopup, 110, 40, 80},
        {PopupKind::SoundForItemPopup, 85, 35, 30},       {PopupKind::ChipSearchPopup, 220, 5, 1350},
        {PopupKind::LinkSearchPopup, 220, 5, 1470},       {PopupKind::ConditionPopup, 220, 55, 15},
        {PopupKind::CpOperationForScriptPopup, 300, 50, 20}, {PopupKind::PictureCompositionPopup, 300, 10, 55},
        {PopupKind::Music2ForMoviePopup, 0, 60, 1185},    {PopupKind::Music2ForScriptPopup, 180, 50, 20},
        {PopupKind::SpotlightForScriptPopup, 340, 40, 30}, {PopupKind::SpotlightForMoviePopup, 0, 80, 1215},
        {PopupKind::DeleteRefusedPopup, 400, 80, 0},      {PopupKind::TextSearchPopup, 220, 5, 1560},
        {PopupKind::ItemForSearchPopup, 350, 60, 1470},   {PopupKind::ItemSearchPopup, 220, 5, 0},
        {PopupKind::StoredEventsPopup, 220, 5, 20},
    };
    ASSERT_EQ(std::size(places), editorPopups().size()) << "one place for every kind of the catalogue";
    for (const auto& p : places) {
        const PopupEntry& size = popupEntry(p.kind);
        m.td(0) = int(ScreenMode::TerrainMode);
        paintScreen();
        open(p.kind, p.x, p.y, p.tail);
        const std::string what = std::to_string(int(p.kind));
        EXPECT_EQ(m.awn(0), p.x) << what;
        EXPECT_EQ(m.awn(1), p.y) << what << ": every catalogue box fits the canvas where it is opened";
        expectBox(p.x, p.y, size.width, size.height, what.c_str());
        const PointerTail t = pointerTail(p.x, p.y, size.width, size.height, p.tail);
        if (t.present)
            EXPECT_TRUE(sheetPieceAtCanvas(GFiroiroBuffer, t.sheetX, t.sheetY, t.width, t.height, t.x, t.y)) << what;
        m.td(1) = 0;
    }
}

// Script line r: the tail stands at the height of the line; palette cell
// (c, k): the box ends above the row, the tail over the column.
TEST_F(PopupFrame, OpenersMoveTheTailWithTheirLineOrCell)
{
    const struct {
        PopupKind kind;
        int x, y, tail, pieceX, pieceY;
    } cases[] = {
        {PopupKind::SoundForScriptPopup, 180, 40, 30, 667, 70},
        {PopupKind::SoundForScriptPopup, 180, 40, 30 + 30 * 9, 667, 340},
        {PopupKind::ActorGraphicPopup, 215, 360, 1215, 430, 517},
        {PopupKind::ActorGraphicPopup, 215, 390, 1215, 430, 547},
        {PopupKind::ObjectSheetMoviePopup, 197, 418, 2197, 394, 405},
        {PopupKind::ItemExchangePopup, 150, 13, 3005 + 15 * 24, 137, 378},
        {PopupKind::CopyAllItemsPopup, 410, 540, 1060, 470, 592},
    };
    for (const auto& c : cases) {
        paintScreen();
        open(c.kind, c.x, c.y, c.tail);
        const PointerTail t = pointerTail(m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6));
        EXPECT_EQ(t.x, c.pieceX) << c.tail;
        EXPECT_EQ(t.y, c.pieceY) << c.tail;
        EXPECT_TRUE(sheetPieceAtCanvas(GFiroiroBuffer, t.sheetX, t.sheetY, t.width, t.height, c.pieceX, c.pieceY))
            << c.tail;
        m.td(1) = 0;
    }
}

// A box that would run past the canvas's bottom is moved up to end on it:
// the terrain palette of a movie stage cell in the lowest rows goes above the
// cell and points down at it; a box with a side tail keeps its tail's height.
TEST_F(PopupFrame, ABoxRunningPastTheBottomIsMovedUpToFit)
{
    // Stage cell (16, 16) still fits below the cell.
    open(PopupKind::TerrainPaletteMoviePopup, 5 + 12 * 16, 34 + 24 * 16, 2005 + 12 * 16);
    EXPECT_EQ(m.awn(1), 418);
    EXPECT_EQ(m.awn(6), 2197);
    m.td(1) = 0;
    // Stage cell (16, 19): below the cell it would end at 710.
    open(PopupKind::TerrainPaletteMoviePopup, 5 + 12 * 16, 34 + 24 * 19, 2005 + 12 * 16);
    EXPECT_EQ(m.awn(1), 34 + 24 * 19 - 25 - 220);
    EXPECT_EQ(m.awn(6), 1197) << "a bottom tail at the same offset";
    const PointerTail t = pointerTail(m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6));
    EXPECT_EQ(t.y + t.height - 1, 21 + 24 * 19 + 0) << "its tip on the cell, where the top tail's tip was";
    EXPECT_LE(t.y + t.height - 1, 24 * 19 + 23);
    EXPECT_GE(t.y + t.height - 1, 24 * 19);
    EXPECT_TRUE(sheetPieceAtCanvas(GFiroiroBuffer, t.sheetX, t.sheetY, t.width, t.height, t.x, t.y));
    m.td(1) = 0;

    // A side tail keeps its canvas height; a bottom tail moves with its box;
    // a top tail with no room above stays; a box taller than the canvas
    // starts at its top.
    const struct {
        int y, h, tail, fittedY, fittedTail;
    } cases[] = {
        {500, 200, 40, 450, 90},     {500, 200, 3040, 450, 3090}, {500, 200, 1040, 450, 1040},
        {200, 500, 2040, 150, 2040}, {20, 700, 2040, 0, 2040},    {450, 200, 40, 450, 40},
    };
    for (const auto& c : cases) {
        m.td(1) = 168;
        daiawn(m, 100, c.y, 200, c.h, c.tail);
        EXPECT_EQ(m.awn(1), c.fittedY) << c.tail;
        EXPECT_EQ(m.awn(6), c.fittedTail) << c.tail;
    }
}

TEST_F(PopupFrame, AKindWithoutBodyShowsItsBoxAndTailOverTheFrozenScreen)
{
    paintScreen();
    m.td(1) = 168;
    daiawn(m, 100, 100, 200, 100, 3020);
    cornerX = 100;
    cornerY = 100;
    fnrver(m);
    expectBox(100, 100, 200, 100, "168");
    EXPECT_TRUE(blankAt(4, 4, 192, 92)) << "nothing inside";
    EXPECT_EQ(canvasAt(99, 150), kScreen) << "the frozen screen beside the box";
    EXPECT_EQ(canvasAt(100, 100), kScreen) << "and in the box's rounded corner";
    EXPECT_TRUE(sheetPieceAtCanvas(GFiroiroBuffer, 0, 48, 16, 19, 87, 120));

    // Pure white drawn inside the layer shows the screen through.
    m.offg(PopupLayerBuffer).setColor(255, 255, 255);
    m.offg(PopupLayerBuffer).fillRect(150, 130, 10, 10);
    m.offg(ScreenBuffer).drawPicture(m.offp(UnderPopupBuffer), 0, 0);
    m.offg(ScreenBuffer).drawPicture(m.offp(PopupLayerBuffer), 0, 0);
    EXPECT_EQ(canvasAt(155, 135), kScreen);
}

TEST_F(PopupFrame, TheTitleScreenDrawsNoPopup)
{
    m.td(1) = 168;
    daiawn(m, 100, 100, 200, 100, 0);
    m.td(0) = int(ScreenMode::TitleMode);
    fnrver(m);
    EXPECT_NE(canvasAt(101, 150), kBlack);
    EXPECT_EQ(canvasAt(150, 101), kGrey);
}

// Where a tail joins its box the border opens and the pointer's outline
// runs out of it; at the piece's two ends the box's border goes on exactly as
// the box draws it, so no seam shows, and no pixel of the overlap lets the
// screen through.
TEST_F(PopupFrame, TailsJoinTheBorderWithoutASeam)
{
    for (int tail : {60, 3060, 1060, 2060}) {
        paintScreen();
        m.td(1) = 168;
        daiawn(m, 300, 200, 200, 160, tail);
        cornerX = 300;
        cornerY = 200;
        fnrver(m);
        const PointerTail p = pointerTail(300, 200, 200, 160, tail);
        const bool side = tail < 1000 || tail > 3000;
        const int along = side ? p.height : p.width;
        int opened = 0;
        for (int i = 0; i < along; ++i)
            for (int depth = 0; depth < 3; ++depth) {
                // depth 0 is the box's outer grey rim, 1 and 2 its black border
                int x = p.x + i, y = p.y + i;
                if (tail < 1000)
                    x = 499 - depth;
                else if (tail > 3000)
                    x = 300 + depth;
                else if (tail < 2000)
                    y = 359 - depth;
                else
                    y = 200 + depth;
                const QRgb c = canvasAt(x, y);
                const QRgb border = depth == 0 ? kGrey : kBlack;
                if (i == 0 || i == along - 1)
                    EXPECT_EQ(c, border) << tail << " at the end " << i << ", depth " << depth;
                else
                    EXPECT_TRUE(c == kGrey || c == kBlack) << tail << " at " << i << ", depth " << depth;
                opened += depth > 0 && c == kGrey;
            }
        EXPECT_GT(opened, 0) << tail << ": the border opens under the pointer";
        m.td(1) = 0;
    }
}

} // namespace
