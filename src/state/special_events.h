#pragma once

// The special events of a world, kept in tev by slot j = 10 × group + row:
// the four world events (slots 0..3), the ten companion events (10..19) and
// the eight world-item events (20..27).

#include "state/world_sizes.h"

#include <string>

struct MAIN;

enum SpecialEventGroup : int { WorldEvents = 0, Companions = 1, WorldItems = 2 };

// The rows of each group.
inline constexpr int kSpecialEventRows[] = {4, kCompanions, kWorldItems};
// Each group owns ten slots of tev, whatever its rows.
inline constexpr int kSlotsPerSpecialEventGroup = 10;
// The tev slot of row `row` of group `group`.
constexpr int specialEventSlot(int group, int row) { return kSlotsPerSpecialEventGroup * group + row; }

// The label of world event `row` (0..3): "世界開始", "戦闘勝利", "戦闘敗北"
// or "戦闘退却"; the empty text for another row.
std::string worldEventLabel(int row);

// A companion's picture is the base-255 pair at bytes 23 and 24 of its
// numeric record npcc(r, 9).
inline constexpr int kCompanionGraphicByte = 23;
// The graphic code of companion r (0..9).
int companionGraphic(const MAIN& m, int r);
