#pragma once

#include <QString>

struct MAIN;

// Plays sound effect n (998: the welcome sound) on the next of the three
// players. A missing folder or file is silence.
void fnkoukaon(MAIN& m, int n);
// Stops the music; for n > 0 plays music n.
void fnmusic(MAIN& m, int n);

// The file names of sound effect n and music n.
QString soundEffectFileName(int n);
QString musicFileName(int n);
