#pragma once

// Start-up of the editor.

struct MAIN;

// The main window's open event: title mode, the item catalogue or default
// items, the first offscreen buffers, a new world and the title screen.
void Event_Open(MAIN& m);

// Writes the default item (k, j): price 1 and the comment "k/j" (a second,
// empty comment line for kinds 5 and 6). Nothing else of the item changes.
void writeDefaultItem(MAIN& m, int k, int j);

// The name of the item catalogue file and its tag.
inline constexpr const char* kCatalogueFileName = "item02";
