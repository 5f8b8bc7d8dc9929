// The scenario file: saving and loading a whole world, its byte layout, and
// what a damaged, hostile or foreign file does (nothing to the world).

#include "files/file_fixtures.h"

#include "state/byte_text.h"
#include "state/new_world.h"
#include "files/file_actions.h"
#include "files/scenario_file.h"
#include "files/scenario_format.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Each test gets its own TestWorld. m is declared after w, so the reference binds to a world that
// is already built. Dialog answers are queued on w.desktop before a save or load call, and errors
// and suggested names are read back from it afterwards.
class FilesScenario : public ::testing::Test {
protected:
    TestWorld w;
    MAIN& m = *w.m;

    // Every file a test writes or reads lands in the desktop's application folder, and the same
    // name always gives the same path.
    QString path(const char* name) const { return QDir(w.desktop.applicationFolder()).filePath(name); }

    // Saves through the save dialog into `file`.
    void saveAs(const QString& file)
    {
        // The answer has to be queued before fnslS runs, because with true it takes the file from
        // the save dialog. An empty queue acts as a cancelled dialog, which later tests rely on.
        w.desktop.saveAnswers.push_back(file);
        fnslS(m, true);
    }
    // Opens `file` through the open dialog.
    void open(MAIN& into, TestDesktop& desktop, const QString& file)
    {
        // fnslL reads whatever file the open dialog hands it, so the answer must already be on
        // that desktop's queue.
        desktop.openAnswers.push_back(file);
        fnslL(into);
    }
    // Loads hand-built bytes into this fixture's world.
    void load(std::string_view content)
    {
        // Every call overwrites the same hand.txt, so a test can load several builds in a row
        // without any old bytes staying behind.
        writeFile(path("hand.txt"), content);
        open(m, w.desktop, path("hand.txt"));
    }
};

TEST_F(FilesScenario, VariedWorldSurvivesSaveAndLoadAndSavesToTheSameBytes)
{
    // This round trip goes save, load into a second world, compare, and save again. It only passes
    // if the world, savname and the file bytes all come back unchanged.
    fillVariedWorld(m);
    saveAs(path("world.txt"));
    ASSERT_TRUE(w.desktop.errors.isEmpty());
    // A successful save sets savname to the absolute path of the written file.
    EXPECT_EQ(m.savname, QFileInfo(path("world.txt")).absoluteFilePath());

    TestWorld other;
    // The second world is reset and then filled with 7 across the whole kMapCells grid of map 4.
    // The comparison fails if loading leaves cells beyond a map's size untouched.
    fnsinki(*other.m, 0);
    for (int x = 0; x < kMapCells; ++x)
        for (int y = 0; y < kMapCells; ++y)
            other.m->mapd(4, x, y) = 7; // leftovers beyond a smaller map must go
    other.desktop.openAnswers.push_back(path("world.txt"));
    fnslL(*other.m);
    ASSERT_TRUE(other.desktop.errors.isEmpty());
    expectSameScenario(m, *other.m);
    // Loading also sets savname to the file it came from, so both worlds now name world.txt.
    EXPECT_EQ(other.m->savname, m.savname);

    other.desktop.saveAnswers.push_back(path("again.txt"));
    fnslS(*other.m, true);
    // Byte equality shows that load followed by save loses and adds nothing.
    EXPECT_EQ(readFile(path("again.txt")), readFile(path("world.txt")));
}

TEST_F(FilesScenario, WriterLaysOutEveryBlockAsHandBuilt)
{
    // A blank world with one distinctive value in each block.
    m.wname(0) = kntext(u8"世界");
    // packFields puts a length byte before each field, so {"c"} is the bytes 1 and 'c' that the
    // builder's second world text expects.
    m.wname(1) = packFields({"c"});
    m.wlg(1) = 4;
    m.mapd2(0) = 258;
    // Map 1 is at size class 4, so cell (1, 0) lies in the large grid counted in the size check
    // below.
    m.mapd(1, 1, 0) = 53000;
    m.mapd5(0, 2, 3) = 5;
    m.mapd4(0, 2, 3) = 9;
    m.mapd3(0, 1, 0) = 0;
    m.mapd3(0, 1, 1) = 5;
    m.mida(0, 0, 0, 0) = 9999;
    m.mida(0, 0, 0, 1) = 3;
    m.mida(0, 0, 0, 2) = 4;
    m.midc(0, 0, 0) = bytes({1, 107, 5});
    m.mido(0, 0, 0) = "ab";
    m.mids(0, 0, 0, 0) = true;
    m.mids(0, 0, 0, 15) = true;
    m.mida(4, 4, 199, 1) = 250;
    m.evea(9999) = "abc";
    m.ein(9, 1) = "h";
    m.npcc(9, 9) = "n";
    m.wpitem(1) = "x";
    m.mitem(199) = "i";
    m.moms(39) = "z";
    m.mov(39, 99) = bytes({0});

    ScenarioFileBuilder b;
    // The two world names are written as counted texts, and the third text is empty, so it is a
    // bare zero count.
    b.worldTexts = {counted(kntext(u8"世界")), counted(bytes({1, 'c'})), i16(0)};
    b.outside[0] = 258;
    b.sizeClass[1] = 4;
    // gridBytes takes the size class and then cells as x, y and two bytes, low byte first in base
    // 255. Here 215 + 207 × 255 = 53000.
    b.terrain[1] = gridBytes(4, {{1, 0, 215, 207}});
    b.objects[0] = gridBytes(0, {{2, 3, 50, 141}});                // 5 + 4000 × 9 = 36005
    // Layer picture 0 and no encounters everywhere (the pair of 1), but map 0,
    // layer 1: 0 + 1 + 1000 × 5 = 5001.
    std::string ones;
    // Each layer of each map gets the pair 1, 0, that is 1 + 0 × 255 = 1, which reads back as
    // picture 0 with no encounters.
    for (int layer = 0; layer < 10; ++layer)
        ones += bytes({1, 0});
    for (int map = 0; map < 5; ++map)
        b.layerTables[map] = ones;
    // Bytes 2 and 3 are layer 1 of map 0. 156 + 19 × 255 = 5001, which is read as picture 0 with 5
    // encounters and matches mapd3 set above.
    b.layerTables[0].replace(2, 2, bytes({156, 19}));
    // The writer emits this record for each event slot the world leaves blank: a four-byte head of
    // zeros and two clear flag bytes.
    b.defaultEvent = i16(4) + bytes({0, 0, 0, 0}) + i16(2) + bytes({0, 0});
    // The seven-byte head holds 39 × 255 + 54 = 9999 for mida field 0, high byte first, then x 3,
    // y 4, then the midc bytes 1, 107, 5. The tail holds the flags 128, 1 and the name "ab". Flag
    // 0 comes from the first byte's high bit and flag 15 from the second byte's low bit.
    b.events[0] = i16(7) + bytes({39, 54, 3, 4, 1, 107, 5}) + i16(4) + bytes({128, 1}) + "ab";
    // 4999 = map 4 × 1000 + area 4 × 200 + slot 199. The 250 in the x place is mida field 1.
    b.events[4999] = i16(4) + bytes({0, 0, 250, 0}) + i16(2) + bytes({0, 0});
    b.elements[9999] = counted("abc");
    // World items sit two per map, so ein(9, 1) is 9 × 2 + 1 = 19. Companions sit ten per map, so
    // npcc(9, 9) is 99.
    b.worldItems[19] = counted("h");
    b.companions[99] = counted("n");
    // These are never set on the world directly. Saving packs wpitem 0 to 2 into tev(28) and 3 to
    // 5 into tev(29), each as 128 followed by three length-prefixed texts: here empty, "x", empty.
    b.specials[28] = counted(bytes({128, 0, 1, 'x', 0}));
    b.specials[29] = counted(bytes({128, 0, 0, 0}));
    b.items[199] = counted("i");
    // Movie texts come in groups of 101: moms(39) first at 39 × 101, then mov(39, 0..99). So
    // mov(39, 99) sits at 39 × 101 + 100.
    b.movies[39 * 101] = counted("z");
    b.movies[39 * 101 + 100] = counted(bytes({0}));

    saveAs(path("blank.txt"));
    const std::string written = readFile(path("blank.txt"));
    EXPECT_EQ(written, b.build());
    // Tag, headers, layer tables, lengths, codes, positions and flags, plus
    // the grids (five of size class 0 but one of size class 4) and the texts.
    // Tag, headers, layer tables, lengths, codes, positions and flags; four
    // maps of size class 0 and one of size class 4; 28 bytes of texts.
    EXPECT_EQ(written.size(), 78912u + 4 * 3600 + 90000 + 28);
    // Saving also wrote the two carrier texts back into the world, matching the builder's specials
    // 28 and 29.
    EXPECT_EQ(m.tev(28), bytes({128, 0, 1, 'x', 0}));
    EXPECT_EQ(m.tev(29), bytes({128, 0, 0, 0}));
}

TEST_F(FilesScenario, AcceptedTagsLoadAlikeOthersAreIgnoredQuietly)
{
    ScenarioFileBuilder b;
    b.worldTexts[0] = counted("W");
    // Each of the three tags loads the same body.
    for (const char* tag : {"vxqwld", "winmap", "macmap"}) {
        b.tag = tag;
        m.wname(0) = "old";
        load(b.build());
        EXPECT_EQ(m.wname(0), "W") << tag;
    }
    // Near misses, including a change of case, leave wname and savname as they were and show no
    // error.
    for (const char* tag : {"macmaq", "mapmap", "vxqevd", "MACMAP"}) {
        b.tag = tag;
        m.wname(0) = "old";
        m.savname = "/somewhere/else.txt";
        load(b.build());
        EXPECT_EQ(m.wname(0), "old") << tag;
        EXPECT_EQ(m.savname, "/somewhere/else.txt");
    }
    // Like the too-short texts the reader calls WrongTag below, this shows no error, unlike a
    // right tag followed by too few bytes.
    load("mac");
    EXPECT_EQ(m.wname(0), "old");
    EXPECT_TRUE(w.desktop.errors.isEmpty());
}

TEST_F(FilesScenario, LoadingEndsWithTheViewResetEvenWhenCancelled)
{
    m.td(0) = int(ScreenMode::MapEventsMode);
    m.td(1) = 12;
    m.mxy(0) = 3;
    m.mxy(1) = 40;
    m.wname(0) = "kept";
    fnslL(m); // no answer queued: the dialog is cancelled
    // Even a cancelled open clears td(1), mxy(0) and mxy(1) and sets mxy(5) to 1. td(0), the world
    // and savname stay.
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.mxy(1), 0);
    EXPECT_EQ(m.mxy(5), 1);
    EXPECT_EQ(m.td(0), int(ScreenMode::MapEventsMode));
    EXPECT_EQ(m.wname(0), "kept");
    EXPECT_TRUE(m.savname.isEmpty());
}

TEST_F(FilesScenario, MapEventRecordsDecodeByTheirRules)
{
    ScenarioFileBuilder b;
    // 258 name bytes after two flag bytes make a 260-byte tail, of which only 250 name bytes are
    // kept.
    const std::string name260(258, 'n');
    b.events[0] = i16(0) + i16(2) + bytes({128, 0});                       // not placed
    b.events[1] = i16(4) + bytes({8, 3, 12, 13}) + i16(2) + bytes({255, 255}); // empty script text
    b.events[2] = i16(5) + bytes({0, 1, 2, 3, 0}) + counted(bytes({0, 1}) + name260);
    b.events[3] = i16(2) + bytes({1, 2}) + i16(-3);                         // short head, negative tail
    b.events[1000 + 201] = i16(7) + bytes({1, 0, 149, 149, 1, 103, 2}) + i16(2) + bytes({0, 1});
    // The not-placed record must replace this old script with its own single byte 0.
    m.midc(0, 0, 0) = "old";
    load(b.build());
    ASSERT_TRUE(w.desktop.errors.isEmpty());

    // An empty head gives graphic 0, x 250, y 0, script 0, and only flag 0, from 128 in the first
    // flag byte.
    EXPECT_EQ(m.mida(0, 0, 0, 0), 0);
    EXPECT_EQ(m.mida(0, 0, 0, 1), 250);
    EXPECT_EQ(m.mida(0, 0, 0, 2), 0);
    EXPECT_EQ(m.midc(0, 0, 0), bytes({0}));
    EXPECT_TRUE(m.mids(0, 0, 0, 0));
    for (int p = 1; p < 16; ++p)
        EXPECT_FALSE(m.mids(0, 0, 0, p));

    // Event heads are read high byte first, unlike grids: 8 × 255 + 3 = 2043. With no fifth byte
    // the script text is empty, and 255, 255 sets all sixteen flags.
    EXPECT_EQ(m.mida(0, 0, 1, 0), 2043);
    EXPECT_EQ(m.mida(0, 0, 1, 1), 12);
    EXPECT_EQ(m.mida(0, 0, 1, 2), 13);
    EXPECT_EQ(m.midc(0, 0, 1), "");
    for (int p = 0; p < 16; ++p)
        EXPECT_TRUE(m.mids(0, 0, 1, p));

    // A flag byte pair of 0, 1 sets flag 15 alone.
    EXPECT_EQ(m.mido(0, 0, 2), std::string(250, 'n'));
    EXPECT_TRUE(m.mids(0, 0, 2, 15));

    // A two-byte head still gives a graphic, 1 × 255 + 2 = 257, and leaves x at 0. A negative tail
    // count gives an empty name.
    EXPECT_EQ(m.mida(0, 0, 3, 0), 257);
    EXPECT_EQ(m.mida(0, 0, 3, 1), 0);
    EXPECT_EQ(m.mido(0, 0, 3), "");

    // Index 1201 is map 1, area 1, slot 1, and its graphic is 1 × 255 + 0 = 255.
    EXPECT_EQ(m.mida(1, 1, 1, 0), 255);
    EXPECT_EQ(m.midc(1, 1, 1), bytes({1, 103, 2}));
}

TEST_F(FilesScenario, GridsAndLayerTablesDecodeAndCellsBeyondTheMapAreCleared)
{
    // Map 2 starts at size class 4 with values in cells only a larger map holds. The file's class
    // 0 has to clear them.
    m.wlg(2) = 4;
    m.mapd(2, 100, 100) = 9;
    m.mapd5(2, 31, 0) = 9;
    m.mapd4(2, 0, 149) = 9;
    ScenarioFileBuilder b;
    b.outside[2] = 17;
    // 254 + 255 × 255 = 65279 lands at (29, 29), which a class-0 map holds. 0 + 1 × 255 = 255
    // lands at (0, 0). Cells such as (31, 0) and (100, 100) are cleared below.
    b.terrain[2] = gridBytes(0, {{29, 29, 254, 255}, {0, 0, 0, 1}});
    // 50 + 141 × 255 = 36005, which is read back as object 5 on layer 9.
    b.objects[2] = gridBytes(0, {{1, 1, 50, 141}});
    // The layer pairs, low byte first, are read as follows: 0 gives picture −1 with no encounters,
    // 5001 gives picture 0 with 5 encounters, and 254 gives picture 253.
    b.layerTables[2] = bytes({0, 0, 156, 19, 254, 0}) + std::string(14, '\0');
    load(b.build());

    EXPECT_EQ(m.wlg(2), 0);
    EXPECT_EQ(m.mapd2(2), 17);
    EXPECT_EQ(m.mapd(2, 29, 29), 65279);
    EXPECT_EQ(m.mapd(2, 0, 0), 255);
    EXPECT_EQ(m.mapd5(2, 1, 1), 5);
    EXPECT_EQ(m.mapd4(2, 1, 1), 9);
    EXPECT_EQ(m.mapd(2, 100, 100), 0);
    EXPECT_EQ(m.mapd5(2, 31, 0), 0);
    EXPECT_EQ(m.mapd4(2, 0, 149), 0);
    EXPECT_EQ(m.mapd3(2, 0, 0), -1);
    EXPECT_EQ(m.mapd3(2, 0, 1), 0);
    EXPECT_EQ(m.mapd3(2, 1, 0), 0);
    EXPECT_EQ(m.mapd3(2, 1, 1), 5);
    EXPECT_EQ(m.mapd3(2, 2, 0), 253);
}

TEST_F(FilesScenario, CountedFieldsGiveTheirDefaultsAndSpecialItemsFollowTheirCarriers)
{
    for (int i = 0; i < 6; ++i)
        m.wpitem(i) = "old";
    m.mov(0, 0) = "old";
    m.tev(3) = "old";
    ScenarioFileBuilder b;
    // A negative count reads as an empty text.
    b.worldTexts = {i16(-5), counted("c"), i16(0)};
    b.specials[28] = i16(0);                                // no entries: the three items empty
    // 128 marks a carrier, followed by length and bytes: 1 'p', 2 'q' 'r', then 0 for an empty
    // third item.
    b.specials[29] = counted(bytes({128, 1, 'p', 2, 'q', 'r', 0}));
    // An ordinary special text is kept byte for byte.
    b.specials[5] = counted(bytes({7, 1, 2, 3, 4, 5}));
    b.movies[1] = i16(-1);
    load(b.build());

    EXPECT_EQ(m.wname(0), "");
    EXPECT_EQ(m.wname(1), "c");
    // A special left unset in the builder loads as the single byte 0, replacing "old".
    EXPECT_EQ(m.tev(3), bytes({0}));
    EXPECT_EQ(m.tev(5), bytes({7, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m.tev(28), bytes({0}));
    EXPECT_EQ(m.wpitem(0), "");
    EXPECT_EQ(m.wpitem(2), "");
    EXPECT_EQ(m.wpitem(3), "p");
    EXPECT_EQ(m.wpitem(4), "qr");
    EXPECT_EQ(m.wpitem(5), "");
    EXPECT_EQ(m.mov(0, 0), "");

    b.specials[28] = counted(bytes({127, 1, 'p'}));
    m.wpitem(0) = "old";
    load(b.build());
    // Without the 128 marker the carrier does not fill wpitem 0, which ends up empty.
    EXPECT_EQ(m.wpitem(0), "");
}

TEST_F(FilesScenario, LoadLeavesClipboardCatalogueAndEditorStateAlone)
{
    m.evea(10000) = "slot1";
    m.evea(10199) = "slot2";
    m.copyev(0) = bytes({1, 39, 55});
    m.copyevd(2) = 1;
    m.iname(3, 4) = "sword";
    m.itemD(3, 4, 0) = 500;
    m.qzmap(2) = 53000;
    m.mida(0, 5, 0, 0) = 77; // area 5 is never stored
    // These values (evea past 9999, copyev/copyevd, iname/itemD, qzmap and area 5) have no place
    // in the file, so loading the builder's default file must not touch them.
    load(ScenarioFileBuilder{}.build());
    EXPECT_EQ(m.evea(10000), "slot1");
    EXPECT_EQ(m.evea(10199), "slot2");
    EXPECT_EQ(m.copyev(0), bytes({1, 39, 55}));
    EXPECT_EQ(m.copyevd(2), 1);
    EXPECT_EQ(m.iname(3, 4), "sword");
    EXPECT_EQ(m.itemD(3, 4, 0), 500);
    EXPECT_EQ(m.qzmap(2), 53000);
    EXPECT_EQ(m.mida(0, 5, 0, 0), 77);
}

// Values a hostile file may carry are held to their ranges, or the record is refused.
TEST_F(FilesScenario, OutOfRangeValuesAreClampedOrRefused)
{
    ScenarioFileBuilder b;
    b.outside[0] = -7;
    b.objects[0] = gridBytes(0, {{0, 0, 255, 255}});                          // 65280: layer 16
    b.layerTables[0] = bytes({0, 255}) + std::string(18, '\0');              // encounters 65
    b.events[0] = i16(4) + bytes({255, 0, 200, 200}) + i16(0);                // graphic 65025, x 200, y 200
    b.events[1] = i16(4) + bytes({0, 0, 170, 0}) + i16(0);                    // x 170
    b.events[2] = i16(5) + bytes({0, 0, 1, 1, 101}) + i16(0);                 // 101 lines claimed
    b.events[3] = i16(7) + bytes({0, 0, 1, 1, 1, 39, 55}) + i16(0);           // refers to record 10000
    b.events[4] = i16(7) + bytes({0, 0, 1, 1, 2, 107, 1}) + i16(0);           // second line missing
    b.events[5] = i16(7) + bytes({0, 0, 1, 1, 1, 39, 54}) + i16(0);           // record 9999: fine
    b.specials[0] = counted(bytes({1, 99, 255}));                             // record 25500
    b.specials[10] = counted(bytes({1, 121, 255}));                           // a control command
    load(b.build());
    ASSERT_TRUE(w.desktop.errors.isEmpty());

    // −7 is held to 0. The empty terrain grid leaves cell (0, 0) at 0.
    EXPECT_EQ(m.mapd2(0), 0);
    EXPECT_EQ(m.mapd(0, 0, 0), 0);
    // Layer 16 is held to 9.
    EXPECT_EQ(m.mapd4(0, 0, 0), 9);
    EXPECT_EQ(m.mapd5(0, 0, 0), 65279 % 4000);
    // Encounters 65 are held to 31.
    EXPECT_EQ(m.mapd3(0, 0, 1), 31);
    // The graphic 255 × 255 = 65025 is held to 9999. x 200 becomes 250 and y 200 becomes 149.
    EXPECT_EQ(m.mida(0, 0, 0, 0), 9999);
    EXPECT_EQ(m.mida(0, 0, 0, 1), 250);
    EXPECT_EQ(m.mida(0, 0, 0, 2), 149);
    // x 170 is held to 149.
    EXPECT_EQ(m.mida(0, 0, 1, 1), 149);
    // Scripts that claim more lines than they carry, refer past record 9999 (39 × 255 + 55 =
    // 10000), or lack a line are each replaced by the single byte 0.
    EXPECT_EQ(m.midc(0, 0, 2), bytes({0}));
    EXPECT_EQ(m.midc(0, 0, 3), bytes({0}));
    EXPECT_EQ(m.midc(0, 0, 4), bytes({0}));
    EXPECT_EQ(m.midc(0, 0, 5), bytes({1, 39, 54}));
    // 99 × 255 + 255 = 25500 refers past 9999, so the special becomes 0. The command carrying 121
    // is kept as given.
    EXPECT_EQ(m.tev(0), bytes({0}));
    EXPECT_EQ(m.tev(10), bytes({1, 121, 255}));
}

// A file that is not whole changes nothing and says so.
TEST_F(FilesScenario, DamagedFilesChangeNothingAndShowTheReadError)
{
    fillVariedWorld(m);
    saveAs(path("good.txt"));
    const std::string good = readFile(path("good.txt"));
    // Size classes 5 and −1 fall outside what the reader takes.
    ScenarioFileBuilder badSize;
    badSize.sizeClass[3] = 5;
    ScenarioFileBuilder negativeSize;
    negativeSize.sizeClass[0] = -1;
    ScenarioFileBuilder hugeText;
    // 40 × 101 − 1 is the last movie slot. Its count of 30000 runs past the end of the bytes.
    hugeText.movies[40 * 101 - 1] = i16(30000) + "abc";

    // Seven bytes are the tag plus one; then come half the file and all but its last byte.
    const std::string cases[] = {
        good.substr(0, 7),
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 1),
        badSize.build(),
        negativeSize.build(),
        hugeText.build(),
    };
    // One world serves every case. It is reset, renamed and given savname each time, so each case
    // starts the same.
    TestWorld fresh;
    for (const std::string& damaged : cases) {
        fnsinki(*fresh.m, 0);
        fresh.m->wname(0) = "before";
        fresh.m->savname = "/earlier.txt";
        writeFile(path("damaged.txt"), damaged);
        fresh.desktop.errors.clear();
        fresh.desktop.openAnswers.push_back(path("damaged.txt"));
        fnslL(*fresh.m);
        // Each case must give exactly one error, the open-failure message, and leave the name, the
        // grid and savname alone.
        EXPECT_EQ(fresh.desktop.errors, QStringList{QStringLiteral("シナリオ開きに失敗しました")})
            << damaged.size();
        EXPECT_EQ(fresh.m->wname(0), "before");
        EXPECT_EQ(fresh.m->mapd(0, 0, 0), 0);
        EXPECT_EQ(fresh.m->savname, "/earlier.txt");
    }

    fresh.desktop.errors.clear();
    fresh.desktop.openAnswers.push_back(path("missing.txt"));
    fnslL(*fresh.m);
    // A file that does not exist also yields a single error.
    EXPECT_EQ(fresh.desktop.errors.size(), 1);
}

TEST_F(FilesScenario, SuggestedNameTakesTheBaseFileNameUpTo25Bytes)
{
    struct Case {
        std::string base;
        QString expected;
    };
    // The base is the fifth packFields field of wname(1). "LV00-" is 5 bytes, so a 20-byte base
    // fills the 25, and one byte more drops the base entirely.
    const Case cases[] = {
        {"", "LV00-.txt"},
        {"abc", "LV00-abc.txt"},
        {kntext(u8"あいうえおかきくけこ"), QStringLiteral("LV00-あいうえおかきくけこ.txt")}, // 20 bytes
        {kntext(u8"あいうえおかきくけこ") + "x", "LV00-.txt"},                            // 21 bytes
        {"a/b\\c", "LV00-a_b_c.txt"},
        {kntext(u8"ソ"), QStringLiteral("LV00-ソ.txt")}, // its second byte is a backslash in ASCII
    };
    for (const Case& c : cases) {
        m.wname(1) = packFields({"1", "2", "3", "4", c.base});
        EXPECT_EQ(scenarioSuggestedName(m), c.expected) << c.base;
    }
    // With fewer than five fields the base is empty.
    m.wname(1) = packFields({"only"});
    EXPECT_EQ(scenarioSuggestedName(m), "LV00-.txt");
    // Only the first 250 bytes of the record are searched.
    m.wname(1) = packFields({std::string(210, 'a'), std::string(40, 'b'), "", "", "late"});
    // With a length byte before each field, the fifth field starts at 1 + 210 + 1 + 40 + 1 + 1 =
    // 254, past 250.
    EXPECT_EQ(scenarioSuggestedName(m), "LV00-.txt");

    m.wname(1) = packFields({"1", "2", "3", "4", "abc"});
    fnslS(m, true); // cancelled
    // A cancelled save still offered the suggested name to the dialog.
    EXPECT_EQ(w.desktop.suggestedNames.back(), "LV00-abc.txt");
}

TEST_F(FilesScenario, SaveReplacesTheFileWholeAndSetsSavnameOnlyOnSuccess)
{
    const QString target = path("world.txt");
    writeFile(target, "previous");
    const QString link = path("link.txt");
    // A hard link gives the old file a second name, so the check below can see whether its content
    // was rewritten in place.
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    saveAs(target);
    EXPECT_EQ(m.savname, QFileInfo(target).absoluteFilePath());
    // A saved file starts with the tag macmap.
    EXPECT_EQ(readFile(target).substr(0, 6), "macmap");
    // The new content went into a new file renamed over the old one: the
    // old file, still reachable through its second name, is untouched.
    EXPECT_EQ(readFile(link), "previous");

    // Failures: a folder as target, a folder that is not there.
    QDir(w.desktop.applicationFolder()).mkdir("folder.txt");
    // Both a folder and a missing parent fail with the save-failure message, and savname keeps the
    // last good path.
    for (const QString& bad : {path("folder.txt"), path("gone/world.txt")}) {
        w.desktop.errors.clear();
        saveAs(bad);
        EXPECT_EQ(w.desktop.errors, QStringList{QStringLiteral("シナリオ保存に失敗しました")});
        EXPECT_EQ(m.savname, QFileInfo(target).absoluteFilePath());
    }

    // A cancelled dialog keeps the earlier file.
    fnslS(m, true);
    EXPECT_EQ(m.savname, QFileInfo(target).absoluteFilePath());
}

TEST_F(FilesScenario, OverwriteRecreatesARemovedFileButReportsAGoneFolder)
{
    QDir(w.desktop.applicationFolder()).mkdir("sub");
    saveAs(path("sub/world.txt"));
    QFile::remove(path("sub/world.txt"));
    // With false, fnslS writes to savname without a dialog; no answer is queued here.
    fnslS(m, false);
    EXPECT_TRUE(QFileInfo::exists(path("sub/world.txt")));
    EXPECT_TRUE(w.desktop.errors.isEmpty());

    QDir(path("sub")).removeRecursively();
    // Once the folder is gone, savedScenarioWritable answers false. fnslS then reports failure and
    // does not recreate the folder.
    EXPECT_FALSE(savedScenarioWritable(m));
    fnslS(m, false);
    EXPECT_EQ(w.desktop.errors, QStringList{QStringLiteral("シナリオ保存に失敗しました")});
    EXPECT_FALSE(QFileInfo::exists(path("sub/world.txt")));
    EXPECT_EQ(m.savname, QFileInfo(path("sub/world.txt")).absoluteFilePath());
}

TEST_F(FilesScenario, ReaderWorksOnABufferAndReportsWhatItFound)
{
    // readScenarioFile fills this ScenarioData from an in-memory buffer and returns a result with
    // failure and ok().
    auto d = std::make_unique<ScenarioData>();
    // Fewer bytes than the six-byte tag give WrongTag. The tag alone gives Short.
    EXPECT_EQ(readScenarioFile("", *d).failure, FileFailure::WrongTag);
    EXPECT_EQ(readScenarioFile("macma", *d).failure, FileFailure::WrongTag);
    EXPECT_EQ(readScenarioFile("macmap", *d).failure, FileFailure::Short);
    EXPECT_TRUE(readScenarioFile(ScenarioFileBuilder{}.build(), *d).ok());
    // Bytes after the last block are not read.
    EXPECT_TRUE(readScenarioFile(ScenarioFileBuilder{}.build() + "tail", *d).ok());
}

} // namespace
