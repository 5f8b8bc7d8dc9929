#pragma once

// How many of each thing a world and the editor hold: the shapes of MAIN's
// arrays, and the bounds every loop and range check over them uses.

// Maps 0..4; each has layers 0..9.
inline constexpr int kMaps = 5;
inline constexpr int kMapLayers = 10;

// The planes of mapd and mapd5: the maps, then the movie editor's working
// copy of map m at plane 5 + m, then the copy clipboard; mapd keeps two
// reserved planes more. mapd4 holds the maps and its own clipboard plane.
inline constexpr int kWorkingPlanes = kMaps;
inline constexpr int kClipboardPlane = kWorkingPlanes + kMaps;
inline constexpr int kObjectPlanes = kClipboardPlane + 1;
inline constexpr int kTerrainPlanes = kObjectPlanes + 2;
inline constexpr int kLayerClipboardPlane = kMaps;
inline constexpr int kLayerPlanes = kLayerClipboardPlane + 1;

// Map events: per map eight areas of 200 events each. Areas 0..4 hold the
// events the editor shows and the scenario file stores; 5..7 are never stored.
inline constexpr int kEventAreas = 8;
inline constexpr int kStoredEventAreas = 5;
inline constexpr int kEventsPerArea = 200;
// The x cell of a map event that is not placed.
inline constexpr int kNotPlaced = 250;
// Event pages 0..15, one flag each per map event.
inline constexpr int kEventPages = 16;

// The special events' slots of tev, 0..29 (state/special_events.h).
inline constexpr int kSpecialEventSlots = 30;
// World items: ein rows 0..9, each a name and a help text, all stored; rows
// 0..7 are the eight world items the editor shows and edits.
inline constexpr int kWorldItemRows = 10;
inline constexpr int kWorldItemTexts = 2;
inline constexpr int kWorldItems = 8;
// Companions 0..9, each ten texts.
inline constexpr int kCompanions = 10;
inline constexpr int kCompanionTexts = 10;
// The six special item entries, carried three each in tev(28) and tev(29).
inline constexpr int kSpecialItems = 6;

// Movies 0..39 of steps 0..99.
inline constexpr int kMovies = 40;
inline constexpr int kStepsPerMovie = 100;
// The movie stage's actor slots 0..29.
inline constexpr int kActorSlots = 30;

// The scenario item list.
inline constexpr int kScenarioItems = 200;

// Item kinds 0..6; kind 0 is the tool. Each kind holds the catalogue's items
// 0..99, then as items 100..199 the items of an item library file.
inline constexpr int kItemKinds = 7;
inline constexpr int kToolKind = 0;
// The other kinds with abilities: the weapon, armour, accessory and scroll.
inline constexpr int kWeaponKind = 1;
inline constexpr int kArmourKind = 2;
inline constexpr int kAccessoryKind = 3;
inline constexpr int kScrollKind = 4;
inline constexpr int kCatalogueItems = 100;
inline constexpr int kLibraryItems = 100;
inline constexpr int kFirstLibraryItem = kCatalogueItems;

// A page of the event library and a page of the item library: eight files each.
inline constexpr int kEventFilesPerPage = 8;
inline constexpr int kItemFilesPerPage = 8;

// The chip memories, kept with the item catalogue.
inline constexpr int kChipMemories = 10;

// Byte 15 of an item record: the byte length of the name, then the name and
// the comment as a packed text.
inline constexpr int kRecordNameByte = 15;
