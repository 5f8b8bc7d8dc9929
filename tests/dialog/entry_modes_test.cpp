// Opening the dialog in its modes: the prompts and the price table.

#include "dialog_fixture.h"

// Line-group modes show the limit per line and one-line modes show the limit alone. Number modes
// show a range starting at 1, except ElementNumberAt6Entry, which starts at 0. The bare numbers 50
// and 101 fall outside every group and keep the default prompt.
TEST_F(DialogTest, PromptStatesTheLimitOfTheMode)
{
    struct Case {
        DialogMode mode;
        int limit;
        const char8_t* prompt;
    };
    const Case cases[] = {
        {DialogMode::ElementTextEntry, 20, u8"各20文字まで"},
        {DialogMode::HeaderElementTextEntry, 19, u8"各19文字まで"},
        {DialogMode::CompanionShortTextsEntry, 7, u8"各7文字まで"},
        {DialogMode::MonsterGroupTextEntry, 8, u8"各8文字まで"},
        {DialogMode(60), 3, u8"各3文字まで"},
        {DialogMode::EncyclopediaTextEntry, 8, u8"8文字まで"},
        {DialogMode::EncyclopediaTextEntry, 15, u8"15文字まで"},
        {DialogMode::ItemNameEntry, 11, u8"11文字まで"},
        {DialogMode::SearchTextEntry, 20, u8"20文字まで"},
        {DialogMode(80), 4, u8"4文字まで"},
        {DialogMode::ElementNumberAt2Entry, 5, u8"数字代入：1〜60000"},
        {DialogMode::ElementNumberAt4Entry, 5, u8"数字代入：1〜60000"},
        {DialogMode::ItemPriceEntry, 5, u8"数字代入：1〜60000"},
        {DialogMode::ElementNumberAt3Entry, 5, u8"数字代入：1〜60000"},
        {DialogMode::ElementNumberAt6Entry, 5, u8"数字代入：0〜60000"},
        {DialogMode(100), 5, u8"数字代入：1〜60000"},
        {DialogMode(50), 5, u8"名称未設定"},
        {DialogMode(101), 5, u8"名称未設定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        open(c.mode, 0, c.limit);
        EXPECT_EQ(dialog().prompt(), sj(c.prompt));
        // Converting back to Unicode checks that the wave dash survives the Shift-JIS round trip.
        EXPECT_EQ(cp932ToQString(dialog().prompt()), QString::fromUtf8(reinterpret_cast<const char*>(c.prompt)))
            << "shown as written, 〜 included";
        // Closing resets the prompt, so each case sees only its own opening.
        closeDialog();
    }
}

TEST_F(DialogTest, ToolPriceShowsTheCapacityTable)
{
    // pal(0) at 0 selects the capacity table; the caller shows the current price, 640, in field 0.
    m.pal(0) = 0;
    m.pal(1) = 2;
    m.pal(2) = 4;
    m.itemD(0, 54, 0) = 640;
    open(DialogMode::ItemPriceEntry, 0, 5, {std::to_string(m.itemD(0, 54, 0))});

    const char8_t* rows[] = {
        u8"値段→キャパシティ", u8"〜5          →45",  u8"6〜10      →80",   u8"11〜20    →110",
        u8"21〜40    →135",   u8"41〜80    →155",   u8"81〜160  →170",   u8"161〜320→180",
        u8"321〜640→190",     u8"641〜      →200",
    };
    // The header and nine capacity bands fill rows 0 to 9, and rows 10 and 11 stay hidden.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(dialog().priceRowShown(i));
        EXPECT_EQ(dialog().priceRow(i), sj(rows[i]));
    }
    EXPECT_FALSE(dialog().priceRowShown(10));
    EXPECT_FALSE(dialog().priceRowShown(11));
    EXPECT_EQ(fieldText(0), "640");
}

TEST_F(DialogTest, ItemPriceShowsTheUpgradeGrades)
{
    // With pal(0) at 2, all kPriceRows rows are shown, and the odd rows name the upgrade grades +0
    // to +5.
    m.pal(0) = 2;
    m.pal(1) = 1;
    m.pal(2) = 3;
    m.itemD(2, 28, 6) = 3;
    open(DialogMode::ItemPriceEntry, 0, 5);
    for (int i = 0; i < kPriceRows; ++i)
        EXPECT_TRUE(dialog().priceRowShown(i)) << i;
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(dialog().priceRow(2 * g + 1), sj(u8"修正　+") + std::to_string(g));
}

TEST_F(DialogTest, ItemPriceShowsThePriceBandsOfTheRank)
{
    m.pal(0) = 2;
    m.pal(1) = 1;
    m.pal(2) = 3;
    m.itemD(2, 28, 6) = 3; // rank 3: a standard price of 1000
    open(DialogMode::ItemPriceEntry, 0, 5);
    const char8_t* bands[] = {u8"値段　0〜249",     u8"値段　250〜499",   u8"値段　500〜999",
                              u8"値段　1000〜1999", u8"値段　2000〜3999", u8"値段　4000〜"};
    // Even rows hold the bands: a quarter and a half of the standard price, then one, two and four
    // times it. For 1000 the band starts are 0, 250, 500, 1000, 2000 and 4000.
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(dialog().priceRow(2 * g), sj(bands[g])) << g;
    closeDialog();

    m.itemD(2, 28, 6) = 0; // rank 0: 100
    open(DialogMode::ItemPriceEntry, 0, 5);
    // With a standard of 100 the bands become 0〜24, 25〜49, 50〜99 and so on up to 400〜; rows 0, 4
    // and 10 sample them.
    EXPECT_EQ(dialog().priceRow(0), sj(u8"値段　0〜24"));
    EXPECT_EQ(dialog().priceRow(4), sj(u8"値段　50〜99"));
    EXPECT_EQ(dialog().priceRow(10), sj(u8"値段　400〜"));
}

TEST_F(DialogTest, OtherModesShowNoPriceTable)
{
    // ElementNumberAt2Entry takes a number but has no price table, so every row stays hidden.
    m.pal(0) = 0;
    open(DialogMode::ElementNumberAt2Entry, 0, 5, {"1"});
    for (int i = 0; i < kPriceRows; ++i)
        EXPECT_FALSE(dialog().priceRowShown(i)) << i;
}
