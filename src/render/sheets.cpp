#include "render/sheets.h"

#include "app/main_state.h"
#include "render/buffers.h"

#include <QImage>

#include <map>
#include <string>

namespace {

// Decodes a sheet from the resources once and keeps it; nullptr (and another
// try next time) while it cannot be loaded.
const Picture* loadSheet(const char* name, bool transparent)
{
    static std::map<std::string, Picture> store;
    auto it = store.find(name);
    if (it != store.end())
        return &it->second;
    QImage image(QStringLiteral(":/sheets/%1.PNG").arg(QLatin1String(name)));
    if (image.isNull())
        return nullptr;
    Picture& p = store[name];
    p.assign(image, transparent);
    return &p;
}

struct SheetBuffer {
    int buffer;
    const Picture* (*getter)();
    int width;
    int height;
};

// Buffers 3..26 and the sheet each one holds, at the sheet's own size.
constexpr SheetBuffer kSheetBuffers[] = {
    {3, gfEVENT, 400, 400},    {4, GFEVM, 480, 150},      {5, GFevnai, 200, 1050},
    {6, GFfd, 480, 480},       {7, gffd2, 720, 240},      {8, gffd3, 72, 120},
    {9, gffd4, 72, 120},       {10, gffd5, 72, 120},      {11, GFiroiro, 240, 72},
    {12, GFitemA, 220, 230},   {13, GFitemP, 240, 450},   {14, GFkaisou, 130, 260},
    {15, GFmainbaa, 270, 30},  {16, GFmapS, 480, 50},     {17, GFmovd, 240, 240},
    {18, GFmovE, 240, 120},    {19, GFmvc, 240, 120},     {20, GFnorimono, 240, 24},
    {21, GFNPCd, 480, 1752},   {22, GFOBJ, 480, 1536},    {23, GFOBJ2, 480, 72},
    {24, gfWitem, 400, 400},   {25, ipg, 200, 60},        {26, TmonS, 265, 375},
};

// The see-through scratch buffers: number, width, height.
constexpr int kScratchBuffers[][3] = {
    {28, 24, 24}, {29, 12, 12}, {30, 8, 8}, {31, 6, 6}, {32, 24, 12}, {33, 12, 6},
    {34, 8, 4},   {35, 6, 3},   {36, 4, 4}, {39, 480, 120}, {40, 72, 72},
};

} // namespace

// One getter per sheet; only the title picture is see-through.
const Picture* gfEVENT() { return loadSheet("gfEVENT", false); }
const Picture* GFEVM() { return loadSheet("GFEVM", false); }
const Picture* GFevnai() { return loadSheet("GFevnai", false); }
const Picture* GFfd() { return loadSheet("GFfd", false); }
const Picture* gffd2() { return loadSheet("gffd2", false); }
const Picture* gffd3() { return loadSheet("gffd3", false); }
const Picture* gffd4() { return loadSheet("gffd4", false); }
const Picture* gffd5() { return loadSheet("gffd5", false); }
const Picture* GFiroiro() { return loadSheet("GFiroiro", false); }
const Picture* GFitemA() { return loadSheet("GFitemA", false); }
const Picture* GFitemP() { return loadSheet("GFitemP", false); }
const Picture* GFkaisou() { return loadSheet("GFkaisou", false); }
const Picture* GFmainbaa() { return loadSheet("GFmainbaa", false); }
const Picture* GFmapS() { return loadSheet("GFmapS", false); }
const Picture* GFmovd() { return loadSheet("GFmovd", false); }
const Picture* GFmovE() { return loadSheet("GFmovE", false); }
const Picture* GFmvc() { return loadSheet("GFmvc", false); }
const Picture* GFnorimono() { return loadSheet("GFnorimono", false); }
const Picture* GFNPCd() { return loadSheet("GFNPCd", false); }
const Picture* GFOBJ() { return loadSheet("GFOBJ", false); }
const Picture* GFOBJ2() { return loadSheet("GFOBJ2", false); }
const Picture* gfWitem() { return loadSheet("gfWitem", false); }
const Picture* ipg() { return loadSheet("ipg", false); }
const Picture* titleG() { return loadSheet("titleG", true); }
const Picture* TmonS() { return loadSheet("TmonS", false); }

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
    for (const SheetBuffer& s : kSheetBuffers)
        copySheetIntoBuffer(m, s.buffer, s.width, s.height, s.getter());
    for (const auto& b : kScratchBuffers)
        kngazou(m, b[1], b[2], b[0], 1);
}
