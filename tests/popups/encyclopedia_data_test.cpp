// The encyclopedia's entries: the pop-up as drawn from its working copy, the
// steppers, the tabs, and what "決定" writes back.

#include "popups/popup_fixture.h"

#include "state/byte_text.h"

namespace {

class EncyclopediaData : public PopupTest {
protected:
    EncyclopediaData()
    {
        std::string record(14, '\0');
        record[0] = 2;
        m.mitem(3) = record + '\x04' + "Mail";
    }
    // The encyclopedia with `data` as its entry list, opened as the main
    // panel opens it.
    void openWith(const std::string& data)
    {
        m.wname(2) = packFields({"ID345678", "Book", data});
        m.td(1) = int(PopupKind::EncyclopediaDataPopup);
        open(PopupKind::EncyclopediaDataPopup, 130, 150, 130);
        m.td(6) = 0;
        m.gomi = data + std::string(std::size_t(std::max(0, 202 - int(data.size()))), '\0');
        m.td(2) = int(data.size()) / 2 - 1;
        fnrverAgain();
    }
    void fnrverAgain() { press(300, 300); } // a press on no control composes the frame
    std::string data() { return knmojid(m.wname(2), 2); }
};

TEST_F(EncyclopediaData, ANewEncyclopediaShowsOneEmptyEntry)
{
    openWith(std::string(2, '\0'));
    EXPECT_TRUE(outlineAt({5, 5, 100, 30}));
    EXPECT_TRUE(textAt(u8"設定数1", 22, 20));
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(textAt("P" + std::to_string(k + 1), 162 + 30 * k, 20)) << k;
        EXPECT_TRUE(outlineAt({155 + 30 * k, 5, 30, 30}, k == 0 ? kRed : kBlack)) << k;
    }
    EXPECT_TRUE(outlineAt({5, 55, 201, 20}));
    EXPECT_TRUE(outlineAt({205, 55, 50, 20}));
    EXPECT_TRUE(textAt(u8"0empty", 22, 70));
    EXPECT_TRUE(textAt("-", 222, 70));
    EXPECT_TRUE(blankAt(256, 56, 240, 18)) << "entry 1 lies past the count";
    EXPECT_TRUE(textAt(u8"決定", 22, 280));
    EXPECT_TRUE(outlineAt({5, 265, 100, 30}));
}

TEST_F(EncyclopediaData, EntriesFillEachRowLeftThenRight)
{
    std::string d;
    for (int e = 0; e < 5; ++e)
        d += std::string{char(3), char(e)};
    openWith(d);
    EXPECT_TRUE(textAt(u8"設定数5", 22, 20));
    for (int e = 0; e < 5; ++e) {
        const int c = e % 2, r = e / 2;
        EXPECT_TRUE(textAt("3Mail", 22 + 250 * c, 70 + 20 * r)) << e;
        EXPECT_TRUE(textAt(e == 0 ? std::string("-") : std::to_string(e), 222 + 250 * c, 70 + 20 * r)) << e;
    }
    EXPECT_TRUE(blankAt(256, 96, 240, 18)) << "entry 5 is past the count";
    press(170 + 30, 10);
    EXPECT_EQ(m.td(6), 1);
    EXPECT_TRUE(outlineAt({185, 5, 30, 30}, kRed));
    EXPECT_TRUE(outlineAt({155, 5, 30, 30}, kBlack)) << "only the current tab is red";
    EXPECT_TRUE(blankAt(6, 56, 490, 198)) << "the second tab lies past the count";
}

TEST_F(EncyclopediaData, TheStepsChangeOnlyTheWorkingCopyUntilConfirmed)
{
    openWith("");
    EXPECT_TRUE(textAt(u8"設定数0", 22, 20));
    press(20, 20);
    EXPECT_EQ(m.td(2), 0) << "one entry";
    contextPress(20, 20);
    EXPECT_EQ(m.td(2), 99) << "back from one entry is a hundred";
    press(155 + 60 + 5, 10); // P3
    EXPECT_EQ(m.td(6), 2);
    press(300, 80); // entry 43's item
    EXPECT_EQ(byteAt(m.gomi, 87), 1);
    press(460, 80); // its count
    EXPECT_EQ(byteAt(m.gomi, 88), 1);
    press(204, 80); // entry 42's item, at the item cell's last press column
    press(205, 80); // entry 42's count
    EXPECT_EQ(byteAt(m.gomi, 85), 1);
    EXPECT_EQ(byteAt(m.gomi, 86), 1);
    contextPress(300, 80);
    contextPress(300, 80);
    EXPECT_EQ(byteAt(m.gomi, 87), 199) << "item 0 stepped back is 199";
    press(300, 80);
    EXPECT_EQ(byteAt(m.gomi, 87), 0) << "199 stepped on is 0";
    contextPress(460, 80);
    contextPress(460, 80);
    EXPECT_EQ(byteAt(m.gomi, 88), 99);
    press(460, 80);
    EXPECT_EQ(byteAt(m.gomi, 88), 0);
    EXPECT_TRUE(textAt("-", 472, 90));
    pressReturn();
    EXPECT_EQ(m.td(1), int(PopupKind::EncyclopediaDataPopup)) << "Return presses no box here";
    EXPECT_EQ(data(), "") << "nothing is written before 決定";
    press(-1, 10);
    EXPECT_EQ(data(), "") << "a press outside drops the copy";
}

// "決定" writes back the entries within the count: two bytes an entry, not
// the whole working copy.
TEST_F(EncyclopediaData, ConfirmWritesTheEntriesWithinTheCount)
{
    std::string d;
    for (int e = 0; e < 5; ++e)
        d += std::string{char(e + 1), char(10 + e)};
    openWith(d);
    contextPress(20, 20);
    contextPress(20, 20);
    EXPECT_EQ(m.td(2), 2);
    press(20, 280);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.wname(2), packFields({"ID345678", "Book", d.substr(0, 6)}));

    openWith(d.substr(0, 6));
    press(20, 20);
    press(20, 20);
    EXPECT_TRUE(textAt(u8"0empty", 272, 90)) << "entry 3 reads item 0";
    EXPECT_TRUE(textAt("-", 472, 90));
    press(20, 280);
    EXPECT_EQ(data(), d.substr(0, 6) + std::string(4, '\0'));

    openWith("");
    press(20, 280);
    EXPECT_EQ(m.wname(2), packFields({"ID345678", "Book", ""}));
}

// An item number that names no scenario item (only a damaged file holds
// one) shows no name; the count beside it still shows.
TEST_F(EncyclopediaData, AnItemNumberPastTheListDrawsBlank)
{
    openWith(std::string{char(230), char(7)});
    EXPECT_TRUE(blankAt(7, 57, 196, 16));
    EXPECT_TRUE(textAt("7", 222, 70));
    press(100, 60);
    EXPECT_EQ(byteAt(m.gomi, 1), 0) << "stepping brings it back into the list";
}

} // namespace
