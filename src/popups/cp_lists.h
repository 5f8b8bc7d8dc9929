#pragma once

// The CP pickers: a CP effect (for the CP effect command, from the table of
// 225 effects, or for an ability value of the catalogue item on the item
// card, filtered by what the ability takes), a lasting CP effect command
// value from its shortened list, and a CP operation (of a CP branch element
// or of the CP clear command).

struct MAIN;

// The body of the open CP effect list (145, 155): the effects available for
// the purpose on the page, and the page widget.
void drawCpEffectList(MAIN& m);
bool pressCpEffectList(MAIN& m, int x, int y);

// The body of the open lasting CP list (146): its 54 values.
void drawLastingCpList(MAIN& m);
bool pressLastingCpList(MAIN& m, int x, int y);

// The body of the open CP operation list (147 for the CP branch element,
// 161 for the CP clear command).
void drawCpOperationList(MAIN& m);
bool pressCpOperationList(MAIN& m, int x, int y);
