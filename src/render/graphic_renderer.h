#pragma once

// Graphic codes: the sprite of a map event, a companion or a movie actor.
//   0..1499    objects          GFOBJ cell c
//   1500..1999 moving objects   GFOBJ2 cell c - 1500
//   2000..5999 moving people    GFNPCd cell c - 2000
//   6000..9999 standing people  GFNPCd cell c - 6000 (the same pictures)
// Anything else draws nothing.

struct MAIN;

// Draws graphic code `code` with its top-left corner at (x, y) into buffer n,
// size × size pixels (24, 12, 8 or 6), white see-through. Note the order: the
// size comes before the buffer, unlike fnpatu2.
void fngfnpc(MAIN& m, int x, int y, int code, int size, int n);
