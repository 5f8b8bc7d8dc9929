#include "render/sheets.h"

#include "state/main_state.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/sheet_list.h"

#include <QImage>

#include <map>
#include <string>

namespace {

// Decodes a sheet from the resources once and keeps it; nullptr (and another
// try next time) while it cannot be loaded.
const Picture* loadSheet(const SheetInfo& sheet)
{
    static std::map<std::string, Picture> store;
    auto it = store.find(sheet.name);
    if (it != store.end())
        return &it->second;
    QImage image(QStringLiteral(":/sheets/%1.PNG").arg(QLatin1String(sheet.name)));
    if (image.isNull())
        return nullptr;
    Picture& p = store[sheet.name];
    p.assign(image, sheet.transparent);
    return &p;
}

// The see-through scratch buffers: number, width, height.
constexpr int kScratchBuffers[][3] = {
    {CellScratchBuffer, 24, 24},
    {CellScratchBuffer + 1, 12, 12},
    {CellScratchBuffer + 2, 8, 8},
    {CellScratchBuffer + 3, 6, 6},
    {HalfCellScratchBuffer, 24, 12},
    {HalfCellScratchBuffer + 1, 12, 6},
    {HalfCellScratchBuffer + 2, 8, 4},
    {HalfCellScratchBuffer + 3, 6, 3},
    {CornerScratchBuffer, 4, 4},
    {SheetPageBuffer, kSheetPageWidth, kSheetPageHeight},
    {PortraitBuffer, 72, 72},
};

} // namespace

// One getter per sheet, each reading its row of the sheet list; only the
// title picture is see-through.
const Picture* gfEVENT() { return loadSheet(sheetInBuffer(gfEVENTBuffer)); }
const Picture* GFEVM() { return loadSheet(sheetInBuffer(GFEVMBuffer)); }
const Picture* GFevnai() { return loadSheet(sheetInBuffer(GFevnaiBuffer)); }
const Picture* GFfd() { return loadSheet(sheetInBuffer(GFfdBuffer)); }
const Picture* gffd2() { return loadSheet(sheetInBuffer(gffd2Buffer)); }
const Picture* gffd3() { return loadSheet(sheetInBuffer(gffd3Buffer)); }
const Picture* gffd4() { return loadSheet(sheetInBuffer(gffd4Buffer)); }
const Picture* gffd5() { return loadSheet(sheetInBuffer(gffd5Buffer)); }
const Picture* GFiroiro() { return loadSheet(sheetInBuffer(GFiroiroBuffer)); }
const Picture* GFitemA() { return loadSheet(sheetInBuffer(GFitemABuffer)); }
const Picture* GFitemP() { return loadSheet(sheetInBuffer(GFitemPBuffer)); }
const Picture* GFkaisou() { return loadSheet(sheetInBuffer(GFkaisouBuffer)); }
const Picture* GFmainbaa() { return loadSheet(sheetInBuffer(GFmainbaaBuffer)); }
const Picture* GFmapS() { return loadSheet(sheetInBuffer(GFmapSBuffer)); }
const Picture* GFmovd() { return loadSheet(sheetInBuffer(GFmovdBuffer)); }
const Picture* GFmovE() { return loadSheet(sheetInBuffer(GFmovEBuffer)); }
const Picture* GFmvc() { return loadSheet(sheetInBuffer(GFmvcBuffer)); }
const Picture* GFnorimono() { return loadSheet(sheetInBuffer(GFnorimonoBuffer)); }
const Picture* GFNPCd() { return loadSheet(sheetInBuffer(GFNPCdBuffer)); }
const Picture* GFOBJ() { return loadSheet(sheetInBuffer(GFOBJBuffer)); }
const Picture* GFOBJ2() { return loadSheet(sheetInBuffer(GFOBJ2Buffer)); }
const Picture* gfWitem() { return loadSheet(sheetInBuffer(gfWitemBuffer)); }
const Picture* ipg() { return loadSheet(sheetInBuffer(ipgBuffer)); }
const Picture* titleG() { return loadSheet(kSheets[kTitleSheet]); }
const Picture* TmonS() { return loadSheet(sheetInBuffer(TmonSBuffer)); }

// Makes one sheet buffer and copies its sheet in. The buffer always gets the
// size of the table, whatever the picture's size: a missing sheet leaves it
// white, a wrong-sized one is clipped, so no painter ever reads a missing
// picture or past a sheet's grid.
void copySheetIntoBuffer(MAIN& m, int n, int w, int h, const Picture* sheet)
{
    kngazou(m, w, h, n, 0);
    if (sheet)
        m.offg(n).drawPicture(*sheet, 0, 0);
}

// Fills the sheet buffers and makes the scratch buffers, once, at the first
// click on the title screen.
void loadSheetBuffers(MAIN& m)
{
    for (const SheetInfo& s : kSheets)
        if (s.buffer >= 0) {
            copySheetIntoBuffer(m, s.buffer, s.width, s.height, loadSheet(s));
            m.offp(s.buffer).keepReducedCopies(true); // cells are drawn from them at every zoom
        }
    for (const auto& b : kScratchBuffers)
        kngazou(m, b[1], b[2], b[0], 1);
}
