#include "state/byte_text.h"
#include "items/item_list_panel.h"
#include "render/render_fixture.h"

#include <QString>

#include <vector>

namespace {

constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlack = 0xFF000000u;

class ItemsItemListPanel : public RenderTest {
protected:
    ItemsItemListPanel()
    {
        m.offg(ScreenBuffer).setFont(QStringLiteral("Osaka"));
        m.offg(PopupLayerBuffer).setFont(QStringLiteral("Osaka"));
    }

    // An entry whose abilities break its budget.
    void overBudget(int kind, int i)
    {
        m.iname(kind, i) = kntext(u8"重い");
        m.itemD(kind, i, 0) = 10;
        if (kind == 0) {
            m.itemD(0, i, 2) = 6; // a CP effect that no tool can carry
            m.itemD(0, i, 7) = 4;
        } else {
            m.itemD(kind, i, 2) = kind == 2 ? 9 : 3; // an effect that does not apply to items
            m.itemD(kind, i, 7) = 2;
        }
    }

    int count(int n, const QRect& area, QRgb colour)
    {
        m.offg(n).flush();
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found += at(n, x, y) == colour ? 1 : 0;
        return found;
    }

    // Inside row i of a panel at (x, y): the number and name columns, and the
    // price and rank columns.
    static QRect nameColumns(int x, int y, int i) { return QRect(x + 6, y + 19 + 15 * i, 190, 13); }
    static QRect numberColumns(int x, int y, int i) { return QRect(x + 198, y + 19 + 15 * i, 100, 13); }

    // The red rows of a panel at (x, y).
    std::vector<int> redRows(int n, int x, int y)
    {
        std::vector<int> rows;
        for (int i = 0; i < 25; ++i)
            if (count(n, nameColumns(x, y, i), kRed) > 0)
                rows.push_back(i);
        return rows;
    }

    // Whether the outline (x, y, w, h) is red all round.
    bool framedRed(int n, int x, int y, int w, int h)
    {
        return allOf(n, QRect(x, y, w, 1), kRed) && allOf(n, QRect(x, y + h - 1, w, 1), kRed) &&
               allOf(n, QRect(x, y, 1, h), kRed) && allOf(n, QRect(x + w - 1, y, 1, h), kRed);
    }
};

TEST_F(ItemsItemListPanel, CatalogueScreenShowsOverBudgetToolsInRedAndFramesTabPageAndRow)
{
    m.pal(0) = 0;
    m.pal(1) = 2; // entries 50..74
    m.pal(2) = 10;
    overBudget(0, 53);
    m.itemD(0, 52, 1) = -1; // a tool without a record is not over budget
    fnoeitem(m, 0, 0, 0, ScreenBuffer);

    EXPECT_EQ(redRows(ScreenBuffer, 0, 0), std::vector<int>{3});
    // Price and uses of the red row stay black.
    EXPECT_EQ(count(ScreenBuffer, numberColumns(0, 0, 3), kRed), 0);
    EXPECT_GT(count(ScreenBuffer, numberColumns(0, 0, 3), kBlack), 0);
    EXPECT_GT(count(ScreenBuffer, nameColumns(0, 0, 4), kBlack), 0);

    EXPECT_TRUE(framedRed(ScreenBuffer, 0, 425, 40, 15));   // tab of kind 0
    EXPECT_TRUE(framedRed(ScreenBuffer, 140, 455, 70, 15));  // button 50〜74
    EXPECT_TRUE(framedRed(ScreenBuffer, 5, 168, 220, 15));   // row 10
    // The other tabs, buttons and the rest of the row keep black outlines.
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(41, 425, 38, 1), kBlack));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(1, 455, 68, 1), kBlack));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(211, 455, 68, 1), kBlack));
    EXPECT_TRUE(allOf(ScreenBuffer, QRect(226, 168, 178, 1), kBlack));
    EXPECT_EQ(count(ScreenBuffer, QRect(0, 470, 280, 15), kBlack), 0); // one row of buttons
    EXPECT_EQ(colourOf(ScreenBuffer), kBlack);
}

TEST_F(ItemsItemListPanel, LibraryScreenShowsEntriesFrom100)
{
    m.pal(0) = 2;
    m.pal(1) = 3; // entries 175..199
    overBudget(2, 180);
    overBudget(2, 80); // the catalogue entry of the same row is not shown
    fnoeitem(m, 0, 0, 1, ScreenBuffer);

    EXPECT_EQ(redRows(ScreenBuffer, 0, 0), std::vector<int>{5});
    EXPECT_TRUE(framedRed(ScreenBuffer, 80, 425, 40, 15));
    EXPECT_TRUE(framedRed(ScreenBuffer, 210, 455, 70, 15)); // 175〜199
    EXPECT_TRUE(framedRed(ScreenBuffer, 5, 18, 220, 15));   // row pal(2) = 0
}

TEST_F(ItemsItemListPanel, ExchangePopupPagesThroughAll200AndFramesNoRow)
{
    fill(PopupLayerBuffer, kWhitePixel);
    m.pal(0) = 1;
    m.pal(1) = 5; // entries 125..149, second button of the second row
    m.pal(2) = 3;
    overBudget(1, 130);
    const int x = 105, y = 20;
    fnoeitem(m, x, y, 2, PopupLayerBuffer);

    EXPECT_EQ(redRows(PopupLayerBuffer, x, y), std::vector<int>{5});
    EXPECT_TRUE(framedRed(PopupLayerBuffer, x + 40, y + 425, 40, 15));
    EXPECT_TRUE(framedRed(PopupLayerBuffer, x + 70, y + 470, 70, 15));
    EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(x + 211, y + 470, 68, 1), kBlack)); // eight buttons
    EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(x + 71, y + 455, 68, 1), kBlack));
    EXPECT_EQ(count(PopupLayerBuffer, QRect(5, 18 + 15 * 3, 1, 15), kRed), 0);
    EXPECT_EQ(count(ScreenBuffer, QRect(0, 0, 880, 650), kRed), 0);
}

TEST_F(ItemsItemListPanel, TheLastColumnIsHeadedByTheKind)
{
    // What the header of the last column should look like: the text drawn on
    // its own at (250, 15) of a clean buffer.
    Graphics& expected = m.offg(UnderPopupBuffer);
    expected.setFont(QStringLiteral("Osaka"));
    const QRect header(240, 0, 160, 17); // right of "値段", above the first row
    const std::u8string_view headers[7] = {u8"使用回数", u8"Rank", u8"Rank", u8"Rank", u8"Rank", u8"", u8""};
    for (int kind = 0; kind < 7; ++kind) {
        fill(ScreenBuffer, kWhitePixel);
        fill(UnderPopupBuffer, kWhitePixel);
        m.offg(ScreenBuffer).setColor(0, 0, 0);
        expected.setColor(0, 0, 0);
        m.pal(0) = kind;
        fnoeitem(m, 0, 0, 0, ScreenBuffer);
        expected.drawString(kntext(headers[kind]), 250, 15);
        m.offg(ScreenBuffer).flush();
        expected.flush();
        int differing = 0, inked = 0;
        for (int y = header.top(); y <= header.bottom(); ++y)
            for (int x = header.left(); x <= header.right(); ++x) {
                differing += at(ScreenBuffer, x, y) != at(UnderPopupBuffer, x, y) ? 1 : 0;
                inked += at(ScreenBuffer, x, y) != kWhitePixel ? 1 : 0;
            }
        EXPECT_EQ(differing, 0) << "kind " << kind;
        EXPECT_EQ(inked > 0, kind <= 4) << "kind " << kind; // kinds 5 and 6 have no header there
    }
}

TEST_F(ItemsItemListPanel, CopyPopupFollowsItsOwnPageThroughTheLibrary)
{
    fill(PopupLayerBuffer, kWhitePixel);
    m.td(1) = 137;
    m.td(3) = 1;  // entries 125..149
    m.pal(0) = 3;
    m.pal(1) = 0; // the catalogue page, not used here
    overBudget(3, 130);
    overBudget(3, 5);
    overBudget(3, 105);
    const int x = 155, y = 13;
    fnoeitem(m, x, y, 1, PopupLayerBuffer);

    EXPECT_EQ(redRows(PopupLayerBuffer, x, y), std::vector<int>{5});
    EXPECT_TRUE(framedRed(PopupLayerBuffer, x + 120, y + 425, 40, 15));
    EXPECT_TRUE(framedRed(PopupLayerBuffer, x + 70, y + 455, 70, 15));
    EXPECT_TRUE(allOf(PopupLayerBuffer, QRect(x + 1, y + 455, 68, 1), kBlack));
}

} // namespace
