/*
 * Builds the shared world that line tests compare against, and the check that compares a line's
 * texts. The LineTest constructor fills item slots, world items, a companion, a movie, a named map
 * event and an encyclopedia with known byte texts. expectTexts then matches a line's pieces, in
 * order, against expected positions and wordings.
 */
#include "eventlist/line_fixture.h"

#include "platform/cp932.h"
#include "state/byte_text.h"

std::string readable(std::string_view b) { return cp932ToQString(b).toStdString(); }

void expectTexts(const EventLine& line, const std::vector<ShownText>& expected)
{
    const std::vector<LinePiece> texts = line.texts();
    std::string shown;
    for (const LinePiece& t : texts)
        shown += "(" + std::to_string(t.dx) + "," + std::to_string(t.dy) + ") " + readable(t.text) + "\n";
    // Every piece the line shows is put into the trace before the count is checked, so a wrong
    // count still reports what was drawn, in readable form.
    SCOPED_TRACE("the line shows:\n" + shown);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].dx, expected[i].dx) << "text " << i;
        EXPECT_EQ(texts[i].dy, expected[i].dy) << "text " << i;
        // The expected wording is turned into bytes with kntext, so the comparison is byte for
        // byte, while the message prints the UTF-8 wording as written.
        EXPECT_EQ(texts[i].text, kntext(expected[i].text))
            << "text " << i << ": " << readable(texts[i].text) << " instead of "
            << std::string(expected[i].text.begin(), expected[i].text.end());
    }
}

std::string LineTest::itemRecord(int kind, std::u8string_view name)
{
    return oneByte(kind) + std::string(13, '\0') + packFields({kntext(name), kntext(u8"説明")});
}

LineTest::LineTest()
{
    m.mitem(0) = itemRecord(0, u8"パン");
    m.mitem(5) = itemRecord(1, u8"銅の剣");
    m.mitem(9) = itemRecord(0, u8"薬草");
    m.mitem(199) = itemRecord(2, u8"鉄の盾");
    m.ein(2, 0) = kntext(u8"金の鍵");
    m.npcc(3, 0) = kntext(u8"ルナ");
    m.moms(5) = kntext(u8"出発");
    m.mido(1, 2, 3) = kntext(u8"村長");
    // Encyclopedia entries: 0 item 5, 1 item 7 (empty slot), 2 item 9.
    m.wname(2) = packFields({kntext(u8"ID"), kntext(u8"事典"), bytes({5, 10, 7, 3, 9, 1})});
}
