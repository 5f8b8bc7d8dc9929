#pragma once

// The chip cell: every picture sheet is cut in squares of 24 pixels, and a
// chip, a sprite, an icon or a button piece taken from a sheet covers one such
// square on the screen at full size (a zoomed-out map draws it at 24 / zoom).
inline constexpr int kChipCell = 24;
