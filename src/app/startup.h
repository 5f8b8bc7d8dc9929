#pragma once

// Start-up of the editor.

struct MAIN;

// The main window's open event: title mode, the item catalogue or default
// items, the library folders made when missing, the first offscreen buffers,
// a new world and the title screen.
void Event_Open(MAIN& m);

