#pragma once

// One page of ten lines of an event script, drawn as readable lines.

#include <string>

struct MAIN;

// Target 0: page pal(5) of the script into the screen buffer (the script
// area of the main panel); target 1: page td(7) into the pop-up layer (the
// previews of the search results and the stored events).
void fnomainev(MAIN& m, const std::string& script, int target);
