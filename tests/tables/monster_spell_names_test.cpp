/*
 * Checks the fixed text tables for monster names, techniques and spells against known entries,
 * their range edges and rules that hold for every entry. datamonname gives a name for 1..kMonsters
 * and the empty text for anything else. datawaza and datamagic put the decimal number in front of
 * each text, and give the number alone where no text follows it. Expected texts are byte strings,
 * so sizes and offsets count bytes, not characters.
 */
#include "tables/monster_names.h"
#include "tables/techniques_spells.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(TablesMonsterNames, NamesByMonsterNumber)
{
    EXPECT_EQ(datamonname(1), "\x83\x49\x81\x5b\x83\x4e"); // オーク
    EXPECT_EQ(datamonname(2), "\x83I\x81[\x83N\x83\x8a\x81[\x83_\x81["); // オークリーダー
    EXPECT_EQ(datamonname(30), "\x83w\x83\x8b\x81" "E\x83R\x83\x8c\x83N\x83^\x81[\x82" "a"); // ヘル・コレクターＢ
    EXPECT_EQ(datamonname(244), "\x83\x94\x83@\x83\x93\x83p\x83" "C\x83" "A"); // ヴァンパイア
    EXPECT_EQ(datamonname(249), "\x83\x81\x83t\x83" "B\x83X\x83g"); // メフィスト
    // Monster 180 begins with a half-width digit, 55 holds a full-width one.
    const std::string m180 = datamonname(180);
    EXPECT_EQ(m180, "3\x90" "F\x83J\x83Y\x83\x89\x82" "a"); // 3色カズラＢ
    // The name is 11 bytes and starts with a one-byte digit, so the other 10 bytes hold the rest
    // of the name.
    EXPECT_EQ(m180.size(), 11u);
    EXPECT_EQ(m180.front(), '\x33');
    EXPECT_EQ(datamonname(55), "\x83S\x83u\x83\x8a\x83\x93\x82R\x98" "A\x90\xaf"); // ゴブリン３連星
    // The full-width digit takes two bytes at offset 8. A test that looked for a one-byte digit
    // would miss it.
    EXPECT_EQ(datamonname(55).substr(8, 2), "\x82\x52");
    // Zero, one past the last monster, negatives and far-off numbers all give the empty text
    // rather than a neighbouring name.
    for (int n : {0, 250, -1, 1000})
        EXPECT_EQ(datamonname(n), "") << n;
}

TEST(TablesMonsterNames, ExactlyTheBossesEndInTheBossMark)
{
    const std::set<int> bosses = {4,   7,   12,  13,  18,  23,  25,  30,  35,  39,  40,  47,  48,  53,  59,
                                  61,  67,  70,  74,  80,  83,  90,  97,  101, 104, 109, 115, 117, 127, 130,
                                  132, 138, 143, 145, 149, 154, 159, 168, 171, 174, 177, 180, 192, 195, 202,
                                  207, 214, 217, 218, 221, 224, 228, 234, 239, 240, 241, 242, 243, 245, 247};
    // std::set drops duplicates, so this count catches a repeated or missing boss number in the
    // list above.
    EXPECT_EQ(bosses.size(), 60u);
    EXPECT_EQ(kMonsters, 249);
    for (int n = 1; n <= kMonsters; ++n) {
        const std::string name = datamonname(n);
        EXPECT_GE(name.size(), 4u) << n;
        EXPECT_LE(name.size(), 18u) << n;
        EXPECT_EQ(name.find('?'), std::string::npos) << n;
        // The size guard keeps substr from starting before the string. The EXPECTs above do not
        // stop the loop when a name is too short.
        const bool mark = name.size() >= 2 && name.substr(name.size() - 2) == "\x82\x61";
        // The mark must appear on every listed boss and on no other monster.
        EXPECT_EQ(mark, bosses.count(n) == 1) << n;
    }
}

TEST(TablesTechniquesSpells, TechniqueTexts)
{
    EXPECT_EQ(datawaza(0), "\x30\x95\xfa\x90\x53"); // 0放心
    const std::string t1 = datawaza(1);
    EXPECT_EQ(t1, "1\x97\xd1\x8c\xe7\x93\x8a\x82\xb0(\x82" "b\x82o\x8bZ-\x97\xd1\x8c\xe7)"); // 1林檎投げ(ＣＰ技-林檎)
    // The brackets and the hyphen are single bytes at 9, 16 and 21, which fixes the byte width of
    // everything between them.
    EXPECT_EQ(t1.size(), 22u);
    EXPECT_EQ(t1[9], '\x28');   // half-width "("
    EXPECT_EQ(t1[16], '\x2d');  // half-width "-"
    EXPECT_EQ(t1[21], '\x29');  // half-width ")"
    EXPECT_EQ(datawaza(32), "32\x83\x81\x83" "e\x83I\x81I\x81I(\x82" "b\x82o\x8bZ-\x8fj\x95\x9f)"); // 32メテオ！！(ＣＰ技-祝福)
    EXPECT_EQ(datawaza(50), "50\x90\xe3\x82\xc5\x92" "D\x82\xa4"); // 50舌で奪う
    // Numbers 51..71 and 73 have no text and give only their digits, while 72 has one. Negatives
    // are handled the same way.
    EXPECT_EQ(datawaza(51), "51");
    EXPECT_EQ(datawaza(71), "71");
    EXPECT_EQ(datawaza(72), "\x37\x32\x8e\xa9\x93\xae\x90\xed\x93\xac"); // 72自動戦闘
    EXPECT_EQ(datawaza(73), "73");
    EXPECT_EQ(datawaza(-1), "-1");
    // Each of 0..50 must have text after its digits.
    for (int n = 0; n <= 50; ++n) {
        EXPECT_GT(datawaza(n).size(), std::to_string(n).size()) << n;
        EXPECT_EQ(datawaza(n).find('?'), std::string::npos) << n;
    }
}

TEST(TablesTechniquesSpells, SpellTexts)
{
    EXPECT_EQ(datamagic(0), "\x30\x82\x61\x83\x7b\x83\x8b\x83\x67"); // 0Ｂボルト
    EXPECT_EQ(datamagic(9), "9\x82r\x81" "E\x83G\x83\x93\x83I\x83" "E"); // 9Ｓ・エンオウ
    EXPECT_EQ(datamagic(38), "38\x83t\x83" "F\x83" "A\x83\x8a\x83R\x83" "C"); // 38フェアリコイ
    EXPECT_EQ(datamagic(39), "39");
    EXPECT_EQ(datamagic(-1), "-1");
    // Spells 0..38 are named, and 39 and -1 come back as bare numbers.
    for (int n = 0; n <= 38; ++n) {
        EXPECT_GT(datamagic(n).size(), std::to_string(n).size()) << n;
        EXPECT_EQ(datamagic(n).find('?'), std::string::npos) << n;
    }
}

} // namespace
