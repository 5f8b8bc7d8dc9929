#include "app/startup.h"

#include "app/byte_text.h"
#include "app/frame.h"
#include "app/main_state.h"
#include "app/new_world.h"
#include "files/catalogue_file.h"
#include "platform/desktop.h"
#include "render/buffers.h"

#include <QDir>

void writeDefaultItem(MAIN& m, int k, int j)
{
    m.itemD(k, j, 0) = 1;
    const std::string line = std::to_string(k) + "/" + std::to_string(j);
    std::string comment = oneByte(int(line.size())) + line;
    if (k == 5 || k == 6)
        comment += oneByte(0);
    m.icom(k, j) = comment;
}

void Event_Open(MAIN& m)
{
    m.td(0) = TitleMode;
    m.cvd(6) = -1;
    m.cvd(4) = 1;
    m.cvd(5) = 1;

    const QString catalogue = QDir(m.desktop.applicationFolder()).filePath(kCatalogueFileName);
    if (!fndatasl(m, catalogue, kCatalogueFileName)) {
        for (int k = 0; k <= 6; ++k)
            for (int j = 0; j <= 99; ++j)
                writeDefaultItem(m, k, j);
    }
    for (int k = 0; k <= 6; ++k)
        for (int j = 100; j <= 199; ++j)
            writeDefaultItem(m, k, j);

    kngazou(m, kCanvasWidth, kCanvasHeight, ScreenBuffer, 0);
    m.offg(ScreenBuffer).setFont(QStringLiteral("Osaka"));
    kngazou(m, kCanvasWidth, kCanvasHeight, PopupLayerBuffer, 1);
    m.offg(PopupLayerBuffer).setFont(QStringLiteral("Osaka"));
    kngazou(m, kCanvasWidth, kCanvasHeight, UnderPopupBuffer, 0);
    kngazou(m, 480, 480, OverlayBuffer, 1);

    fnsinki(m, 1);
    fnrver(m);
}
