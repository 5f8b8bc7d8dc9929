#pragma once

// The parts of GFiroiro that the palette strip shows: the brushes, the page
// and sub-tool arrow buttons and the tab above the strip.

#include <QImage>

namespace art {

// Draws the palette's parts into GFiroiro (240 × 72).
void drawPaletteParts(QImage& iroiro);

} // namespace art
