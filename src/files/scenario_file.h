#pragma once

// A whole scenario in a file: loading the file at a path into the world, the
// name the save dialog proposes and whether the current file can be written
// over.

#include "files/file_encodings.h"

#include <QString>

struct MAIN;

// Reads, checks and puts the scenario file at `path` into the world, which
// is replaced only when the whole file was read and checked; the file then
// becomes the current file `savname`. A file of another kind is WrongTag.
FileResult loadScenario(MAIN& m, const QString& path);

// The name the save dialog proposes: "LV00-", the base file name and ".txt",
// the base file name dropped when the two together pass 25 bytes.
QString scenarioSuggestedName(const MAIN& m);
// Whether the current file `savname` can still be written over: its folder
// is there and the file, when it exists, may be written.
bool savedScenarioWritable(const MAIN& m);
