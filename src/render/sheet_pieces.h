#pragma once

// Pieces of GFiroiro that several screens draw, each one chip cell square,
// named by where the piece stands in the sheet.

#include "render/chip_cell.h"

struct SheetPiece {
    int x;
    int y;
};

// The second row of GFiroiro: the brushes 0..4, then four arrows.
constexpr SheetPiece brushPiece(int brush) { return {kChipCell * brush, kChipCell}; }
inline constexpr SheetPiece kDownArrowPiece{5 * kChipCell, kChipCell};  // ▼
inline constexpr SheetPiece kRightArrowPiece{6 * kChipCell, kChipCell}; // ►
inline constexpr SheetPiece kUpArrowPiece{7 * kChipCell, kChipCell};    // ▲
inline constexpr SheetPiece kLeftArrowPiece{8 * kChipCell, kChipCell};  // ◄
