#pragma once

// The long numbered pickers: a scenario item (for an item gain command, an
// item element or the item search) and a movement (for a movement command
// or an event control element), fifty slots a page.

struct MAIN;

// The body of the open item list: 50 slots of the scenario item list, the
// page widget and, for the item search, the current choice and "enter".
void drawItemList(MAIN& m);
// A press inside the open item list: page, pick, or (item search) confirm.
bool pressItemList(MAIN& m, int x, int y);

// The body of the open movement list: the slots of its shortened list that
// hold a movement, and the page widget.
void drawMovementList(MAIN& m);
// A press inside the open movement list: page or pick.
bool pressMovementList(MAIN& m, int x, int y);
