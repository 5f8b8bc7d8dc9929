// The step records: what the write button stores for each command type, the
// delete/insert tool, and loading a stored step back into the edit buffers.

#include "movies/movie_fixture.h"

#include "movies/step_loading.h"
#include "movies/step_record.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class StepRecord : public MovieTest {
protected:
    // Puts the step under edit at movie 3, step 12.
    StepRecord()
    {
        m.pal(1) = 3;
        m.pal(2) = 12;
    }
    std::string& stored() { return m.mov(3, 12); }
    // Loads a record as the step under edit.
    void load(const std::string& record)
    {
        stored() = record;
        // fnMnyuu decodes the slot picked by pal(1) and pal(2), so the record has to be stored
        // there before the call; it decodes into the pal, miti and mitim buffers.
        fnMnyuu(m);
    }
    // The five lines of a text as a packed text.
    static std::string lines(std::initializer_list<std::string> five)
    {
        std::string r;
        // Each line is preceded by one byte holding its byte length. "abc" becomes the byte 3
        // followed by abc, and an empty line becomes a single zero byte.
        for (const std::string& l : five)
            r += oneByte(byteLength(l)) + l;
        return r;
    }
};

TEST_F(StepRecord, TheWriteButtonStoresEachCommandType)
{
    // The blank second and fourth lines check that zero-length lines are written as their length
    // byte alone.
    const std::string talkLines = lines({kntext(u8"こんにちは"), "", "abc", "", kntext(u8"またね")});
    struct Case {
        const char* what;
        std::function<void()> fill;
        std::string expected;
    };
    // Two-byte values are stored as high * 255 + low. So 6000 is {23, 135}, since 23 * 255 + 135 =
    // 6000, and 1001 is {3, 236}. Scene columns and rows are stored plus 10, so -8 becomes 2 and
    // 157 becomes 167. Change entries are (column, row, high, low) after a count byte and come out
    // row by row: (5, 2) goes before (3, 7).
    const std::vector<Case> cases = {
        {"an empty step", [&] { m.pal(3) = 0; }, bytesOf({0})},
        {"a scene at the lowest column and highest row",
         [&] {
             m.pal(3) = 1;
             m.pal(4) = 2;
             // -8 + 10 = 2 and 157 + 10 = 167 are the bytes expected below. This column is the
             // lowest the record can hold.
             m.miti(0, 0) = -8;
             m.miti(0, 1) = 157;
         },
         bytesOf({1, 2, 2, 167})},
        {"a colour scene keeps its colour where the view column goes",
         [&] {
             m.pal(3) = 1;
             m.pal(4) = 5;
             m.miti(0, 0) = 3;
         },
         bytesOf({1, 5, 13, 10})},
        {"actors: slot 0 only, the other 29 slots as zeros",
         [&] {
             m.pal(3) = 2;
             // 6000 = 23 * 255 + 135. Slot 0 takes bytes 2 to 5, and slots 1 to 29 fill 116 zero
             // bytes, which makes 121 bytes in all.
             m.miti(0, 0) = 6000;
             m.miti(0, 1) = 3;
             m.miti(0, 2) = 4;
         },
         bytesOf({2, 23, 135, 3, 4}) + std::string(116, '\0')},
        {"moves: always 33 bytes", [&] { m.pal(3) = 3; }, bytesOf({3}) + std::string(32, '\0')},
        {"moves: the last slot, the view scroll and the move flag",
         [&] {
             m.pal(3) = 3;
             // Slot 29 is the 31st byte. The view scroll and the move flag in column 30 follow it
             // as the 32nd and 33rd bytes.
             m.miti(29, 0) = 45;
             m.miti(30, 0) = 4;
             m.miti(30, 1) = 2;
             m.miti(31, 0) = 9; // column 31 takes part in nothing
         },
         bytesOf({3}) + std::string(29, '\0') + bytesOf({45, 4, 2})},
        {"settings: the eight cells in order",
         [&] {
             m.pal(3) = 4;
             for (int k = 0; k < 8; ++k)
                 m.miti(0, k) = 10 * k + 1;
             // Only column 0 is written for settings, so this 99 must not appear.
             m.miti(1, 0) = 99;
         },
         bytesOf({4, 1, 11, 21, 31, 41, 51, 61, 71})},
        {"terrain changes row by row; code 1000 as the pair of 1001",
         [&] {
             m.pal(3) = 6;
             // Column 5 is greater than column 3, but row 2 comes before row 7, so (5, 2) is
             // written first.
             m.miti(5, 2) = 1001;
             m.miti(3, 7) = 1001;
         },
         bytesOf({6, 2, 5, 2, 3, 236, 3, 7, 3, 236})},
        {"object changes, a removal among them",
         [&] {
             m.pal(3) = 7;
             m.miti(16, 16) = 41;
             // (0, 0) comes before (16, 16) in the scan. Its value 1 is written as the pair {0, 1}
             // like any other.
             m.miti(0, 0) = 1;
         },
         bytesOf({7, 2, 0, 0, 0, 1, 16, 16, 0, 41})},
        {"a talk without a portrait ends after the fifth line",
         [&] {
             m.pal(3) = 5;
             m.mitim = talkLines;
         },
         bytesOf({5}) + talkLines},
        {"a talk of an empty buffer is its type byte", [&] { m.pal(3) = 5; }, bytesOf({5})},
        {"a message without a box position is still written",
         [&] {
             m.pal(3) = 8;
             // For a message, the first byte of mitim is the box position, here 0, and the packed
             // lines follow it.
             m.mitim = bytesOf({0}) + talkLines;
         },
         bytesOf({8, 0}) + talkLines},
        {"a message of an empty buffer is its type byte", [&] { m.pal(3) = 8; }, bytesOf({8})},
    };
    for (const Case& c : cases) {
        // fnMkara empties the buffers, and the 15-byte record of ones makes any byte the write
        // fails to replace show up in the comparison.
        fnMkara(m);
        stored() = bytesOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        c.fill();
        pressWrite();
        EXPECT_EQ(valuesOf(stored()), valuesOf(c.expected)) << c.what;
        EXPECT_EQ(m.pal(2), 12) << c.what << ": the step under edit stays";
        // A second write from the same buffers checks that writing reads the buffers and not the
        // stored record.
        pressWrite();
        EXPECT_EQ(valuesOf(stored()), valuesOf(c.expected)) << c.what << ": writing again stores the same";
    }
    // No case reaches a limit, so none of them may beep.
    EXPECT_EQ(w.desktop.beeps, 0);
}

TEST_F(StepRecord, AChangeStepOfMoreThanThirtyCellsIsRefusedWithABeep)
{
    // Any record will do here; the refused write has to leave it exactly as it was.
    const std::string before = sceneStep(0, 4, 4);
    for (int type : {6, 7}) {
        stored() = before;
        fnMkara(m);
        m.pal(3) = type;
        // k % 17 and k / 17 mark (0..16, 0) and then (0..13, 1). The 31st mark, k = 30, lands on
        // (13, 1).
        for (int k = 0; k < 31; ++k)
            m.miti(k % 17, k / 17) = 5;
        pressWrite();
        EXPECT_EQ(stored(), before) << "type " << type;
        // The beep counter is never reset between the two types, so it reads 1 after type 6 and 2
        // after type 7.
        EXPECT_EQ(w.desktop.beeps, type == 6 ? 1 : 2);
        EXPECT_EQ(m.miti(13, 1), 5) << "the marks stay";

        m.miti(13, 1) = 0; // one mark taken back: exactly 30 are written
        pressWrite();
        // One type byte and one count byte, then four bytes per entry: 2 + 4 * 30 = 122.
        EXPECT_EQ(byteLength(stored()), 2 + 4 * 30);
        EXPECT_EQ(byteAt(stored(), 2), 30);
    }
}

TEST_F(StepRecord, InsertAndDeleteShiftTheStepsOfTheMovieUnderEdit)
{
    // Steps 0..20 and 99 are used, each a settings step that carries its
    // own number.
    auto numbered = [](int s) { return bytesOf({4, s, 0, 0, 0, 0, 0, 0, 0}); };
    // Step 99 is used so that the cases show what happens at the last step, where an insert drops
    // it and a delete empties it.
    auto used = [](int s) { return (s >= 0 && s <= 20) || s == 99 ? s : -1; };
    struct Case {
        int step;
        int tool; // pal(4): 0 insert, 1 delete
        std::function<int(int)> oldStepAt; // the old step that now stands at t, -1 empty
    };
    // An insert at 5 empties step 5 and moves old t - 1 to t, so old step 99 falls off, because
    // used(98) is -1. A delete at 5 moves old t + 1 to t and empties step 99. At step 99 either
    // tool only empties step 99.
    const Case cases[] = {
        {5, 0, [&](int t) { return t < 5 ? t : t == 5 ? -1 : used(t - 1); }},
        {5, 1, [&](int t) { return t < 5 ? t : t == 99 ? -1 : used(t + 1); }},
        {99, 0, [&](int t) { return t == 99 ? -1 : used(t); }},
        {99, 1, [&](int t) { return t == 99 ? -1 : used(t); }},
    };
    for (const Case& c : cases) {
        // Movie 2 gets the same contents so the test can show that only movie pal(1) = 3 is
        // shifted.
        for (int movie : {2, 3})
            for (int t = 0; t < 100; ++t)
                m.mov(movie, t) = used(t) >= 0 ? numbered(t) : bytesOf({0});
        m.pal(2) = c.step;
        // Choosing type 9 through its button is what offers the delete and insert tool; pal(4)
        // then picks between its actions.
        pressType(9);
        ASSERT_EQ(m.pal(3), 9);
        m.pal(4) = c.tool;
        pressWrite();
        for (int t = 0; t < 100; ++t) {
            const int s = c.oldStepAt(t);
            EXPECT_EQ(m.mov(3, t), s < 0 ? bytesOf({0}) : numbered(s))
                << "step " << c.step << " tool " << c.tool << " at " << t;
            EXPECT_EQ(m.mov(2, t), used(t) >= 0 ? numbered(t) : bytesOf({0})) << "another movie stays";
        }
        // The buffers hold the step that now stands under edit.
        const int now = c.oldStepAt(c.step);
        EXPECT_EQ(m.pal(2), c.step);
        EXPECT_EQ(m.pal(3), now < 0 ? 0 : 4);
        EXPECT_EQ(m.miti(0, 0), now < 0 ? 0 : now);
    }
    // Any other tool value shifts nothing.
    m.mov(3, 40) = numbered(40);
    m.pal(2) = 40;
    m.pal(3) = 9;
    // pal(4) = 2 is neither insert nor delete. No reload follows either, so pal(3) stays 9.
    m.pal(4) = 2;
    pressWrite();
    EXPECT_EQ(m.mov(3, 40), numbered(40));
    EXPECT_EQ(m.pal(3), 9);
}

TEST_F(StepRecord, LoadingDecodesEachRecordIntoTheBuffers)
{
    load(sceneStep(5, 2, 0));
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_EQ(m.pal(4), 5);
    EXPECT_EQ(m.miti(0, 0), 2);
    EXPECT_EQ(m.miti(0, 1), 0);
    // The view bytes are column 2 and row 10, which load as 2 - 10 = -8 and 10 - 10 = 0.
    load(bytesOf({1, 0, 2, 10}));
    EXPECT_EQ(m.miti(0, 0), -8) << "view bytes below 10 load negative, without a clamp";
    EXPECT_EQ(m.miti(0, 1), 0);
    // 0 - 10 = -10 and 3 - 10 = -7. Nothing raises them to -8.
    load(bytesOf({1, 0, 0, 3}));
    EXPECT_EQ(m.miti(0, 0), -10);
    EXPECT_EQ(m.miti(0, 1), -7);

    load(actorsStep({{0, 2000, 16, 1}, {29, 9999, 0, 16}}));
    EXPECT_EQ(m.pal(3), 2);
    EXPECT_EQ(m.pal(4), 0);
    // byteAt counts from 1, so bytes 2 and 3 are slot 0's graphic: 7 * 255 + 215 = 2000.
    EXPECT_EQ(byteAt(stored(), 2), 7);
    EXPECT_EQ(byteAt(stored(), 3), 215);
    EXPECT_EQ(m.miti(0, 0), 2000);
    EXPECT_EQ(m.miti(0, 1), 16);
    EXPECT_EQ(m.miti(0, 2), 1);
    EXPECT_EQ(m.miti(29, 0), 9999);
    EXPECT_EQ(m.miti(29, 2), 16);
    EXPECT_EQ(m.miti(1, 0), 0);

    load(movesStep({{0, 11}, {29, 45}}, 3, 2));
    EXPECT_EQ(m.pal(3), 3);
    EXPECT_EQ(m.miti(0, 0), 11);
    EXPECT_EQ(m.miti(29, 0), 45);
    EXPECT_EQ(m.miti(30, 0), 3) << "byte 32";
    EXPECT_EQ(m.miti(30, 1), 2) << "byte 33";
    // Column 31 takes part in nothing, and column 1 of each slot stays empty.
    EXPECT_EQ(m.miti(31, 0), 0);
    for (int a = 0; a < 30; ++a)
        EXPECT_EQ(m.miti(a, 1), 0);

    load(settingsStep({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m.pal(3), 4);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(m.miti(0, k), k + 1);

    load(changesStep(6, {}));
    EXPECT_EQ(m.pal(3), 6);
    // Both entries for (4, 5) are applied in order, so the 77 overwrites the 10.
    load(changesStep(7, {{4, 5, 10}, {4, 5, 77}, {16, 0, 1}}));
    EXPECT_EQ(m.pal(3), 7);
    EXPECT_EQ(m.miti(4, 5), 77) << "the later entry for a cell wins";
    EXPECT_EQ(m.miti(16, 0), 1);

    const std::string long230 = bytesOf({5}) + std::string(229, 'a');
    load(long230);
    // A talk keeps 220 bytes, byte positions 2 to 221, of the 229 given. A message keeps at most
    // 250, so all 229 'b' bytes survive.
    EXPECT_EQ(m.mitim, std::string(220, 'a')) << "a talk loads bytes 2..221";
    load(bytesOf({8}) + std::string(229, 'b'));
    EXPECT_EQ(m.pal(3), 8);
    EXPECT_EQ(m.mitim, std::string(229, 'b')) << "a message loads up to 250 bytes";
}

// Every edit buffer is set to something non-empty first, to show that loading clears it. The
// position registers and the other stores must not change.
TEST_F(StepRecord, LoadingStartsFromEmptyBuffersAndTouchesNothingElse)
{
    m.pal(3) = 2;
    m.pal(4) = 17;
    m.miti(31, 16) = 5;
    m.miti(3, 3) = 4;
    m.mitim = "edits";
    m.mdat(1) = 33;
    m.mchr(4, 0) = 2004;
    m.staffm = "shown";
    m.mov(3, 13) = sceneStep(0, 1, 1);
    load(bytesOf({0}));
    EXPECT_EQ(m.pal(3), 0);
    EXPECT_EQ(m.pal(4), 0);
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 17; ++j)
            ASSERT_EQ(m.miti(i, j), 0) << i << "," << j;
    EXPECT_TRUE(m.mitim.empty());
    EXPECT_EQ(m.pal(1), 3);
    EXPECT_EQ(m.pal(2), 12);
    EXPECT_EQ(m.mdat(1), 33);
    EXPECT_EQ(m.mchr(4, 0), 2004);
    EXPECT_EQ(m.staffm, "shown");
    EXPECT_EQ(m.mov(3, 13), sceneStep(0, 1, 1));
    // Loading only reads the record; it does not rewrite it.
    EXPECT_EQ(stored(), bytesOf({0}));
}

TEST_F(StepRecord, EveryWrittenRecordLoadsAndWritesBackByteForByte)
{
    const std::vector<std::string> records = {
        bytesOf({0}),
        sceneStep(3, -8, 157),
        sceneStep(7, 0, 0),
        actorsStep({{0, 6000, 3, 4}, {7, 1543, 16, 16}, {29, 65279, 0, 0}}),
        movesStep({{0, 1}, {15, 18}, {29, 45}}, 4, 3),
        settingsStep({108, 62, 172, 2, 11, 6, 5, 0}),
        talkStep({kntext(u8"一行目"), "", "", "", "end"}, 2000),
        talkStep({"a", "b", "c", "d", "e"}),
        bytesOf({5}),
        changesStep(6, {{0, 0, 1}, {16, 0, 57000}, {8, 8, 1001}}),
        changesStep(7, {{2, 3, 1}, {4, 16, 1281}}),
        messageStep(4, {"1", "22", "333", "", kntext(u8"終わり")}),
        bytesOf({8}),
    };
    for (const std::string& r : records) {
        load(r);
        // The slot is emptied before the write, so the match must come from the buffers alone.
        stored() = bytesOf({0});
        pressWrite();
        EXPECT_EQ(valuesOf(stored()), valuesOf(r));
    }
}

// Mended: the type row and the write agree with the loader on what a type is.
TEST_F(StepRecord, ARecordOfNoKnownTypeLoadsAsTheEmptyStep)
{
    // The empty string is a record with no type byte at all.
    for (const std::string& odd : {bytesOf({9}), bytesOf({9, 1, 2, 3}), bytesOf({200}), std::string()}) {
        load(sceneStep(2, 5, 5));
        ASSERT_EQ(m.pal(3), 1);
        load(odd);
        EXPECT_EQ(m.pal(3), 0) << "type byte " << byteAt(odd, 1);
        EXPECT_EQ(m.pal(4), 0);
        EXPECT_EQ(m.miti(0, 0), 0);
        EXPECT_TRUE(m.mitim.empty());
    }
    // The delete/insert tool is still chosen over such a step, and inserts.
    stored() = bytesOf({9});
    m.mov(3, 13) = sceneStep(1, 1, 1);
    pressType(9);
    EXPECT_EQ(m.pal(3), 9);
    m.pal(4) = 0;
    pressWrite();
    EXPECT_EQ(stored(), bytesOf({0}));
    EXPECT_EQ(m.mov(3, 13), bytesOf({9}));
    EXPECT_EQ(m.mov(3, 14), sceneStep(1, 1, 1));
}

// Mended: an entry off the stage has no buffer cell and is left out.
TEST_F(StepRecord, ChangeEntriesOffTheStageAreSkippedWhenLoading)
{
    // The stage is 17 by 17 cells, columns and rows 0 to 16. Any entry with 17 or more in either
    // place is dropped, so the write gives back only (16, 16).
    load(changesStep(6, {{17, 0, 5}, {0, 17, 6}, {31, 16, 7}, {255, 255, 8}, {16, 16, 9}}));
    EXPECT_EQ(m.pal(3), 6);
    EXPECT_EQ(m.miti(16, 16), 9);
    EXPECT_EQ(m.miti(17, 0), 0);
    EXPECT_EQ(m.miti(31, 16), 0);
    pressWrite();
    EXPECT_EQ(valuesOf(stored()), valuesOf(changesStep(6, {{16, 16, 9}})));
}

// Mended: a change value of two bytes of 255 is more than a pair can hold;
// it loads as the largest value, so writing keeps the cell marked and a
// second load and write give the same bytes.
TEST_F(StepRecord, AChangeValueTooLargeForAPairIsHeldToTheLargest)
{
    // 255 * 255 + 255 = 65280 is one more than the largest pair, 255 * 255 + 254 = 65279.
    load(bytesOf({6, 2, 3, 4, 255, 255, 5, 6, 0, 7}));
    EXPECT_EQ(m.miti(3, 4), 65279);
    pressWrite();
    const std::string written = stored();
    EXPECT_EQ(valuesOf(written), valuesOf(changesStep(6, {{3, 4, 65279}, {5, 6, 7}})));
    load(written);
    pressWrite();
    EXPECT_EQ(stored(), written);
}

// Mended: an actor's graphic code of two bytes of 255 is more than a pair can
// hold; it loads as the largest value, so writing keeps the slot filled
// rather than emptying it, and a second load and write give the same bytes.
TEST_F(StepRecord, AnActorGraphicTooLargeForAPairIsHeldToTheLargest)
{
    std::string record = actorsStep({{0, 2000, 3, 4}, {5, 1543, 16, 16}});
    // Slot k starts at zero-based index 1 + 4k. Slot 5's graphic is therefore at indices 21 and
    // 22.
    record[4 * 5 + 1] = char(255); // slot 5's graphic bytes: 255, 255
    record[4 * 5 + 2] = char(255);
    load(record);
    EXPECT_EQ(m.miti(5, 0), 65279);
    EXPECT_EQ(m.miti(5, 1), 16);
    pressWrite();
    const std::string written = stored();
    EXPECT_EQ(valuesOf(written), valuesOf(actorsStep({{0, 2000, 3, 4}, {5, 65279, 16, 16}})))
        << "the slot stays filled";
    load(written);
    pressWrite();
    EXPECT_EQ(stored(), written);
}

TEST_F(StepRecord, ShortRecordsReadZerosPastTheirEnd)
{
    load(bytesOf({1, 3}));
    EXPECT_EQ(m.pal(4), 3);
    // The missing column byte reads as 0, and 0 - 10 = -10.
    EXPECT_EQ(m.miti(0, 0), -10);
    load(bytesOf({2, 0, 200, 4}));
    // Graphic 0 * 255 + 200 = 200. The next byte, 4, fills miti(0, 1), and everything after it
    // reads 0.
    EXPECT_EQ(m.miti(0, 0), 200);
    EXPECT_EQ(m.miti(0, 1), 4);
    EXPECT_EQ(m.miti(0, 2), 0);
    EXPECT_EQ(m.miti(29, 0), 0);
    // Only entry (1, 1, 0, 9) is present; the other 29 read as (0, 0) with value 0.
    load(bytesOf({6, 30, 1, 1, 0, 9})); // a count of 30 over one entry
    EXPECT_EQ(m.miti(1, 1), 9);
    EXPECT_EQ(m.miti(0, 0), 0) << "the missing entries read as cell (0, 0) with no change";
    load(bytesOf({3}));
    EXPECT_EQ(m.pal(3), 3);
    EXPECT_EQ(m.miti(30, 1), 0);
}

} // namespace
