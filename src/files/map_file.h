#pragma once

struct MAIN;

// "マップを保存": writes the current map into a single-map file.
bool _saveM_Action(MAIN& m);
// "マップを開く": replaces the current map by the map of a single-map file.
bool _lordM_Action(MAIN& m);
