#pragma once

// Repeatable numbers from item data: a hash of a byte text and a table of
// primes. Item special effects and job fit are derived through them, so they
// are the same on every call and every run.

#include <string_view>

// Mixes the bytes of `text` with n steps of a fixed congruential generator,
// then adds the byte at position (n mod length) + 1. Never negative.
int knrndW(int n, std::string_view text);
// The prime of index n (0..49: 2, 3, 5, ..., 229); 0 for any other index.
int datasosu(int n);
