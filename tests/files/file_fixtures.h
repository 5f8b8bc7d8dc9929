#pragma once

// Building blocks for the file tests: bytes written by hand, files in the
// test's application folder, and a varied world to save and load.

#include "state/main_state.h"
#include "files/file_encodings.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

// Bytes given as their values.
std::string bytes(std::initializer_list<int> values);
// A 16-bit integer, high byte first.
std::string i16(int v);
// Counted bytes: the 16-bit length, then the text.
std::string counted(std::string_view text);

// A failure reason by its name in test messages.
void PrintTo(FileFailure failure, std::ostream* os);

// Writes / reads a whole file.
void writeFile(const QString& path, std::string_view content);
std::string readFile(const QString& path);

// One cell of a hand-built grid: the pair's two bytes as stored (low first).
struct GridCell {
    int x;
    int y;
    int low;
    int high;
};
// The grid of a map of size class s: zero pairs but for the cells given.
std::string gridBytes(int sizeClass, std::initializer_list<GridCell> cells = {});

// A scenario file written field by field. Every counted field not given is
// the length 0; every map event not given is `defaultEvent`.
struct ScenarioFileBuilder {
    std::string tag = "macmap";
    std::array<std::string, 3> worldTexts{i16(0), i16(0), i16(0)}; // with their counts
    std::array<int, 5> outside{};
    std::array<int, 5> sizeClass{};
    std::map<int, std::string> terrain;     // map -> grid bytes (default: zero pairs)
    std::map<int, std::string> objects;     // map -> grid bytes
    std::map<int, std::string> layerTables; // map -> 20 bytes (default: zeros)
    std::string defaultEvent = i16(0) + i16(0);
    std::map<int, std::string> events;      // map × 1000 + area × 200 + number -> both fields
    std::map<int, std::string> elements;    // slot -> counted field
    std::map<int, std::string> worldItems;  // 2 × row + column -> counted field
    std::map<int, std::string> companions;  // 10 × companion + field -> counted field
    std::map<int, std::string> specials;    // tev index -> counted field
    std::map<int, std::string> items;       // mitem index -> counted field
    std::map<int, std::string> movies;      // 101 × movie + (0 name, 1 + step) -> counted field

    std::string build() const;
};

// Fills every kept property of the world with varied values: maps of every
// size class, texts with two-byte characters, scripts that use elements,
// page flags, companions, special events, special items, items and movies.
void fillVariedWorld(MAIN& m);
// Expects every property a scenario file keeps to be equal in both worlds
// (cells beyond each map's size must be 0 in `loaded`).
void expectSameScenario(const MAIN& saved, const MAIN& loaded);
