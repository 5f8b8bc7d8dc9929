#pragma once

// A world with an edited event, and the steps a user takes on its script:
// presses on the script area (fnevst, as the main panel hands them over),
// on the icon column and on a line's banner, with Shift or a contextual
// press, and what the value-entry dialog was opened with.

#include "events/element_frame.h"
#include "events/script_editing.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/selected_event.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A byte text from byte values.
inline std::string bytesOf(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}
// A byte text from a UTF-8 literal.
inline std::string sjis(std::u8string_view utf8) { return kntext(utf8); }
// The byte values of a text, for readable failures.
std::vector<int> valuesOf(const std::string& text);

// A script of the given lines, each two bytes.
std::string scriptOf(const std::vector<std::string>& lines);
// A control command line, and an element line naming record r.
inline std::string command(int code, int parameter) { return oneByte(code) + oneByte(parameter); }
inline std::string element(int r) { return pair255(r); }

// What the value-entry dialog shows: its mode, index and limit, and the
// byte texts of the fields shown (in order from field 0, up to the first
// hidden one).
struct DialogSeen {
    int mode = 0;
    int index = 0;
    int limit = 0;
    std::vector<std::string> fields;
    bool operator==(const DialogSeen&) const = default;
};
std::optional<DialogSeen> dialogSeen();
// Types a text (UTF-8) into field i of the open dialog, and presses "入力",
// in the desktop's window of the dialog (the real one where a test put it).
void typeIntoDialog(TestDesktop& desktop, int i, std::u8string_view text);
void pressDialogOK(TestDesktop& desktop);
// Closes the dialog without writing, when it is open.
void cancelDialog(TestDesktop& desktop);

class EventsTest : public ::testing::Test {
protected:
    EventsTest();
    ~EventsTest() override;

    // The map-events screen on map event (map, area, number), script page 0.
    void editMapEvent(int map, int area, int number);
    // The special-events screen on special event 10 × group + row.
    void editSpecialEvent(int group, int row);
    // The edited event's script, as stored.
    std::string& script() { return *currentEventScript(m); }

    // A press on the script area, in panel coordinates, as the main panel
    // hands it over; contextual when asked.
    void press(int x, int y, bool contextual = false);
    // A press on the icon of row `row` (insertion or deletion).
    void pressIcon(int row, bool contextual = false) { press(185, 60 + 30 * row + 5, contextual); }
    // A press on the banner of row `row` at banner x, upper or lower half.
    void pressLine(int row, int x, bool upper = true, bool contextual = false)
    {
        press(200 + x, 60 + 30 * row + (upper ? 5 : 20), contextual);
    }
    // Inserts a line of palette value `selection` at row `row`.
    void insertAt(int row, int selection, bool contextual = false)
    {
        m.pal(0) = selection;
        pressIcon(row, contextual);
    }

    // Fills every world slot of the pool but `keep` free ones.
    void fillPool(int keep = 0);

    TestWorld w;
    MAIN& m = *w.m;
};
