// Sound effects on three rotating players, and music.

#include "state/sound.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void touch(const QString& path)
{
    // Creates an empty file. The ASSERT returns only from this helper on failure, not from the
    // calling test.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(Sound, FileNames)
{
    // Effect n plays file n + 1, padded to at least two digits: 8 gives oto09 and 99 gives oto100.
    // 998 plays a file of its own.
    const std::pair<int, const char*> effects[] = {
        {0, "oto01.wav"}, {8, "oto09.wav"}, {9, "oto10.wav"}, {98, "oto99.wav"},
        {99, "oto100.wav"}, {171, "oto172.wav"}, {998, "wellcome.wav"},
    };
    for (auto [n, name] : effects)
        EXPECT_EQ(soundEffectFileName(n), QLatin1String(name)) << n;
    // Music n keeps its own number, padded to two digits.
    const std::pair<int, const char*> music[] = {{1, "kyoku01.wav"}, {9, "kyoku09.wav"}, {10, "kyoku10.wav"},
                                                 {61, "kyoku61.wav"}};
    for (auto [n, name] : music)
        EXPECT_EQ(musicFileName(n), QLatin1String(name)) << n;
}

TEST(Sound, EffectsRotateOverThreePlayers)
{
    TestWorld w;
    MAIN& m = *w.m;
    const QDir app(w.desktop.applicationFolder());
    // Effects are looked up in the snd folder beside the application.
    app.mkdir("snd");
    for (const char* name : {"oto01.wav", "oto10.wav", "oto100.wav", "wellcome.wav"})
        touch(app.filePath(QStringLiteral("snd/") + name));
    for (int n : {0, 9, 99, 998})
        fnkoukaon(m, n);
    ASSERT_EQ(w.desktop.sounds.size(), 4u);
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList({"oto01.wav", "oto10.wav", "oto100.wav", "wellcome.wav"}));
    EXPECT_EQ(w.desktop.sounds[0].player, 0);
    EXPECT_EQ(w.desktop.sounds[1].player, 1);
    EXPECT_EQ(w.desktop.sounds[2].player, 2);
    // The fourth effect goes back to player 0, so the players rotate 0, 1, 2, 0.
    EXPECT_EQ(w.desktop.sounds[3].player, 0);
    EXPECT_EQ(w.desktop.sounds[0].volume, 200);
    // mxy(8) holds the next player: after four plays, 4 mod 3 = 1.
    EXPECT_EQ(m.mxy(8), 1);
    // A missing file does not use up a player's turn.
    fnkoukaon(m, 5);
    EXPECT_EQ(w.desktop.sounds.size(), 4u);
    EXPECT_EQ(m.mxy(8), 1);
}

TEST(Sound, MissingFolderOrAFolderInPlaceOfTheFileIsSilence)
{
    TestWorld w;
    MAIN& m = *w.m;
    fnkoukaon(m, 0);
    fnkoukaon(m, 998);
    EXPECT_TRUE(w.desktop.sounds.empty());
    // With nothing played, the rotation stays at player 0.
    EXPECT_EQ(m.mxy(8), 0);
    // Makes a folder named like the effect file, which must not be played.
    QDir(w.desktop.applicationFolder()).mkpath("snd/oto01.wav");
    fnkoukaon(m, 0);
    EXPECT_TRUE(w.desktop.sounds.empty());
}

TEST(Sound, MusicStopsThePreviousOneFirst)
{
    TestWorld w;
    MAIN& m = *w.m;
    const QDir app(w.desktop.applicationFolder());
    app.mkdir("music");
    touch(app.filePath("music/kyoku09.wav"));
    fnmusic(m, 9);
    ASSERT_EQ(w.desktop.musicStarted.size(), 1u);
    EXPECT_TRUE(w.desktop.musicStarted[0].endsWith("music/kyoku09.wav"));
    // The previous music is stopped before the file is looked up, so a missing file still stops
    // it.
    fnmusic(m, 10); // missing: stops and plays nothing
    EXPECT_EQ(w.desktop.musicStops, 1);
    EXPECT_EQ(w.desktop.musicStarted.size(), 1u);
    // Numbers 0 and −3 start nothing.
    fnmusic(m, 0);
    fnmusic(m, -3);
    EXPECT_EQ(w.desktop.musicStarted.size(), 1u);
}

} // namespace
