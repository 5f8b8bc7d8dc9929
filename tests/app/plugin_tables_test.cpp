// The screen and pop-up tables that the shell installs: every editing screen
// mode and every pop-up kind of the catalogue has its one entry, and the
// lookups answer it.

#include "app/popup_table.h"
#include "app/screens.h"
#include "state/popup_kinds.h"
#include "support/test_desktop.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(PluginTables, OneScreenEntryPerEditingModeInModeOrder)
{
    const auto screens = editorScreens();
    ASSERT_EQ(int(screens.size()), kEditingScreenModes);
    for (int mode = 0; mode < kEditingScreenModes; ++mode) {
        EXPECT_EQ(int(screens[mode].mode), mode);
        EXPECT_EQ(&screenEntry(mode), &screens[mode]) << "mode " << mode;
        EXPECT_NE(screens[mode].drawLeft, nullptr) << "mode " << mode << " has a left area";
        EXPECT_NE(screens[mode].pressLeft, nullptr) << "mode " << mode << " answers presses on its left area";
    }
    EXPECT_EQ(screenEntry(ScreenMode::TitleMode).drawLeft, nullptr);
    EXPECT_EQ(screenEntry(-1).enter, nullptr);
}

// The kinds that the editor opens, in number order.
std::vector<int> catalogueKinds()
{
    std::vector<int> kinds;
    const auto run = [&](int first, int last) {
        for (int k = first; k <= last; ++k)
            kinds.push_back(k);
    };
    run(1, 8);
    run(21, 21);
    run(23, 24);
    run(101, 101);
    run(111, 112);
    run(121, 124);
    run(126, 127);
    run(129, 166);
    run(170, 174);
    return kinds;
}

// The group that a kind's number puts it in.
PopupGroup groupOfNumber(int kind)
{
    if (kind <= 20)
        return PopupGroup::SheetPicker;
    if (kind <= 40)
        return PopupGroup::LocationPicker;
    if (kind <= 134)
        return PopupGroup::ChipPopup;
    return PopupGroup::ListPopup;
}

TEST(PluginTables, OnePopupEntryPerCatalogueKind)
{
    const auto popups = editorPopups();
    const std::vector<int> kinds = catalogueKinds();
    ASSERT_EQ(popups.size(), kinds.size());
    std::set<int> seen;
    for (std::size_t i = 0; i < popups.size(); ++i) {
        EXPECT_EQ(int(popups[i].kind), kinds[i]);
        EXPECT_TRUE(seen.insert(int(popups[i].kind)).second) << "kind " << int(popups[i].kind) << " twice";
        EXPECT_EQ(&popupEntry(popups[i].kind), &popups[i]);
        EXPECT_GT(int(popups[i].kind), 0);
        EXPECT_LE(int(popups[i].kind), kLastPopupKind);
        // One row says all of the kind: its box and its group too.
        EXPECT_GT(popups[i].width, 0) << int(popups[i].kind);
        EXPECT_GT(popups[i].height, 0) << int(popups[i].kind);
        EXPECT_EQ(popups[i].group, groupOfNumber(kinds[i])) << int(popups[i].kind);
    }
    // Every kind with a body names the file whose rectangles its drawing and
    // its presses share.
    for (const PopupEntry& e : popups) {
        if (!e.draw)
            continue;
        ASSERT_FALSE(e.geometry.empty()) << int(e.kind);
        const QString file = QStringLiteral(OSTREVANE_SOURCE_DIR "/") + QString::fromUtf8(e.geometry.data(), e.geometry.size());
        EXPECT_TRUE(QFileInfo(file).isFile()) << int(e.kind) << ": " << std::string(e.geometry);
    }
    // Numbers that nothing opens have no entry: no box, and the map view
    // stays where the screen has it.
    for (int kind : {0, 9, 20, 22, 39, 102, 167, 175}) {
        EXPECT_EQ(popupEntry(kind).kind, PopupKind::None) << kind;
        EXPECT_EQ(popupEntry(kind).width, 0) << kind;
        EXPECT_EQ(popupEntry(kind).group, PopupGroup::SheetPicker) << kind;
    }
}

// The group of the open kind decides where the map view stands and whether
// presses on it pick a cell.
TEST(PluginTables, TheOpenKindsGroupPlacesTheMapView)
{
    TestWorld w;
    MAIN& m = *w.m;
    const struct {
        int kind;
        bool viewInBox, picksCell;
    } cases[] = {
        {0, false, false},   {1, false, false},  {8, false, false},   {21, true, true},
        {23, true, true},    {24, true, true},   {101, true, false},  {131, true, false},
        {135, true, false},  {174, true, false},
    };
    for (const auto& c : cases) {
        m.td(1) = c.kind;
        EXPECT_EQ(mapViewInPopup(m), c.viewInBox) << c.kind;
        EXPECT_EQ(popupPicksMapCell(m), c.picksCell) << c.kind;
    }
}

// An opener names the kind, its place and tail; the size comes from the
// catalogue, and the rest of the pop-up's life is daiawn's.
TEST(PluginTables, OpenPopupTakesTheCatalogueSize)
{
    TestWorld w;
    MAIN& m = *w.m;
    const struct {
        PopupKind kind;
        int x, y, tail, width, height;
    } cases[] = {
        {PopupKind::LookAroundPopup, 50, 50, -1, 322, 362},
        {PopupKind::SoundForScriptPopup, 180, 40, 30, 490, 440},
        {PopupKind::CopyAllItemsPopup, 410, 540, 1060, 160, 55},
        {PopupKind::StoredEventsPopup, 220, 5, 20, 600, 610},
    };
    for (const auto& c : cases) {
        openPopup(m, c.kind, c.x, c.y, c.tail);
        EXPECT_EQ(m.td(1), int(c.kind));
        EXPECT_EQ(m.awn(0), c.x);
        EXPECT_EQ(m.awn(1), c.y);
        EXPECT_EQ(m.awn(2), c.width);
        EXPECT_EQ(m.awn(3), c.height);
        EXPECT_EQ(m.awn(6), c.tail);
    }
}

} // namespace
