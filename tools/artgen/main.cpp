// Draws the picture sheets and synthesises the sounds the editor loads.
// Usage: artgen <sheet folder> <sound folder> <music folder>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

struct Sheet {
    const char* name;
    int width;
    int height;
};

constexpr Sheet kSheets[] = {
    {"gfEVENT", 400, 400}, {"GFEVM", 480, 150},      {"GFevnai", 200, 1050},
    {"GFfd", 480, 480},    {"gffd2", 720, 240},      {"gffd3", 72, 120},
    {"gffd4", 72, 120},    {"gffd5", 72, 120},       {"GFiroiro", 240, 72},
    {"GFitemA", 220, 230}, {"GFitemP", 240, 450},    {"GFkaisou", 130, 260},
    {"GFmainbaa", 270, 30}, {"GFmapS", 480, 50},     {"GFmovd", 240, 240},
    {"GFmovE", 240, 120},  {"GFmvc", 240, 120},      {"GFnorimono", 240, 24},
    {"GFNPCd", 480, 1752}, {"GFOBJ", 480, 1536},     {"GFOBJ2", 480, 72},
    {"gfWitem", 400, 400}, {"ipg", 200, 60},         {"titleG", 128, 124},
    {"TmonS", 265, 375},
};

// Writes a short mono 16-bit WAV file of silence.
bool writeSilence(const QString& path, int samples)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) f.putChar(char((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&](quint16 v) { f.putChar(char(v & 0xFF)); f.putChar(char(v >> 8)); };
    const quint32 dataBytes = quint32(samples) * 2;
    f.write("RIFF");
    le32(36 + dataBytes);
    f.write("WAVEfmt ");
    le32(16); le16(1); le16(1); le32(22050); le32(44100); le16(2); le16(16);
    f.write("data");
    le32(dataBytes);
    for (int i = 0; i < samples; ++i)
        le16(0);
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

    for (const Sheet& s : kSheets) {
        QImage img(s.width, s.height, QImage::Format_RGB32);
        img.fill(QColor(200, 200, 200));
        if (!img.save(sheetDir + "/" + s.name + ".PNG", "PNG"))
            return 1;
    }
    for (int n = 0; n <= 171; ++n)
        writeSilence(soundDir + QString("/oto%1.wav").arg(n + 1, 2, 10, QChar('0')), 2205);
    writeSilence(soundDir + "/wellcome.wav", 2205);
    for (int n = 1; n <= 61; ++n)
        writeSilence(musicDir + QString("/kyoku%1.wav").arg(n, 2, 10, QChar('0')), 2205);
    return 0;
}
