// Clicks on element lines that open a pop-up or the value-entry dialog: the
// kind, its arguments, its working record and its frame, and what the
// dialog shows and writes.

#include "events/events_fixture.h"

#include "state/popup_kinds.h"
#include "state/popup_life.h"
#include "state/selected_event.h"

#include <QDir>
#include <QFile>

#include <array>
#include <utility>

namespace {

using K = PopupKind;
using Values = std::vector<std::pair<int, int>>; // index, value
// The record index every case here stores its bytes in and passes to FNevda; the tables check for
// it through kSlot rather than a literal, so changing it keeps them consistent.
constexpr int kSlot = 12;

// One parameterised click: the bytes stored in the slot, where the press lands, and the pop-up
// state expected afterwards. Only the indices listed in td, td1 and mxy are checked; an empty list
// asserts nothing for that array.
struct Opening {
    const char* what;
    std::string record;
    // Horizontal offset within the line, passed unchanged as FNevda's x.
    int x;
    // Chooses the upper or lower half of the 30-pixel line band: the test adds 3 or 27 to the
    // band's top.
    bool upper;
    // Which 30-pixel line band of the element is pressed, counted from 0.
    int row;
    PopupKind kind;
    // Compared in this order against awn(0), awn(1), awn(2), awn(3) and awn(6).
    std::array<int, 5> frame; // x, y, width, height, tail
    Values td = {};           // td(i) after the click
    // Expected td1(i) values, usually the record's fields copied into the pop-up's working record.
    Values td1 = {};
    // Expected view after the click; only location pickers list these, since they move the view to
    // the stored place.
    Values mxy = {};
};

// Packs each int as one byte, so records are written by their byte values.
std::string b(std::initializer_list<int> v) { return bytesOf(v); }
// A battle-setting record (type 24). The 4 before the text equals the byte length of the
// two-character Shift-JIS text, and three bytes follow it. Its case expects td1(0), td1(1) and
// td1(6) to hold record bytes 3, 4 and 9 (5, 6, 11), and td1(7..9) to hold the trailing 3, 12 and
// 40.
const std::string kBattle = b({24, 100, 100, 5, 6, 7, 8, 9, 10, 11, 4}) + sjis(u8"無し") + b({3, 12, 40});

// EventsTest supplies the model m and the window w; the parameter supplies one Opening per
// instance.
class ElementPopups : public EventsTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(ElementPopups, OpenWithTheirArgumentsAndFrame)
{
    // Each instance reads its own row of kOpenings.
    const Opening& o = GetParam();
    // Tags every failure with the case's description, since the generated test names carry only an
    // index.
    SCOPED_TRACE(o.what);
    m.evea(kSlot) = o.record;
    // A known view (map 1, offsets 20 and 30), so the test can see that awn(10..12) saved it and
    // that a location picker moved mxy away from it.
    m.mxy(0) = 1;
    m.mxy(1) = 20;
    m.mxy(2) = 30;
    // Preset to -7 so that a case expecting 0 in td(2..4) proves the click wrote that value rather
    // than leaving it untouched.
    m.td(2) = m.td(3) = m.td(4) = -7;
    // The press point inside the chosen band: for example, row 2 upper gives y = 60 + 3 = 63, and
    // row 1 lower gives y = 30 + 27 = 57.
    FNevda(m, kSlot, o.x, 30 * o.row + (o.upper ? 3 : 27));
    // td(1) holds the kind of pop-up that opened, as its integer value; 0 means none.
    EXPECT_EQ(m.td(1), int(o.kind));
    // awn(4) and awn(5) are not part of the expected frame and are not checked.
    EXPECT_EQ((std::array{m.awn(0), m.awn(1), m.awn(2), m.awn(3), m.awn(6)}), o.frame);
    for (const auto& [i, v] : o.td)
        EXPECT_EQ(m.td(i), v) << "td(" << i << ")";
    for (const auto& [i, v] : o.td1)
        EXPECT_EQ(m.td1(i), v) << "td1(" << i << ")";
    for (const auto& [i, v] : o.mxy)
        EXPECT_EQ(m.mxy(i), v) << "mxy(" << i << ")";
    // Checked for every opening, not only location pickers: awn(10..12) must keep the view as it
    // was before the click.
    EXPECT_EQ((std::array{m.awn(10), m.awn(11), m.awn(12)}), (std::array{1, 20, 30})) << "the view before";
    // Opening only reads the record into working state; bytes change only after a pick.
    EXPECT_EQ(m.evea(kSlot), o.record) << "nothing is written before a pick";
}

// The terrain cases split a value into two bytes in base 255, not 256: 30500 + 112 = 30612 is
// stored as 120 and 12. The item-branch cases at 150 and 175 expect the same pop-up and frame.
// Cases that open a location picker also expect mxy to show the stored map.
const Opening kOpenings[] = {
    {"warp transitions", b({0, 0, 0, 0, 0, 0}), 70, true, 2, K::TransitionForElementPopup, {370, 50, 330, 420, 70},
     {{3, kSlot}, {4, 5}}},
    {"warp sounds", b({0, 0, 0, 0, 0, 0}), 199, true, 0, K::SoundForElementPopup, {310, 40, 490, 440, 20},
     {{2, 0}, {3, kSlot}, {4, 6}}},
    {"warp destination", b({0, 2, 3, 0, 0, 0}), 60, false, 1, K::MapLocationPopup, {240, 50, 490, 540, 50},
     {{2, kSlot}, {3, 3}, {4, 0}}, {}, {{0, 2}, {1, -6}, {2, -9}}},
    {"chip change cell", b({1, 4, 149, 10, 0, 0}), 199, true, 0, K::MapLocationPopup, {240, 50, 490, 540, 20},
     {{2, kSlot}, {3, 149}, {4, 10}}, {}, {{0, 4}, {1, 140}, {2, 1}}},
    {"chip change plain terrain", b({1, 0, 0, 0, 0, 250}), 0, true, 3, K::TerrainPalettePopup,
     {60, 130, 650, 220, 30}, {{2, kSlot}, {3, 0}, {4, 250}, {5, 2}, {6, 0}}},
    {"chip change slanted terrain", b({1, 0, 0, 0, (30500 + 112) / 255, (30500 + 112) % 255}), 59, false, 0,
     K::TerrainPalettePopup, {60, 40, 650, 220, 30}, {{2, kSlot}, {3, 0}, {4, 112}, {5, 0}, {6, 1}}},
    {"chip change railing terrain", b({1, 0, 0, 0, (5000 + 65) / 255, (5000 + 65) % 255}), 10, true, 0,
     K::TerrainPalettePopup, {60, 40, 650, 220, 30}, {{4, 5}, {5, 2}, {6, 2}}},
    {"chip change wall-side terrain", b({1, 0, 0, 0, (53000 + 31) / 255, (53000 + 31) % 255}), 10, true, 0,
     K::TerrainPalettePopup, {60, 40, 650, 220, 30}, {{4, 1}, {5, 1}, {6, 4}}},
    {"vehicle location", b({2, 1, 0, 0, 0}), 60, true, 0, K::MapLocationPopup, {240, 50, 490, 540, 20},
     {{2, kSlot}}, {}, {{0, 1}}},
    {"message face", b({3, 0, 0, 0, 0, 0, 0, 0}), 39, false, 4, K::MessageGraphicPopup, {195, 160, 490, 160, 30},
     {{2, kSlot}}},
    {"picture change picture", b({4, 0, 0, 0, 0, 0}), 49, true, 0, K::ElementGraphicPopup, {205, 40, 490, 160, 30},
     {{2, kSlot}}},
    {"local warp on the map shown", b({5, 3, 5, 6}), 60, true, 0, K::SameMapLocationPopup,
     {190, 50, 490, 540, 20}, {{2, kSlot}, {3, 5}, {4, 6}}, {}, {{0, 1}, {1, -4}, {2, -3}}},
    {"object change cell", b({7, 0, 1, 2, 0, 0}), 60, true, 9, K::MapLocationPopup, {190, 50, 490, 540, 290},
     {{2, kSlot}}},
    {"object change sheet", b({7, 0, 1, 2, 0, 0}), 0, true, 1, K::ObjectSheetPopup, {220, 70, 490, 160, 30},
     {{2, kSlot}}},
    {"item removal list", b({8, 0, 0}), 170, true, 2, K::ItemForElementPopup, {240, 40, 510, 540, 90},
     {{2, 0}, {3, kSlot}, {4, 3}}},
    {"shop goods", b({10, 3, 5, 6, 7, 0, 0, 0, 0, 199, 4, 1, 2, 3, 0, 0, 0, 0, 46}), 30, true, 1, K::ShopGoodsPopup,
     {440, 85, 250, 190, 15}, {{2, kSlot}}, {{0, 3}, {1, 5}, {3, 7}, {8, 199}, {10, 1}, {12, 3}, {17, 46}}},
    {"CP operation list", b({15, 100, 100, 100, 100, 0}), 160, true, 3, K::CpOperationForElementPopup,
     {180, 40, 610, 410, 120}, {{2, 0}, {3, kSlot}}},
    {"choice message face", b({16, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0}), 120, false, 0,
     K::HeaderMessageGraphicPopup, {315, 40, 490, 160, 30}, {{2, kSlot}}},
    {"item offer list at 90", b({29, 100, 100, 100, 0, 0, 0}), 90, false, 0, K::ItemForElementPopup,
     {250, 40, 510, 540, 30}, {{2, 0}, {3, kSlot}, {4, 5}}},
    {"item offer list at 140 below", b({29, 100, 100, 100, 0, 0, 0}), 140, false, 0, K::ItemForElementPopup,
     {250, 40, 510, 540, 30}, {{4, 5}}},
    {"item condition list", b({17, 100, 100, 0}), 199, true, 0, K::ItemForElementPopup, {220, 40, 510, 540, 30},
     {{2, 0}, {3, kSlot}, {4, 4}}},
    {"battle setting", kBattle, 61, true, 2, K::BattleSettingPopup, {480, 115, 210, 240, 15}, {{2, kSlot}},
     {{0, 5}, {1, 6}, {6, 11}, {7, 3}, {8, 12}, {9, 40}}},
    {"battle setting of a new record", oneByte(24) + b({100, 100, 0, 0, 0, 0, 0, 0, 0, 4}) + sjis(u8"無し") + b({0, 100}),
     90, true, 0, K::BattleSettingPopup, {480, 55, 210, 240, 15}, {}, {{7, 0}, {8, 100}, {9, 0}}},
    {"event control target", b({30, 4, 3, 199, 0, 0, 0, 0, 0, 0}), 30, true, 1, K::EventChipTargetPopup,
     {455, 85, 220, 85, 15}, {{2, kSlot}}, {{0, 4}, {1, 3}, {2, 199}}},
    {"event control movements", b({30, 0, 0, 0, 1, 0, 0, 0, 0, 0}), 61, true, 1, K::MoveForElementPopup,
     {230, 40, 510, 540, 60}, {{2, 0}, {3, kSlot}, {4, 6}}},
    {"event control destination", b({30, 3, 0, 0, 2, 3, 0, 0, 0, 0}), 199, true, 0, K::SameMapLocationAt6Popup,
     {190, 50, 490, 540, 20}, {{2, kSlot}, {3, 0}, {4, 0}}, {}, {{0, 3}, {1, -9}, {2, -9}}},
    {"event control graphic", b({30, 0, 0, 0, 3, 0, 0, 0, 0, 0}), 100, false, 2, K::ElementGraphicAltPopup,
     {205, 100, 490, 160, 30}, {{2, kSlot}}},
    {"item branch at 150", oneByte(31) + std::string(5, char(100)) + std::string(18, '\0') + oneByte(0), 150, true,
     0, K::ItemBranchPopup, {565, 55, 260, 160, 15}, {{2, kSlot}}},
    {"item branch at 175", oneByte(31) + std::string(5, char(100)) + std::string(18, '\0') + oneByte(0), 175, true,
     0, K::ItemBranchPopup, {565, 55, 260, 160, 15}, {{2, kSlot}}},
    {"picture composition", oneByte(42) + b({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0}) +
                                b({8, 1, 44, 0, 20, 0, 30, 0, 40, 0, 0, 0, 0}) + std::string(39, '\0'),
     0, false, 2, K::PictureCompositionPopup, {300, 10, 400, 560, 115}, {{2, kSlot}},
     {{0, 1}, {10, 2}, {18, 10}, {1, 0}, {20, 8}, {21, 300}, {22, 20}, {24, 40}, {30, 0}, {40, 0}}},
    {"compare condition", b({43, 7, 8, 0, 17, 0, 0, 4, 1, 44, 0, 1}), 61, true, 0, K::ConditionPopup,
     {220, 55, 510, 140, 15}, {{2, kSlot}},
     {{0, 1}, {1, 0}, {2, 4}, {3, 17}, {4, 0}, {13, 1}, {14, 44}, {11, 0}}},
    {"compare condition of event positions and a clock", b({43, 7, 8, 2, 4, 3, 150, 5, 6, 0, 0, 2}), 169, true, 1,
     K::ConditionPopup, {220, 85, 510, 140, 15}, {},
     {{0, 2}, {1, 2}, {2, 5}, {5, 4}, {6, 3}, {7, 150}, {16, 6}, {15, 0}}},
};

// Test names must be identifiers, so each case is named "opening" plus its index; the description
// reaches failures through SCOPED_TRACE instead.
INSTANTIATE_TEST_SUITE_P(Editors, ElementPopups, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return "opening" + std::to_string(info.index); });

using ElementEditors = EventsTest;

TEST_F(ElementEditors, TheItemBranchEditorWorksOnACopyOfTheRecord)
{
    // Type 31 with five 100s, eighteen 1s, then a length byte of 2 and the two-byte text "ab", so
    // the copy must include bytes beyond the 25-byte fixed part.
    const std::string record = oneByte(31) + std::string(5, char(100)) + std::string(18, '\1') + oneByte(2) + "ab";
    m.evea(kSlot) = record;
    FNevda(m, kSlot, 160, 0);
    // The editor's working copy lives in gomi, and for a full record it is byte-for-byte the
    // stored record.
    EXPECT_EQ(m.gomi, record);
    // A record only three bytes long.
    m.evea(kSlot) = b({31, 1, 2});
    FNevda(m, kSlot, 160, 0);
    // The copy is zero-padded with 22 bytes to 25 in all, the same length as the fixed part 1 + 5
    // + 18 + 1 of the record above.
    EXPECT_EQ(valuesOf(m.gomi), valuesOf(b({31, 1, 2}) + std::string(22, '\0'))) << "long enough for its triples";
}

TEST_F(ElementEditors, ClosingALocationPickerBringsTheViewBack)
{
    // A warp to map 2; the press at (100, 20) opens the destination picker.
    m.evea(kSlot) = b({0, 2, 3, 0, 0, 0});
    m.mxy(0) = 1;
    m.mxy(1) = 20;
    FNevda(m, kSlot, 100, 20);
    // ASSERT rather than EXPECT: the restore checks below mean nothing unless the picker first
    // moved the view to map 2.
    ASSERT_EQ(m.mxy(0), 2);
    // Closing must put back both the map and the offset that were saved before the picker opened.
    closePopup(m);
    EXPECT_EQ(m.mxy(0), 1);
    EXPECT_EQ(m.mxy(1), 20);
}

TEST_F(ElementEditors, ValuesThatWouldIndexOutsideTheWorldOpenNothing)
{
    // Each record carries one out-of-range value; for each, the click must open nothing, fill no
    // working record and leave the bytes as stored.
    const std::string records[] = {
        b({0, 5, 0, 0, 0, 0}),                        // warp to map 5
        b({7, 0, 150, 0, 0, 0}),                      // a cell beyond every map
        b({30, 0, 0, 0, 2, 0, 200, 0, 0, 0}),         // a destination beyond every map
        b({30, 5, 0, 0, 0, 0, 0, 0, 0, 0}),           // a target on map 5
        b({30, 0, 5, 0, 0, 0, 0, 0, 0, 0}),           // a target in area 5
        b({30, 0, 0, 200, 0, 0, 0, 0, 0, 0}),         // a target numbered 200
        b({10, 1, 200, 0, 0, 0, 0, 0, 0, 0, 0}),      // a shop good beyond the item list
    };
    // Click offsets matched by index to records; the loop is bounded by records, so this array
    // must have at least as many entries.
    const int xs[] = {60, 60, 61, 0, 0, 0, 30};
    for (int i = 0; i < int(std::size(records)); ++i) {
        m.evea(kSlot) = records[i];
        // -1 marks every td1 entry, so any write made while refusing the open is caught by the
        // td1(0) check.
        m.td1.fill(-1);
        FNevda(m, kSlot, xs[i], 20);
        // td(1) of 0 means no pop-up kind was set.
        EXPECT_EQ(m.td(1), 0) << i;
        EXPECT_EQ(m.td1(0), -1) << i;
        EXPECT_EQ(m.evea(kSlot), records[i]) << i;
    }
}

// The condition and composition editors cope with values outside the world
// (a name shows as unnamed, a layer is left out of the preview), so a
// damaged element still opens and can be mended there.
TEST_F(ElementEditors, DamagedConditionsAndCompositionsStillOpenTheirEditors)
{
    m.evea(kSlot) = b({43, 100, 100, 1, 0, 0, 200, 0, 0, 0, 0, 0}); // an operand naming map event 200
    // Clicked at the same point as the compare-condition case in the opening table.
    FNevda(m, kSlot, 61, 20);
    EXPECT_EQ(m.td(1), int(PopupKind::ConditionPopup));
    // The out-of-range operand reaches the working record unchanged rather than being clamped.
    EXPECT_EQ(m.td1(1), 1);
    EXPECT_EQ(m.td1(7), 200) << "the event number as stored";
    // Closes the condition editor so the second click starts with no pop-up open.
    closePopup(m);
    // Type 42 with byte 1 of 1 and byte 2 of 5, then 63 zero bytes.
    m.evea(kSlot) = oneByte(42) + b({1, 5}) + std::string(63, '\0'); // an excerpt of map 5
    FNevda(m, kSlot, 0, 20);
    EXPECT_EQ(m.td(1), int(PopupKind::PictureCompositionPopup));
    EXPECT_EQ(m.td1(0), 1);
    EXPECT_EQ(m.td1(10), 5) << "the map as stored";
}

TEST_F(ElementEditors, GoingToTheCalledEventShowsItsScriptKeepingThePalette)
{
    // Creates an empty snd/oto66.wav in the application folder; after the jump the desktop's sound
    // file names must be exactly this one.
    const QDir app(w.desktop.applicationFolder());
    app.mkpath(QStringLiteral("snd"));
    QFile(app.filePath(QStringLiteral("snd/oto66.wav"))).open(QIODevice::WriteOnly);
    // Starts in special-events mode, which the jump must leave for map-events mode.
    editSpecialEvent(1, 2);
    // pal(0) and pal(5) are preset so the check shows pal(0) kept at 44 and pal(5) reset to 0.
    m.pal(0) = 44;
    m.pal(5) = 3;
    // An event call naming map 3, area 2, event 57 and entry 1.
    m.evea(kSlot) = b({6, 3, 2, 57, 1});
    FNevda(m, kSlot, 185, 0);
    EXPECT_EQ(m.td(0), int(ScreenMode::MapEventsMode));
    // The view moves to map 3 (mxy(0)) and the palette takes the area and event: pal(3) is 2,
    // pal(1) and pal(4) are 5 and 7.
    EXPECT_EQ((std::array{m.pal(0), m.mxy(0), m.pal(3), m.pal(1), m.pal(4), m.pal(5)}),
              (std::array{44, 3, 2, 5, 7, 0}));
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList({"oto66.wav"}));
    // The script being edited must be the called event's own script, the same object.
    EXPECT_EQ(currentEventScript(m), &m.midc(3, 2, 57));
}

TEST_F(ElementEditors, AnEventCallNamingNoMapEventGoesNowhere)
{
    editSpecialEvent(1, 2);
    // Map 5, area 5 and event 200 each name no map event.
    for (const std::string& record : {b({6, 5, 0, 0, 0}), b({6, 0, 5, 0, 0}), b({6, 0, 0, 200, 0})}) {
        m.evea(kSlot) = record;
        FNevda(m, kSlot, 199, 0);
        // For each record the mode stays special events and pal(3) keeps the 1 set by
        // editSpecialEvent.
        EXPECT_EQ(m.td(0), int(ScreenMode::SpecialEventsMode));
        EXPECT_EQ(m.pal(3), 1);
    }
    // Checked once after all three presses: none of them played a sound.
    EXPECT_TRUE(w.desktop.sounds.empty());
}

// One case of the value-entry dialog: the record, the press, and the mode, limit and field texts
// the dialog must show.
struct DialogOpening {
    const char* what;
    std::string record;
    int x;
    bool upper;
    DialogSeen seen;
};

class ElementDialogs : public EventsTest, public ::testing::WithParamInterface<DialogOpening> {};

TEST_P(ElementDialogs, OpenWithTheStoredTextsOrNumber)
{
    const DialogOpening& d = GetParam();
    SCOPED_TRACE(d.what);
    m.evea(kSlot) = d.record;
    // Always row 0 of the element: y 0 for the upper half, 20 for the lower.
    FNevda(m, kSlot, d.x, d.upper ? 0 : 20);
    // Empty when no dialog is open; the ASSERT stops the test before it is dereferenced.
    const std::optional<DialogSeen> seen = dialogSeen();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->mode, d.seen.mode);
    // Every dialog must refer to the slot it edits, so confirming writes back there.
    EXPECT_EQ(seen->index, kSlot);
    EXPECT_EQ(seen->limit, d.seen.limit);
    EXPECT_EQ(seen->fields, d.seen.fields);
    // Opening the dialog writes nothing; bytes change only on OK.
    EXPECT_EQ(m.evea(kSlot), d.record);
}

// A Shift-JIS placeholder text of four characters and eight bytes; the message record below stores
// 8 before it and 2 before "ab", so each text follows its byte length.
const std::string kNone = sjis(u8"※なし※");
// Numbers are stored in base 255: amount change bytes 235 and 75 show 235 × 255 + 75 = 60000, and
// the amount condition's 1 and 0 show 255.
const DialogOpening kDialogs[] = {
    {"message lines", b({3, 8}) + kNone + b({2}) + "ab" + b({0, 0, 0, 0, 7}), 40, true,
     {51, 0, 20, {kNone, "ab", "", "", ""}}},
    {"choice message lines", b({16, 100, 100, 100, 100, 0, 0, 3}) + "xyz" + b({0, 0, 0}), 160, false,
     {52, 0, 19, {"", "", "xyz", "", ""}}},
    {"battle text", oneByte(24) + b({100, 100, 0, 0, 0, 0, 0, 0, 0, 4}) + sjis(u8"無し") + b({0, 100}), 91, true,
     {63, 0, 8, {sjis(u8"無し")}}},
    {"item choice text", oneByte(31) + std::string(23, 'x') + oneByte(8) + kNone, 176, true, {73, 0, 18, {kNone}}},
    {"word", b({40, 100, 100, 8}) + sjis(u8"サンダヴ"), 60, false, {76, 0, 6, {sjis(u8"サンダヴ")}}},
    {"notice lines", b({47, 6}) + sjis(u8"注意！") + b({0}), 0, false, {51, 0, 20, {sjis(u8"注意！"), ""}}},
    {"amount with line", b({9, 0, 1, 0}), 60, true, {81, 0, 5, {"1"}}},
    {"amount change", b({12, 0, 235, 75}), 30, true, {84, 0, 5, {"60000"}}},
    {"item offer number", b({29, 100, 100, 100, 0, 0, 0}), 140, true, {85, 0, 5, {"0"}}},
    {"amount condition", b({20, 100, 100, 1, 0, 0}), 61, true, {82, 0, 5, {"255"}}},
};

// Names the cases "dialog" plus index, for the same reason as the openings.
INSTANTIATE_TEST_SUITE_P(Editors, ElementDialogs, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return "dialog" + std::to_string(info.index); });

TEST_F(ElementEditors, TheDialogWritesTheConfirmedTextOrNumberIntoTheRecord)
{
    // A message whose first text is the 8-byte placeholder, followed by four empty texts and two
    // more bytes.
    m.evea(kSlot) = b({3, 8}) + kNone + b({0, 0, 0, 0, 1, 7});
    FNevda(m, kSlot, 100, 0);
    typeIntoDialog(w.desktop, 0, u8"やあ");
    pressDialogOK(w.desktop);
    // OK closes the dialog.
    EXPECT_FALSE(dialogSeen());
    // The new four-byte text replaces the placeholder with its length byte set to 4; the empty
    // texts and the trailing 1 and 7 are kept.
    EXPECT_EQ(valuesOf(m.evea(kSlot)), valuesOf(b({3, 4}) + sjis(u8"やあ") + b({0, 0, 0, 0, 1, 7})))
        << "the face picture stays";

    // Amount condition whose value bytes 0 and 1 hold the number 1.
    m.evea(kSlot) = b({20, 100, 100, 0, 1, 1});
    FNevda(m, kSlot, 100, 0);
    typeIntoDialog(w.desktop, 0, u8"255");
    pressDialogOK(w.desktop);
    // 255 is written in base 255 as 1 and 0; the bytes before and after the value are unchanged.
    EXPECT_EQ(m.evea(kSlot), b({20, 100, 100, 1, 0, 1}));

    // Item offer with eight bytes after the type.
    m.evea(kSlot) = b({29, 1, 2, 3, 4, 5, 6, 7, 8});
    FNevda(m, kSlot, 150, 0);
    typeIntoDialog(w.desktop, 0, u8"0");
    pressDialogOK(w.desktop);
    // Typing 0 writes 0 into bytes 5 and 6 and the record comes out seven bytes long, so the
    // eighth byte is gone.
    EXPECT_EQ(m.evea(kSlot), b({29, 1, 2, 3, 4, 0, 0}));
}

} // namespace
