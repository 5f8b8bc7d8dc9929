#pragma once

// The event script area: the right half of the map events page and of the
// special events page. It shows one page of ten lines of the edited event's
// script, the label over the column where event chips go in, the page icons
// and the button box (export and temporary copy, or paste from the event
// library), and hands presses on the lines to the script editor.

#include <string>

struct MAIN;

// The edited event's script: the selected map event's on the map events
// screen, the selected special event's on the special events screen; the
// empty text elsewhere.
std::string editedScript(const MAIN& m);

// The label box over the chip column and the button box, which follows
// whether the script is empty.
void drawScriptAreaBoxes(MAIN& m, const std::string& script);
// The previous-page and next-page icons under the lines.
void drawScriptPageIcons(MAIN& m);
// The shown page of the script and the free-capacity line.
void drawScriptLines(MAIN& m, const std::string& script);

// A press in panel coordinates after the page's own tests: the lines go to
// the script editor, the button box exports, copies or opens the stored
// events. False when the press is on neither.
bool pressScriptArea(MAIN& m, int x, int y);
