#include "tables/item_effects.h"
#include "tables/item_job_fit.h"
#include "tables/jobs.h"
#include "tables/name_hash.h"

#include "state/byte_text.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

TEST(TablesNameHash, WorkedExamples)
{
    EXPECT_EQ(knrndW(0, "A"), 130);
    EXPECT_EQ(knrndW(1, "abc"), 40173);
    EXPECT_EQ(knrndW(3, "abc"), 54946);
    EXPECT_EQ(knrndW(5, "abc"), 18666);  // the step count wraps around the text
    EXPECT_EQ(knrndW(1, "\x93\xd8"), 30300); // 豚
    EXPECT_EQ(knrndW(5, "\x93\xd8"), 57288);
    EXPECT_EQ(knrndW(3, "ring"), 18890);
    EXPECT_EQ(knrndW(5, "ring"), 30146);
}

TEST(TablesNameHash, TextsNoCallerPassesStaySafe)
{
    EXPECT_EQ(knrndW(3, ""), (((13 * 805 + 13) % 65536) * 805 + 13) % 65536); // no byte is added
    EXPECT_EQ(knrndW(-1, "abc"), 294);                                       // no step, no byte
    // A long text does not overflow the first step.
    EXPECT_GE(knrndW(1, std::string(100000, '\xff')), 0);
    EXPECT_LE(knrndW(1, std::string(100000, '\xff')), 65535 + 255);
}

TEST(TablesNameHash, PrimeTable)
{
    const int cases[][2] = {{0, 2},   {1, 3},   {9, 29},   {10, 31},  {19, 71}, {20, 73},
                            {29, 113}, {30, 127}, {48, 227}, {49, 229}, {50, 0},  {1000, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(datasosu(c[0]), c[1]) << c[0];
}

std::string code(int a, int b, int c) { return oneByte(a) + oneByte(b) + oneByte(c); }

struct ItemEffectsTest : ::testing::Test {
    TestWorld w;
    MAIN& m = *w.m;
    // The three rows of the upgrade table for a code, under item kind `kind`.
    std::array<std::string, 3> rows(const std::string& c, int kind)
    {
        m.pal(0) = kind;
        return {fndatank2(m, c, 1), fndatank2(m, c, 2), fndatank2(m, c, 3)};
    }
    const std::string nothing = "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"; // 何もなし
};

TEST_F(ItemEffectsTest, EmptyNameHasNoEffects)
{
    for (int kind = 1; kind <= 3; ++kind) {
        EXPECT_EQ(fndatank("", kind), code(0, 0, 0)) << kind;
        for (const std::string& row : rows(fndatank("", kind), kind))
            EXPECT_EQ(row, nothing);
    }
}

TEST_F(ItemEffectsTest, WorkedExamples)
{
    EXPECT_EQ(fndatank("abc", 1), code(48, 0, 0));
    EXPECT_EQ(rows(code(48, 0, 0), 1), (std::array<std::string, 3>{"\x8f\xd5\x8c\x82\x82\xf0\x8e\xf3\x82\xaf\x82\xe9", nothing, nothing})); // 衝撃を受ける
    EXPECT_EQ(fndatank("abc", 2), code(0, 1, 1));
    EXPECT_EQ(rows(code(0, 1, 1), 2), (std::array<std::string, 3>{nothing, "\x90\xe6\x90\xa7\x81\xaa ", "\x90\xe6\x90\xa7\x81\xaa "})); // 先制↑ , 先制↑ 
    EXPECT_EQ(fndatank("abc", 3), code(0, 0, 14));
    EXPECT_EQ(rows(code(0, 0, 14), 3), (std::array<std::string, 3>{nothing, nothing, "HP+10%"}));

    EXPECT_EQ(fndatank("ring", 1), code(1, 1, 0));
    EXPECT_EQ(rows(code(1, 1, 0), 1), (std::array<std::string, 3>{"\x96\xbd\x92\x86\x81\xaa ", "\x96\xbd\x92\x86\x81\xaa ", nothing})); // 命中↑ , 命中↑ 
    EXPECT_EQ(fndatank("ring", 2), code(0, 6, 0));
    EXPECT_EQ(rows(code(0, 6, 0), 2)[1], "\x95X\x82\xc9\x8b\xad\x82\xad"); // 氷に強く
    EXPECT_EQ(fndatank("ring", 3), code(16, 17, 0)); // a bit triple
    EXPECT_EQ(rows(code(16, 17, 0), 3), (std::array<std::string, 3>{"\x8dU\x8c\x82\x97\xcd+1 ", "\x8dU\x8c\x82\x97\xcd+2 ", nothing})); // 攻撃力+1 , 攻撃力+2 
    // Any kind but weapon and armour follows the accessory rules.
    EXPECT_EQ(fndatank("ring", 0), fndatank("ring", 3));
    EXPECT_EQ(fndatank("ring", 7), fndatank("ring", 3));
}

// A name and the special-effect code it must give: `rule` is the rule its
// first hash picks (A mod the kind's rule count).
struct NamedCode {
    int rule;
    const char* name;
    std::array<int, 3> code;
};

// Names for every rule of each kind, and for every effect a rule can give from
// the second hash B, spread over the three upgrade rows. Each name pins its
// rule: a rule that gave another effect, or took the names of its
// neighbours, would change at least one code.
constexpr NamedCode kWeaponNames[] = {
    // Rule 0: no effect.
    {0, "beuws", {0, 0, 0}}, {0, "wnhx", {0, 0, 0}},
    // Rule 1: hit up or down (1 + B mod 2), one byte.
    {1, "zrazvk", {0, 1, 0}}, {1, "rmclnj", {0, 0, 2}}, {1, "reedkk", {1, 0, 0}},
    // Rule 2: hit up or down (1 + B mod 2), two bytes.
    {2, "ebnit", {1, 1, 0}}, {2, "pcdh", {0, 2, 2}}, {2, "kkr", {2, 0, 2}},
    // Rule 3: a slayer, 3 + B mod 12.
    {3, "tiqahx", {3, 0, 0}}, {3, "ume", {0, 4, 0}}, {3, "muglk", {0, 0, 5}}, {3, "lqullr", {6, 0, 0}},
    {3, "tczmu", {0, 7, 0}}, {3, "tmqa", {0, 0, 8}}, {3, "htbk", {9, 0, 0}}, {3, "rscxx", {0, 10, 0}},
    {3, "bcm", {0, 0, 11}}, {3, "rvhz", {12, 0, 0}}, {3, "rtpg", {0, 13, 0}}, {3, "yracn", {0, 0, 14}},
    // Rule 4: a condition inflicted, 15 + inflicted entry B mod 24.
    {4, "umao", {0, 15, 0}}, {4, "gxtm", {0, 0, 15}}, {4, "ybrn", {16, 0, 0}}, {4, "vvku", {0, 16, 0}},
    {4, "jtixf", {0, 0, 17}}, {4, "nfhwc", {17, 0, 0}}, {4, "osao", {0, 18, 0}}, {4, "ujdi", {0, 0, 18}},
    {4, "lerw", {19, 0, 0}}, {4, "yphnt", {0, 19, 0}}, {4, "wdg", {0, 0, 20}}, {4, "kbqrs", {20, 0, 0}},
    {4, "wfyua", {0, 21, 0}}, {4, "gqn", {0, 0, 21}}, {4, "pdepx", {22, 0, 0}}, {4, "xzmgx", {0, 22, 0}},
    {4, "gnu", {0, 0, 23}}, {4, "lmdj", {23, 0, 0}}, {4, "ethuai", {0, 26, 0}}, {4, "uab", {0, 0, 27}},
    {4, "hlej", {28, 0, 0}}, {4, "pnrak", {0, 32, 0}}, {4, "bong", {0, 0, 33}}, {4, "aqr", {34, 0, 0}},
    // Rule 5: the same as rule 4 (its first and last entries).
    {5, "bnpu", {0, 0, 15}}, {5, "pxghg", {34, 0, 0}},
    // Rule 6: extra attacks 36, two bytes when bit 1 of B is set.
    {6, "joudax", {36, 0, 0}}, {6, "wrmni", {0, 36, 0}}, {6, "rezpxr", {36, 36, 0}}, {6, "ffa", {0, 36, 36}},
    // Rule 7: an element, 41 + B mod 3.
    {7, "xqeqp", {0, 41, 0}}, {7, "bspijg", {0, 0, 42}}, {7, "dfvd", {43, 0, 0}},
    // Rule 8: critical rate: B mod 3 gives 44, 45, or 44 in two bytes.
    {8, "eqjsw", {0, 0, 44}}, {8, "ygfmq", {45, 0, 0}}, {8, "acboa", {44, 0, 44}},
    // Rule 9: a condition received, 46 + received entry B mod 17.
    {9, "bmi", {48, 0, 0}}, {9, "zzx", {0, 52, 0}}, {9, "hsvko", {0, 0, 53}}, {9, "drpglr", {54, 0, 0}},
    {9, "nbd", {0, 55, 0}}, {9, "jwuxl", {0, 0, 56}}, {9, "lsdwq", {57, 0, 0}}, {9, "iqk", {0, 57, 0}},
    {9, "cyg", {0, 0, 58}}, {9, "mhonii", {59, 0, 0}}, {9, "kucdk", {0, 60, 0}}, {9, "nkcc", {0, 0, 61}},
    {9, "lapug", {62, 0, 0}}, {9, "rixady", {0, 63, 0}}, {9, "nsce", {0, 0, 63}}, {9, "vyztm", {64, 0, 0}},
    {9, "tcw", {0, 65, 0}},
    // Rule 10: the same as rule 9 (its first and last entries).
    {10, "mtnp", {0, 48, 0}}, {10, "btab", {0, 0, 65}},
    // Rule 11: magic, 66 + B mod 13.
    {11, "jnng", {0, 0, 66}}, {11, "gdwlf", {67, 0, 0}}, {11, "xvj", {0, 68, 0}}, {11, "pjovk", {0, 0, 69}},
    {11, "ytcej", {70, 0, 0}}, {11, "bcmdv", {0, 71, 0}}, {11, "rsu", {0, 0, 72}}, {11, "cvjvsr", {73, 0, 0}},
    {11, "dxt", {0, 74, 0}}, {11, "uchkv", {0, 0, 75}}, {11, "twbgq", {76, 0, 0}}, {11, "ydkz", {0, 77, 0}},
    {11, "rvv", {0, 0, 78}},
};

constexpr NamedCode kArmourNames[] = {
    // Rule 0: no effect.
    {0, "asrme", {0, 0, 0}}, {0, "sxd", {0, 0, 0}},
    // Rule 1: B mod 3 gives 1 in two bytes, 1, or 2.
    {1, "zlwk", {1, 0, 1}}, {1, "jljag", {0, 0, 1}}, {1, "xruzx", {2, 0, 0}},
    // Rule 2: 3, in two bytes when B is even.
    {2, "dsbq", {3, 3, 0}}, {2, "krydfa", {3, 0, 0}}, {2, "jsvsgp", {3, 0, 3}},
    // Rule 3: an element, 5 + 3 (B mod 2) + (B div 2) mod 3.
    {3, "uycxw", {5, 0, 0}}, {3, "rdj", {0, 8, 0}}, {3, "dzbel", {0, 0, 6}}, {3, "oydgko", {9, 0, 0}},
    {3, "xku", {0, 7, 0}}, {3, "jnlt", {0, 0, 10}},
    // Rule 4: a condition received, 11 + B mod 20.
    {4, "qhosni", {0, 11, 0}}, {4, "qlifk", {0, 0, 12}}, {4, "hse", {13, 0, 0}}, {4, "wgt", {0, 14, 0}},
    {4, "vylayk", {0, 0, 15}}, {4, "lpv", {16, 0, 0}}, {4, "fegmbr", {0, 17, 0}}, {4, "nfku", {0, 0, 18}},
    {4, "nyv", {19, 0, 0}}, {4, "geeb", {0, 20, 0}}, {4, "itgu", {0, 0, 21}}, {4, "lnv", {22, 0, 0}},
    {4, "yjz", {0, 23, 0}}, {4, "ufds", {0, 0, 24}}, {4, "iigdjq", {25, 0, 0}}, {4, "ysm", {0, 26, 0}},
    {4, "pznny", {0, 0, 27}}, {4, "pzmfec", {28, 0, 0}}, {4, "tqawro", {0, 29, 0}}, {4, "rimjr", {0, 0, 30}},
    // Rule 5: the same as rule 4 (its first and last values).
    {5, "ubrx", {0, 0, 11}}, {5, "xmgmup", {30, 0, 0}},
    // Rule 6: self-healing 32, two bytes when bit 1 of B is set.
    {6, "puu", {32, 0, 0}}, {6, "ucb", {0, 32, 0}}, {6, "bjzy", {32, 32, 0}}, {6, "dgbql", {0, 32, 32}},
    // Rule 7: B mod 4 gives 37 or 38 in two bytes, then 37 or 38 in one.
    {7, "aice", {37, 0, 37}}, {7, "jfzoy", {38, 38, 0}}, {7, "wdlecc", {37, 0, 0}}, {7, "duwm", {0, 38, 0}},
    // Rule 8: 38, two bytes when B is odd.
    {8, "jaoly", {0, 0, 38}}, {8, "urja", {0, 38, 38}},
    // Rule 9: 39, two bytes when B is odd.
    {9, "onp", {39, 0, 0}}, {9, "bmik", {39, 0, 39}},
    // Rule 10: magic, 41 + B mod 13.
    {10, "fjjl", {0, 41, 0}}, {10, "anf", {0, 0, 42}}, {10, "ljkpzo", {43, 0, 0}}, {10, "vzhep", {0, 44, 0}},
    {10, "jtbnp", {0, 0, 45}}, {10, "smmpxe", {46, 0, 0}}, {10, "jfauqg", {0, 47, 0}}, {10, "guvaif", {0, 0, 48}},
    {10, "qnye", {49, 0, 0}}, {10, "jogn", {0, 50, 0}}, {10, "wdutz", {0, 0, 51}}, {10, "zzbtfz", {52, 0, 0}},
    {10, "xnjaf", {0, 53, 0}},
};

constexpr NamedCode kAccessoryNames[] = {
    // Rule 0: no effect.
    {0, "mbnuj", {0, 0, 0}},
    // Rule 1: no effect.
    {1, "ivgv", {0, 0, 0}},
    // Rule 2: magic, 1 + B mod 13.
    {2, "eeap", {0, 0, 1}}, {2, "scelrv", {2, 0, 0}}, {2, "bknema", {0, 3, 0}}, {2, "kcf", {0, 0, 4}},
    {2, "dmpace", {5, 0, 0}}, {2, "fbey", {0, 6, 0}}, {2, "pqxy", {0, 0, 7}}, {2, "nrm", {8, 0, 0}},
    {2, "sap", {0, 9, 0}}, {2, "evtz", {0, 0, 10}}, {2, "tmcho", {11, 0, 0}}, {2, "jyfi", {0, 12, 0}},
    {2, "ebasy", {0, 0, 13}},
    // Rule 3: the same as rule 2 (its first and last values).
    {3, "qzphi", {1, 0, 0}}, {3, "jcdrst", {0, 13, 0}},
    // Rule 4: the same as rule 2 (its first and last values).
    {4, "fzc", {0, 1, 0}}, {4, "bohgj", {0, 0, 13}},
    // Rule 5: HP 14.
    {5, "kzcjks", {0, 0, 14}},
    // Rule 6: HP 14.
    {6, "gmhmi", {14, 0, 0}},
    // Rule 7: MP 15.
    {7, "ylyol", {0, 15, 0}},
    // Rule 8: MP 15.
    {8, "iswlnh", {0, 0, 15}},
    // Rule 9: attack 16 + B mod 2.
    {9, "fiy", {16, 0, 0}}, {9, "hlofk", {0, 17, 0}},
    // Rule 10: attack 16 or 17 in two bytes, from bits 2, 1 and 0 of B.
    {10, "ylu", {16, 0, 16}}, {10, "dktkn", {16, 16, 0}}, {10, "cxcqg", {0, 17, 16}}, {10, "kuob", {16, 0, 17}},
    {10, "vmuyxy", {17, 16, 0}}, {10, "vdk", {0, 16, 17}}, {10, "nwsuzo", {17, 0, 16}}, {10, "xazf", {17, 17, 0}},
    // Rule 11: defence 18 + B mod 2.
    {11, "rckv", {0, 0, 18}}, {11, "lezbm", {19, 0, 0}},
    // Rule 12: defence 18 or 19 in two bytes, from bits 2, 1 and 0 of B.
    {12, "oioqp", {0, 18, 18}}, {12, "uked", {18, 0, 19}}, {12, "jfbrmv", {18, 19, 0}}, {12, "hifjgk", {0, 19, 19}},
    {12, "xyvfb", {19, 0, 18}}, {12, "cdasuf", {19, 18, 0}}, {12, "xih", {0, 19, 18}}, {12, "fnoe", {19, 0, 19}},
    // Rule 13: critical rate 20.
    {13, "cynmmi", {0, 20, 0}},
    // Rule 14: critical rate 20.
    {14, "jgogid", {0, 0, 20}},
    // Rule 15: a ward, 21 + B mod 16.
    {15, "les", {21, 0, 0}}, {15, "jblv", {0, 22, 0}}, {15, "ospnr", {0, 0, 23}}, {15, "zpd", {24, 0, 0}},
    {15, "cxf", {0, 25, 0}}, {15, "hll", {0, 0, 26}}, {15, "uodtl", {27, 0, 0}}, {15, "ywswg", {0, 28, 0}},
    {15, "mbsfue", {0, 0, 29}}, {15, "zjr", {30, 0, 0}}, {15, "eqbh", {0, 31, 0}}, {15, "igc", {0, 0, 32}},
    {15, "kxn", {33, 0, 0}}, {15, "ddipkt", {0, 34, 0}}, {15, "vas", {0, 0, 35}}, {15, "zbhp", {36, 0, 0}},
    // Rule 16: the same as rule 15 (its first and last values).
    {16, "rip", {0, 21, 0}}, {16, "oyngah", {0, 0, 36}},
    // Rule 17: the same as rule 15 (its first and last values).
    {17, "sngm", {0, 0, 21}}, {17, "mtrum", {36, 0, 0}},
    // Rule 18: a technique, 37 + B mod 17.
    {18, "bzbis", {37, 0, 0}}, {18, "eup", {0, 38, 0}}, {18, "tdsrl", {0, 0, 39}}, {18, "dqnmjp", {40, 0, 0}},
    {18, "twasad", {0, 41, 0}}, {18, "mtvcr", {0, 0, 42}}, {18, "pfe", {43, 0, 0}}, {18, "qswbyc", {0, 44, 0}},
    {18, "zinm", {0, 0, 45}}, {18, "lzcip", {46, 0, 0}}, {18, "mgxzs", {0, 47, 0}}, {18, "jsp", {0, 0, 48}},
    {18, "dqff", {49, 0, 0}}, {18, "fby", {0, 50, 0}}, {18, "wxi", {0, 0, 51}}, {18, "nst", {52, 0, 0}},
    {18, "mpaba", {0, 53, 0}},
    // Rule 19: the same as rule 18 (its first and last values).
    {19, "htby", {0, 37, 0}}, {19, "hxnsd", {0, 0, 53}},
};

// Each name picks its rule and gives its code; every rule has names.
void expectNamedCodes(int kind, int rules, std::span<const NamedCode> names)
{
    std::set<int> covered;
    for (const NamedCode& n : names) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(kind) + " rule " + std::to_string(n.rule) + " name " +
                     n.name);
        ASSERT_EQ(knrndW(3, n.name) % rules, n.rule) << "the name no longer picks its rule";
        EXPECT_EQ(fndatank(n.name, kind), code(n.code[0], n.code[1], n.code[2]));
        covered.insert(n.rule);
    }
    EXPECT_EQ(covered.size(), std::size_t(rules)) << "a rule of kind " << kind << " has no names";
}

TEST(TablesItemEffectRules, WeaponNames) { expectNamedCodes(1, 12, kWeaponNames); }

TEST(TablesItemEffectRules, ArmourNames) { expectNamedCodes(2, 11, kArmourNames); }

TEST(TablesItemEffectRules, AccessoryNames)
{
    expectNamedCodes(3, 20, kAccessoryNames);
    // Any kind but weapon and armour follows the accessory rules.
    for (const NamedCode& n : kAccessoryNames)
        EXPECT_EQ(fndatank(n.name, 0), code(n.code[0], n.code[1], n.code[2])) << n.name;
}

TEST_F(ItemEffectsTest, DerivedCodesHaveAtMostTwoEffectsAndEqualDoubles)
{
    for (int kind = 1; kind <= 3; ++kind) {
        for (int i = 0; i < 3000; ++i) {
            const std::string name = "item" + std::to_string(i);
            const std::string c = fndatank(name, kind);
            ASSERT_EQ(c.size(), 3u);
            std::vector<int> set;
            for (int p = 1; p <= 3; ++p)
                if (byteAt(c, p) != 0)
                    set.push_back(byteAt(c, p));
            EXPECT_LE(set.size(), 2u) << name;
            const int highest = kind == 1 ? 78 : 53;
            for (int v : set)
                EXPECT_LE(v, highest) << name;
            // Two effects are a doubled one, or (accessories only) a bit triple.
            if (set.size() == 2 && set[0] != set[1]) {
                EXPECT_EQ(kind, 3) << name;
                EXPECT_TRUE((set[0] >= 16 && set[0] <= 17 && set[1] >= 16 && set[1] <= 17) ||
                            (set[0] >= 18 && set[0] <= 19 && set[1] >= 18 && set[1] <= 19))
                    << name;
            }
        }
    }
}

struct TextCase {
    int kind;
    int v;
    std::string expected;
};

TEST_F(ItemEffectsTest, TextsOfEffectValues)
{
    const TextCase cases[] = {
        {1, 2, "\x96\xbd\x92\x86\x81\xab "}, // 命中↓ 
        {1, 3, "0\x90l\xe6n"}, // 0人誅
        {1, 14, "B\x8d\xd3\x8er"},              // B砕屍: the last slayer
        {1, 15, "\x95\x89\x8f\x9d\x82\xf0\x97^\x82\xa6\x82\xe9"}, // 負傷を与える
        {1, 34, "\x8c\xae\x8a|\x82\xf0\x97^\x82\xa6\x82\xe9"}, // 鍵掛を与える
        {1, 35, "\x8b\xc9\x8f\xe3\x95i"}, // 極上品
        {1, 36, "\x8dU\x8c\x82\x89\xf1\x90\x94"}, // 攻撃回数
        {1, 37, "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"}, // 何もなし
        {1, 40, "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"}, // 何もなし
        {1, 41, "\x89\xce\x91\xae\x90\xab"}, // 火属性
        {1, 43, "\x97\x8b\x91\xae\x90\xab"}, // 雷属性
        {1, 44, "\x95K\x8e" "E\x97\xa6\x81\xaa "}, // 必殺率↑ 
        {1, 45, "\x95K\x8e" "E\x97\xa6\x81\xab"}, // 必殺率↓
        {1, 65, "\x8c\xae\x8a|\x82\xf0\x8e\xf3\x82\xaf\x82\xe9"}, // 鍵掛を受ける
        {1, 66, "\x89\xce\x89\x8b\x96\x82\x96@"}, // 火焔魔法
        {1, 78, "\x8c\xc4\x8a\xf1\x96\x82\x96@"}, // 呼寄魔法
        {1, 79, "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"}, // 何もなし
        {2, 3, "CP\x92\xef\x8dR\x81\xaa "}, // CP抵抗↑ 
        {2, 4, "\x96h\x8c\xe4" "1/4"}, // 防御1/4
        {2, 5, "\x89\x8a\x82\xc9\x8b\xad\x82\xad"}, // 炎に強く
        {2, 10, "\x97\x8b\x82\xc9\x8e\xe3\x82\xad"}, // 雷に弱く
        {2, 14, "\x96\x82\x95\x95\x82\xf0\x8e\xf3\x82\xaf\x82\xe9"}, // 魔封を受ける
        {2, 31, "\x8b\xc9\x8f\xe3\x95i"}, // 極上品
        {2, 32, "\x8e\xa9\x93\xae\x89\xf1\x95\x9c"}, // 自動回復
        {2, 33, "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"}, // 何もなし
        {2, 40, "\x8bz\x8e\xfb\x81\xaa "}, // 吸収↑ 
        {2, 53, "\x8c\xc4\x8a\xf1\x96\x82\x96@"}, // 呼寄魔法
        {2, 54, "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"}, // 何もなし
        {3, 1, "\x89\xce\x89\x8b\x96\x82\x96@"}, // 火焔魔法
        {3, 14, "HP+10%"},
        {3, 15, "MP+10%"},
        {3, 19, "\x96h\x8c\xe4\x97\xcd+2 "}, // 防御力+2 
        {3, 20, "\x95K\x8e" "E\x97\xa6+5%"}, // 必殺率+5%
        {3, 28, "\xe5\xb6\x81@\x96h\x8c\xe4"},           // 蠍　防御: keeps its full-width space
        {3, 36, "\x91\xab\x9eg\x96h\x8c\xe4"}, // 足枷防御
        {3, 37, "\x93\xc1\x8bZ\x81" "F2\x90\xed\x82\xa2\x82\xcc\x97x\x82\xe8"}, // 特技：2戦いの踊り
        {3, 53, "\x93\xc1\x8bZ\x81" "F45\x96\xfc\x82\xb5\x82\xcc\x99" "F\x8c\xf4(\x82" "b\x82o\x8bZ-\x8fj\x95\x9f)"}, // 特技：45癒しの僥倖(ＣＰ技-祝福)
        {3, 54, "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"}, // 何もなし
        {3, 0, "\x89\xbd\x82\xe0\x82\xc8\x82\xb5"}, // 何もなし
        {0, 14, "HP+10%"},                // any other kind reads the accessory table
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(rows(code(c.v, 0, 0), c.kind)[0], c.expected) << "kind " << c.kind << " value " << c.v;
    // A position outside the code reads as no effect.
    m.pal(0) = 1;
    EXPECT_EQ(fndatank2(m, code(1, 1, 1), 0), nothing);
    EXPECT_EQ(fndatank2(m, code(1, 1, 1), 4), nothing);
    EXPECT_EQ(fndatank2(m, "", 1), nothing);
}

TEST(TablesJobs, NamesAndRatingDigits)
{
    EXPECT_EQ(fndatajob(0), "\x8f" "C\x93\xb9\x8em"); // 修道士
    EXPECT_EQ(fndatajob(2), "\x91m\x97\xb5"); // 僧侶
    EXPECT_EQ(fndatajob(2).size(), 4u);
    EXPECT_EQ(fndatajob(11), "\x97x\x8eq"); // 踊子
    EXPECT_EQ(fndatajob(12), "");
    EXPECT_EQ(fndatajob(-1), "");
    for (int job = 0; job < kJobs; ++job) {
        EXPECT_FALSE(fndatajob(job).empty()) << job;
        EXPECT_GE(fndatajob2(job, 0), 1) << job;
        EXPECT_LE(fndatajob2(job, 0), 4) << job;
    }

    const int job0[] = {2, 2, 5, 5, 5, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(fndatajob2(0, k), job0[k]) << k;
    EXPECT_EQ(fndatajob2(4, 1), 7);
    EXPECT_EQ(fndatajob2(4, 2), 0);
    EXPECT_EQ(fndatajob2(4, 3), 1);
    EXPECT_EQ(fndatajob2(7, 4), 7);
    EXPECT_EQ(fndatajob2(11, 3), 5);
    EXPECT_EQ(fndatajob2(0, -1), 0);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(fndatajob2(12, k), 0) << k;
}

// An item record: kind, price, rank, four ability types, byte 9, four ability
// values, byte 14, the name's length and the name, then the comment.
std::string record(int kind, int rank, std::array<int, 4> types, std::array<int, 4> values,
                   const std::string& name, int price = 0, int byte9 = 0, int byte14 = 0,
                   const std::string& comment = "")
{
    std::string r = oneByte(kind) + pair255(price) + oneByte(rank);
    for (int t : types)
        r += oneByte(t);
    r += oneByte(byte9);
    for (int v : values)
        r += oneByte(v);
    r += oneByte(byte14) + oneByte(int(name.size())) + name + comment;
    return r;
}

std::array<bool, 12> fits(const std::string& r)
{
    std::array<bool, 12> out{};
    for (int job = 0; job < 12; ++job)
        out[std::size_t(job)] = fnaisho(r, job);
    return out;
}

constexpr std::array<bool, 12> kNone{};

TEST(TablesItemJobFit, TheCharacterOfAProductCode)
{
    EXPECT_EQ(characterOfCode(0), std::string(1, '\0'));
    EXPECT_EQ(characterOfCode(65), "A");
    EXPECT_EQ(characterOfCode(255), "\xff");
    EXPECT_EQ(characterOfCode(256), std::string("\x01\x00", 2));
    EXPECT_EQ(characterOfCode(1516262), "\x17\x22\xe6");         // the smallest product
    EXPECT_EQ(characterOfCode(22581107017LL), "\x05\x41\xf0\x59\x49"); // past 32 bits
}

TEST(TablesItemJobFit, OnlyWeaponsArmourAccessoriesAndScrollsFit)
{
    EXPECT_EQ(fits(""), kNone);
    for (int kind : {0, 5, 6, 7})
        EXPECT_EQ(fits(record(kind, 2, {1, 3, 0, 0}, {5, 6, 0, 0}, "kI")), kNone) << kind;
}

TEST(TablesItemJobFit, TheRemainderDecides)
{
    // A weapon of rank 2 with ability types 1 and 3: the hash of "kI" leaves
    // 69 for the knight (window 700) and fits; "jJ" leaves 70 and does not.
    EXPECT_TRUE(fnaisho(record(1, 2, {1, 3, 0, 0}, {5, 6, 0, 0}, "kI"), 6));
    EXPECT_FALSE(fnaisho(record(1, 2, {1, 3, 0, 0}, {5, 6, 0, 0}, "jJ"), 6));
    const std::array<bool, 12> knightOnly{false, false, false, false, false, false, true};
    EXPECT_EQ(fits(record(1, 2, {1, 3, 0, 0}, {5, 6, 0, 0}, "kI")), knightOnly);
    // A two-byte name.
    const std::array<bool, 12> butaWeapon{false, false, false, false, false, false,
                                          false, false, true,  false, false, true};
    EXPECT_EQ(fits(record(1, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, "\x93\xd8")), butaWeapon); // 豚
    const std::array<bool, 12> priestOnly{false, false, true};
    EXPECT_EQ(fits(record(2, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, "d")), priestOnly);
    EXPECT_EQ(fits(record(3, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, "a")), priestOnly);
}

TEST(TablesItemJobFit, InferiorGoodsFitNoJob)
{
    const std::array<bool, 12> knightAndMercenary{false, false, false, false, false, false,
                                                  true,  false, true};
    EXPECT_EQ(fits(record(1, 2, {1, 15, 0, 0}, {5, 0, 0, 0}, "a")), knightAndMercenary);
    EXPECT_EQ(fits(record(1, 2, {1, 15, 0, 0}, {5, 1, 0, 0}, "a")), kNone);
    EXPECT_EQ(fits(record(1, 2, {15, 0, 0, 0}, {1, 0, 0, 0}, "a")), kNone);
    EXPECT_EQ(fits(record(1, 2, {0, 0, 15, 0}, {0, 0, 1, 0}, "a")), kNone);
    // Slot 4 is not examined.
    const std::array<bool, 12> priestOnly{false, false, true};
    EXPECT_EQ(fits(record(1, 2, {1, 3, 0, 15}, {5, 6, 0, 1}, "a")), priestOnly);
}

TEST(TablesItemJobFit, SlotFourCountsOnlyForScrolls)
{
    const std::string weapon = "kI";
    EXPECT_EQ(fits(record(1, 2, {1, 3, 0, 9}, {5, 6, 0, 0}, weapon)),
              fits(record(1, 2, {1, 3, 0, 0}, {5, 6, 0, 0}, weapon)));
    const std::array<bool, 12> thiefOnly{false, false, false, false, false, false,
                                         false, false, false, true};
    EXPECT_EQ(fits(record(4, 1, {2, 4, 6, 0}, {0, 1, 2, 0}, "scroll0")), kNone);
    EXPECT_EQ(fits(record(4, 1, {2, 4, 6, 9}, {0, 1, 2, 0}, "scroll0")), thiefOnly);
}

TEST(TablesItemJobFit, PriceCommentAndValuesDoNotMatter)
{
    const std::array<bool, 12> base = fits(record(1, 2, {1, 3, 0, 0}, {5, 6, 0, 0}, "kI"));
    EXPECT_EQ(fits(record(1, 2, {1, 3, 0, 0}, {9, 2, 7, 3}, "kI", 4000, 33, 12, "a comment")), base);
    // The same record always gives the same answer.
    EXPECT_EQ(fits(record(1, 2, {1, 3, 0, 0}, {5, 6, 0, 0}, "kI")), base);
    // A scroll whose prime product passes 32 bits is keyed by all its bytes.
    const std::array<bool, 12> dancerOnly{false, false, false, false, false, false,
                                          false, false, false, false, false, true};
    EXPECT_EQ(fits(record(4, 6, {13, 13, 13, 13}, {0, 0, 0, 0}, "a")), dancerOnly);
}

} // namespace
