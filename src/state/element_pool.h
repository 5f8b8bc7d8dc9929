#pragma once

// The element pool evea: the records that element lines of scripts name,
// and its free records. Only the world's records 0..9999 are counted and
// handed out; the clipboard's records from 10000 on never are.

#include <string>

struct MAIN;

// Element types, and bytes of their records, that more than one part of the
// editor reads or writes.
inline constexpr int kShopElement = 10;
inline constexpr int kBattleElement = 24;
inline constexpr int kEventControlElement = 30;
// The shop's line target byte, and the length byte of the battle's text.
inline constexpr int kShopLineTargetByte = 11;
inline constexpr int kBattleTextLengthByte = 11;

// The element record that a script line's reference points to; the empty
// text for a reference beyond the pool.
const std::string& elementRecord(const MAIN& m, int ref);

// The number of free (empty) world element records, 0..10000.
int freeWorldElements(const MAIN& m);
// The first free world element record, or -1 when the pool is full.
int firstFreeWorldElement(const MAIN& m);
