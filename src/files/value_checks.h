#pragma once

// What a loaded file may put into the world. Readers take every count,
// length and value from a file as untrusted: values that index an array or
// stand for a position are held to their ranges here, before anything uses
// them, so no damaged or hostile file can make the editor read or write
// outside an array.

#include "state/world_sizes.h" // kNotPlaced

#include <algorithm>
#include <string>
#include <string_view>

inline constexpr int kLargestPairValue = 65279;  // 255 × 255 + 254
inline constexpr int kLargestGraphicCode = 9999;
inline constexpr int kLargestLayer = 9;
inline constexpr int kLargestEncounterSetting = 31;
inline constexpr int kLargestSizeClass = 4;

// A map event's x cell: 0..149, or 250 for an event that is not placed;
// anything else becomes the nearest of these.
int checkedEventX(int x);
// A map event's y cell, 0..149.
int checkedEventY(int y);
// A graphic code, 0..9999.
inline int checkedGraphicCode(int g) { return std::clamp(g, 0, kLargestGraphicCode); }
// A pair value taken from a file (a pair whose low byte is 255 can only come
// from a damaged file): 0..65279.
inline int checkedPairValue(int v) { return std::clamp(v, 0, kLargestPairValue); }

// Whether a script may stand in the world: at most 100 lines, every line
// complete, and every element line pointing into the world's element pool
// (0..9999). The empty text and the empty script (a single zero byte) pass.
bool isSoundScript(std::string_view script);
// The script when it is sound, else the empty script (a single zero byte):
// a loaded script is refused whole rather than left pointing outside the pool.
std::string_view checkedScript(std::string_view script);
