#pragma once

// The five built-in chip lists: which plain chips the composite terrain
// families are built on, as data shared by the terrain renderer and the art
// generator that draws the chips and pieces to fit them. Plain C++ with no
// dependencies, so both programs can include it.

#include <cstddef>

namespace chiplists {

inline constexpr int kNone = -1;

// The chips of lists 0 and 2, ten places a row; list 0 reads positions
// 0..144 of it, list 2 positions 62..161.
inline constexpr int kSharedChips[][10] = {
    {310, 330, 309, 329, 263, 283, 268, 288, 267, 287},
    {266, 286, 265, 285, 264, 284, 157, 149, 180, 293},
    {220, 340, 341, 342, 343, 344, 345, 346, 347, 189},
    {229, 169, 269, 209, 200, 140, 137, 397, 396, 327},
    {294, 314, 138, 158, 150, 170, 190, 210, 230, 250},
    {270, 181, 201, 221, 241, 320, 321, 322, 323, 324},
    {325, 326, 308, 328, 312, 133, 134, 0, 32, 44},
    {34, 42, 50, 37, 38, 60, 61, 62, 63, 64},
    {65, 66, 67, 68, 73, 74, 75, 76, 77, 78},
    {69, 70, 71, 72, 83, 84, 51, 52, 53, 54},
    {79, 80, 81, 82, 55, 56, 57, 58, 59, 85},
    {86, 87, 88, 89, 90, 91, 92, 93, 94, 95},
    {96, 97, 98, 99, 100, 101, 102, 105, 106, 107},
    {108, 109, 110, 111, 112, 113, 114, 115, 116, 117},
    {118, 119, 120, 121, 122, 221, 190, 150, 181, 158},
    {241, 210, 170, 201, 321, 323, 322, 320, 326, 324},
    {325, 327, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
};
inline constexpr int kNanameListLength = 145; // list 0
inline constexpr int kBaseListStart = 62;     // list 2 starts at this shared position
inline constexpr int kBaseListLength = 100;

// List 1: the chips that offer the トンガリ pieces.
inline constexpr int kTongariChips[][10] = {
    {294, 314, 293, 347, 346, 345, 344, 343, 157, 149},
    {180, 293, 220, 340, 341, 342, 343, 344, 345, 346},
    {347, 189, 229, 249, 269, 209, 200, 240, 314, 221},
};
// List 3: the chips that offer the テスリ pieces.
inline constexpr int kTesuriChips[][10] = {
    {221, 190, 150, 181, 158, 241, 210, 170, 201, 321},
    {323, 322, 320, 326, 324, 325, 138, 270, 250, 230},
    {143, 144, 145, 147, 232, 233, 142, 178, 327, kNone},
};
// List 4: the chips that offer the カベギワ pieces.
inline constexpr int kKabegiwaChips[][10] = {
    {220, 189, 149, 180, 157, 240, 209, 169, 200, 341},
    {343, 342, 340, 346, 344, 345, 137, 269, 249, 229},
    {347, 293, 294, 314, 396, 397, kNone, kNone, kNone, kNone},
};

// Entry `position` of a table of ten-place rows, or -1 past its last row.
template <std::size_t Rows>
constexpr int entryAt(const int (&rows)[Rows][10], int position)
{
    if (position < 0 || std::size_t(position / 10) >= Rows)
        return kNone;
    return rows[position / 10][position % 10];
}

// The plain chip at position i of chip list `list` (0..4), or -1 where the
// list has no entry.
constexpr int chipAt(int list, int i)
{
    switch (list) {
    case 0:
        return i < kNanameListLength ? entryAt(kSharedChips, i) : kNone;
    case 1:
        return entryAt(kTongariChips, i);
    case 2:
        return i >= 0 && i < kBaseListLength ? entryAt(kSharedChips, i + kBaseListStart) : kNone;
    case 3:
        return entryAt(kTesuriChips, i);
    case 4:
        return entryAt(kKabegiwaChips, i);
    default:
        return kNone;
    }
}

} // namespace chiplists
