#pragma once

// The event search through every event script of the world: the events whose
// scripts use the selected event chip, call or control the selected map
// event, contain the search text, or use the chosen scenario item. The
// search kind is the kind of the open result pop-up td(1).
//
// Every searchable event has an id (state/event_ids.h).

#include "state/event_ids.h"

struct MAIN;

// A page of the hit list gomi: at most 15 hits of three bytes, the event id
// as a base-256 pair (high byte first), then its count of matching lines.
inline constexpr int kSearchHitsPerPage = 15;
inline constexpr int kSearchHitBytes = 3;

// Mode 0 counts the matching events into td(3) and the matching lines into
// td(4) and starts on page 0 with no row chosen (td(5) = 0, td(6) = -1);
// mode 1 collects the next page of up to 15 hits into gomi from event id
// td(2) on (three bytes a hit: the id as a base-256 pair, then its count of
// matching lines), and when the page is full moves td(2) past its last hit.
// Both empty gomi first.
void fnmauspalken(MAIN& m, int mode);
// Whether the script line with bytes (b1, b2) matches the search of the open
// result pop-up td(1); false while no search pop-up is open.
bool fnmauspalken2(const MAIN& m, int b1, int b2);

// A press on the search buttons of the map-events screen's strip (strip
// coordinates); a press beside them does nothing.
void pressSearchButton(MAIN& m, int x, int y);
