#pragma once

// The stored events: the event files of the event library, eight a page,
// and the temporary copy below them. Choosing one loads it into clipboard
// slot 1, the paste source, which the preview then shows with its page flags
// and the element capacity it needs; "貼付ける" pastes it into the empty
// event being edited when the element pool has room.
//
// td(2) counts the library's files, td(3) is the page shown, td(4) the
// choice (0..7 a file row, 99 the temporary copy, -1 none); td(9), the paste
// permission, is written by every drawing.

struct MAIN;

void drawStoredEvents(MAIN& m);
// Chooses a file or the temporary copy, pages on, turns the preview, or
// pastes.
bool pressStoredEvents(MAIN& m, int x, int y);
