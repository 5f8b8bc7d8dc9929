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

// Writes the current map mxy(0) into the single-map file at `path`.
FileResult saveCurrentMap(const MAIN& m, const QString& path);
// Replaces the current map by the map of the single-map file at `path`, only
// when the whole file was read; cells beyond the imported size keep what
// they held. A damaged file, or one whose size class is outside 0..4,
// changes nothing.
FileResult loadIntoCurrentMap(MAIN& m, const QString& path);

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
