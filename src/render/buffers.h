#pragma once

// The numbered offscreen buffers.

struct MAIN;

// Creates buffer n: a fresh w × h picture in offp(n), its drawing context in
// offg(n), white see-through when `transparent` is non-zero. A buffer that
// already existed under n is replaced.
void kngazou(MAIN& m, int w, int h, int n, int transparent);
