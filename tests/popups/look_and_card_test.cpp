// The look-around view, opened by the look tool on the map view, and the
// item card of a scenario item: what they show, the event page button, the
// "enter" box and Return, and the view given back at the close.

#include "popups/chip_popup_fixture.h"

#include "app/frame.h"
#include "panel/item_card.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <string>

namespace {

class LookAroundAndItemCard : public ChipPopupTest {
protected:
    LookAroundAndItemCard()
    {
        paintTestMap(0, 0, 0); // a looping map of 30 cells
        m.mxy(0) = 0;
        m.mxy(1) = 0;
        m.mxy(2) = 0;
        m.mxy(5) = 1;
        // An event of page 0 on cell (3, 3).
        m.mids(0, 0, 0, 0) = true;
        m.mida(0, 0, 0, 0) = 2005;
        m.mida(0, 0, 0, 1) = 3;
        m.mida(0, 0, 0, 2) = 3;
    }

    // The look tool's click on view cell (c, r), as the map view opens it.
    void lookAt(int c, int r)
    {
        m.mxy(7) = 1;
        fnrver(m);
        click(24 * c + 5, 24 * r + 5);
        cornerX = m.awn(0);
        cornerY = m.awn(1);
    }
    bool mapCellAt(int mx, int my, int x, int y)
    {
        const QImage expected = viewCell(m.mapd(0, mx, my), m.mapd5(0, mx, my), 0, 1);
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < 24; ++i)
                if (expected.pixel(i, j) != kWhite && px(x + i, y + j) != expected.pixel(i, j))
                    return false;
        return true;
    }
};

TEST_F(LookAroundAndItemCard, TheLookAroundShowsThirteenCellsEachWayWithSpritesAndMarker)
{
    lookAt(2, 2);
    ASSERT_EQ(m.td(1), 133);
    EXPECT_EQ(m.awn(2), 322);
    EXPECT_TRUE(mapCellAt(26, 26, 5, 5)) << "the window wraps round the looping map";
    EXPECT_TRUE(mapCellAt(8, 8, 5 + 24 * 12, 5 + 24 * 12));
    EXPECT_TRUE(pieceAt(GFNPCdBuffer, 24 * 5, 0, 24, 24, 5 + 24 * 7, 5 + 24 * 7, false)) << "the event on (3, 3)";
    EXPECT_TRUE(pieceAt(GFnorimonoBuffer, 168, 0, 24, 24, 149, 149, false)) << "the centre marker";
    EXPECT_TRUE(pieceAt(GFmapSBuffer, 250, 10, 30, 14, 5, 320, false)) << "the event page button";
    EXPECT_TRUE(textAt(std::string("0"), 15, 345));
    EXPECT_TRUE(outlineAt(255, 325, 50, 20));
    EXPECT_TRUE(textAt(u8"enter", 265, 340));
}

TEST_F(LookAroundAndItemCard, ThePageButtonStepsTheEventsShownAndTheCloseGivesThePageBack)
{
    struct Case {
        int page;
        bool shift;
        bool contextual;
        int after;
    };
    const Case cases[] = {{16, false, false, 0}, {0, true, false, 10}, {10, true, false, 0}, {0, false, true, 16},
                          {1, false, false, 2}};
    lookAt(2, 2);
    for (const Case& c : cases) {
        m.mxy(5) = c.page;
        stepAt(10, 330, c.shift, c.contextual);
        EXPECT_EQ(m.mxy(5), c.after) << c.page;
    }
    m.mxy(5) = 16;
    press(10, 330);
    EXPECT_TRUE(textAt(u8"×", 15, 345));
    EXPECT_TRUE(mapCellAt(3, 3, 5 + 24 * 7, 5 + 24 * 7)) << "no sprites: only the cell";

    press(200, 330); // beside the controls: nothing
    EXPECT_EQ(m.td(1), 133);
    press(260, 330);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mxy(5), 1) << "the page shown before the look-around";
    EXPECT_EQ(m.awn(0), 0);

    lookAt(4, 4);
    pressReturn();
    EXPECT_EQ(m.td(1), 0) << "Return presses \"enter\"";
}

TEST_F(LookAroundAndItemCard, TheItemCardShowsTheRowsItemAndIgnoresPressesInside)
{
    m.mitem(27) = oneByte(4) + std::string(13, '\0') + oneByte(4) + "card" + oneByte(0);
    m.pal(2) = 1;
    m.td(2) = 2;
    open(PopupKind::ItemDetailPopup, 150, 43, 3005);
    // What the card painter draws there, over the window alone.
    m.offg(kExpectedScreen).flush();
    m.offp(kExpectedScreen).image() = windowAlone_.copy();
    fnomain2(m, m.mitem(27), cornerX + 5, cornerY + 5, kExpectedScreen);
    m.offg(kExpectedScreen).flush();
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 350; ++x) {
            const QRgb e = m.offp(kExpectedScreen).pixel(cornerX + x, cornerY + y);
            if (e != kWhite)
                ASSERT_EQ(px(x, y), e) << x << "," << y;
        }

    press(100, 100);
    pressReturn();
    EXPECT_EQ(m.td(1), 132) << "nothing inside the card answers";
    press(350, 100);
    EXPECT_EQ(m.td(1), 0);
}

} // namespace
