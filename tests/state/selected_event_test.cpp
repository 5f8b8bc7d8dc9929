// Which event the main panel has selected, and which script it edits: the
// map event of the map-events screen, the special event of the
// special-events screen, nothing elsewhere or outside the lists.

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/page_flags.h"
#include "state/screen_modes.h"
#include "state/selected_event.h"
#include "state/special_events.h"
#include "support/selection.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

namespace {

class SelectedEventTest : public ::testing::Test {
protected:
    TestWorld w;
    // Bound to the MAIN owned by w, which is declared first.
    MAIN& m = *w.m;
};

TEST_F(SelectedEventTest, AMapEventIsFoundFromItsListPage)
{
    // Number 57 goes on list page 5 (pal(1)) at row 7 (pal(4)).
    selectMapEvent(m, 3, 2, 57);
    const std::optional<SelectedEvent> e = selectedEvent(m);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->mapEvent);
    EXPECT_EQ(e->map, 3);
    EXPECT_EQ(e->area, 2);
    EXPECT_EQ(e->number, 57);
    // The script pointer must point at the stored midc text itself, not at a copy.
    EXPECT_EQ(currentEventScript(m), &m.midc(3, 2, 57));
    const MAIN& seen = m;
    // The const overload must give the same address.
    EXPECT_EQ(currentEventScript(seen), &m.midc(3, 2, 57));
}

TEST_F(SelectedEventTest, ASpecialEventIsFoundInItsGroup)
{
    struct Case {
        int group;
        int row;
    };
    // The cases include the last valid rows: 3 for world events and 7 for world items. The next
    // test shows that rows 4 and 8 are outside the lists.
    const Case cases[] = {{WorldEvents, 0}, {WorldEvents, 3}, {Companions, 9}, {WorldItems, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.row));
        selectSpecialEvent(m, c.group, c.row);
        const std::optional<SelectedEvent> e = selectedEvent(m);
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->mapEvent);
        EXPECT_EQ(e->group, c.group);
        EXPECT_EQ(e->row, c.row);
        // Special-event scripts sit at tev(10 × group + row); for example, companion row 9 gives
        // tev(19).
        EXPECT_EQ(currentEventScript(m), &m.tev(10 * c.group + c.row));
    }
}

TEST_F(SelectedEventTest, NothingOutsideTheListsOrInAnotherScreen)
{
    // All three accessors must agree that nothing is selected.
    const auto nothing = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(selectedEvent(m));
        EXPECT_FALSE(currentEvent(m));
        EXPECT_EQ(currentEventScript(m), nullptr);
    };
    // Maps and areas are valid only from 0 to 4, so 5 is outside on both.
    selectMapEvent(m, 5, 0, 0);
    nothing("map 5");
    selectMapEvent(m, 0, 5, 0);
    nothing("area 5");
    selectMapEvent(m, 0, 0, 0);
    // With row 0, list page 20 gives number 200 and page −1 gives −10. Both are outside the event
    // list.
    m.pal(1) = 20;
    nothing("number 200");
    m.pal(1) = -1;
    nothing("number -10");
    selectSpecialEvent(m, WorldEvents, 4);
    nothing("world event 4");
    selectSpecialEvent(m, WorldItems, 8);
    nothing("world item 8");
    selectSpecialEvent(m, 3, 0);
    nothing("group 3");
    selectMapEvent(m, 0, 0, 0);
    // A valid map-event selection still counts as nothing outside the map-events screen.
    m.td(0) = int(ScreenMode::TerrainMode);
    nothing("the terrain screen");

    // Nothing selected takes nothing in.
    const std::string before = m.midc(0, 0, 0);
    // With nothing selected, putting a script in must change no stored script.
    putIntoCurrentEvent(m, oneByte(0), "name", 1, 2);
    EXPECT_EQ(m.midc(0, 0, 0), before);
}

TEST_F(SelectedEventTest, WhatEachKindOfEventKeepsGoesInAndComesOut)
{
    const std::string script = oneByte(1) + oneByte(101) + oneByte(3);
    const std::string name = kntext(u8"名前");

    selectMapEvent(m, 1, 4, 123);
    // Mask 0x8001 turns on pages 0 and 15. Graphic 600 is split as high × 255 + low, so 2 × 255 +
    // 90.
    putIntoCurrentEvent(m, script, name, 0x8001, 600);
    EXPECT_EQ(m.midc(1, 4, 123), script);
    EXPECT_EQ(m.mido(1, 4, 123), name);
    EXPECT_EQ(pageMask(m, 1, 4, 123), 0x8001);
    EXPECT_EQ(m.mida(1, 4, 123, 0), 600);
    std::optional<CurrentEvent> ev = currentEvent(m);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->script, script);
    EXPECT_EQ(ev->name, name);
    EXPECT_EQ(ev->pageMask, 0x8001);
    EXPECT_EQ(ev->graphicHigh * 255 + ev->graphicLow, 600);

    // A companion keeps its name and graphic, but no page flags.
    selectSpecialEvent(m, Companions, 2);
    // Filling the companion's numeric record first makes bytes 23 and 24 exist, so the graphic can
    // be stored there.
    m.npcc(2, 9) = std::string(28, '\0'); // the numeric record, picture at bytes 23 and 24
    putIntoCurrentEvent(m, script, name, 0x8001, 600);
    // Companion 2 keeps its script in tev(10 × 1 + 2).
    EXPECT_EQ(m.tev(12), script);
    EXPECT_EQ(m.npcc(2, 0), name);
    EXPECT_EQ(companionGraphic(m, 2), 600);
    ev = currentEvent(m);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->name, name);
    // Companions have no page flags, so the mask passed in is dropped and reads back as 0.
    EXPECT_EQ(ev->pageMask, 0);
    EXPECT_EQ(ev->graphicHigh * 255 + ev->graphicLow, 600);

    // A world item keeps its name; a world event keeps its label.
    selectSpecialEvent(m, WorldItems, 1);
    putIntoCurrentEvent(m, script, name, 0x8001, 600);
    // World item 1 keeps its script in tev(10 × 2 + 1) and its name in ein(1, 0).
    EXPECT_EQ(m.tev(21), script);
    EXPECT_EQ(m.ein(1, 0), name);
    selectSpecialEvent(m, WorldEvents, 1);
    putIntoCurrentEvent(m, script, name, 0x8001, 600);
    EXPECT_EQ(m.tev(1), script);
    ev = currentEvent(m);
    ASSERT_TRUE(ev);
    // A world event's name comes from worldEventLabel, not from the name passed in, and it has no
    // graphic.
    EXPECT_EQ(ev->name, worldEventLabel(1));
    EXPECT_EQ(ev->graphicHigh * 255 + ev->graphicLow, 0);
}

} // namespace
