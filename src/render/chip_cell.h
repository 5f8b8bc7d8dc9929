#pragma once

// The chip cell: every picture sheet is cut in squares of 24 pixels, and a
// chip, a sprite, an icon or a button piece taken from a sheet covers one such
// square on the screen at full size (a zoomed-out map draws it at 24 / zoom).
inline constexpr int kChipCell = 24;

// A page of a chip sheet: 20 columns and 5 rows of cells, 100 chips, as the
// palettes and pickers show it one page at a time. Chip c of page p is chip
// 100 × p + c of the sheet.
inline constexpr int kSheetPageColumns = 20;
inline constexpr int kSheetPageRows = 5;
inline constexpr int kSheetPageCells = kSheetPageColumns * kSheetPageRows;
inline constexpr int kSheetPageWidth = kSheetPageColumns * kChipCell;
inline constexpr int kSheetPageHeight = kSheetPageRows * kChipCell;
// The plain terrain chips' pages 0..3, and the object sheet's pages 0..12
// (the last one four rows high).
inline constexpr int kLastTerrainPage = 3;
inline constexpr int kLastObjectPage = 12;
