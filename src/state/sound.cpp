/*
 * Plays sound effects and music from the snd and music folders beside the application, building
 * each file name from its number, and returns quietly when the folder or the file is missing.
 */
#include "state/sound.h"

#include "state/app_folder.h"
#include "state/main_state.h"
#include "platform/desktop.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kSoundEffectVolume = 200;
constexpr int kMusicVolume = 100;

// The path of `name` inside the folder `folder` beside the application, or
// an empty string when the folder or the file is missing or not what it
// should be.
QString fileBesideApplication(MAIN& m, const char* folder, const QString& name)
{
    const QFileInfo dir(besideApplication(m, QLatin1String(folder)));
    if (!dir.exists() || !dir.isDir())
        return {};
    const QFileInfo file(QDir(dir.absoluteFilePath()).filePath(name));
    if (!file.exists() || file.isDir())
        return {};
    return file.absoluteFilePath();
}

} // namespace

QString soundEffectFileName(int n)
{
    if (n == int(SoundEffect::Welcome))
        return QStringLiteral("wellcome.wav");
    // Every effect other than Welcome uses file number n + 1 in two digits: n = 0 gives oto01.wav
    // and n = 9 gives oto10.wav.
    return QStringLiteral("oto") + (n < 9 ? QStringLiteral("0") : QString()) + QString::number(n + 1) +
           QStringLiteral(".wav");
}

QString musicFileName(int n)
{
    // Music keeps n itself, padded below 10: n = 3 gives kyoku03.wav.
    return QStringLiteral("kyoku") + (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n) +
           QStringLiteral(".wav");
}

void fnkoukaon(MAIN& m, int n)
{
    const QString path = fileBesideApplication(m, "snd", soundEffectFileName(n));
    if (path.isEmpty())
        return;
    m.desktop.playSoundEffect(m.mxy(8), path, kSoundEffectVolume);
    // mxy(8) cycles 0, 1, 2 and is passed as the first argument of the next effect played.
    m.mxy(8) = (m.mxy(8) + 1) % 3;
}

void fnkoukaon(MAIN& m, SoundEffect n) { fnkoukaon(m, static_cast<int>(n)); }

void fnmusic(MAIN& m, int n)
{
    // Any music recorded in soundd is stopped first, so n ≤ 0 only stops the music.
    if (!m.soundd.isEmpty())
        m.desktop.stopMusic();
    if (n <= 0)
        return;
    const QString path = fileBesideApplication(m, "music", musicFileName(n));
    if (path.isEmpty())
        return;
    // soundd keeps the path only when playMusic reports success; otherwise it is empty and the
    // next call does not stop anything.
    m.soundd = m.desktop.playMusic(path, kMusicVolume) ? path : QString();
}
