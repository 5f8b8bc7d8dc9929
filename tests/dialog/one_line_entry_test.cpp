// One line typed in the first field: the limit, and what each mode writes.

#include "dialog_fixture.h"

TEST_F(DialogTest, LineIsCheckedAgainstTheLimitWithStarsCountingTwo)
{
    struct Case {
        std::string name;
        bool accepted;
    };
    // Each accepted case is at or under the limit of 8 and each refused one is a character over,
    // counted per character and not per byte.
    const Case cases[] = {
        {sj(u8"あいうえおかきく"), true},          // 8 full-width characters, 16 bytes
        {sj(u8"あいうえおかきくけ"), false},       // 9
        {"abcdefgh", true},                        // 8 ASCII letters
        {"abcdefghi", false},                      // 9
        {sj(u8"＊＊") + "abcdef", true},           // the stars count as the two characters they are
        {sj(u8"＊＊") + "abcdefg", false},
        {sj(u8"ｱｲｳｴｵｶｷｸ"), true},                  // half-width katakana: one byte each
        {"", true},
    };
    for (const Case& c : cases) {
        // Converted to Unicode so that the trace shows characters rather than Shift-JIS bytes.
        SCOPED_TRACE(cp932ToQString(c.name).toStdString());
        // The name is reset before each opening, so a refused case can be shown to leave "old" in
        // place.
        m.wname(0) = "old";
        open(DialogMode::WorldNameEntry, 0, 8, {m.wname(0)});
        typeBytes(0, c.name);
        const int before = refusals();
        pressOK();
        EXPECT_EQ(isOpen(), !c.accepted);
        EXPECT_EQ(refusals(), before + (c.accepted ? 0 : 1));
        // An accepted text is stored exactly as typed, the empty one included.
        EXPECT_EQ(m.wname(0), c.accepted ? c.name : "old");
        if (isOpen())
            closeDialog();
    }
}

TEST_F(DialogTest, EachModeWritesItsTarget)
{
    // Six Shift-JIS bytes, two full-width characters and two ASCII letters; their count is the
    // length byte in some of the expected records.
    const std::string t = sj(u8"新名ab");
    // A 24-byte head that the branch mode keeps before its length-prefixed text.
    const std::string head24 = bytes({31, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    struct Case {
        const char* name;
        DialogMode mode;
        int index;
        int limit;
        std::function<void(MAIN&)> setup;
        std::function<std::string(MAIN&)> target;
        std::string expected;
    };
    // Most modes store the text alone. The item comment, the branch and the word condition replace
    // their packed text with one length byte and the text, placed after any head they keep.
    const Case cases[] = {
        {"world item name", DialogMode::WorldItemNameEntry, 6, 8, [](MAIN& m) { m.ein(6, 0) = "old"; },
         [](MAIN& m) { return m.ein(6, 0); }, t},
        {"item name", DialogMode::ItemNameEntry, 0, 11,
         [](MAIN& m) {
             // These selections make the item name land in iname(5, 57).
             m.pal(0) = 5;
             m.pal(1) = 2;
             m.pal(2) = 7;
         },
         [](MAIN& m) { return m.iname(5, 57); }, t},
        {"item comment", DialogMode::ItemCommentEntry, 0, 20,
         [](MAIN& m) {
             m.pal(0) = 1;
             m.pal(1) = 0;
             m.pal(2) = 3;
             // The old packed comment is replaced whole, not just its first field.
             m.icom(1, 3) = packFields({"1/3"});
         },
         [](MAIN& m) { return m.icom(1, 3); }, oneByte(byteLength(t)) + t},
        {"world name", DialogMode::WorldNameEntry, 0, 8, [](MAIN&) {}, [](MAIN& m) { return m.wname(0); }, t},
        {"companion name", DialogMode::CompanionTextEntry, 0, 8,
         [](MAIN& m) {
             // Companion texts go to npcc(pal(2), index): slot 0 here and slot 7 in the next case.
             m.pal(2) = 3;
             m.npcc(3, 0) = "old";
         },
         [](MAIN& m) { return m.npcc(3, 0); }, t},
        {"companion state text", DialogMode::CompanionTextEntry, 7, 10,
         [](MAIN& m) { m.pal(2) = 3; }, [](MAIN& m) { return m.npcc(3, 7); }, t},
        {"map event name follows the selection", DialogMode::MapEventNameEntry, 9, 8,
         [](MAIN& m) {
             // The target, mido(2, 4, 195), comes from these selections, not from the index 9
             // passed to open.
             m.mxy(0) = 2;
             m.pal(3) = 4;
             m.pal(1) = 19;
             m.pal(4) = 5;
         },
         [](MAIN& m) { return m.mido(2, 4, 195); }, t},
        {"movie name", DialogMode::MovieNameEntry, 39, 13, [](MAIN& m) { m.moms(39) = "old"; },
         [](MAIN& m) { return m.moms(39); }, t},
        {"companion text behind its head", DialogMode::CompanionHeaderTextEntry, 3, 20,
         [](MAIN& m) {
             m.pal(2) = 1;
             // The three head bytes are kept, and the old text after them is dropped.
             m.npcc(1, 3) = bytes({5, 6, 7}) + "old text";
         },
         [](MAIN& m) { return m.npcc(1, 3); }, bytes({5, 6, 7}) + t},
        {"item choice branch text", DialogMode::BranchTextEntry, 300, 18,
         [&](MAIN& m) { m.evea(300) = head24 + packFields({"old branch"}); }, [](MAIN& m) { return m.evea(300); },
         head24 + oneByte(byteLength(t)) + t},
        {"word condition", DialogMode::ElementTinyTextEntry, 301, 6,
         [](MAIN& m) { m.evea(301) = bytes({40, 100, 100}) + packFields({"word"}); },
         [](MAIN& m) { return m.evea(301); }, bytes({40, 100, 100}) + oneByte(byteLength(t)) + t},
        {"search text", DialogMode::SearchTextEntry, 0, 20, [](MAIN&) {}, [](MAIN& m) { return m.aken; }, t},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup(m);
        open(c.mode, c.index, c.limit, {"old"});
        typeBytes(0, t);
        pressOK();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(c.target(m), c.expected);
    }
    EXPECT_EQ(refusals(), 0);
}

TEST_F(DialogTest, EncyclopediaRecordKeepsItsOtherFields)
{
    // Three packed fields: an 8-byte text, the 4-byte 事典, and a two-byte field of zeros.
    const std::string record = oneByte(8) + "Ab3$x9Q!" + oneByte(4) + sj(u8"事典") + bytes({2, 0, 0});
    m.wname(2) = record + "after";
    // Index 0 replaces the first field. The other fields stay, but the bytes after the third field
    // ("after") are not kept.
    open(DialogMode::EncyclopediaTextEntry, 0, 8, {knmojid(m.wname(2), 0)});
    type(0, u8"zz");
    pressOK();
    EXPECT_EQ(m.wname(2), bytes({2}) + "zz" + oneByte(4) + sj(u8"事典") + bytes({2, 0, 0}));

    m.wname(2) = record;
    // Index 1, with a limit of 15, replaces the second field, and the first and third fields stay.
    open(DialogMode::EncyclopediaTextEntry, 1, 15, {knmojid(m.wname(2), 1)});
    type(0, u8"zz");
    pressOK();
    EXPECT_EQ(m.wname(2), oneByte(8) + "Ab3$x9Q!" + bytes({2}) + "zz" + bytes({2, 0, 0}));
}

TEST_F(DialogTest, BattleTextKeepsHeadAndWhatFollows)
{
    const std::string head = bytes({24, 100, 100, 0, 0, 0, 0, 0, 0, 0});
    // As the element editor makes it: the text "無し", then the turn limit and its line.
    m.evea(500) = head + oneByte(4) + sj(u8"無し") + bytes({0, 100});
    open(DialogMode::ElementShortTextEntry, 500, 8, {sj(u8"無し")});
    type(0, u8"竜");
    pressOK();
    // 竜 takes two Shift-JIS bytes, hence the length byte 2; the ten-byte head and the 0, 100 after
    // the text stay.
    EXPECT_EQ(m.evea(500), head + bytes({2}) + sj(u8"竜") + bytes({0, 100}));

    // With the second music stored as well, all three bytes stay; an empty
    // text leaves a zero length byte.
    m.evea(501) = head + oneByte(4) + sj(u8"無し") + bytes({3, 7, 12});
    open(DialogMode::ElementShortTextEntry, 501, 8, {sj(u8"無し")});
    type(0, u8"");
    pressOK();
    EXPECT_EQ(m.evea(501), head + bytes({0, 3, 7, 12}));
}

TEST_F(DialogTest, BaseFileNameFillsTheMissingCommentLines)
{
    // The base file name is packed field 4, counted from 0.
    m.wname(1) = packFields({sj(u8"コメント")});
    open(DialogMode::BaseFileNameEntry, 0, 10, {knmojid(m.wname(1), 4)});
    type(0, u8"world01");
    pressOK();
    // A record with one comment line gets three empty lines inserted before the name.
    EXPECT_EQ(m.wname(1), packFields({sj(u8"コメント"), "", "", "", "world01"}));

    m.wname(1) = packFields({"c0", "c1", "c2", "c3", "oldname", "extra"});
    open(DialogMode::BaseFileNameEntry, 0, 10, {knmojid(m.wname(1), 4)});
    // Ten bytes is at the limit of 10, and the sixth field past the name is dropped.
    type(0, u8"abcdefghij");
    pressOK();
    EXPECT_EQ(m.wname(1), packFields({"c0", "c1", "c2", "c3", "abcdefghij"}));
}

TEST_F(DialogTest, EmptyTextsAreStored)
{
    m.wname(0) = "old";
    open(DialogMode::WorldNameEntry, 0, 8, {m.wname(0)});
    type(0, u8"");
    pressOK();
    // An empty name is stored as the empty string.
    EXPECT_EQ(m.wname(0), "");

    m.pal(0) = 0;
    m.icom(0, 0) = packFields({"0/0"});
    open(DialogMode::ItemCommentEntry, 0, 20, {"0/0"});
    type(0, u8"");
    pressOK();
    // An empty item comment becomes one zero length byte, not an empty string.
    EXPECT_EQ(m.icom(0, 0), bytes({0}));
}

TEST_F(DialogTest, SearchHintBecomesTheSearchTextWhenAccepted)
{
    // The hint is shown in the field, and pressing OK without typing stores it as the search text.
    ASSERT_EQ(m.aken, "");
    open(DialogMode::SearchTextEntry, 0, 20, {sj(u8"検索する文章を代入")});
    pressOK();
    EXPECT_EQ(m.aken, sj(u8"検索する文章を代入"));
}
