// Numbers typed in the first field: the byte limit, the range, and where each
// mode puts the number.

#include "dialog_fixture.h"

#include "dialog/number_entry.h"

namespace {

// The records as the element editor makes them.
std::string recordOf(DialogMode mode)
{
    // Each record holds the bytes 0, 1 at its mode's pair position (counted from 1: positions 2,
    // 4, 3 and 6), so the stored number starts as 1.
    switch (mode) {
    case DialogMode::ElementNumberAt2Entry:
        return bytes({9, 0, 1, 0});
    case DialogMode::ElementNumberAt4Entry:
        return bytes({20, 5, 6, 0, 1, 1});
    case DialogMode::ElementNumberAt3Entry:
        return bytes({12, 2, 0, 1});
    case DialogMode::ElementNumberAt6Entry:
        return bytes({29, 1, 2, 3, 4, 0, 1});
    default:
        return {};
    }
}

} // namespace

TEST_F(DialogTest, NumbersAreCheckedByLengthThenRange)
{
    struct Case {
        const char* text;
        int value; // -1: refused in every mode
        // True only for "0", which is accepted just in ElementNumberAt6Entry, whose range starts
        // at 0.
        bool zeroOnlyInItemOffer = false;
    };
    // Length is checked before range. "000001" is six bytes against a limit of 5, so it is refused
    // though it reads as 1. "12.7" reads as 12, while "-0.5" reads as -1 and is out of range.
    const Case cases[] = {
        {"60000", 60000},  {"00001", 1},   {"1", 1},        {"12.7", 12},    {"0", 0, true},
        {"60001", -1},     {"100000", -1}, {"000001", -1},  {"-5", -1},      {"-0.5", -1},
        {"abc", -1},       {"", -1},       {"1e3", -1},     {"12a", -1},
    };
    const DialogMode modes[] = {DialogMode::ElementNumberAt2Entry, DialogMode::ElementNumberAt4Entry,
                                DialogMode::ItemPriceEntry, DialogMode::ElementNumberAt3Entry,
                                DialogMode::ElementNumberAt6Entry};
    m.pal(0) = 3;
    m.pal(1) = 1;
    m.pal(2) = 2;
    for (DialogMode mode : modes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(int(mode)) + " " + c.text);
            const bool accepted = c.value >= 0 && (!c.zeroOnlyInItemOffer || mode == DialogMode::ElementNumberAt6Entry);
            // The record and the price are reset for each case, since accepted numbers overwrite
            // them.
            m.evea(70) = recordOf(mode);
            m.itemD(3, 27, 0) = 77;
            open(mode, 70, 5, {"7"});
            type(0, QString::fromLatin1(c.text));
            // Counted after opening, so only the OK press can add a refusal.
            const int before = refusals();
            pressOK();
            EXPECT_EQ(isOpen(), !accepted);
            EXPECT_EQ(refusals(), before + (accepted ? 0 : 1));
            if (mode == DialogMode::ItemPriceEntry) {
                EXPECT_EQ(m.itemD(3, 27, 0), accepted ? c.value : 77);
            } else {
                // The pair position each mode writes, matching recordOf.
                const int at = mode == DialogMode::ElementNumberAt2Entry   ? 2
                               : mode == DialogMode::ElementNumberAt4Entry ? 4
                               : mode == DialogMode::ElementNumberAt3Entry ? 3
                                                                           : 6;
                EXPECT_EQ(pairAt255(m.evea(70), at), accepted ? c.value : pairAt255(recordOf(mode), at));
                // The number is written in place, so the record keeps its length.
                EXPECT_EQ(byteLength(m.evea(70)), byteLength(recordOf(mode)));
            }
            if (isOpen())
                closeDialog();
        }
    }
}

TEST_F(DialogTest, NumbersBecomeBase255Pairs)
{
    struct Case {
        const char* text;
        int hi;
        int lo;
    };
    // Each number is stored as hi*255 + lo: 1000 = 3*255 + 235, 60000 = 235*255 + 75, 300 = 255 +
    // 45, and 255 carries to 1, 0.
    for (Case c : {Case{"1", 0, 1}, Case{"254", 0, 254}, Case{"255", 1, 0}, Case{"1000", 3, 235},
                   Case{"60000", 235, 75}, Case{"300", 1, 45}}) {
        SCOPED_TRACE(c.text);
        m.evea(3) = bytes({9, 0, 1, 0});
        open(DialogMode::ElementNumberAt2Entry, 3, 5, {std::to_string(pairAt255(m.evea(3), 2))});
        // The caller's text is the record's current pair, 0 and 1, read as 1.
        EXPECT_EQ(fieldText(0), "1");
        type(0, QString::fromLatin1(c.text));
        pressOK();
        EXPECT_EQ(m.evea(3), bytes({9, c.hi, c.lo, 0}));
    }
}

TEST_F(DialogTest, EachNumberModeRebuildsItsRecord)
{
    struct Case {
        const char* name;
        DialogMode mode;
        std::string before;
        const char* text;
        std::string after;
    };
    // A record too short for the pair grows to hold it. ElementNumberAt3Entry and
    // ElementNumberAt6Entry cut the bytes that follow, while the other modes keep the later bytes.
    const Case cases[] = {
        {"amount with line: bytes 2 and 3 in place", DialogMode::ElementNumberAt2Entry, bytes({9, 0, 1, 0, 88}), "300",
         bytes({9, 1, 45, 0, 88})},
        {"amount with line: a short record grows", DialogMode::ElementNumberAt2Entry, bytes({9}), "255", bytes({9, 1, 0})},
        {"amount condition keeps its bytes from the sixth on", DialogMode::ElementNumberAt4Entry,
         bytes({20, 5, 6, 0, 1, 1, 42, 43}), "1000", bytes({20, 5, 6, 3, 235, 1, 42, 43})},
        {"amount change is cut to four bytes", DialogMode::ElementNumberAt3Entry, bytes({12, 2, 0, 1, 99, 98}), "255",
         bytes({12, 2, 1, 0})},
        {"item offer is cut to seven bytes", DialogMode::ElementNumberAt6Entry, bytes({29, 1, 2, 3, 4, 0, 1, 66}), "0",
         bytes({29, 1, 2, 3, 4, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.evea(9999) = c.before;
        open(c.mode, 9999, 5, {"1"});
        type(0, QString::fromLatin1(c.text));
        pressOK();
        EXPECT_EQ(m.evea(9999), c.after);
    }
}

TEST_F(DialogTest, PriceIsStoredAsThePlainNumber)
{
    // Unlike the element modes, the price is stored as the plain int; 60000 is the top of the
    // range.
    m.pal(0) = 4;
    m.pal(1) = 3;
    m.pal(2) = 24;
    open(DialogMode::ItemPriceEntry, 0, 5, {std::to_string(m.itemD(4, 99, 0))});
    type(0, u8"60000");
    pressOK();
    EXPECT_EQ(m.itemD(4, 99, 0), 60000);
}

TEST_F(DialogTest, ReadingNumbers)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // readNumber allows a sign and outer spaces and drops the fraction by rounding down (-0.5
    // gives -1). It clamps overflow to INT_MAX or INT_MIN and needs a digit before any point.
    // Inner spaces and hex give no value.
    for (Case c : {Case{"0", 0}, Case{"+7", 7}, Case{" 42 ", 42}, Case{"12.7", 12}, Case{"3.", 3},
                   Case{"-5", -5}, Case{"-0.5", -1}, Case{"-0", 0}, Case{"99999999999", INT_MAX},
                   Case{"-99999999999", INT_MIN}, Case{"", std::nullopt}, Case{"-", std::nullopt},
                   Case{".5", std::nullopt}, Case{"1 2", std::nullopt}, Case{"0x10", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}
