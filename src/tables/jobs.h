#pragma once

// The twelve jobs: their names and their four-digit ratings (digit 1 the
// breadth of the job's item compatibility, digits 2..4 the rank limits for
// weapons, armour, and accessories and scrolls).

#include <string>

inline constexpr int kJobs = 12;

// The name of job 0..11; the empty text for any other number.
std::string fndatajob(int job);
// Digit k + 1 of the job's rating for k = 0..3; k = 4 also gives digit 4.
// 0 for any other k and for a job outside 0..11.
int fndatajob2(int job, int k);
