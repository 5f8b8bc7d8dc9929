#pragma once

// The names of the 45 CP kinds. CP effect n belongs to kind n div 5.

#include <string>

inline constexpr int kCpKinds = 45;

// The two-character name of CP kind k (4 bytes of byte text); the empty text
// for a number outside 0..44.
std::string datacp(int k);
