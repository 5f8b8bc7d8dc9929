#pragma once

// The free records of the world's element pool, evea(0..9999); the
// clipboard's records from 10000 on never count.

struct MAIN;

// The number of free (empty) world element records, 0..10000.
int freeWorldElements(const MAIN& m);
// The first free world element record, or -1 when the pool is full.
int firstFreeWorldElement(const MAIN& m);
