#pragma once

// The plug-in points of the editor: the screen table (one entry per screen
// mode) and the pop-up table (one entry per pop-up kind), and the requests
// that go up to the shell. The shell (src/app) installs all of them once at
// start-up; the subsystems look entries up here without knowing the shell.
// Until the shell is installed, or for a mode or kind without an entry,
// every lookup answers an entry without functions (a pop-up's with an empty
// box), and an entry without a function does nothing.

#include "state/popup_kinds.h"
#include "state/screen_modes.h"

#include <span>
#include <string_view>

struct MAIN;

// What one screen mode shows and answers. Coordinates as the routing hands
// them over: canvas for the left area, panel (canvas x − 480) for the main
// panel, strip (canvas y − 530) for the palette.
struct ScreenEntry {
    ScreenMode mode;
    // The mode's start values, after fnmausmainsb has cleared pal(0..6).
    void (*enter)(MAIN&) = nullptr;
    // The left area; the map screens draw their view at (x, y) of `buffer`.
    void (*drawLeft)(MAIN&, int x, int y, int buffer) = nullptr;
    // A press on the left area; true when it handled the press itself (the
    // frame is then not recomposed and its drags follow).
    bool (*pressLeft)(MAIN&, int x, int y) = nullptr;
    // The page of the main panel under the tabs.
    void (*drawPanel)(MAIN&) = nullptr;
    void (*pressPanel)(MAIN&, int x, int y) = nullptr;
    // The palette strip.
    void (*drawPalette)(MAIN&) = nullptr;
    void (*pressPalette)(MAIN&, int x, int y) = nullptr;
};

// All of one pop-up kind: its box, its group, what it shows and what it
// answers. Its drawing and its presses read the same rectangle constants,
// kept in one source file of its group (`geometry`), so that what is drawn at
// a point is what a press there hits.
struct PopupEntry {
    PopupKind kind;
    // The window box that openPopup gives the kind.
    int width = 0;
    int height = 0;
    // How the map view and the frame treat the kind while it is open.
    PopupGroup group = PopupGroup::SheetPicker;
    // The body, drawn into the pop-up layer after the box and the tail.
    void (*draw)(MAIN&) = nullptr;
    // A press inside the box, relative to its corner, or (999, 0) for Return
    // and Enter; true when it handled the press itself.
    bool (*press)(MAIN&, int x, int y) = nullptr;
    // The kind draws an "enter" box: Return and Enter press it.
    bool takesEnter = false;
    // The source file (under src/) whose rectangles the drawing and the
    // presses share; empty for a kind without a body.
    std::string_view geometry = {};
};

// What the shell installs.
struct ShellHooks {
    void (*recomposeFrame)(MAIN&) = nullptr;
    std::span<const ScreenEntry> screens;
    std::span<const PopupEntry> popups;
};

void installShell(const ShellHooks& hooks);

// The entry of screen mode `mode` (td(0) numbering).
const ScreenEntry& screenEntry(int mode);
const ScreenEntry& screenEntry(ScreenMode mode);
// The entry of pop-up kind `kind` (td(1) numbering).
const PopupEntry& popupEntry(int kind);
const PopupEntry& popupEntry(PopupKind kind);

// Asks the shell to compose the whole frame again and show it (after a
// load, after the dialog closes).
void recomposeFrame(MAIN& m);
