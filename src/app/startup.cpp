/*
 * Builds the editor's starting state when the main window opens. It loads the item catalogue
 * beside the application, or writes default items when that load fails. It then fills the library
 * item slots with defaults, makes the library folders and allocates the offscreen buffers before
 * starting a world and composing the first frame.
 */
#include "app/startup.h"

#include "state/app_folder.h"
#include "state/byte_text.h"
#include "app/frame.h"
#include "state/main_state.h"
#include "state/new_world.h"
#include "files/catalogue_file.h"
#include "files/event_library.h"
#include "files/file_actions.h"
#include "files/item_library.h"
#include "platform/desktop.h"
#include "render/buffers.h"
#include "state/world_sizes.h"

#include <QDir>

void Event_Open(MAIN& m)
{
    m.td(0) = static_cast<int>(ScreenMode::TitleMode);
    m.cvd(6) = -1;
    m.cvd(4) = 1;
    m.cvd(5) = 1;

    const QString catalogue = besideApplication(m, QLatin1String(kCatalogueFileName));
    // Only a failed catalogue load fills every catalogue slot of every kind with defaults; library
    // slots get defaults either way below.
    if (!fndatasl(m, catalogue, kCatalogueFileName)) {
        for (int k = 0; k < kItemKinds; ++k)
            for (int j = 0; j < kCatalogueItems; ++j)
                writeDefaultItem(m, k, j);
    }
    for (int k = 0; k < kItemKinds; ++k)
        for (int j = kFirstLibraryItem; j < kFirstLibraryItem + kLibraryItems; ++j)
            writeDefaultItem(m, k, j);

    // The two library folders the user fills stand ready beside the editor.
    for (const char* folder : {kEventLibraryFolder, kItemLibraryFolder})
        makeFolderBesideApplication(m, QLatin1String(folder));

    kngazou(m, kCanvasWidth, kCanvasHeight, ScreenBuffer, 0);
    m.offg(ScreenBuffer).setFont(QStringLiteral("Osaka"));
    kngazou(m, kCanvasWidth, kCanvasHeight, PopupLayerBuffer, 1);
    m.offg(PopupLayerBuffer).setFont(QStringLiteral("Osaka"));
    kngazou(m, kCanvasWidth, kCanvasHeight, UnderPopupBuffer, 0);
    kngazou(m, 480, 480, OverlayBuffer, 1);

    // A nonzero n keeps the maps, element pool and scenario item list, and fnsinki does not
    // redraw, so fnrver must follow it.
    fnsinki(m, 1);
    fnrver(m);
}
