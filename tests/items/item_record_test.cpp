#include "state/byte_text.h"
#include "items/item_record.h"
#include "items/item_value.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(static_cast<unsigned char>(v));
    return out;
}

class ItemsItemRecord : public ::testing::Test {
protected:
    // Catalogue fields 0..10 of entry i of kind k.
    void entry(int k, int i, std::initializer_list<int> fields)
    {
        int f = 0;
        for (int v : fields)
            m.itemD(k, i, f++) = v;
    }

    TestWorld w;
    MAIN& m = *w.m;
};

TEST_F(ItemsItemRecord, WeaponWithTwoByteNameAndBase255Price)
{
    // Price 60000, upgrade 1, legendary arms, rank 3.
    entry(1, 12, {60000, 1, 1, 0, 0, 0, 3, 0, 0, 0, 0});
    m.iname(1, 12) = kntext(u8"剣");
    m.icom(1, 12) = packFields({kntext(u8"よく切れる")});
    m.pal(0) = 1;
    // Base 7 x 3 + 2 + 5 + 4 = 32, multiplier 26: 41.6 gives 42.
    const std::string head = bytes({1, 235, 75, 3, 1, 0, 0, 0, 42, 0, 0, 0, 0, 1});
    const std::string record = fnitemN(m, 12);
    EXPECT_EQ(record, head + bytes({2}) + kntext(u8"剣") + m.icom(1, 12));
    EXPECT_EQ(fncost2(record), 42);
    // From byte 15 on the record is one packed text: the name, then the comment.
    const std::string tail = piece(record, 15, byteLength(record));
    EXPECT_EQ(knmojid(tail, 0), kntext(u8"剣"));
    EXPECT_EQ(knmojid(tail, 1), kntext(u8"よく切れる"));
}

TEST_F(ItemsItemRecord, OverBudgetEquipmentStoresZeroButStillComputesNegative)
{
    // An armour with an effect that does not apply to items.
    entry(2, 0, {100, 0, 9, 0, 0, 0, 0, 2, 0, 0, 0});
    m.iname(2, 0) = "x";
    m.pal(0) = 2;
    const std::string record = fnitemN(m, 0);
    EXPECT_EQ(byteAt(record, 9), 0);
    EXPECT_EQ(fncost2(record), -128);
    EXPECT_EQ(record, bytes({2, 0, 100, 0, 9, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}) + "x");
}

TEST_F(ItemsItemRecord, OversizedNumbersAreHeldToOneByteAndKeepTheLayout)
{
    // A weapon from an item file: price 70000 (high byte 274), rank 300,
    // upgrade 300, ability values 999 and -5, a derived value far above 255.
    entry(1, 150, {70000, 300, 5, 10, 0, 0, 300, 999, -5, 0, 0});
    m.iname(1, 150) = kntext(u8"魔剣");
    m.icom(1, 150) = packFields({"c"});
    m.pal(0) = 1;
    const std::string record = fnitemN(m, 150);
    EXPECT_EQ(record, bytes({1, 255, 130, 255, 5, 10, 0, 0, 255, 255, 0, 0, 0, 255, 4}) + kntext(u8"魔剣") +
                          bytes({1}) + "c");
    EXPECT_GT(fncost2(record), 255);
}

TEST_F(ItemsItemRecord, ToolCarriesUsesAndNoRankOrUpgrade)
{
    entry(0, 3, {10, 7, 9, 2, 0, 0, 4, 2, 1, 0, 0});
    m.iname(0, 3) = kntext(u8"薬草");
    m.icom(0, 3) = packFields({"ok"});
    m.pal(0) = 0;
    EXPECT_EQ(fnitemN(m, 3), bytes({0, 0, 10, 0, 9, 2, 0, 0, 4, 2, 1, 0, 0, 0, 4}) + kntext(u8"薬草") +
                                 bytes({2}) + "ok");
    // A negative field 1 means the tool has no record.
    m.itemD(0, 3, 1) = -1;
    EXPECT_EQ(fnitemN(m, 3), "");
}

TEST_F(ItemsItemRecord, ScrollCarriesItsSoundInByte9AndNothingInByte14)
{
    entry(4, 99, {2500, 12, 10, 12, 0, 0, 4, 160, 0, 0, 0});
    m.iname(4, 99) = "s";
    m.pal(0) = 4;
    EXPECT_EQ(fnitemN(m, 99), bytes({4, 9, 205, 4, 10, 12, 0, 0, 12, 160, 0, 0, 0, 0, 1}) + "s");
}

TEST_F(ItemsItemRecord, HappeningAndHistoryItemsCarryNameAndCommentOnly)
{
    for (int k : {5, 6}) {
        entry(k, 7, {500, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        m.iname(k, 7) = kntext(u8"事件");
        m.icom(k, 7) = packFields({kntext(u8"一行目"), kntext(u8"二行目")});
        m.pal(0) = k;
        EXPECT_EQ(fnitemN(m, 7), bytes({k, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}) + kntext(u8"事件") +
                                     m.icom(k, 7))
            << k;
        EXPECT_EQ(fncost2(fnitemN(m, 7)), 0);
    }
}

TEST_F(ItemsItemRecord, EmptyNameLongNameAndKindsOutsideTheCatalogue)
{
    m.icom(3, 0) = packFields({"c"});
    m.pal(0) = 3;
    const std::string record = fnitemN(m, 0);
    EXPECT_EQ(byteAt(record, 15), 0);
    EXPECT_EQ(piece(record, 16, byteLength(record)), m.icom(3, 0));

    // A name longer than its length byte can count is cut to 255 bytes, so
    // the comment still follows it.
    m.iname(3, 0) = std::string(300, 'n');
    const std::string longName = fnitemN(m, 0);
    EXPECT_EQ(byteAt(longName, 15), 255);
    EXPECT_EQ(knmojid(piece(longName, 15, byteLength(longName)), 1), "c");

    m.pal(0) = 7;
    EXPECT_EQ(fnitemN(m, 0), "");
    m.pal(0) = -1;
    EXPECT_EQ(fnitemN(m, 0), "");
}

} // namespace
