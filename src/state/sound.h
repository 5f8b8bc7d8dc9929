#pragma once

// Sound effects and music, played from the folders "snd" and "music" beside
// the application.

#include <QString>

struct MAIN;

// The sound effects that the code names; the others are numbers from the
// world's own data (the sound tables of scripts and items).
enum class SoundEffect : int {
    SaveAs = 23,      // "save as" chosen without a current file
    Overwrite = 43,   // the current file is written again
    GoToEvent = 65,   // the script editor goes to another map event
    TemporaryCopy = 121, // an event kept as the temporary copy, a map block copied
    Refusal = 122,    // refused input: the dialog, a chip memory, an over-budget item
    Welcome = 998,    // the first click on the title screen and the menu command
};

// Plays sound effect n (998: the welcome sound) on the next of the three
// players. A missing folder or file is silence.
void fnkoukaon(MAIN& m, int n);
void fnkoukaon(MAIN& m, SoundEffect n);
// Stops the music; for n > 0 plays music n.
void fnmusic(MAIN& m, int n);

// The file names of sound effect n and music n.
QString soundEffectFileName(int n);
QString musicFileName(int n);
