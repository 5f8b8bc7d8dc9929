#pragma once

// The readable names of movement numbers: which thing moves (an event or the
// hero) and how.

#include <string>

// The name of movement number n: its decimal text, then the subject and the
// action ("0イベント震える", "143☆主人公震える").
std::string fnomainevM(int n);
