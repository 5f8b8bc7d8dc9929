/*
 * Builds the byte strings and files that the file tests compare against, and fills or compares
 * whole worlds. bytes, i16 and counted form the field encodings, with 16-bit values written high
 * byte first. writeFile and readFile move those strings to and from disk through QFile. gridBytes
 * and ScenarioFileBuilder::build put together a complete scenario file in its fixed field order,
 * so any field not overridden gets a default of the right length. fillVariedWorld fills a MAIN
 * with deterministic, mixed content, and expectSameScenario checks a saved world against a loaded
 * one field by field.
 */
#include "files/file_fixtures.h"

#include "state/byte_text.h"

#include <QFile>
#include <gtest/gtest.h>

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(static_cast<unsigned char>(v));
    return out;
}

// High byte first, in two's complement: -30001 keeps 0x8ACF, giving 0x8A,0xCF.
std::string i16(int v) { return bytes({(v >> 8) & 0xFF, v & 0xFF}); }

// The length is written as i16 ahead of the raw bytes; an empty text is just 0,0.
std::string counted(std::string_view text) { return i16(int(text.size())) + std::string(text); }

void PrintTo(FileFailure failure, std::ostream* os)
{
    // Indexed by the enumerator's value, so the names must stay in enum order from 0.
    constexpr const char* kNames[] = {"CannotOpen", "WrongTag", "Short", "Damaged", "NotWritable", "CannotWrite"};
    *os << kNames[static_cast<int>(failure)];
}

void writeFile(const QString& path, std::string_view content)
{
    QFile f(path);
    // ASSERT_TRUE returns from this function on failure, so nothing is written to an unopenable
    // path. WriteOnly replaces any earlier content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content.data(), qint64(content.size()));
}

std::string readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

std::string gridBytes(int sizeClass, std::initializer_list<GridCell> cells)
{
    // Size class c gives n = 30*(c+1) cells per side. Each cell takes two bytes, low then high, in
    // rows by y: for class 1, 7200 bytes, and cell x=2,y=1 starts at 2*(60+2) = 124.
    const int n = 30 * (sizeClass + 1);
    std::string grid(std::size_t(2 * n * n), '\0');
    for (const GridCell& c : cells) {
        grid[std::size_t(2 * (c.y * n + c.x))] = char(c.low);
        grid[std::size_t(2 * (c.y * n + c.x) + 1)] = char(c.high);
    }
    return grid;
}

namespace {

// The override for index i, or the empty counted field.
std::string field(const std::map<int, std::string>& fields, int i, const std::string& otherwise = i16(0))
{
    auto it = fields.find(i);
    // Overrides are inserted verbatim, so they must already be fully encoded, counted where the
    // field is counted.
    return it == fields.end() ? otherwise : it->second;
}

} // namespace

std::string ScenarioFileBuilder::build() const
{
    std::string out = tag;
    for (const std::string& t : worldTexts)
        out += t;
    // Each map contributes its outside value and then its size class, both as i16.
    for (int map = 0; map < 5; ++map)
        out += i16(outside[std::size_t(map)]) + i16(sizeClass[std::size_t(map)]);
    for (int map = 0; map < 5; ++map)
        out += field(terrain, map, gridBytes(sizeClass[std::size_t(map)]));
    for (int map = 0; map < 5; ++map)
        out += field(objects, map, gridBytes(sizeClass[std::size_t(map)]));
    for (int map = 0; map < 5; ++map)
        out += field(layerTables, map, std::string(20, '\0'));
    for (int map = 0; map < 5; ++map)
        for (int area = 0; area < 5; ++area)
            for (int k = 0; k < 200; ++k)
                out += field(events, map * 1000 + area * 200 + k, defaultEvent);
    for (int i = 0; i < 10000; ++i)
        out += field(elements, i);
    for (int i = 0; i < 20; ++i)
        out += field(worldItems, i);
    for (int i = 0; i < 100; ++i)
        out += field(companions, i);
    for (int i = 0; i < 30; ++i)
        out += field(specials, i);
    for (int i = 0; i < 200; ++i)
        out += field(items, i);
    for (int i = 0; i < 40 * 101; ++i)
        out += field(movies, i);
    return out;
}

void fillVariedWorld(MAIN& m)
{
    m.wname(0) = kntext(u8"冒険の世界");
    m.wname(1) = packFields({kntext(u8"一行目"), "two", "", kntext(u8"四行目"), kntext(u8"ぼうけん")});
    m.wname(2) = packFields({"ABCDEFGH", kntext(u8"百科"), bytes({1, 2, 3, 4})});
    for (int map = 0; map < 5; ++map) {
        m.wlg(map) = map;
        m.mapd2(map) = map == 2 ? 0 : 258 + map;
        const int n = 30 * (map + 1);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                const int v = (x * 131 + y * 17 + map * 7) % 60;
                // Cell values are either multiples of 24 below 960 or 53040 to 53059. The last
                // cell holds 65279, the largest value a low-first pair can hold.
                m.mapd(map, x, y) = v < 40 ? v * 24 : 53000 + v;
                if (x == n - 1 && y == n - 1)
                    m.mapd(map, x, y) = 65279;
                m.mapd5(map, x, y) = (x + 3 * y) % 9 == 0 ? 1 + (x * y) % 3999 : 0;
                m.mapd4(map, x, y) = (x / 7 + y / 5) % 10;
            }
        }
        for (int layer = 0; layer < 10; ++layer) {
            // Every third layer gets -1, so negative values are written and read as well.
            m.mapd3(map, layer, 0) = layer % 3 == 0 ? -1 : layer * 99 + map;
            m.mapd3(map, layer, 1) = (layer * 7 + map) % 32;
        }
    }
    int element = 0;
    for (int map = 0; map < 5; ++map) {
        for (int area = 0; area < 5; ++area) {
            for (int k = 0; k < 200; ++k) {
                const int id = map * 1000 + area * 200 + k;
                m.mida(map, area, k, 0) = (id * 37) % 10000;
                m.mida(map, area, k, 1) = id % 11 == 0 ? 250 : id % 150;
                m.mida(map, area, k, 2) = (id / 3) % 150;
                for (int p = 0; p < 16; ++p)
                    m.mids(map, area, k, p) = (id >> (p % 12)) % 2 == 1;
                m.mido(map, area, k) = id % 4 == 0 ? std::string() : kntext(u8"村人") + std::to_string(id);
                if (id % 5 == 0) {
                    // Every fifth event gets a script with zero lines.
                    m.midc(map, area, k) = std::string(1, '\0');
                } else {
                    // Two lines: a control command and an element line.
                    const int ref = element++ % 10000;
                    // The others get two lines whose element line points at record ref, counting
                    // up from 0 across the events in order.
                    m.midc(map, area, k) = bytes({2, 107, id % 256}) + pair255(ref);
                }
            }
        }
    }
    for (int i = 0; i < 10000; ++i)
        m.evea(i) = i % 3 == 2 ? std::string() : bytes({3}) + packFields({kntext(u8"こんにちは"), std::to_string(i)});
    for (int i = 0; i < 10; ++i) {
        m.ein(i, 0) = kntext(u8"鍵") + std::to_string(i);
        m.ein(i, 1) = packFields({kntext(u8"説明"), std::to_string(i)});
        for (int j = 0; j < 10; ++j)
            m.npcc(i, j) = std::to_string(i * 10 + j) + kntext(u8"仲間");
        // Overwrites the j=9 entry written above with a 28-byte field carrying pair255(2000+i) at
        // position 23.
        m.npcc(i, 9) = knmid(std::string(28, '\0'), 23, pair255(2000 + i));
    }
    for (int i = 0; i < 30; ++i)
        m.tev(i) = bytes({1, 110, i});
    // Specials 5 to 9 get longer multi-field scripts in place of the one-line ones.
    for (int i = 5; i < 10; ++i)
        m.tev(i) = bytes({i, 1, 2, 3, 4, 5}) + packFields({"a", "b", "c", "d", "e"});
    for (int i = 0; i < 6; ++i)
        m.wpitem(i) = i == 4 ? std::string() : kntext(u8"特別") + std::to_string(i);
    for (int i = 0; i < 200; ++i)
        m.mitem(i) = i % 2 ? std::string() : packFields({bytes({1, 0, 200}), kntext(u8"剣")});
    for (int movie = 0; movie < 40; ++movie) {
        m.moms(movie) = movie % 3 ? kntext(u8"映画") + std::to_string(movie) : std::string();
        for (int s = 0; s < 100; ++s)
            m.mov(movie, s) = (s + movie) % 4 ? std::string(1, '\0') : bytes({5, movie, s, 9});
    }
}

void expectSameScenario(const MAIN& saved, const MAIN& loaded)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(saved.wname(i), loaded.wname(i)) << "wname " << i;
    for (int map = 0; map < 5; ++map) {
        EXPECT_EQ(saved.wlg(map), loaded.wlg(map));
        EXPECT_EQ(saved.mapd2(map), loaded.mapd2(map));
        // Only the n by n part of each map is stored, so every cell outside it must load as 0.
        const int n = 30 * (saved.wlg(map) + 1);
        int differing = 0;
        for (int x = 0; x < kMapCells; ++x) {
            for (int y = 0; y < kMapCells; ++y) {
                const bool inside = x < n && y < n;
                differing += loaded.mapd(map, x, y) != (inside ? saved.mapd(map, x, y) : 0);
                differing += loaded.mapd5(map, x, y) != (inside ? saved.mapd5(map, x, y) : 0);
                differing += loaded.mapd4(map, x, y) != (inside ? saved.mapd4(map, x, y) : 0);
            }
        }
        // Differences are counted rather than reported per cell, which keeps a failure to one line
        // per map.
        EXPECT_EQ(differing, 0) << "cells of map " << map;
        for (int layer = 0; layer < 10; ++layer)
            for (int f = 0; f < 2; ++f)
                EXPECT_EQ(saved.mapd3(map, layer, f), loaded.mapd3(map, layer, f));
    }
    int differingEvents = 0;
    for (int map = 0; map < 5; ++map) {
        for (int area = 0; area < 5; ++area) {
            for (int k = 0; k < 200; ++k) {
                bool same = saved.midc(map, area, k) == loaded.midc(map, area, k) &&
                            saved.mido(map, area, k) == loaded.mido(map, area, k);
                for (int f = 0; f < 3; ++f)
                    same = same && saved.mida(map, area, k, f) == loaded.mida(map, area, k, f);
                for (int p = 0; p < 16; ++p)
                    same = same && saved.mids(map, area, k, p) == loaded.mids(map, area, k, p);
                // An event counts as differing if its script, name, any of its three fields or any
                // page flag differs.
                differingEvents += same ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(differingEvents, 0);
    int differingElements = 0;
    for (int i = 0; i < 10000; ++i)
        differingElements += saved.evea(i) != loaded.evea(i);
    EXPECT_EQ(differingElements, 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(saved.ein(i, 0), loaded.ein(i, 0));
        EXPECT_EQ(saved.ein(i, 1), loaded.ein(i, 1));
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(saved.npcc(i, j), loaded.npcc(i, j));
    }
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(saved.tev(i), loaded.tev(i)) << "tev " << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(saved.wpitem(i), loaded.wpitem(i)) << "wpitem " << i;
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(saved.mitem(i), loaded.mitem(i));
    int differingSteps = 0;
    for (int movie = 0; movie < 40; ++movie) {
        EXPECT_EQ(saved.moms(movie), loaded.moms(movie));
        for (int s = 0; s < 100; ++s)
            differingSteps += saved.mov(movie, s) != loaded.mov(movie, s);
    }
    EXPECT_EQ(differingSteps, 0);
}
