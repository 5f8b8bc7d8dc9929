// The art generator: draws the editor's 25 picture sheets and synthesises
// its sound effects and music at build time, so that the program ships with
// art of its own. Every picture and sound is made from seeded generators,
// so each run writes the same bytes.
//
// Usage: artgen <sheet folder> <sound folder> <music folder>

#include "sheet_painters.h"

#include "render/sheet_list.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

namespace {

// One sheet to write: its row of the sheet list and its picture.
struct SheetJob {
    const SheetInfo& sheet;
    QImage image;
};

// Writes one sheet under its listed name, which must have the size that the
// sheet list gives it.
bool saveSheet(const QString& dir, const SheetJob& job)
{
    const SheetInfo& info = job.sheet;
    if (job.image.width() != info.width || job.image.height() != info.height) {
        std::fprintf(stderr, "artgen: %s is %dx%d, expected %dx%d\n", info.name, job.image.width(),
                     job.image.height(), info.width, info.height);
        return false;
    }
    // Plain 24-bit RGB: no alpha channel, and no metadata that could vary.
    const QImage rgb = job.image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(dir + "/" + QString::fromLatin1(info.name) + ".PNG", "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", info.name);
        return false;
    }
    return true;
}

// Whether the jobs draw every listed sheet exactly once.
bool coversTheList(std::span<const SheetJob> jobs)
{
    std::array<int, std::size(kSheets)> drawn{};
    for (const SheetJob& job : jobs)
        ++drawn[std::size_t(&job.sheet - kSheets)];
    return std::ranges::all_of(drawn, [](int n) { return n == 1; });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: artgen <sheet folder> <sound folder> <music folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString sheetDir = QString::fromLocal8Bit(argv[1]);
    const QString soundDir = QString::fromLocal8Bit(argv[2]);
    const QString musicDir = QString::fromLocal8Bit(argv[3]);
    for (const QString& d : {sheetDir, soundDir, musicDir})
        QDir().mkpath(d);

    using namespace art;
    // Some sheets are made from others: the family pieces from the chips,
    // the pages from the interface parts and the people.
    const QImage chips = makeGFfd();
    const QImage iroiro = makeGFiroiro();
    const QImage people = makeGFNPCd();

    const SheetJob jobs[] = {
        {sheetInBuffer(gfEVENTBuffer), makeGfEVENT(iroiro)},
        {sheetInBuffer(GFEVMBuffer), makeGFEVM()},
        {sheetInBuffer(GFevnaiBuffer), makeGFevnai()},
        {sheetInBuffer(GFfdBuffer), chips},
        {sheetInBuffer(gffd2Buffer), makeGffd2(chips)},
        {sheetInBuffer(gffd3Buffer), makeGffd3(chips)},
        {sheetInBuffer(gffd4Buffer), makeGffd4(chips)},
        {sheetInBuffer(gffd5Buffer), makeGffd5(chips)},
        {sheetInBuffer(GFiroiroBuffer), iroiro},
        {sheetInBuffer(GFitemABuffer), makeGFitemA()},
        {sheetInBuffer(GFitemPBuffer), makeGFitemP()},
        {sheetInBuffer(GFkaisouBuffer), makeGFkaisou(iroiro)},
        {sheetInBuffer(GFmainbaaBuffer), makeGFmainbaa()},
        {sheetInBuffer(GFmapSBuffer), makeGFmapS()},
        {sheetInBuffer(GFmovdBuffer), makeGFmovd()},
        {sheetInBuffer(GFmovEBuffer), makeGFmovE()},
        {sheetInBuffer(GFmvcBuffer), makeGFmvc()},
        {sheetInBuffer(GFnorimonoBuffer), makeGFnorimono()},
        {sheetInBuffer(GFNPCdBuffer), people},
        {sheetInBuffer(GFOBJBuffer), makeGFOBJ()},
        {sheetInBuffer(GFOBJ2Buffer), makeGFOBJ2()},
        {sheetInBuffer(gfWitemBuffer), makeGfWitem(iroiro, people)},
        {sheetInBuffer(ipgBuffer), makeIpg()},
        {kSheets[kTitleSheet], makeTitleG()},
        {sheetInBuffer(TmonSBuffer), makeTmonS()},
    };
    if (!coversTheList(jobs)) {
        std::fprintf(stderr, "artgen: the sheet list and the painters differ\n");
        return 1;
    }
    for (const SheetJob& job : jobs)
        if (!saveSheet(sheetDir, job))
            return 1;

    if (!writeSounds(soundDir, musicDir)) {
        std::fprintf(stderr, "artgen: cannot write the sounds\n");
        return 1;
    }
    return 0;
}
