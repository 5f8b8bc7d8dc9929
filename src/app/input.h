#pragma once

// Routing of every press, drag and key of the canvas to its handler.

struct MAIN;

// A press on the canvas at (x, y). `contextual` is true for the secondary
// button (the canvas also counts Control held). Answers whether the drags of
// this press are wanted.
bool MAP_MouseDown(MAIN& m, int x, int y, bool contextual);
// A drag step of a press that asked for drags; (x, y) may lie off the canvas.
void MAP_MouseDrag(MAIN& m, int x, int y);
// A key: `key` is the character code of the key's first character (digits
// 48..57, Return 13, Enter 3). Answers false: a key is never consumed.
bool Event_KeyDown(MAIN& m, int key);

// Where a press goes: the first click on the title screen, the open pop-up,
// or the handler of the canvas region under it, with the coordinates that
// handler receives.
enum class PressTarget {
    TitleScreen, // loads the sheets and enters the terrain screen
    Popup,       // fnmausawn, relative to the pop-up's corner
    MapView,     // fnmausmap, canvas coordinates (screen modes 0..3)
    LeftArea,    // the screen's own left-area handler, canvas coordinates (screen modes 4..8)
    MapBar,      // fnmausmap2, bar coordinates (screen modes 0..3)
    Nothing,     // the map bar in screen modes 4..8
    MainPanel,   // fnmausmain, panel coordinates
    Palette,     // fnmauspal, strip coordinates
};
struct PressRoute {
    PressTarget target;
    int x;
    int y;
};
PressRoute routePress(const MAIN& m, int x, int y);
