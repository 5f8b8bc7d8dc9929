#pragma once

// The item exchange list (kind 124), opened on a slot of the scenario item
// list: the whole catalogue, seven kinds of 200 items. A plain click on a row
// puts that catalogue item into the slot; a contextual click copies the
// slot's item back into the row.

struct MAIN;

void drawItemExchange(MAIN& m);
bool pressItemExchange(MAIN& m, int x, int y);
