#pragma once

// The shortened lists: the two movement lists and the lasting CP list show
// a chosen part of their table, packed without gaps. The list's painter and
// its presses both ask kncheck what a visible slot stands for.

// The lists, by the number kncheck takes.
inline constexpr int kMovementsForScript = 0; // MoveForScriptPopup: movement numbers
inline constexpr int kMovementsForElement = 1; // MoveForElementPopup: compact movement codes
inline constexpr int kLastingCpList = 2;      // CpListForScriptPopup: lasting CP command values

// The entry that slot `slot` of list `list` stands for, or -1 for an empty
// slot. Lists 0 and 1 give a negative slot back unchanged; any other list
// number gives the slot unchanged.
int kncheck(int list, int slot);
