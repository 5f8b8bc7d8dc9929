#pragma once

// The item catalogue file "item02" beside the application.

#include <QString>

#include <string_view>

struct MAIN;

// Reads the chip memories and items 0..99 of every kind from the file at
// `path` when it begins with `tag`; answers whether it did.
bool fndatasl(MAIN& m, const QString& path, std::string_view tag);

// The main window's close: writes "item02" and ends the program.
void Event_Close(MAIN& m);
