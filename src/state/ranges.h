#pragma once

// Whether v lies in low..high, both ends included: the test of every hit box
// and every checked index given as a range.
constexpr bool within(int v, int low, int high) { return v >= low && v <= high; }
