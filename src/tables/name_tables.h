#pragma once

// The name tables through which scripts, movie steps, pop-up lists and the
// palette show their numbers: table 0 sound effects, 1 music, 2 waits and
// screen transitions, 3 spotlight, line and weather effects, 4 black
// spotlights.

#include <string>

inline constexpr int kSoundEffects = 172;
inline constexpr int kMusicPieces = 62;
inline constexpr int kWaits = 70;
inline constexpr int kTransitionBase = 70; // screen transition t is entry 70 + t of table 2
inline constexpr int kTransitions = 38;
inline constexpr int kSpotlights = 40;
inline constexpr int kBlackSpotlights = 6;

// The name of entry `entry` of name table `table`, as byte text; the fallback
// text "バグ？　名称未設定" for a table or entry that no table names.
std::string fnomainevname(int table, int entry);
