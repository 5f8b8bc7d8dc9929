// A map event's script in the real main window, with its real picture
// sheets: as the script area of the main panel shows it, in the preview of
// a command search hit (with the search marker on the lines found, on the
// page the preview's arrows turn to), and in the preview of the stored
// events' temporary copy, whose lines name the clipboard's own records.

#include "panel/panel_fixture.h"

#include "files/file_fixtures.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/popup_kinds.h"

#include <QTest>

namespace {

// Palette cell of the event control element (type 30).
constexpr int kEventControlCell = 62;

class EventListWindow : public PanelTest {
protected:
    EventListWindow()
    {
        m.mido(0, 0, 1) = sj(u8"村長");
        m.mitem(5) = oneByte(1) + std::string(13, '\0') + packFields({sj(u8"銅の剣"), sj(u8"説明")});
        // Map event 0 of area 0 on map 0, the one selected on entering the
        // map events screen: twelve lines, so the last two are on page 1.
        const std::vector<std::string> records = {
            bytes({30, 0, 0, 1, 0, 5, 0, 0, 0, 0}),                                            // line 1
            bytes({3}) + packFields({sj(u8"ようこそ"), sj(u8"北の村へ"), "", "", ""}) + bytes({0, 0}), // line 2
            bytes({46, 5, 2}),                                                                 // line 3
            bytes({30, 0, 0, 1, 2, 0, 40, 50, 0, 0}),                                          // line 11
        };
        for (std::size_t i = 0; i < records.size(); ++i)
            m.evea(int(i)) = records[i];
        std::string lines = bytes({106, 1}) + pair255(0) + pair255(1) + pair255(2) + bytes({111, 5});
        for (int k = 5; k < 11; ++k)
            lines += bytes({101, k});
        lines += pair255(3);
        m.midc(0, 0, 0) = oneByte(12) + lines;
        enter(ScreenMode::MapEventsMode);
    }

    void canvasPress(int x, int y) { QTest::mouseClick(window.MAP(), Qt::LeftButton, {}, QPoint(x, y)); }
    // A press at offset (x, y) from the corner of the open pop-up.
    void popupPress(int x, int y) { canvasPress(m.awn(0) + x, m.awn(1) + y); }

    // Whether the w × h pixels at canvas (x, y) are the sheet's region (sx, sy).
    bool showsSheet(int x, int y, int w, int h, int sheet, int sx, int sy) const
    {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (at(x + dx, y + dy) != m.offp(sheet).pixel(sx + dx, sy + dy))
                    return false;
        return true;
    }
    // The icon of a control command (code 100 + t) or an element type
    // (32 + T) at (170, 10) of row j from the page origin (x0, y0).
    bool showsIcon(int x0, int y0, int j, int cell) const
    {
        return showsSheet(x0 + 170, y0 + 10 + 30 * j, 30, 30, GFEVMBuffer, 30 * (cell % 16), 30 * (cell / 16));
    }
    // The top row of the type banner of T, above its texts.
    bool showsBannerTop(int x0, int y0, int j, int type) const
    {
        return showsSheet(x0 + 200, y0 + 10 + 30 * j, 200, 1, GFevnaiBuffer, 0, 30 * type);
    }
    // Whether the 12 × 12 search marker stands at (400, 18) of row j: its
    // non-white pixels over what row `plain` (never marked) has there.
    bool showsMarker(int x0, int y0, int j, int plain) const
    {
        const Picture& sheet = m.offp(GFmvcBuffer);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const QRgb cell = sheet.pixel(174 + x, 6 + y);
                const QRgb under = at(x0 + 400 + x, y0 + 18 + 30 * plain + y);
                if (at(x0 + 400 + x, y0 + 18 + 30 * j + y) != (cell == 0xFFFFFFFFu ? under : cell))
                    return false;
            }
        return true;
    }
    bool anyMarker(int x0, int y0, int j, int plain) const
    {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (at(x0 + 400 + x, y0 + 18 + 30 * j + y) != at(x0 + 400 + x, y0 + 18 + 30 * plain + y))
                    return true;
        return false;
    }
};

// The script area: page pal(5) of the edited map event from (480, 50), with
// the free capacity under it.
TEST_F(EventListWindow, TheScriptAreaShowsTheSelectedMapEventsLines)
{
    constexpr int x0 = 480, y0 = 50;
    for (int j = 0; j < 10; ++j)
        EXPECT_TRUE(shows(std::to_string(j), x0 + 152, y0 + 25 + 30 * j)) << j;
    EXPECT_TRUE(showsIcon(x0, y0, 0, 6));
    EXPECT_TRUE(shows(sj(u8"1の音楽　エンドロール"), x0 + 205, y0 + 37));
    EXPECT_TRUE(shows(sj(u8"鳴らす"), x0 + 355, y0 + 37));
    EXPECT_TRUE(shows(sj(u8"一覧"), x0 + 365, y0 + 21));

    EXPECT_TRUE(showsIcon(x0, y0, 1, 32 + 30));
    EXPECT_TRUE(showsBannerTop(x0, y0, 1, 30));
    EXPECT_TRUE(shows(sj(u8"始"), x0 + 243, y0 + 21 + 30));
    EXPECT_TRUE(shows(sj(u8"5からイベント開始"), x0 + 270, y0 + 21 + 30));
    EXPECT_TRUE(shows(sj(u8"村長"), x0 + 205, y0 + 36 + 30));

    EXPECT_TRUE(showsIcon(x0, y0, 2, 32 + 3));
    EXPECT_TRUE(showsBannerTop(x0, y0, 2, 3));
    EXPECT_TRUE(shows(sj(u8"ようこそ"), x0 + 260, y0 + 22 + 60));
    EXPECT_TRUE(shows(sj(u8"北の村へ"), x0 + 260, y0 + 37 + 60));
    EXPECT_TRUE(shows(sj(u8"なし"), x0 + 215, y0 + 30 + 60));

    EXPECT_TRUE(showsIcon(x0, y0, 3, 72 + 6)) << "type 46 in column 14 of row 4";
    EXPECT_TRUE(shows(sj(u8"×（固定）"), x0 + 205, y0 + 22 + 90));
    EXPECT_TRUE(shows("4", x0 + 205, y0 + 37 + 90)) << "the line after line 3";
    EXPECT_TRUE(shows(sj(u8"ver3.0以上？"), x0 + 325, y0 + 37 + 90));

    EXPECT_TRUE(showsIcon(x0, y0, 4, 11));
    EXPECT_TRUE(shows(sj(u8"5番 武器"), x0 + 205, y0 + 22 + 120));
    EXPECT_TRUE(shows(sj(u8"銅の剣入手"), x0 + 205, y0 + 37 + 120));

    EXPECT_TRUE(shows(sj(u8"残り容量9996"), x0 + 280, y0 + 330));

    press(160, 390); // the page forward button
    EXPECT_EQ(m.pal(5), 1);
    EXPECT_TRUE(shows("11", x0 + 152, y0 + 25 + 30));
    EXPECT_TRUE(shows(sj(u8"移"), x0 + 243, y0 + 21 + 30));
    EXPECT_TRUE(shows(sj(u8"X:40"), x0 + 310, y0 + 21 + 30));
    EXPECT_TRUE(shows("12", x0 + 152, y0 + 25 + 60));
    EXPECT_TRUE(showsSheet(x0 + 170, y0 + 70, 230, 30, gfEVENTBuffer, 170, 70)) << "line 12 is past the end";
}

// The command search for the event control element: the hit's preview draws
// its lines from (350, 40) with a marker right of each event control line,
// and its arrows turn the preview's page.
TEST_F(EventListWindow, ACommandSearchHitIsPreviewedWithItsMarkedLines)
{
    constexpr int x0 = 350, y0 = 40;
    canvasPress(30 * (kEventControlCell % 16) + 15, 530 + 30 * (kEventControlCell / 16) + 15);
    ASSERT_EQ(m.pal(0), kEventControlCell);
    canvasPress(545, 625); // "選択中のイベントチップを検索"
    ASSERT_EQ(m.td(1), int(PopupKind::ChipSearchPopup));
    m.td(7) = 0;
    popupPress(100, 45); // the first hit
    ASSERT_EQ(m.td(6), 0);

    for (int j = 0; j < 10; ++j)
        EXPECT_TRUE(shows(std::to_string(j), x0 + 152, y0 + 25 + 30 * j)) << j;
    EXPECT_TRUE(showsIcon(x0, y0, 1, 32 + 30));
    EXPECT_TRUE(showsBannerTop(x0, y0, 1, 30));
    EXPECT_TRUE(shows(sj(u8"5からイベント開始"), x0 + 270, y0 + 21 + 30));
    EXPECT_TRUE(shows(sj(u8"村長"), x0 + 205, y0 + 36 + 30));
    EXPECT_TRUE(shows(sj(u8"ようこそ"), x0 + 260, y0 + 22 + 60));
    EXPECT_TRUE(shows(sj(u8"1の音楽　エンドロール"), x0 + 205, y0 + 37));
    EXPECT_FALSE(shows(sj(u8"残り容量"), x0 + 280, y0 + 330)) << "no capacity line in a preview";

    EXPECT_TRUE(showsMarker(x0, y0, 1, 5)) << "line 1 is an event control";
    for (int j : {0, 2, 3, 4, 6, 9})
        EXPECT_FALSE(anyMarker(x0, y0, j, 5)) << "line " << j;

    popupPress(290, 380); // the preview's next page
    EXPECT_EQ(m.td(7), 1);
    EXPECT_TRUE(shows("11", x0 + 152, y0 + 25 + 30));
    EXPECT_TRUE(shows(sj(u8"Z:0"), x0 + 270, y0 + 21 + 30));
    EXPECT_TRUE(showsMarker(x0, y0, 1, 5)) << "line 11 is an event control";
    EXPECT_FALSE(anyMarker(x0, y0, 0, 5)) << "line 10 is a page change";
}

// The temporary copy of the event, previewed from the stored events when an
// empty event is chosen: its lines name the clipboard's records, and the
// preview has neither search markers nor a capacity line of its own.
TEST_F(EventListWindow, TheStoredEventsPreviewShowsTheTemporaryCopy)
{
    constexpr int x0 = 350, y0 = 40;
    press(360, 40); // "一時保存"
    m.evea(0).clear(); // the world's records may change; the copy keeps its own
    press(100, 100 + 35 + 10); // map event 1, whose script is empty
    ASSERT_EQ(m.pal(4), 1);
    press(360, 20); // "イベント内容貼り"
    ASSERT_EQ(m.td(1), int(PopupKind::StoredEventsPopup));
    m.td(7) = 0;
    popupPress(100, 360); // the temporary copy
    ASSERT_EQ(m.td(4), 99);

    EXPECT_TRUE(showsIcon(x0, y0, 0, 6));
    EXPECT_TRUE(shows(sj(u8"1の音楽　エンドロール"), x0 + 205, y0 + 37));
    EXPECT_TRUE(showsIcon(x0, y0, 1, 32 + 30));
    EXPECT_TRUE(shows(sj(u8"5からイベント開始"), x0 + 270, y0 + 21 + 30));
    EXPECT_TRUE(shows(sj(u8"ようこそ"), x0 + 260, y0 + 22 + 60));
    EXPECT_TRUE(shows(sj(u8"5番 武器"), x0 + 205, y0 + 22 + 120));
    EXPECT_FALSE(shows(sj(u8"残り容量"), x0 + 280, y0 + 330));
    EXPECT_FALSE(anyMarker(x0, y0, 1, 5));
}

} // namespace
