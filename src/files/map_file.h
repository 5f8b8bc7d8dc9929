#pragma once

// The single-map file: one map of a world by itself (tag "mapmap", the map
// header, the terrain grid, the object-and-layer grid and the layer table),
// exported from and imported into the current map mxy(0).

#include "files/file_encodings.h"

#include <QString>

#include <string>
#include <string_view>

struct MAIN;
struct MapBlocks;

// "マップを保存": writes the current map into a single-map file chosen in
// the save dialog. A failed write shows the error window.
bool _saveM_Action(MAIN& m);
// "マップを開く": replaces the current map by the map of a single-map file
// chosen in the open dialog; cells beyond the imported size keep what they
// held. A damaged file, or one whose size class is outside 0..4, changes
// nothing and shows the error window. Ends by recomposing the frame.
bool _lordM_Action(MAIN& m);

// The bytes of the single-map file of map `map`.
std::string mapFileBytes(const MAIN& m, int map);
// Reads a single-map file held in memory. Its grids are seen in `bytes`
// (MapBlocks): put the map while `bytes` live. A file tagged otherwise is
// WrongTag, one that ends early Short, one whose size class is outside 0..4
// Damaged.
FileResult readMapFile(std::string_view bytes, MapBlocks& out);
// The name the save dialog proposes: the base file name, "-M" and the map
// number, or "-Map" and the map number when that passes 25 bytes; then ".txt".
QString mapSuggestedName(const MAIN& m);
