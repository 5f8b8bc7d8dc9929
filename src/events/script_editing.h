#pragma once

// Editing the script of the event shown in the main panel.

#include <string>

struct MAIN;

// One press on the script area of the main panel, in panel coordinates, with
// the edited event's script.
void fnevst(MAIN& m, int x, int y, std::string script);
// Stores the edited event's script with its line count raised by delta.
void FNevp1(MAIN& m, std::string script, int delta);
// k = 1: the number of free element records; k = 0: the first free one, or -1.
int fnevst2(const MAIN& m, int k);

// Stores a whole script into the edited event.
void storeEditedScript(MAIN& m, const std::string& script);
