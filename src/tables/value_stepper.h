#pragma once

// The value stepper: how a click changes a number that the editor shows.

struct MAIN;

// The value after one click on it: up by 1 (10 with Shift), down for a
// contextual click, wrapping within 0..max; filter 1..19 skips the values
// that do not fit the field, 1000 and above steps by 100 (1000 with Shift)
// without a filter. A max below 0, or a filter that accepts no value of
// 0..max, leaves the value unchanged.
int kntas(MAIN& m, int value, int max, int filter);
