#pragma once

// The editor in its real main window under the offscreen platform, past the
// title screen, with presses posted to the canvas at panel coordinates
// (canvas x − 480, canvas y) and the value-entry dialog read and driven as
// the user sees it.

#include "state/main_state.h"
#include "qt/main_window.h"
#include "support/test_desktop.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A byte text from a UTF-8 literal.
std::string sj(std::u8string_view utf8);

// The modifiers of one press: Shift and Option held, and whether the press
// is contextual (the secondary button).
struct PanelKeys {
    bool shift = false;
    bool option = false;
    bool contextual = false;
};

class PanelTest : public ::testing::Test {
protected:
    PanelTest();
    ~PanelTest() override;

    using Keys = PanelKeys;
    static constexpr Keys kShift{true, false, false};
    static constexpr Keys kOption{false, true, false};
    static constexpr Keys kContextual{false, false, true};

    // A press on the panel at panel coordinates.
    void press(int x, int y, Keys keys = {});
    // A press on the tab of a screen mode.
    void enter(ScreenMode mode, Keys keys = {});

    // Whether every pixel that `text` inks when drawn with its baseline at
    // canvas (x, y) is already black on the screen buffer: the text, or one
    // that covers it, is shown there.
    bool shows(std::string_view text, int x, int y);
    QRgb at(int x, int y) const { return m.offp(ScreenBuffer).pixel(x, y); }

    // The value-entry dialog.
    bool dialogOpen() const;
    int dialogMode() const;
    int dialogIndex() const;
    int dialogLimit() const;
    bool fieldShown(int i) const;
    // What field i holds, as byte text.
    std::string field(int i) const;
    // Replaces what field i holds with typed text (UTF-8).
    void type(int i, std::u8string_view text);
    void pressOK();
    void pressCancel();

    // The sound effect files played, by name ("oto123.wav" is effect 122).
    int played(const QString& file) const;

    TestWorld w;
    MAIN& m = *w.m;
    MainWindow window{m};
};
