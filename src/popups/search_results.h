#pragma once

// The results of the event searches (by command or element type, by link to
// a map event, by text, by scenario item): fifteen events a page, each with
// the number of its matching lines; a chosen one shows ten lines of its
// script in the preview, and "移動する" opens it in its editing screen.
//
// The page's hits are in gomi, three bytes each: the event id as a base-256
// pair, then the number of matching lines. td(3) counts the events with a
// hit, td(4) the lines, td(5) is the page, td(6) the chosen row (-1 none),
// td(2) the event id the next page's listing starts from.

struct MAIN;

void drawSearchResults(MAIN& m);
// Chooses a row, pages on, turns the preview, or goes to the chosen event.
bool pressSearchResults(MAIN& m, int x, int y);
