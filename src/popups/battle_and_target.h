#pragma once

// Two small element editors of the script editor: the battle setting editor
// (kind 126), ten settings of a battle element, and the event target editor
// (kind 127), the map event that an event control element acts on. Both step
// the working record td1 and write the element back on "enter".

struct MAIN;

void drawBattleSetting(MAIN& m);
bool pressBattleSetting(MAIN& m, int x, int y);
void drawEventTarget(MAIN& m);
bool pressEventTarget(MAIN& m, int x, int y);
