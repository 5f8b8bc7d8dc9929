// The left area outside the map modes: the companion form and the scenario
// item list, and the screens handed to other painters.

#include "map/map_fixture.h"

#include "state/byte_text.h"
#include "app/frame.h"
#include "items/item_list_panel.h"
#include "map/map_view.h"
#include "render/buffers.h"

#include <string>

namespace {

class LeftArea : public MapTest {
protected:
    // Whether a text shows at (x, baseline y) of the screen buffer as its
    // font draws it in black on grey (the rows around the baseline).
    bool textShows(const std::string& text, int x, int y)
    {
        Graphics& g = m.offg(kExpectedScreen);
        g.setColor(239, 239, 239);
        g.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
        g.setColor(0, 0, 0);
        g.setFont(QStringLiteral("Osaka"));
        g.drawString(text, x, y);
        const int w = g.stringWidth(text) + 2;
        return region(ScreenBuffer, x - 1, y - 10, w, 12) == region(kExpectedScreen, x - 1, y - 10, w, 12);
    }
    // An item record: kind, then filler up to byte 14, then name and comment.
    static std::string item(int kind, const std::string& name, const std::string& comment)
    {
        return oneByte(kind) + std::string(13, '\1') + packFields({name, comment});
    }
};

TEST_F(LeftArea, TheScenarioItemListShowsAPageOfSlots)
{
    m.td(0) = int(ScreenMode::ScenarioItemsMode);
    m.mitem(3) = item(5, kntext(u8"古い地図"), kntext(u8"北の洞窟"));
    m.mitem(4) = item(6, kntext(u8"英雄"), "");
    m.mitem(5) = item(9, "odd", "kind");
    fnrver(m);
    EXPECT_TRUE(textShows(kntext(u8"名前"), 60, 15));
    EXPECT_TRUE(textShows(kntext(u8"種"), 180, 15));
    EXPECT_TRUE(textShows("0", 10, 30));
    EXPECT_TRUE(textShows(kntext(u8"empty"), 40, 30));
    EXPECT_TRUE(textShows("24", 10, 30 + 15 * 24));
    EXPECT_TRUE(textShows(kntext(u8"古い地図"), 40, 75));
    EXPECT_TRUE(textShows(kntext(u8"事"), 180, 75));
    EXPECT_TRUE(textShows(kntext(u8"北の洞窟"), 210, 75));
    EXPECT_TRUE(textShows(kntext(u8"歴"), 180, 90));
    EXPECT_TRUE(allGrey(QRect(206, 80, 270, 12))) << "an empty first comment line shows nothing";
    EXPECT_TRUE(textShows("odd", 40, 105));
    EXPECT_TRUE(allGrey(QRect(176, 95, 28, 12))) << "a kind outside 0..6 has no mark";

    // Row cells from x 5 to 484, 16 high on a 15-pixel step.
    for (int i = 0; i <= 25; ++i) {
        EXPECT_EQ(at(ScreenBuffer, 5, 18 + 15 * i), kBlack) << i;
        EXPECT_EQ(at(ScreenBuffer, 484, 18 + 15 * i), kBlack) << i;
    }
    EXPECT_EQ(at(ScreenBuffer, 485, 18), kGrey);
    EXPECT_TRUE(allGrey(QRect(60, 394, 420, 136))) << "below the rows, beside the arrows";
    EXPECT_EQ(region(ScreenBuffer, 30, 400, 24, 24), region(GFiroiroBuffer, 168, 24, 24, 24));
    EXPECT_EQ(region(ScreenBuffer, 30, 425, 24, 24), region(GFiroiroBuffer, 120, 24, 24, 24));

    m.pal(2) = 7;
    fnrver(m);
    EXPECT_TRUE(textShows("175", 10, 30));
    EXPECT_TRUE(textShows("199", 10, 30 + 15 * 24));

    // The list ignores the corner and the buffer it is given.
    const QImage drawn = region(ScreenBuffer, 0, 0, 480, 530);
    m.offg(PopupLayerBuffer).setColor(255, 255, 255);
    m.offg(PopupLayerBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    m.offg(ScreenBuffer).setColor(239, 239, 239);
    m.offg(ScreenBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    m.offg(ScreenBuffer).setColor(0, 0, 0);
    fnomap(m, 100, 60, PopupLayerBuffer);
    EXPECT_EQ(region(ScreenBuffer, 0, 0, 480, 530), drawn);
    for (int y = 0; y < kCanvasHeight; y += 7)
        for (int x = 0; x < kCanvasWidth; x += 7)
            ASSERT_EQ(at(PopupLayerBuffer, x, y), kWhite) << x << "," << y;
}

TEST_F(LeftArea, TheItemScreensShowTheirItemPanelAtTheCanvasCorner)
{
    // The catalogue screen lists entries 0..99, the item library screen the
    // entries 100..199, both in the screen buffer at the canvas's top-left
    // whatever corner and buffer the left area is given.
    auto clearScreens = [&] {
        m.offg(ScreenBuffer).setColor(239, 239, 239);
        m.offg(ScreenBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
        m.offg(ScreenBuffer).setColor(0, 0, 0);
        m.offg(PopupLayerBuffer).setColor(255, 255, 255);
        m.offg(PopupLayerBuffer).fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    };
    m.pal(0) = 0;  // the first kind, first page
    m.pal(1) = 0;
    m.pal(2) = -1; // no selected row, so the panel is the same in any buffer
    QImage shown[2];
    for (int source : {0, 1}) {
        m.td(0) = source == 0 ? int(ScreenMode::ItemCatalogueMode) : int(ScreenMode::ItemDatabaseMode);
        clearScreens();
        fnomap(m, 100, 60, PopupLayerBuffer);
        shown[source] = region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight);
        for (int y = 0; y < kCanvasHeight; y += 5)
            for (int x = 0; x < kCanvasWidth; x += 5)
                ASSERT_EQ(at(PopupLayerBuffer, x, y), kWhite) << x << "," << y;
        clearScreens();
        fnoeitem(m, 0, 0, source, ScreenBuffer);
        EXPECT_EQ(shown[source], region(ScreenBuffer, 0, 0, kCanvasWidth, kCanvasHeight)) << "mode " << m.td(0);
    }
    EXPECT_NE(shown[0], shown[1]) << "the two screens list different entries";
    EXPECT_TRUE(textShows("100", 10, 30));
}

TEST_F(LeftArea, TheCompanionFormShowsTheChosenCompanion)
{
    m.td(0) = int(ScreenMode::SpecialEventsMode);
    for (int group : {0, 2}) {
        m.pal(3) = group;
        fnrver(m);
        // The palette's tab stands on the left area's bottom right corner
        // (368..473, 509..529); the rest of the area stays empty.
        EXPECT_TRUE(allGrey(QRect(0, 0, 480, 509))) << "group " << group;
        EXPECT_TRUE(allGrey(QRect(0, 509, 368, 21))) << "group " << group;
    }

    m.pal(3) = 1;
    m.pal(2) = 3;
    m.npcc(3, 0) = std::string(60, 'i');
    m.npcc(3, 9) = knmid(m.npcc(3, 9), 1, oneByte(3) + oneByte(3) + oneByte(1) + oneByte(0) + oneByte(7));
    m.npcc(3, 1) = packFields({kntext(u8"特になし"), "", ""});
    fnrver(m);

    // Cells and labels of the fixed frame.
    EXPECT_EQ(at(ScreenBuffer, 0, 0), kBlack);
    EXPECT_EQ(at(ScreenBuffer, 299, 19), kBlack);
    EXPECT_EQ(at(ScreenBuffer, 300, 10), kGrey);
    EXPECT_EQ(at(ScreenBuffer, 479, 39), kBlack);
    EXPECT_EQ(at(ScreenBuffer, 29, 199), kBlack) << "the special action's number cell";
    EXPECT_EQ(at(ScreenBuffer, 449, 339), kBlack) << "the last action cell";
    EXPECT_EQ(at(ScreenBuffer, 450, 339), kGrey);
    EXPECT_TRUE(allGrey(QRect(0, 340, 480, 169))) << "the form ends at y 339";
    EXPECT_TRUE(allGrey(QRect(0, 509, 368, 21))) << "beside the palette's tab";
    EXPECT_TRUE(textShows(kntext(u8"名前"), 4, 14));
    EXPECT_TRUE(textShows(kntext(u8"受け"), 4, 94));
    EXPECT_TRUE(textShows(kntext(u8"魔法３"), 104, 114));
    EXPECT_TRUE(textShows(kntext(u8"死亡状態(状態４)"), 254, 114));
    EXPECT_TRUE(textShows(kntext(u8"CP"), 334, 254));
    EXPECT_TRUE(textShows(kntext(u8"特3"), 4, 264));
    EXPECT_TRUE(textShows(kntext(u8"条件２"), 4, 334));
    EXPECT_TRUE(textShows(kntext(u8"行動3"), 354, 334));
    EXPECT_TRUE(textShows(kntext(u8"（１＞２＞通常）"), 50, 294));

    // Value fields, each in its cell: the name cut after 50 bytes, the rates,
    // the level and the stars.
    // The name runs past its cell's right edge, so the expected picture has
    // that edge too.
    Graphics& expected = m.offg(kExpectedScreen);
    expected.setColor(239, 239, 239);
    expected.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    expected.setColor(0, 0, 0);
    expected.drawRect(0, 0, 300, 20);
    expected.setFont(QStringLiteral("Osaka"));
    expected.drawString(std::string(50, 'i'), 54, 17);
    EXPECT_EQ(region(ScreenBuffer, 40, 1, 400, 18), region(kExpectedScreen, 40, 1, 400, 18));
    EXPECT_TRUE(textShows(kntext(u8"90%"), 54, 77));
    EXPECT_TRUE(textShows(kntext(u8"45%"), 54, 97));
    EXPECT_TRUE(textShows("1", 54, 57));
    EXPECT_TRUE(textShows(kntext(u8"★"), 34, 117));
    EXPECT_TRUE(textShows(kntext(u8"★★★★★"), 34, 137));
    EXPECT_TRUE(textShows(kntext(u8"特になし"), 54, 37));
    EXPECT_TRUE(textShows(kntext(u8"負傷"), 364, 77));
}

} // namespace
