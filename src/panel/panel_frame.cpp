#include "panel/panel_frame.h"

#include "app/main_state.h"
#include "files/item_library.h"

// The panel pages are not drawn yet.
void fnomain(MAIN&) {}

// The panel pages do not answer presses yet.
void fnmausmain(MAIN&, int, int) {}

// Enters a screen mode with its selection registers at their start values.
void fnmausmainsb(MAIN& m, int mode)
{
    m.td(0) = mode;
    for (int i = 0; i <= 6; ++i)
        m.pal(i) = 0;
    if (mode == TerrainMode || mode == ObjectsMode)
        m.pal(0) = -1;
    else if (mode == LayersMode)
        m.pal(6) = -1;
    else if (mode == ItemCatalogueMode)
        m.pal(3) = 1;
    else if (mode == ItemDatabaseMode)
        ITset(m); // the first page of the item library
    // Entering the movie screen will load the selected step once the movie
    // editor exists.
}
