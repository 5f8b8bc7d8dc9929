#pragma once

// The event chip chosen in the palette of the map-events and special-events
// screens, as pal(0) holds it: what the script editor inserts (or, with the
// delete tool, removes) where the user presses a line, and what the command
// search looks for.
//
//   0..21    the control command 100 + chip
//   31       the delete tool
//   32..63   the element type chip − 32 (0..31)
//   72..79   the element type chip − 32 (40..47)

// GFEVM, the sheet of the chips' icons: 16 columns and 5 rows of 30-pixel
// cells; chip c is the cell in column c mod 16 of row c div 16.
inline constexpr int kEventChipIconSize = 30;
inline constexpr int kEventChipColumns = 16;
inline constexpr int kEventChipRows = 5;

// The last chip that stands for a control command.
inline constexpr int kLastCommandChip = 21;
// The chip of the delete tool.
inline constexpr int kDeleteToolChip = 31;
// The first chip that stands for an element type: element type t is chip t + this.
inline constexpr int kFirstElementChip = 32;
