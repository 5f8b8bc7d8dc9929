#pragma once

// Which sheet cells may be chosen.

struct MAIN;

// Set 1: whether graphic code v may be used; set 0: whether plain chip v may
// be used.
bool datatips(const MAIN& m, int set, int v);
