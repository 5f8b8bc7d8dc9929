#pragma once

// The small pop-ups whose work is done by a press: the question before the
// item library's second half is copied over the catalogue, the list that
// copies one library item onto a catalogue row, and the notice that a line
// other lines jump to cannot be deleted.

struct MAIN;

// "本当によろしいですか？" with its enter button.
void drawCopyAllItems(MAIN& m);
// The enter button (or Return, Enter) copies items 100..199 of every kind
// over items 0..99 and closes.
bool pressCopyAllItems(MAIN& m, int x, int y);

// The item list panel over items 100..199 of the catalogue's kind.
void drawCopyItem(MAIN& m);
// A row copies its item onto the catalogue row that opened the list; a page
// button shows another quarter of the library.
bool pressCopyItem(MAIN& m, int x, int y);

// The three lines of the notice and its enter button.
void drawDeleteRefused(MAIN& m);
// The enter button (or Return, Enter) closes the notice.
bool pressDeleteRefused(MAIN& m, int x, int y);
