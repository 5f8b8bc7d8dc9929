#pragma once

// The item catalogue file "item02" beside the application: the ten chip
// memories and items 0..99 of the seven item kinds, read at start and written
// when the main window closes. The files of the item library folder share its
// layout.
//
// An item entry is the catalogue record as counted bytes (the name's length
// byte, the name, price and upgrade as base-255 pairs low byte first, nine
// one-byte numbers), then the comment as counted bytes.

#include "files/file_encodings.h"
#include "state/world_sizes.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

class ByteReader;
struct MAIN;

inline constexpr int kStoredItemNumbers = 11; // itemD(k, i, 0..10)

// The largest catalogue file: the header, the chip memories and 700 entries
// of a record and a comment each as long as counted bytes can be. The item
// library's files share the layout and so the size.
inline constexpr qint64 kLargestCatalogueFile =
    kTagBytes + 2 * kChipMemories + kItemKinds * kCatalogueItems * 2 * kLargestCountedField;

// A catalogue file, read but not yet put into the world.
struct CatalogueData {
    struct Entry {
        bool hasRecord = false; // a record length of 0 or less keeps the item's name and numbers
        std::string name;
        std::array<int, kStoredItemNumbers> numbers{};
        bool hasComment = false; // a comment length of 0 or less keeps the comment
        std::string comment;
    };
    std::array<int, kChipMemories> chipMemories{};
    std::array<Entry, kItemKinds * kCatalogueItems> entries; // kind by kind, items 0..99
};

// Reads a catalogue file held in memory whose first six bytes must be `tag`:
// WrongTag otherwise, Short when it ends early.
FileResult readCatalogueFile(std::string_view bytes, std::string_view tag, CatalogueData& out);
// Reads the 700 item entries that follow the header and chip memories.
void readItemEntries(ByteReader& r, CatalogueData& out);
// Puts the read entries into items first..first+99 of every kind.
void putItemEntries(MAIN& m, const CatalogueData& d, int first);
// The bytes of "item02" for the catalogue and chip memories of the world.
std::string catalogueFileBytes(const MAIN& m);

// Reads the catalogue file at `path`, which must begin with `tag`, and only
// when it was read whole puts its chip memories and items 0..99 of every
// kind into the world.
FileResult loadCatalogue(MAIN& m, const QString& path, std::string_view tag);
// Writes the catalogue and the chip memories of the world into "item02"
// beside the application.
FileResult saveCatalogue(const MAIN& m);
