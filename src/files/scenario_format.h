#pragma once

// The scenario file: one whole world in thirteen blocks, always all of them,
// in a fixed order: the tag, the three world texts, the five map headers,
// the five terrain grids, the five object-and-layer grids, the five layer
// tables, the 5,000 map events (map, then area, then number), the 10,000
// element records, the world items, the companions, the 30 special events,
// the 200 scenario items and the 40 movies with their 100 steps each.
// It holds nothing of the editor's state, the item catalogue or the event
// clipboard.

#include "files/file_encodings.h"
#include "files/map_blocks.h"
#include "platform/fixed_array.h"
#include "state/world_sizes.h"

#include <array>
#include <string>
#include <string_view>

struct MAIN;

// Everything a scenario file holds, read and checked but not yet put into
// the world. Its texts and map grids are seen where they lie in the bytes
// that were read (only the six special items, cut out of their carriers,
// are copies): put it while those bytes are still there.
struct ScenarioData {
    FixedArray<std::string_view, 3> wname{"wname"};
    std::array<MapBlocks, kMaps> maps;
    FixedArray<int, kMaps, kStoredEventAreas, kEventsPerArea, 3> mida{"mida"};
    FixedArray<std::string_view, kMaps, kStoredEventAreas, kEventsPerArea> midc{"midc"};
    FixedArray<std::string_view, kMaps, kStoredEventAreas, kEventsPerArea> mido{"mido"};
    FixedArray<int, kMaps, kStoredEventAreas, kEventsPerArea> pageMasks{"pageMasks"};
    FixedArray<std::string_view, kWorldElements> evea{"evea"};
    FixedArray<std::string_view, kWorldItemRows, kWorldItemTexts> ein{"ein"};
    FixedArray<std::string_view, kCompanions, kCompanionTexts> npcc{"npcc"};
    FixedArray<std::string_view, kSpecialEventSlots> tev{"tev"};
    FixedArray<std::string, kSpecialItems> wpitem{"wpitem"};
    FixedArray<std::string_view, kScenarioItems> mitem{"mitem"};
    FixedArray<std::string_view, kMovies> moms{"moms"};
    FixedArray<std::string_view, kMovies, kStepsPerMovie> mov{"mov"};
};

// Whether the first six bytes are one of the scenario tags "vxqwld", "winmap", "macmap".
bool isScenarioTag(std::string_view bytes);

// The largest scenario file there can be, some 800 MB. The world's sizes
// (state/world_sizes.h) fix how many fields the file holds, and the format
// how large each can be: a counted field as long as its 16-bit length can
// say, a map's blocks those of the largest size class. Reading a world stops
// after its last field, so a longer file is none.
inline constexpr qint64 kLargestScenarioCountedFields =
    3                                                 // the world texts
    + 2 * qint64(kMaps) * kStoredEventAreas * kEventsPerArea // a map event's head and script, its flags and name
    + kWorldElements                                  // the element pool
    + kWorldItemRows * kWorldItemTexts                // the world items
    + kCompanions * kCompanionTexts                   // the companions
    + kSpecialEventSlots                              // the special events
    + kScenarioItems                                  // the scenario items
    + kMovies * (1 + kStepsPerMovie);                 // each movie's name and steps
inline constexpr qint64 kLargestScenarioFile =
    kTagBytes + kMaps * kLargestMapBlocks + kLargestScenarioCountedFields * kLargestCountedField;

// The bytes of the scenario file of the world. Rebuilds tev(28) and tev(29)
// from the six special items first, as every save does.
std::string scenarioFileBytes(MAIN& m);

// Reads a scenario file held in memory into `out`. Only on success is `out`
// complete; every value in it is then within its property's range. Its
// texts and map grids are seen in `bytes`: put it while `bytes` live. A file
// tagged otherwise is WrongTag, one that ends early Short, one with a map
// size class outside 0..4 Damaged.
FileResult readScenarioFile(std::string_view bytes, ScenarioData& out);

// Replaces the world's kept properties by those read from a file, decoding
// the map grids and copying the texts straight from the bytes they were
// read from into the world's own.
void putScenario(MAIN& m, const ScenarioData& d);
