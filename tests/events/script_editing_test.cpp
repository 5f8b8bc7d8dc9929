// Pages, insertions and deletions on the script area, and the element pool.

#include "events/events_fixture.h"

#include "state/popup_kinds.h"

namespace {

// 103 is the go-to command byte (palette value 3 inserts it) and 31 is the deletion tool. Element
// types sit at palette value 32 plus the type, as the type byte 3 of the record inserted from
// kMessage shows.
constexpr int kGoTo = 103;
constexpr int kDeleteTool = 31;
constexpr int kMessage = 32 + 3;
constexpr int kWarp = 32 + 0;

using ScriptEditing = EventsTest;

// Mode 0 gives the lowest free world slot or -1. Mode 1 gives the count of free world slots: 10000
// in a new world, 2 after slots 5 and 9999 are freed. Other modes give 0.
TEST_F(ScriptEditing, FreeRecordsAreHandedOutLowestFirstFromTheWorldsSlotsOnly)
{
    EXPECT_EQ(fnevst2(m, 1), 10000);
    EXPECT_EQ(fnevst2(m, 0), 0);
    EXPECT_EQ(fnevst2(m, 7), 0) << "any other mode";
    fillPool();
    EXPECT_EQ(fnevst2(m, 0), -1) << "the clipboard slots 10000.. are never free for the world";
    EXPECT_EQ(fnevst2(m, 1), 0);
    m.evea(5).clear();
    m.evea(9999).clear();
    EXPECT_EQ(fnevst2(m, 0), 5);
    EXPECT_EQ(fnevst2(m, 1), 2);
}

// FNevp1 adds the delta to the count byte before storing, so {1, 100, 0} with -1 lands as {0, 100,
// 0}. Special event 10 × 1 + 3 is tev(13).
TEST_F(ScriptEditing, StoresTheScriptWithItsCountMovedIntoTheEditedEvent)
{
    editMapEvent(2, 3, 45);
    FNevp1(m, bytesOf({1, 100, 0}), -1);
    EXPECT_EQ(m.midc(2, 3, 45), bytesOf({0, 100, 0}));
    editSpecialEvent(1, 3);
    FNevp1(m, bytesOf({0, 107, 9}), +1);
    EXPECT_EQ(m.tev(13), bytesOf({1, 107, 9}));
}

TEST_F(ScriptEditing, PageButtonsStayWithinTheTenPages)
{
    struct Case {
        int start, y, expected;
    } cases[] = {{0, 365, 0}, {3, 383, 2}, {3, 384, 4}, {9, 407, 9}, {0, 390, 1}};
    for (const Case& c : cases) {
        m.pal(5) = c.start;
        press(160, c.y);
        EXPECT_EQ(m.pal(5), c.expected) << c.start << " at y " << c.y;
    }
    m.pal(5) = 4;
    press(179, 365);
    press(160, 408);
    EXPECT_EQ(m.pal(5), 4) << "outside the buttons";
}

TEST_F(ScriptEditing, InsertsCommandsWithTheirFirstParameterAndElementsWithTheirRecord)
{
    // Palette value 3 inserts go-to 103 with first parameter 100, and value 9 inserts 109 with 0.
    // An element takes the lowest free record, here 0, written as the pair 0, 0, so the free count
    // drops to 9999.
    script() = "";
    insertAt(0, 3);
    EXPECT_EQ(script(), bytesOf({1, kGoTo, 100})) << "the empty text becomes a script of one line";
    insertAt(7, 9);
    EXPECT_EQ(script(), bytesOf({2, kGoTo, 100, 109, 0})) << "below the last line: appended";
    insertAt(0, kMessage);
    EXPECT_EQ(valuesOf(script()), valuesOf(bytesOf({3, 0, 0, kGoTo, 100, 109, 0})));
    EXPECT_EQ(m.evea(0), oneByte(3) + oneByte(8) + sjis(u8"※なし※") + bytesOf({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fnevst2(m, 1), 9999);
}

TEST_F(ScriptEditing, ElementReferencesAreBase255Pairs)
{
    // Only slot 9999 is left free, so the first element must take it. Record r is stored as the
    // pair r / 255, r % 255: 9999 gives 39, 54 (39 × 255 + 54), 255 gives 1, 0, and 254 gives 0,
    // 254.
    fillPool(1);
    m.evea(9999).clear();
    insertAt(0, kWarp);
    EXPECT_EQ(script(), bytesOf({1, 39, 54}));
    m.evea(255).clear();
    insertAt(1, kWarp);
    m.evea(254).clear();
    insertAt(2, kWarp);
    EXPECT_EQ(script(), bytesOf({3, 39, 54, 1, 0, 0, 254}));
}

TEST_F(ScriptEditing, AFullScriptOrAFullPoolTakesNoLineAndChangesNothing)
{
    // 100 lines is the most a script holds. Neither a command nor a contextual element insertion
    // adds a line or uses a record, but deletion still works.
    std::vector<std::string> lines(100, command(kGoTo, 50));
    script() = scriptOf(lines);
    const std::string full = script();
    insertAt(3, 3);
    insertAt(3, kMessage, true);
    EXPECT_EQ(script(), full);
    EXPECT_EQ(fnevst2(m, 1), 10000);

    m.pal(0) = kDeleteTool;
    pressIcon(0);
    EXPECT_EQ(byteAt(script(), 1), 99) << "a full script still loses lines";

    script() = scriptOf({command(kGoTo, 1), command(kGoTo, 0)});
    // With no free record, the contextual insertion is refused before any go-to target is moved.
    fillPool();
    const std::string before = script();
    insertAt(1, kMessage, true);
    EXPECT_EQ(script(), before) << "no line and no moved target";
}

TEST_F(ScriptEditing, DeletingAnElementLineFreesItsRecord)
{
    script() = scriptOf({element(4), command(107, 3), element(6)});
    m.evea(4) = bytesOf({8, 0, 0});
    m.evea(6) = bytesOf({8, 1, 0});
    m.pal(0) = kDeleteTool;
    pressIcon(0);
    EXPECT_EQ(script(), scriptOf({command(107, 3), element(6)}));
    EXPECT_TRUE(m.evea(4).empty());
    EXPECT_EQ(m.evea(6), bytesOf({8, 1, 0}));
    pressIcon(5);
    EXPECT_EQ(script(), scriptOf({command(107, 3), element(6)})) << "below the last line: nothing";
}

TEST_F(ScriptEditing, ContextualDeletionOfANamedLineIsRefusedWithItsPopup)
{
    script() = scriptOf({command(101, 0), command(101, 0), command(kGoTo, 5), command(101, 0), command(101, 0),
                         command(101, 1), command(kGoTo, 8), command(101, 0), command(101, 2)});
    const std::string before = script();
    m.pal(0) = kDeleteTool;
    // td(2) is set beforehand to show that the refusal clears it.
    m.td(2) = 9;
    pressIcon(5, true);
    EXPECT_EQ(script(), before);
    EXPECT_EQ(m.td(1), int(PopupKind::DeleteRefusedPopup));
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ((std::vector{m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6)}), (std::vector{400, 80, 250, 120, 0}));

    m.td(1) = 0;
    pressIcon(5);
    EXPECT_EQ(byteAt(script(), 1), 8) << "a plain press deletes without asking";
    EXPECT_EQ(byteAt(script(), 7), 5) << "and moves no target";
    EXPECT_EQ(byteAt(script(), 13), 8);
}

TEST_F(ScriptEditing, ContextualEditsMoveTheTargetsBehindTheEditedLine)
{
    const std::string start = scriptOf({command(101, 0), command(101, 0), command(kGoTo, 8), command(101, 0),
                                        command(101, 0), command(101, 0), command(101, 0), command(101, 0),
                                        command(101, 0), command(101, 0)});
    // A contextual insertion at row 8 pushes go-to 8 to 9 because the named line moves down, while
    // one at row 9 leaves it. A plain insertion moves no target.
    struct Case {
        const char* what;
        int selection, row;
        bool contextual;
        int count, target;
    } cases[] = {
        {"contextual delete at 5", kDeleteTool, 5, true, 9, 7},
        {"contextual insert at 5", 1, 5, true, 11, 9},
        {"plain insert at 5", 1, 5, false, 11, 8},
        {"contextual insert at 9", 1, 9, true, 11, 8},
        {"contextual insert at 8", 1, 8, true, 11, 9},
    };
    for (const Case& c : cases) {
        script() = start;
        insertAt(c.row, c.selection, c.contextual);
        EXPECT_EQ(byteAt(script(), 1), c.count) << c.what;
        EXPECT_EQ(byteAt(script(), 7), c.target) << c.what;
    }
}

TEST_F(ScriptEditing, ALineNamingOnlyItselfMayGo)
{
    script() = scriptOf({command(101, 0), command(kGoTo, 1), command(101, 0)});
    insertAt(1, kDeleteTool, true);
    EXPECT_EQ(script(), scriptOf({command(101, 0), command(101, 0)}));
    EXPECT_EQ(m.td(1), 0);
}

TEST_F(ScriptEditing, ScriptsOfSpecialEventsAndLaterPagesAreEditedInPlace)
{
    editSpecialEvent(2, 4);
    m.pal(5) = 1;
    std::vector<std::string> lines(12, command(101, 0));
    m.tev(24) = scriptOf(lines);
    insertAt(1, 4);
    EXPECT_EQ(byteAt(m.tev(24), 1), 13);
    EXPECT_EQ(byteAt(m.tev(24), 2 + 2 * 11), 104) << "row 1 of page 1 is line 11";
}

TEST_F(ScriptEditing, AScriptPromisingMoreLinesThanItHoldsIsReadByItsWholeLines)
{
    m.evea(0) = bytesOf({8, 1, 0});
    script() = bytesOf({3, 107, 1});
    pressLine(1, 100);
    EXPECT_EQ(m.evea(0), bytesOf({8, 1, 0})) << "the missing line 1 is not read as record 0";
    insertAt(5, 1);
    EXPECT_EQ(script(), bytesOf({2, 107, 1, 101, 0}));
}

TEST_F(ScriptEditing, ALineNamingAFreeOrForeignRecordTakesNoClick)
{
    script() = scriptOf({element(7), oneByte(99) + oneByte(0), element(10050)});
    m.evea(10050) = bytesOf({8, 0, 0});
    pressLine(0, 100);
    pressLine(1, 100);
    pressLine(2, 100);
    EXPECT_TRUE(m.evea(7).empty());
    EXPECT_EQ(m.evea(10050), bytesOf({8, 0, 0}));
    m.pal(0) = kDeleteTool;
    pressIcon(2);
    EXPECT_EQ(m.evea(10050), bytesOf({8, 0, 0})) << "a clipboard record is never freed by the world";
}

} // namespace
