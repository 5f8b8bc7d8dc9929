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

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

struct SheetJob {
    const char* name;
    QImage image;
};

// Writes one sheet, which must have the size that the sheet list gives it.
bool saveSheet(const QString& dir, const SheetJob& job)
{
    const SheetInfo* info = nullptr;
    for (const SheetInfo& s : kSheets)
        if (std::strcmp(s.name, job.name) == 0)
            info = &s;
    if (!info) {
        std::fprintf(stderr, "artgen: %s is not in the sheet list\n", job.name);
        return false;
    }
    if (job.image.width() != info->width || job.image.height() != info->height) {
        std::fprintf(stderr, "artgen: %s is %dx%d, expected %dx%d\n", job.name, job.image.width(),
                     job.image.height(), info->width, info->height);
        return false;
    }
    // Plain 24-bit RGB: no alpha channel, and no metadata that could vary.
    const QImage rgb = job.image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(dir + "/" + QString::fromLatin1(job.name) + ".PNG", "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", job.name);
        return false;
    }
    return true;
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
        {"gfEVENT", makeGfEVENT(iroiro)},
        {"GFEVM", makeGFEVM()},
        {"GFevnai", makeGFevnai()},
        {"GFfd", chips},
        {"gffd2", makeGffd2(chips)},
        {"gffd3", makeGffd3(chips)},
        {"gffd4", makeGffd4(chips)},
        {"gffd5", makeGffd5(chips)},
        {"GFiroiro", iroiro},
        {"GFitemA", makeGFitemA()},
        {"GFitemP", makeGFitemP()},
        {"GFkaisou", makeGFkaisou(iroiro)},
        {"GFmainbaa", makeGFmainbaa()},
        {"GFmapS", makeGFmapS()},
        {"GFmovd", makeGFmovd()},
        {"GFmovE", makeGFmovE()},
        {"GFmvc", makeGFmvc()},
        {"GFnorimono", makeGFnorimono()},
        {"GFNPCd", people},
        {"GFOBJ", makeGFOBJ()},
        {"GFOBJ2", makeGFOBJ2()},
        {"gfWitem", makeGfWitem(iroiro, people)},
        {"ipg", makeIpg()},
        {"titleG", makeTitleG()},
        {"TmonS", makeTmonS()},
    };
    for (const SheetJob& job : jobs)
        if (!saveSheet(sheetDir, job))
            return 1;
    if (std::size(jobs) != std::size(kSheets)) {
        std::fprintf(stderr, "artgen: the sheet list and the painters differ\n");
        return 1;
    }

    if (!writeSounds(soundDir, musicDir)) {
        std::fprintf(stderr, "artgen: cannot write the sounds\n");
        return 1;
    }
    return 0;
}
