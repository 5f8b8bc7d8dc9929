#pragma once

// The editor in its real main window under the offscreen platform, on the
// movie screen of a new world, with what the movie tests share: records
// written out byte by byte, presses on the parts of the movie screen, a look
// at the value-entry dialog, and the pixel checks of the stage (texts and
// sheet pieces are checked as the palette's tests check them).

#include "events/events_fixture.h" // bytesOf, valuesOf
#include "palette/palette_fixture.h"

#include "state/byte_text.h"

#include <QRect>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Records as the step record lays them out.
std::string sceneStep(int kind, int column, int row);
struct Actor {
    int slot;
    int graphic;
    int column;
    int row;
};
std::string actorsStep(std::initializer_list<Actor> cast);
struct Move {
    int slot;
    int code;
};
std::string movesStep(std::initializer_list<Move> moves, int scroll = 0, int flag = 0);
// Bytes 2..9: wait, music, sound, shake, layer, black spotlight, music 2, spotlight.
std::string settingsStep(std::initializer_list<int> eight);
struct Change {
    int column;
    int row;
    int value; // code + 1
};
std::string changesStep(int type, std::initializer_list<Change> changes);
std::string messageStep(int position, std::initializer_list<std::string> lines);
std::string talkStep(std::initializer_list<std::string> lines, int portrait = -1);

// What the value-entry dialog shows.
struct DialogView {
    bool open = false;
    int mode = 0;
    int index = 0;
    int limit = 0;
    std::vector<std::optional<std::string>> fields; // nothing for a hidden field
};

class MovieTest : public PaletteTest {
protected:
    MovieTest();
    void TearDown() override;

    // Enters the movie screen as the screen switch does, and composes a frame.
    void enterMovies();
    void compose();

    // Presses on the movie screen (the shell composes the frame after each).
    void pressStage(int column, int row, Qt::KeyboardModifiers mods = {}) { click(24 * column + 12, 24 * row + 12, mods); }
    void pressType(int t) { click(24 * t + 12, 462); }
    void pressStripStep(int cell) { click(24 + 24 * cell + 12, 432); }
    void pressPrevious() { click(12, 432); }
    void pressNext() { click(276, 432); }
    void pressWrite() { click(450, 465); }
    // A cell of the palette strip under the stage, 15 cells of 30 pixels a row.
    void pressPaletteCell(int cell) { press(30 * (cell % 15) + 15, 30 * (cell / 15) + 15); }
    void withShift(auto press)
    {
        w.desktop.shift = true;
        press();
        w.desktop.shift = false;
    }

    DialogView dialog() const;
    void closeDialog();
    // Types a byte text into text field i of the open dialog, over what it held.
    void typeInDialog(int i, const std::string& bytes);
    // Presses the dialog's OK button.
    void confirmDialog();

    // The pixels of buffer 0 inside `area` that are not `colour`.
    int pixelsNot(const QRect& area, QRgb colour) const;
    // The cell picture that the stage shows for a sheet cell laid with white
    // see-through over `under`.
    static QImage laid(QImage under, const Picture& sheet, int column, int row);
    // A 24 × 24 cell of one colour.
    static QImage plainCell(QRgb colour);

    // The stored maps, to compare before and after.
    std::vector<int> storedMaps() const;
};
