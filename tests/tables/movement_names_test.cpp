/*
 * Checks fnomainevM, which turns a movement number into its decimal digits followed by an optional
 * star mark, a subject and an action. The cases pin the layout. 0..44 and 45..89 pair two subjects
 * with the same actions, and 90..97 hold the facing entries. From 98 the star is added, and 143
 * and 188 give the same text after their digits. A negative number still prints its digits; -1
 * gets only a subject and -45 a subject with an action.
 */
#include "tables/movement_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TablesMovementNames, SubjectsActionsFacingsAndStars)
{
    const std::pair<int, std::string> cases[] = {
        {0, "0\x83" "C\x83x\x83\x93\x83g\x90k\x82\xa6\x82\xe9"}, // 0イベント震える
        {19, "19\x83" "C\x83x\x83\x93\x83g\x8d\xb6\x89\xf1\x93]+\x89\xba\x88\xda\x93\xae"}, // 19イベント左回転+下移動
        {44, "44\x83" "C\x83x\x83\x93\x83g\x93_\x96\xc5+\x89" "E\x89\xba\x88\xda\x93\xae"}, // 44イベント点滅+右下移動
        {45, "45\x8e\xe5\x90l\x8c\xf6\x90k\x82\xa6\x82\xe9"}, // 45主人公震える
        {89, "89\x8e\xe5\x90l\x8c\xf6\x93_\x96\xc5+\x89" "E\x89\xba\x88\xda\x93\xae"}, // 89主人公点滅+右下移動
        {90, "90\x83" "C\x83x\x83\x93\x83g\x89\xba\x8c\xfc\x82\xab\x93\xe0\x95\x94\x8f\x88\x97\x9d"}, // 90イベント下向き内部処理
        {93, "93\x83" "C\x83x\x83\x93\x83g\x89" "E\x8c\xfc\x82\xab\x93\xe0\x95\x94\x8f\x88\x97\x9d"}, // 93イベント右向き内部処理
        {94, "94\x8e\xe5\x90l\x8c\xf6\x89\xba\x8c\xfc\x82\xab\x93\xe0\x95\x94\x8f\x88\x97\x9d"}, // 94主人公下向き内部処理
        {97, "97\x8e\xe5\x90l\x8c\xf6\x89" "E\x8c\xfc\x82\xab\x93\xe0\x95\x94\x8f\x88\x97\x9d"}, // 97主人公右向き内部処理
        {98, "98\x81\x99\x83" "C\x83x\x83\x93\x83g\x90k\x82\xa6\x82\xe9"}, // 98☆イベント震える
        {99, "99\x81\x99\x83" "C\x83x\x83\x93\x83g\x8c\xfc\x8c\xc5\x92\xe8\x89\xba\x88\xda\x93\xae"}, // 99☆イベント向固定下移動
        {142, "142\x81\x99\x83" "C\x83x\x83\x93\x83g\x93_\x96\xc5+\x89" "E\x89\xba\x88\xda\x93\xae"}, // 142☆イベント点滅+右下移動
        {143, "143\x81\x99\x8e\xe5\x90l\x8c\xf6\x90k\x82\xa6\x82\xe9"}, // 143☆主人公震える
        {187, "187\x81\x99\x8e\xe5\x90l\x8c\xf6\x93_\x96\xc5+\x89" "E\x89\xba\x88\xda\x93\xae"}, // 187☆主人公点滅+右下移動
        {188, "188\x81\x99\x8e\xe5\x90l\x8c\xf6\x90k\x82\xa6\x82\xe9"}, // 188☆主人公震える
        {255, "255\x81\x99\x8e\xe5\x90l\x8c\xf6\x8d\xb6\x89\xf1\x93]+\x89" "E\x88\xda\x93\xae"}, // 255☆主人公左回転+右移動
        {308, "308\x81\x99\x8e\xe5\x90l\x8c\xf6\x89" "E\x89\xf1\x93]+\x8d\xb6\x88\xda\x93\xae"}, // 308☆主人公右回転+左移動
        {-1, "-1\x83" "C\x83x\x83\x93\x83g"}, // -1イベント
        {-45, "-45\x83" "C\x83x\x83\x93\x83g\x90k\x82\xa6\x82\xe9"}, // -45イベント震える
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(fnomainevM(n), expected) << n;
    // 18 bytes for case 98: two digits, then the two-byte star at offsets 2-3, then the rest.
    EXPECT_EQ(fnomainevM(98).size(), 18u);
    EXPECT_EQ(fnomainevM(19).size(), 23u);
    // The star is the two-byte full-width star, the plus the one-byte ASCII plus.
    EXPECT_EQ(fnomainevM(98).substr(2, 2), "\x81\x99");
    // Offset 16 of case 19 must be the one-byte plus. A two-byte plus would shift it and change
    // the 23-byte size checked above.
    EXPECT_EQ(fnomainevM(19)[16], '+');
}

TEST(TablesMovementNames, EveryActionHasAName)
{
    for (int n = 0; n < 45; ++n) {
        const std::string name = fnomainevM(n);
        // Case -1 shows that the subject alone adds 8 bytes. Requiring more than the digits plus 8
        // means each of 0..44 also carries an action name.
        EXPECT_GT(name.size(), std::to_string(n).size() + 8) << n; // number, subject and an action
        EXPECT_EQ(name.find('?'), std::string::npos) << n;
    }
}

} // namespace
