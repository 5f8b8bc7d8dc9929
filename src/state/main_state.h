#pragma once

// MAIN: the one object that holds the whole scenario and the whole editor
// state. Every routine of the editor takes it first and reads and writes its
// properties element by element: `m.td(1)`, `m.mapd(map, x, y)`.
// Arrays are fixed-size with inclusive bounds from 0, created once with the
// object and never resized; every index is checked (platform/fixed_array.h).
// MAIN is a few megabytes: make it on the heap (std::make_unique<MAIN>).

#include "platform/fixed_array.h"
#include "platform/picture.h"
#include "state/screen_modes.h"
#include "state/world_sizes.h"

#include <QString>

#include <string>

class Desktop;

// The buffers with a name of their own (the others are numbered sheet and
// scratch buffers).
enum BufferNumber : int {
    ScreenBuffer = 0,
    PopupLayerBuffer = 1,
    UnderPopupBuffer = 2,
    OverlayBuffer = 27,
    SheetPageBuffer = 39,
    PortraitBuffer = 40,
};

// Sizes shared by the whole editor.
inline constexpr int kCanvasWidth = 880;
inline constexpr int kCanvasHeight = 650;
inline constexpr int kMapCells = 150;       // every map plane holds 150 × 150 cells
inline constexpr int kWorldElements = 10000; // evea(0)..evea(9999) belong to the world

struct MAIN {
    explicit MAIN(Desktop& desktop);
    MAIN(const MAIN&) = delete;
    MAIN& operator=(const MAIN&) = delete;

    // The desktop session: dialogs, sound, canvas refresh, modifiers, ticks.
    Desktop& desktop;

    // Screen, pop-up and view registers.
    FixedArray<int, 100> td{"td"};     // td(0) screen mode, td(1) pop-up kind, td(2..9) its arguments
    FixedArray<int, 200> td1{"td1"};   // working record of the open pop-up editor
    FixedArray<int, 20> awn{"awn"};    // the open pop-up: corner, size, page, tab, tail, saved view
    std::string gomi;                  // scratch byte text of pop-ups
    FixedArray<int, 10> ddd{"ddd"};    // ddd(0): the last press was contextual
    int tttime = 0;                    // tick count of the last mouse handling
    int scrollReadyAt = 0;             // tick from which a held contextual press scrolls the map again
    FixedArray<int, 9> mxy{"mxy"};     // view state: map, origin, objects, layer, page, zoom, look, player
    FixedArray<int, 10> pal{"pal"};    // selection registers of the current screen mode
    FixedArray<int, 10> cvd{"cvd"};    // the copy-and-paste block tool

    // Maps: planes 0..4 are the five maps.
    FixedArray<int, kMaps> wlg{"wlg"};                       // size class: 30 × (s + 1) cells
    FixedArray<int, kTerrainPlanes, kMapCells, kMapCells> mapd{"mapd"};  // terrain codes; 5..9 movie copies, 10 clipboard
    FixedArray<int, kObjectPlanes, kMapCells, kMapCells> mapd5{"mapd5"}; // object codes; 5..9 movie copies, 10 clipboard
    FixedArray<int, kLayerPlanes, kMapCells, kMapCells> mapd4{"mapd4"}; // layer numbers; 5 clipboard
    FixedArray<int, kMaps> mapd2{"mapd2"};                   // outside chip + 1, 0 = the map loops
    FixedArray<int, kMaps, kMapLayers, 2> mapd3{"mapd3"};    // per layer: picture (-1 none), encounters
    FixedArray<int, kChipMemories> qzmap{"qzmap"};           // the ten chip memories

    // Map events, special events and scripts.
    // mida: graphic code, x cell (250 = not placed), y cell; mido names;
    // midc scripts; mids event page flags.
    FixedArray<int, kMaps, kEventAreas, kEventsPerArea, 3> mida{"mida"};
    FixedArray<std::string, kMaps, kEventAreas, kEventsPerArea> mido{"mido"};
    FixedArray<std::string, kMaps, kEventAreas, kEventsPerArea> midc{"midc"};
    FixedArray<bool, kMaps, kEventAreas, kEventsPerArea, kEventPages> mids{"mids"};
    FixedArray<std::string, kSpecialEventSlots> tev{"tev"}; // special events
    FixedArray<std::string, 10200> evea{"evea"};           // element pool; 10000.. the clipboard slots
    FixedArray<std::string, 4> copyev{"copyev"};           // event clipboard texts
    FixedArray<int, 6> copyevd{"copyevd"};                 // event clipboard numbers
    FixedArray<std::string, kEventFilesPerPage, 2> efname{"efname"};        // shown page of the event library
    FixedArray<int, kEventFilesPerPage> efga{"efga"};                       // graphic codes of the listed event files
    std::string aken;                                      // search text of the text search
    int akend = 0;                                         // scenario item of the item search

    // World texts and scenario items.
    FixedArray<std::string, 3> wname{"wname"};            // world name, comment record, encyclopedia
    FixedArray<std::string, kWorldItemRows, kWorldItemTexts> ein{"ein"}; // world items: name, help text
    FixedArray<std::string, kCompanions, kCompanionTexts> npcc{"npcc"};  // companions
    FixedArray<std::string, kScenarioItems> mitem{"mitem"}; // the scenario item list
    FixedArray<std::string, kSpecialItems> wpitem{"wpitem"};          // further item entries kept in tev(28..29)

    // Movies.
    FixedArray<std::string, kMovies> moms{"moms"};        // movie names
    FixedArray<std::string, kMovies, kStepsPerMovie> mov{"mov"}; // movie steps
    FixedArray<int, kActorSlots, 3> mchr{"mchr"};         // actors on the stage
    FixedArray<int, 6> mdat{"mdat"};                      // scene state
    FixedArray<int, 32, 17> miti{"miti"};                 // edit buffer of the step being edited
    std::string mitim;                                    // text part of the step being edited
    std::string staffm;                                   // message shown on the stage

    // Item catalogue: kinds 0..6; items 0..99 the catalogue, 100..199 an itemdb file.
    FixedArray<std::string, kItemKinds, kCatalogueItems + kLibraryItems> iname{"iname"};
    FixedArray<int, kItemKinds, kCatalogueItems + kLibraryItems, 13> itemD{"itemD"};
    FixedArray<std::string, kItemKinds, kCatalogueItems + kLibraryItems> icom{"icom"};
    FixedArray<std::string, kItemFilesPerPage> ifname{"ifname"};           // itemdb file names on the shown page

    // Buffers, sound and file.
    FixedArray<Picture, 41> offp{"offp"};
    FixedArray<Graphics, 41> offg{"offg"};
    QString soundd;   // the music file that was last started; empty when none
    QString savname;  // absolute path of the current scenario file; empty when none
};
