// Several lines typed at once: the limit per line, the packing, and the bytes
// each mode keeps around the new lines.

#include "dialog_fixture.h"

namespace {

// Two bytes that follow the lines of a message element and are kept when the lines change.
const std::string kFace = bytes({7, 200});

// A message element: type 3, five lines, a face picture.
std::string messageElement(std::initializer_list<std::string_view> lines)
{
    return bytes({3}) + packFields(lines) + kFace;
}

} // namespace

TEST_F(DialogTest, LinesAreCheckedAgainstTheLimitWithStarsCountingSix)
{
    const std::string star2 = sj(u8"＊＊");
    struct Case {
        std::string line;
        bool accepted;
    };
    // The limit of 20 per line counts characters. Twenty ASCII or full-width characters pass, ＊＊
    // counts six and so leaves room for 14 more, and half-width katakana count one each.
    const Case cases[] = {
        {std::string(20, 'a'), true},
        {std::string(21, 'a'), false},
        {times(20, sj(u8"あ")), true},
        {times(21, sj(u8"あ")), false},
        {star2 + times(14, sj(u8"い")), true},
        {star2 + times(15, sj(u8"い")), false},
        {times(10, sj(u8"ｱ")) + std::string(10, 'b'), true},
        {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cp932ToQString(c.line).toStdString());
        m.evea(40) = messageElement({"", "", "", "", ""});
        // Five empty fields are shown and only field 2 is typed, so the others stay empty.
        open(DialogMode::ElementTextEntry, 40, 20, {"", "", "", "", ""});
        typeBytes(2, c.line);
        const int before = refusals();
        pressOK();
        EXPECT_EQ(isOpen(), !c.accepted);
        EXPECT_EQ(refusals(), before + (c.accepted ? 0 : 1));
        // Accepted: type 3, two zero length bytes for the empty fields, the new line with its
        // length byte, two more zeros, then the face.
        const std::string written = bytes({3, 0, 0}) + oneByte(byteLength(c.line)) + c.line + bytes({0, 0}) + kFace;
        // Refused: the element keeps its five empty lines.
        EXPECT_EQ(m.evea(40), c.accepted ? written : messageElement({"", "", "", "", ""}));
        if (isOpen())
            closeDialog();
    }
}

TEST_F(DialogTest, TwentyFullWidthCharactersAreStoredAsFortyOneBytes)
{
    m.ein(3, 1) = packFields({"a", "b"});
    open(DialogMode::WorldItemDescriptionEntry, 3, 20, {knmojid(m.ein(3, 1), 0), knmojid(m.ein(3, 1), 1)});
    // Twenty full-width characters are 40 bytes, or 41 with their length byte, and the empty
    // second line adds one zero byte.
    type(0, u8"あいうえおかきくけこさしすせそたちつてと");
    type(1, u8"");
    pressOK();
    EXPECT_EQ(byteLength(m.ein(3, 1)), 41 + 1);
    EXPECT_EQ(m.ein(3, 1), oneByte(40) + sj(u8"あいうえおかきくけこさしすせそたちつてと") + bytes({0}));
}

TEST_F(DialogTest, OneOverlongLineRefusesEveryLine)
{
    const std::string old = messageElement({"a", "b", "c", "d", "e"});
    m.evea(9) = old;
    open(DialogMode::ElementTextEntry, 9, 20, {"a", "b", "c", "d", "e"});
    type(0, u8"new first");
    // The last line is over 20 characters, so OK refuses and writes nothing, not even the valid
    // first line, yet the fields keep what was typed.
    type(4, u8"this last line is too long");
    pressOK();
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(m.evea(9), old);
    EXPECT_EQ(fieldText(0), "new first");

    // A second OK checks the fields as they stand then.
    type(4, u8"short");
    // With every line in range, the fields as they now stand are all written, and the face is
    // kept.
    pressOK();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m.evea(9), messageElement({"new first", "b", "c", "d", "short"}));
}

TEST_F(DialogTest, HiddenFieldsAreNeitherCountedNorStored)
{
    m.pal(2) = 4;
    // Three texts show fields 0 to 2. The text typed in hidden field 3 is over the limit of 7, yet
    // it neither refuses the OK nor is stored.
    open(DialogMode::CompanionShortTextsEntry, 0, 7, {"one", "two", "three"});
    type(3, u8"hidden and far too long");
    pressOK();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m.npcc(4, 1), packFields({"one", "two", "three"}));
}

TEST_F(DialogTest, EachModeKeepsItsOwnBytesAroundTheLines)
{
    struct Case {
        const char* name;
        DialogMode mode;
        int index;
        int limit;
        int fields;
        std::function<void(MAIN&)> setup;
        std::function<std::string(MAIN&)> target;
        std::function<std::string(const std::string& lines)> expected;
    };
    // The old lines have mixed lengths, so the bytes kept after them sit at a different offset
    // before and after the change.
    const std::string oldLines = packFields({"old line 0", "1", sj(u8"古い"), "", "4"});
    // Each expected record wraps the new packed lines in the bytes its mode keeps. Bytes past
    // those, such as "junk", "rest" and "tail", are dropped.
    const Case cases[] = {
        {"message element keeps its face", DialogMode::ElementTextEntry, 12, 20, 5,
         [&](MAIN& m) { m.evea(12) = bytes({3}) + oldLines + kFace + "junk"; },
         [](MAIN& m) { return m.evea(12); }, [](const std::string& p) { return bytes({3}) + p + kFace; }},
        {"notice element stays two lines", DialogMode::ElementTextEntry, 13, 20, 2,
         [](MAIN& m) { m.evea(13) = bytes({47}) + packFields({"x", "y"}); },
         [](MAIN& m) { return m.evea(13); }, [](const std::string& p) { return bytes({47}) + p; }},
        {"choice message keeps type, targets and face", DialogMode::HeaderElementTextEntry, 14, 19, 5,
         [&](MAIN& m) { m.evea(14) = bytes({16, 1, 2, 3, 4}) + oldLines + kFace; },
         [](MAIN& m) { return m.evea(14); },
         [](const std::string& p) { return bytes({16, 1, 2, 3, 4}) + p + kFace; }},
        {"talk step keeps its portrait", DialogMode::MovieTalkEntry, 0, 20, 5,
         [&](MAIN& m) { m.mitim = oldLines + bytes({30, 40}) + "rest"; }, [](MAIN& m) { return m.mitim; },
         [](const std::string& p) { return p + bytes({30, 40}); }},
        {"world comment keeps the base file name", DialogMode::WorldCommentEntry, 0, 20, 4,
         [](MAIN& m) { m.wname(1) = packFields({"c0", "c1", "c2", "c3", "basename"}); },
         [](MAIN& m) { return m.wname(1); }, [](const std::string& p) { return p + packFields({"basename"}); }},
        {"new world's comment gets an empty base file name", DialogMode::WorldCommentEntry, 0, 20, 4,
         [](MAIN& m) { m.wname(1) = packFields({"c0"}); }, [](MAIN& m) { return m.wname(1); },
         [](const std::string& p) { return p + bytes({0}); }},
        {"long item comment", DialogMode::ItemLongCommentEntry, 0, 20, 2,
         [](MAIN& m) {
             // These selections make the long comment land in icom(6, 99).
             m.pal(0) = 6;
             m.pal(1) = 3;
             m.pal(2) = 24;
             m.icom(6, 99) = packFields({"6/99", ""});
         },
         [](MAIN& m) { return m.icom(6, 99); }, [](const std::string& p) { return p; }},
        {"companion short texts", DialogMode::CompanionShortTextsEntry, 0, 7, 3,
         [](MAIN& m) {
             // The short texts go to npcc(9, 1), since pal(2) is 9.
             m.pal(2) = 9;
             m.npcc(9, 1) = packFields({"a", "b", "c"});
         },
         [](MAIN& m) { return m.npcc(9, 1); }, [](const std::string& p) { return p; }},
        {"world item help", DialogMode::WorldItemDescriptionEntry, 7, 20, 2,
         [](MAIN& m) { m.ein(7, 1) = packFields({"h0", "h1"}); }, [](MAIN& m) { return m.ein(7, 1); },
         [](const std::string& p) { return p; }},
        {"message step keeps its box position", DialogMode::MovieMessageEntry, 0, 20, 5,
         [&](MAIN& m) { m.mitim = bytes({2}) + oldLines + "tail"; }, [](MAIN& m) { return m.mitim; },
         [](const std::string& p) { return bytes({2}) + p; }},
        {"encounter group keeps number and monsters", DialogMode::MonsterGroupTextEntry, 8, 8, 5,
         [&](MAIN& m) { m.tev(8) = bytes({3, 10, 11, 12, 13, 14}) + oldLines; },
         [](MAIN& m) { return m.tev(8); },
         [](const std::string& p) { return bytes({3, 10, 11, 12, 13, 14}) + p; }},
    };

    // New lines both longer and shorter than the old ones.
    const std::u8string_view typed[] = {u8"新しい", u8"", u8"abcdefg", u8"ｶﾅ", u8"x"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup(m);
        // Each mode opens with its own field count, and every field shows "old".
        open(c.mode, c.index, c.limit, std::vector<std::string>(std::size_t(c.fields), "old"));
        std::string lines;
        for (int i = 0; i < c.fields; ++i) {
            type(i, typed[i]);
            // The expected packing is each line's Shift-JIS length as one byte, followed by its
            // bytes.
            lines += oneByte(byteLength(sj(typed[i]))) + sj(typed[i]);
        }
        pressOK();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(c.target(m), c.expected(lines));
    }
    EXPECT_EQ(refusals(), 0);
}

TEST_F(DialogTest, FiveEmptyLinesOfAnEncounterGroup)
{
    // A six-byte head before five packed lines.
    m.tev(5) = bytes({1, 2, 3, 4, 5, 6}) + packFields({"a", "b", "c", "d", "e"});
    open(DialogMode::MonsterGroupTextEntry, 5, 8, {"a", "b", "c", "d", "e"});
    for (int i = 0; i < 5; ++i)
        type(i, u8"");
    pressOK();
    // Five empty lines pack to five zero length bytes after the kept head.
    EXPECT_EQ(m.tev(5), bytes({1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0}));
}

TEST_F(DialogTest, StoredLinesAreShownAndComeBackUnchanged)
{
    // A message element whose lines hold Japanese text; accepting the dialog
    // unchanged gives back the same record.
    const std::string record = messageElement({sj(u8"勇者よ"), sj(u8"＊＊の剣を"), "", sj(u8"ｶﾀｶﾅ"), "!"});
    m.evea(77) = record;
    std::vector<std::string> lines;
    // Each field shows line i of piece(record, 2, 250), read with knmojid as a caller does.
    for (int i = 0; i < 5; ++i)
        lines.push_back(knmojid(piece(record, 2, 250), i));
    open(DialogMode::ElementTextEntry, 77, 20, lines);
    EXPECT_EQ(fieldText(0), sj(u8"勇者よ"));
    pressOK();
    // Accepting the fields unchanged rebuilds the same bytes, the stars and half-width katakana
    // included.
    EXPECT_EQ(m.evea(77), record);
}
