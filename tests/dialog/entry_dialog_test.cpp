// What OK makes of the typed texts, without a window, and the dialog's state
// from one opening to its close.

#include "dialog_fixture.h"

#include "state/sound.h"

namespace {

// An OK press: the mode, index and limit, the fields shown and what they hold.
EntryInput input(DialogMode mode, int index, int limit, std::initializer_list<bool> shown,
                 std::initializer_list<std::optional<std::string>> typed)
{
    // Builds the OK input directly, so enterTypedTexts can be checked without a window; the i-th
    // entry of each list sets field i of shown and of typed.
    EntryInput in;
    in.mode = int(mode);
    in.index = index;
    in.limit = limit;
    // Every typed field first holds an empty text, so fields past the typed list read as empty
    // rather than as lacking a Shift-JIS form.
    in.typed.fill(std::string());
    int i = 0;
    for (bool s : shown)
        in.shown(i++) = s;
    i = 0;
    for (const auto& t : typed)
        in.typed(i++) = t;
    return in;
}

} // namespace

TEST_F(DialogTest, TypedTextsAreCheckedByTheGroupOfTheMode)
{
    struct Case {
        const char* name;
        EntryInput in;
        EntryVerdict verdict;
    };
    // Nine bytes: one over the world-name limit of 8 and two over the companion limit of 7. In the
    // first case it sits in the unshown third field, so it is not counted.
    const std::string tooLong(9, 'x');
    const Case cases[] = {
        {"lines: only the shown fields count", input(DialogMode::CompanionShortTextsEntry, 0, 7,
                                                     {true, true}, {"one", "two", tooLong, std::nullopt}),
         EntryVerdict::Written},
        {"lines: a shown field without a Shift-JIS form refuses",
         input(DialogMode::CompanionShortTextsEntry, 0, 7, {true, true}, {"one", std::nullopt}), EntryVerdict::Refused},
        {"line: the first field counts, shown or not", input(DialogMode::WorldNameEntry, 0, 8, {}, {"hidden"}),
         EntryVerdict::Written},
        {"line: too long", input(DialogMode::WorldNameEntry, 0, 8, {true}, {tooLong}), EntryVerdict::Refused},
        {"line: no Shift-JIS form", input(DialogMode::WorldNameEntry, 0, 8, {true}, {std::nullopt}),
         EntryVerdict::Refused},
        {"number: in range", input(DialogMode::ItemPriceEntry, 0, 5, {true}, {"250"}), EntryVerdict::Written},
        {"number: no Shift-JIS form", input(DialogMode::ItemPriceEntry, 0, 5, {true}, {std::nullopt}),
         EntryVerdict::Refused},
        {"beyond every group", input(DialogMode(101), 0, 5, {true}, {"x"}), EntryVerdict::Ignored},
    };
    // These selections make the companion mode write npcc(4, 1) and the price mode write itemD(1,
    // 4, 0), which are the targets checked below.
    m.pal(0) = 1;
    m.pal(2) = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshots taken before each case show that a Refused or Ignored verdict leaves all three
        // targets as they were, even after earlier cases have written them.
        const std::string companion = m.npcc(4, 1);
        const std::string world = m.wname(0);
        const int price = m.itemD(1, 4, 0);
        EXPECT_EQ(enterTypedTexts(m, c.in), c.verdict);
        if (c.verdict != EntryVerdict::Written) {
            EXPECT_EQ(m.npcc(4, 1), companion);
            EXPECT_EQ(m.wname(0), world);
            EXPECT_EQ(m.itemD(1, 4, 0), price);
        }
    }
    // Only the Written cases leave a trace: the two shown lines packed, the first field's text
    // though it was not shown, and 250.
    EXPECT_EQ(m.npcc(4, 1), packFields({"one", "two"}));
    EXPECT_EQ(m.wname(0), "hidden");
    EXPECT_EQ(m.itemD(1, 4, 0), 250);
    EXPECT_EQ(refusals(), 0) << "the check itself plays no sound";
}

TEST_F(DialogTest, OpeningKeepsWhatTheCallerSetsUpAndClosingForgetsIt)
{
    // With pal(0) at 0, the price mode shows the ten-row capacity table, so row 9 is shown.
    m.pal(0) = 0;
    open(DialogMode::ItemPriceEntry, 4, 5, {"640"});
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(window().isShown());
    // ddd2 keeps the mode, index and limit in slots 0 to 2, as W2set received them.
    EXPECT_EQ(dialog().ddd2(0), int(DialogMode::ItemPriceEntry));
    EXPECT_EQ(dialog().ddd2(1), 4);
    EXPECT_EQ(dialog().ddd2(2), 5);
    EXPECT_TRUE(dialog().fieldShown(0));
    EXPECT_EQ(dialog().fieldText(0), "640");
    EXPECT_FALSE(dialog().fieldShown(1));
    EXPECT_EQ(dialog().prompt(), sj(u8"数字代入：1〜60000"));
    EXPECT_TRUE(dialog().priceRowShown(9));

    // Counting refreshes first shows that the close adds exactly one.
    const std::size_t refreshes = w.desktop.refreshes.size();
    closeDialog();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(w.desktop.refreshes.size(), refreshes + 1);
    // Closing clears every ddd2 slot, hides and empties every field, and sets the prompt and every
    // price row back to the default text.
    for (int v : dialog().ddd2)
        EXPECT_EQ(v, 0);
    for (int i = 0; i < kTextFields; ++i) {
        EXPECT_FALSE(dialog().fieldShown(i));
        EXPECT_EQ(dialog().fieldText(i), "");
    }
    EXPECT_EQ(dialog().prompt(), sj(u8"名称未設定"));
    for (int row = 0; row < kPriceRows; ++row) {
        EXPECT_FALSE(dialog().priceRowShown(row));
        EXPECT_EQ(dialog().priceRow(row), sj(u8"名称未設定"));
    }
}

TEST_F(DialogTest, OkClosesOnlyWhatItWritesAndSoundsOnlyWhatItRefuses)
{
    m.wname(0) = "old";
    open(DialogMode::WorldNameEntry, 0, 8, {m.wname(0)});
    // Nine bytes against a limit of 8: OK is refused, the dialog stays open, one refusal sound
    // plays and the stored name keeps its old value.
    type(0, u8"ninechars");
    pressOK();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(w.desktop.soundFileNames().last(), soundEffectFileName(int(SoundEffect::Refusal)));
    EXPECT_EQ(m.wname(0), "old");

    // Exactly eight bytes is at the limit, so this OK writes the name, closes the window, plays
    // nothing and refreshes once.
    type(0, u8"eight!!!");
    const std::size_t refreshes = w.desktop.refreshes.size();
    pressOK();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(window().isShown());
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(m.wname(0), "eight!!!");
    EXPECT_EQ(w.desktop.refreshes.size(), refreshes + 1);

    // OK in a mode beyond every group neither sounds nor closes.
    open(101, 0, 5, {"x"});
    pressOK();
    // The dialog is left open here, and TearDown closes it.
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(refusals(), 1);
}
