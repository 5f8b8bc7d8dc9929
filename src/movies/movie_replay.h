#pragma once

// The scene at the start of the step under edit: the stored steps before it
// replayed in order, with the step in the edit buffers laid over them. It is
// rebuilt from nothing on every call and kept nowhere else:
//   mdat(0) scene kind (0..4 a map, 5 colour, 7 white, 8..12 a minimap)
//   mdat(1), mdat(2) the view column and row (mdat(1) the colour in kind 5)
//   mdat(3) the layer the stage sees from (10 none), mdat(4) shake,
//   mdat(5) lighting: 1..5 black spotlight, 6..45 spotlight or weather + 6
//   mchr(a, 0..2) actor slot a: graphic code (0 empty), stage column and row
//   staffm the message on the stage: box position, then five packed lines
//   planes 5..9 of mapd and mapd5: working copies of maps 0..4, which take the
//   terrain and object changes; the stored maps (planes 0..4) are only read.

#include "state/world_sizes.h"

struct MAIN;

// Scene kinds 0..4 show maps 0..4; plane kWorkingPlanes + m of mapd and
// mapd5 (state/world_sizes.h) is the working copy of map m.
// mdat(3) when the stage sees every cell's own terrain: the number just past
// the last layer.
inline constexpr int kNoLayer = kMapLayers;
// Whether scene kind `kind` shows a map.
inline bool isMapScene(int kind) { return kind >= 0 && kind < kMaps; }

// Replays steps 0 .. pal(2) − 1 of movie pal(1) and lays the edit buffers over
// them. Writes only the scene state and the working planes.
void fnMsusumi(MAIN& m);
