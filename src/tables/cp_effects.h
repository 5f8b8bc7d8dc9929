#pragma once

// The built-in records of the CP effects (status effects). CP effect n is
// kind n div 5 at level n mod 5, 0..224; kind 44 ("all") exists only as a
// lasting effect.

inline constexpr int kCpEffects = 225;
// The answer for a field that an effect's record does not carry.
inline constexpr int kCpNotApplicable = -100;

// Field `field` of CP effect n (0..12; field 6 the MP weight, 7 the tool
// value, 8 the duration), or -100 where the record does not carry it.
int fndatatama2(int n, int field);
// The availability bit of effect m in the first table, or of effect m - 1000
// in the second table for m from 1000 up.
bool fndatatama4(int m);
// Whether effect n may be given as a lasting effect.
bool fndatatama5(int n);
