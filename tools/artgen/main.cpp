// The art generator: draws the editor's 25 picture sheets and synthesises
// its sound effects and music at build time, so that the program ships with
// art of its own. Every picture and sound is made from seeded generators,
// so each run writes the same bytes.
//
// Usage: artgen <sheet folder> <sound folder> <music folder>

#include "sheets.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

struct SheetJob {
    const char* name;
    int width;
    int height;
    QImage image;
};

bool saveSheet(const QString& dir, const SheetJob& job)
{
    if (job.image.width() != job.width || job.image.height() != job.height) {
        std::fprintf(stderr, "artgen: %s is %dx%d, expected %dx%d\n", job.name, job.image.width(),
                     job.image.height(), job.width, job.height);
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
        {"gfEVENT", 400, 400, makeGfEVENT(iroiro)},
        {"GFEVM", 480, 150, makeGFEVM()},
        {"GFevnai", 200, 1050, makeGFevnai()},
        {"GFfd", 480, 480, chips},
        {"gffd2", 720, 240, makeGffd2(chips)},
        {"gffd3", 72, 120, makeGffd3(chips)},
        {"gffd4", 72, 120, makeGffd4(chips)},
        {"gffd5", 72, 120, makeGffd5(chips)},
        {"GFiroiro", 240, 72, iroiro},
        {"GFitemA", 220, 230, makeGFitemA()},
        {"GFitemP", 240, 450, makeGFitemP()},
        {"GFkaisou", 130, 260, makeGFkaisou(iroiro)},
        {"GFmainbaa", 270, 30, makeGFmainbaa()},
        {"GFmapS", 480, 50, makeGFmapS()},
        {"GFmovd", 240, 240, makeGFmovd()},
        {"GFmovE", 240, 120, makeGFmovE()},
        {"GFmvc", 240, 120, makeGFmvc()},
        {"GFnorimono", 240, 24, makeGFnorimono()},
        {"GFNPCd", 480, 1752, people},
        {"GFOBJ", 480, 1536, makeGFOBJ()},
        {"GFOBJ2", 480, 72, makeGFOBJ2()},
        {"gfWitem", 400, 400, makeGfWitem(iroiro, people)},
        {"ipg", 200, 60, makeIpg()},
        {"titleG", 128, 124, makeTitleG()},
        {"TmonS", 265, 375, makeTmonS()},
    };
    for (const SheetJob& job : jobs)
        if (!saveSheet(sheetDir, job))
            return 1;

    if (!writeSounds(soundDir, musicDir)) {
        std::fprintf(stderr, "artgen: cannot write the sounds\n");
        return 1;
    }
    return 0;
}
