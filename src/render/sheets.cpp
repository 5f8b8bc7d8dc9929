#include "render/sheets.h"

#include "state/main_state.h"
#include "render/buffers.h"
#include "render/sheet_list.h"

#include <QImage>

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

// The entry of the sheet list for a name; every getter names a listed sheet.
const SheetInfo& listedSheet(std::string_view name)
{
    for (const SheetInfo& s : kSheets)
        if (name == s.name)
            return s;
    std::abort();
}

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

const Picture* loadSheet(std::string_view name) { return loadSheet(listedSheet(name)); }

// The see-through scratch buffers: number, width, height.
constexpr int kScratchBuffers[][3] = {
    {28, 24, 24}, {29, 12, 12}, {30, 8, 8}, {31, 6, 6}, {32, 24, 12}, {33, 12, 6},
    {34, 8, 4},   {35, 6, 3},   {36, 4, 4}, {39, 480, 120}, {40, 72, 72},
};

} // namespace

// One getter per sheet; only the title picture is see-through.
const Picture* gfEVENT() { return loadSheet("gfEVENT"); }
const Picture* GFEVM() { return loadSheet("GFEVM"); }
const Picture* GFevnai() { return loadSheet("GFevnai"); }
const Picture* GFfd() { return loadSheet("GFfd"); }
const Picture* gffd2() { return loadSheet("gffd2"); }
const Picture* gffd3() { return loadSheet("gffd3"); }
const Picture* gffd4() { return loadSheet("gffd4"); }
const Picture* gffd5() { return loadSheet("gffd5"); }
const Picture* GFiroiro() { return loadSheet("GFiroiro"); }
const Picture* GFitemA() { return loadSheet("GFitemA"); }
const Picture* GFitemP() { return loadSheet("GFitemP"); }
const Picture* GFkaisou() { return loadSheet("GFkaisou"); }
const Picture* GFmainbaa() { return loadSheet("GFmainbaa"); }
const Picture* GFmapS() { return loadSheet("GFmapS"); }
const Picture* GFmovd() { return loadSheet("GFmovd"); }
const Picture* GFmovE() { return loadSheet("GFmovE"); }
const Picture* GFmvc() { return loadSheet("GFmvc"); }
const Picture* GFnorimono() { return loadSheet("GFnorimono"); }
const Picture* GFNPCd() { return loadSheet("GFNPCd"); }
const Picture* GFOBJ() { return loadSheet("GFOBJ"); }
const Picture* GFOBJ2() { return loadSheet("GFOBJ2"); }
const Picture* gfWitem() { return loadSheet("gfWitem"); }
const Picture* ipg() { return loadSheet("ipg"); }
const Picture* titleG() { return loadSheet("titleG"); }
const Picture* TmonS() { return loadSheet("TmonS"); }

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
