#include "tables/value_references.h"

#include "state/byte_text.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

TEST(TablesValueReferences, CpOperationNames)
{
    const std::pair<int, std::string> cases[] = {
        {0, "\x96\xd2\x93\xc5"}, // 猛毒
        {10, "\xe5\xb6\x81@"},             // 蠍　: keeps its full-width space
        {44, "\x91S\x82\xc4"}, // 全て
        {45, "\x89i\x91\xb1-\x96\xd2\x93\xc5"}, // 永続-猛毒
        {55, "\x89i\x91\xb1-\xe5\xb6\x81@"}, // 永続-蠍　
        {88, "\x89i\x91\xb1-\x8cM\x8f\xcd"},        // 永続-勲章: the last permanent kind
        {89, "\x89i\x91\xb1-LV\x90\xa7\x8c\xc0"}, // 永続-LV制限
        {90, "\x89i\x91\xb1-\x91S\x82\xc4"}, // 永続-全て
        {91, "\x89i-\x83}\x83" "C\x83i\x83X"}, // 永-マイナス
        {92, "\x89i-\x83v\x83\x89\x83X"}, // 永-プラス
        {93, "\x83}\x83" "C\x83i\x83X"}, // マイナス
        {94, "\x83v\x83\x89\x83X"}, // プラス
        {95, "\x89i\x91\xb1-\x95" "a\x96\x82"},        // 永続-病魔: 95 mod 45 = 5
        {134, "\x89i\x91\xb1-\x91S\x82\xc4"},       // 永続-全て: 134 mod 45 = 44
        {255, "\x89i\x91\xb1-\x96\x82\x97\xcd"},       // 永続-魔力: 255 mod 45 = 30
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(fnomainevcp(n), expected) << n;
    EXPECT_EQ(fnomainevcp(45).substr(4, 1), "-"); // ASCII hyphen
    EXPECT_EQ(fnomainevcp(-1), "");
}

std::string reference(int b1, int b2, int b3, int b4)
{
    return oneByte(b1) + oneByte(b2) + oneByte(b3) + oneByte(b4);
}

TEST(TablesValueReferences, TextsOfValueReferences)
{
    TestWorld w;
    MAIN& m = *w.m;
    m.ein(7, 0) = "\x8c\xae"; // 鍵
    m.mido(2, 1, 7) = "\x96\xe5\x94\xd4"; // 門番
    m.mido(4, 4, 199) = "Last";
    m.mido(0, 6, 3) = "Spare"; // areas 5..7 of the table are read like any other

    struct Case {
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {reference(0, 0, 0, 0), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x82k\x82u"}, // 主人公のＬＶ
        {reference(0, 2, 0, 0), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x82l\x82o"}, // 主人公のＭＰ
        {reference(0, 4, 9, 9), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x96h\x8c\xe4\x97\xcd"},  // 主人公の防御力: bytes 3 and 4 ignored
        {reference(0, 5, 0, 0), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x82y\x8e\xb2\x82\xcc\x92l"}, // 主人公のＺ軸の値
        {reference(0, 7, 0, 0), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x82x\x8e\xb2\x82\xcc\x92l"}, // 主人公のＹ軸の値
        {reference(0, 9, 0, 0), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x82\xa2\x82\xe9\x8aK\x91w"}, // 主人公のいる階層
        {reference(0, 10, 0, 0), "w0\x81" "F"},            // w0：: world item 0 has no name
        {reference(0, 17, 0, 0), "w7\x81" "F\x8c\xae"}, // w7：鍵
        {reference(0, 18, 0, 0), "\x8c\xbb\x8d\xdd\x82\xccpage"}, // 現在のpage
        {reference(0, 19, 0, 0), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x8e\x9d\x82\xbf\x95\xa8\x90\x94"}, // 主人公の持ち物数
        {reference(0, 20, 0, 0), ""},
        {reference(1, 0, 0, 0), "\x96\xbc\x96\xb3\x82\xb5\x82w"}, // 名無しＸ
        {reference(3, 2, 1, 7), "\x96\xe5\x94\xd4\x8en"}, // 門番始
        {reference(2, 2, 1, 7), "\x96\xe5\x94\xd4\x82x"}, // 門番Ｙ
        {reference(1, 4, 4, 199), "Last" "\x82w"},     // Ｘ: the last event a reference can name
        {reference(2, 0, 6, 3), "Spare" "\x82x"},      // Ｙ: an event in a spare area of the table
        {reference(4, 0, 0, 0), "0"},
        {reference(4, 1, 0, 0), "256"},
        {reference(4, 255, 255, 0), "65535"},
        {reference(5, 0, 0, 0), "\x8c\xbb\x8d\xdd\x82\xcc\x94N"}, // 現在の年
        {reference(5, 6, 0, 0), "\x8c\xbb\x8d\xdd\x82\xcc\x97j\x93\xfa(7)"}, // 現在の曜日(7)
        {reference(5, 7, 0, 0), ""},
        {reference(6, 0, 0, 0), ""},
        {reference(255, 0, 0, 0), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnovergomi(m, c.bytes), c.expected)
            << byteAt(c.bytes, 1) << " " << byteAt(c.bytes, 2) << " " << byteAt(c.bytes, 3) << " "
            << byteAt(c.bytes, 4);
}

TEST(TablesValueReferences, EventsOutsideTheMapEventTableReadAsUnnamed)
{
    TestWorld w;
    MAIN& m = *w.m;
    m.mido(4, 4, 199) = "Last";
    const std::string unnamedX = "\x96\xbc\x96\xb3\x82\xb5\x82w"; // 名無しＸ
    // Map 5, area 5 and number 200 lie past what a reference can name; they
    // must neither read another event's name nor stop the editor.
    EXPECT_EQ(fnovergomi(m, reference(1, 5, 4, 199)), unnamedX);
    EXPECT_EQ(fnovergomi(m, reference(1, 255, 0, 0)), unnamedX);
    EXPECT_EQ(fnovergomi(m, reference(1, 4, 5, 199)), unnamedX);
    EXPECT_EQ(fnovergomi(m, reference(1, 4, 4, 200)), unnamedX);
    EXPECT_EQ(fnovergomi(m, reference(1, 4, 255, 255)), unnamedX);
    // A short reference reads its missing bytes as 0.
    EXPECT_EQ(fnovergomi(m, oneByte(4)), "0");
    EXPECT_EQ(fnovergomi(m, ""), "\x8e\xe5\x90l\x8c\xf6\x82\xcc\x82k\x82u"); // 主人公のＬＶ
}

TEST(TablesValueReferences, MapEventNames)
{
    TestWorld w;
    MAIN& m = *w.m;
    m.mido(0, 0, 0) = "\x96\xe5\x94\xd4"; // 門番
    m.mido(1, 2, 3) = "  ";
    const std::string unnamed = "\x96\xbc\x96\xb3\x82\xb5"; // 名無し
    EXPECT_EQ(datamido(m, 0, 0, 0), "\x96\xe5\x94\xd4"); // 門番
    EXPECT_EQ(datamido(m, 1, 2, 3), "  "); // spaces are a name
    EXPECT_EQ(datamido(m, 0, 0, 1), unnamed);
    EXPECT_EQ(datamido(m, 4, 7, 199), unnamed);
    for (const auto& [map, area, number] : {std::tuple{5, 0, 0}, std::tuple{-1, 0, 0}, std::tuple{0, 8, 0},
                                            std::tuple{0, -1, 0}, std::tuple{0, 0, 200}, std::tuple{0, 0, -1}})
        EXPECT_EQ(datamido(m, map, area, number), unnamed) << map << " " << area << " " << number;
}

} // namespace
