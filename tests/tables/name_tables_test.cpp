#include "tables/name_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFallback = "\x83o\x83O\x81H\x81@\x96\xbc\x8f\xcc\x96\xa2\x90\xdd\x92\xe8"; // バグ？　名称未設定

struct NameCase {
    int table;
    int entry;
    std::string expected;
};

TEST(TablesNameTables, SoundEffectsAndMusic)
{
    const NameCase cases[] = {
        {0, -1, "\x8c\xf8\x89\xca\x89\xb9\x82\xc8\x82\xb5"}, // 効果音なし
        {0, 0, "\x8dU\x8c\x82\x83q\x83" "b\x83g"}, // 攻撃ヒット
        {0, 28, "\x92" "f\x96\x96\x96\x82"}, // 断末魔
        {0, 110, "\x92" "f\x96\x96\x96\x82"},           // 断末魔: a repeated name
        {0, 112, "HP-"},                // ASCII hyphen
        {0, 159, "MP-"},
        {0, 95, "\x91\xf9\x94\xad\x93\xae\x81{"},           // 茸発動＋: full-width plus
        {0, 160, "\x91\xf9\x94\xad\x93\xae-"},           // 茸発動-: ASCII hyphen
        {0, 165, "\x88\xea\x93\x81\x97\xbc\x92" "f\x81@"},        // 一刀両断　: ends in a full-width space
        {0, 167, "\x90\xb3\x89\xf0\x82Q\x81@\x81@"}, // 正解２　　
        {0, 168, "\x92T\x8d\xb8\x81@\x81@\x81@"},        // 探査　　　: three full-width spaces, ten bytes
        {0, 171, "\x83X\x83\x89\x83" "b\x83V\x83\x85"},        // スラッシュ: the last sound effect
        {0, 172, kFallback},
        {0, -2, kFallback},
        {1, -1, ""},                    // no music: the empty text
        {1, 0, "\x89\xb9\x8ay\x92\xe2\x8e~"}, // 音楽停止
        {1, 3, "Ostremark"},
        {1, 19, "\x83\x8d\x83\x81\x83\x93\x83_\x83X side.A"}, // ロメンダス side.A: ASCII space and letters
        {1, 33, "HOME"},
        {1, 18, "\x8fI\x82\xed\x82\xe8\x82\xcc\x8en\x82\xdc\x82\xe8"}, // 終わりの始まり
        {1, 42, "\x8fI\x82\xed\x82\xe8\x82\xcc\x8en\x82\xdc\x82\xe8"}, // 終わりの始まり
        {1, 61, "\xe9\x85\x89J"},               // 驟雨: the last music
        {1, 62, kFallback},
        {1, -2, kFallback},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(fnomainevname(c.table, c.entry), c.expected) << c.table << ", " << c.entry;
    EXPECT_EQ(fnomainevname(0, 168).size(), 10u);
    EXPECT_EQ(kFallback.size(), 18u);
}

TEST(TablesNameTables, WaitsTransitionsAndSpotlights)
{
    const NameCase cases[] = {
        {2, -1, "\x91\xd2\x82\xbf\x96\xb3\x82\xb5"}, // 待ち無し
        {2, 0, "1/4\x95" "b\x83" "E\x83" "F\x83" "C\x83g"}, // 1/4秒ウェイト
        {2, 9, "10/4\x95" "b\x83" "E\x83" "F\x83" "C\x83g"},        // 10/4秒ウェイト: two digits
        {2, 10, "1/4\x95" "b\x94\x92\x90" "F\x83" "E\x83" "F\x83" "C\x83g"}, // 1/4秒白色ウェイト
        {2, 35, "6/4\x95" "b\x90\xd4\x90" "F\x83" "E\x83" "F\x83" "C\x83g"}, // 6/4秒赤色ウェイト
        {2, 69, "10/4\x95" "b\x90\xd4\x93_\x96\xc5\x83" "E\x83" "F\x83" "C\x83g"}, // 10/4秒赤点滅ウェイト: the last wait, 20 bytes
        {2, 70, "\x91\xa6\x89\xe6\x96\xca\x8dX\x90V"},           // 即画面更新: transition 0
        {2, 79, "\x82\xd0\x82\xb5\x8c`\x82\xc9\x82\xb5\x82\xda\x82\xf1\x82\xc5\x8aJ\x82\xad"}, // ひし形にしぼんで開く
        {2, 82, "\x8e\xd4\x82\xcc\x83\x8f\x83" "C\x83p\x81[\x81H"}, // 車のワイパー？
        {2, 100, "(\x92\xbc)\x8d\xb6\x89" "E\x82\xa9\x82\xe7"}, // (直)左右から
        {2, 107, "\x8d\xb6\x89" "E\x82\xa9\x82\xe7"},            // 左右から: the last transition
        {2, 108, kFallback},
        {2, -2, kFallback},
        {3, 0, "\x83X\x83|\x83" "b\x83g\x83\x89\x83" "C\x83gOFF"}, // スポットライトOFF
        {3, 16, "\x90^\x82\xc1\x94\x92"}, // 真っ白
        {3, 39, "\x90\xe1\x81@\x93\xc1\x91\xe5"},             // 雪　特大: the last spotlight
        {3, 40, kFallback},
        {3, -1, kFallback},
        {4, 0, "\x83X\x83|\x83" "b\x83g\x83\x89\x83" "C\x83gOFF"}, // スポットライトOFF
        {4, 5, "\x90^\x82\xc1\x8d\x95"},                // 真っ黒: the last black spotlight
        {4, 6, kFallback},
        {4, -1, kFallback},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(fnomainevname(c.table, c.entry), c.expected) << c.table << ", " << c.entry;
    EXPECT_EQ(fnomainevname(2, 69).size(), 20u);
    EXPECT_EQ(fnomainevname(2, 79).size(), 20u);
}

TEST(TablesNameTables, EveryEntryIsNamedUpToTheEndOfItsTable)
{
    const int sizes[][2] = {{0, kSoundEffects}, {1, kMusicPieces}, {2, kTransitionBase + kTransitions},
                            {3, kSpotlights}, {4, kBlackSpotlights}};
    EXPECT_EQ(kSoundEffects, 172);
    EXPECT_EQ(kMusicPieces, 62);
    EXPECT_EQ(kTransitionBase + kTransitions, 108);
    EXPECT_EQ(kSpotlights, 40);
    EXPECT_EQ(kBlackSpotlights, 6);
    for (const auto& [table, size] : sizes) {
        for (int entry = 0; entry < size; ++entry) {
            const std::string name = fnomainevname(table, entry);
            EXPECT_FALSE(name.empty()) << table << ", " << entry;
            EXPECT_NE(name, kFallback) << table << ", " << entry;
            // A character that Shift-JIS cannot hold would show as "?".
            EXPECT_EQ(name.find('?'), std::string::npos) << table << ", " << entry;
        }
        EXPECT_EQ(fnomainevname(table, size), kFallback) << table;
    }
}

TEST(TablesNameTables, UnknownTablesGiveTheFallbackText)
{
    for (int table : {5, -1, 100})
        for (int entry : {-1, 0, 3})
            EXPECT_EQ(fnomainevname(table, entry), kFallback) << table << ", " << entry;
}

} // namespace
