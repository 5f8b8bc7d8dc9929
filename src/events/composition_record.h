#pragma once

// The picture composition element and its editor's working copy. The record
// is the type byte, then five layers of 13 bytes from byte 2: the layer's
// kind, then either a map excerpt's nine values as single bytes (and three
// zero bytes) or a shape's six values as base-256 pairs. The editor unpacks
// each layer into 20 entries of td1: the kind, the shape's values at 1..6 and
// the map excerpt's values at 10..18.

inline constexpr int kCompositionElementType = 42;
inline constexpr int kCompositionLayers = 5;
inline constexpr int kCompositionLayerBytes = 13;
// The layer kind of a map excerpt (0 is an empty layer, 2..85 the shapes).
inline constexpr int kMapExcerptLayer = 1;
inline constexpr int kExcerptValues = 9;
inline constexpr int kShapeValues = 6;

// The td1 entries of one layer, and where entry n of a layer stands.
inline constexpr int kCompositionLayerEntries = 20;
inline constexpr int kFirstExcerptEntry = 10;
constexpr int compositionEntry(int layer, int n) { return kCompositionLayerEntries * layer + n; }
