#pragma once

// The item library: files in the folder "itemdb" beside the application,
// listed eight to a page in ItemDatabaseMode, whose items a click loads into
// items 100..199 of every kind. A file whose first four bytes are "item" is
// listed; those of version 01 and 02 (header bytes 5 and 6) load, with the
// layout of the item catalogue file.

#include "files/file_encodings.h"

#include <optional>
#include <string_view>

struct MAIN;
struct CatalogueData;

// The library's folder beside the application.
inline constexpr const char* kItemLibraryFolder = "itemdb";

// Lists page pal(6) of the folder into ifname(0..7) and counts its item
// files into pal(5).
void ITset(MAIN& m);
// Loads the file of the marked row pal(4) (1..8) into items 100..199, only
// when it was read whole; a file of another version loads nothing (WrongTag).
// Nothing when no listed file is marked or the marked one is not there.
std::optional<FileResult> loadMarkedItemFile(MAIN& m);

// Reads an item library file held in memory. A file of another version is
// WrongTag: it is listed but loads nothing. One that ends early is Short.
FileResult readItemLibraryFile(std::string_view bytes, CatalogueData& out);
