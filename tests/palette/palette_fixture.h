#pragma once

// The editor in its real main window under the offscreen platform, past the
// title screen, with the strip's presses posted to the canvas at strip
// coordinates (canvas y − 530) and its pictures read from buffer 0.

#include "map/map_fixture.h"

#include "app/frame.h"
#include "palette/palette_strip.h"
#include "state/byte_text.h"
#include "state/popup_kinds.h"
#include "state/screen_modes.h"

#include <QDir>
#include <QFile>

#include <string>

class PaletteTest : public MapTest {
protected:
    PaletteTest()
    {
        // The sounds the palette plays must exist to be heard.
        const QDir app(w.desktop.applicationFolder());
        app.mkpath(QStringLiteral("snd"));
        for (const char* name : {"oto27.wav", "oto122.wav", "oto123.wav"}) {
            QFile f(app.filePath(QStringLiteral("snd/") + name));
            f.open(QIODevice::WriteOnly);
        }
    }

    // Enters a screen mode as the tabs do and composes the frame.
    void enter(ScreenMode mode)
    {
        fnmausmainsb(m, mode);
        fnrver(m);
    }
    // Presses on the strip at strip coordinates.
    void press(int x, int y, Qt::KeyboardModifiers mods = {}) { click(x, kStripTop + y, mods); }
    void rightPress(int x, int y) { rightClick(x, kStripTop + y); }

    // Whether a text shows in black with its baseline at (x, y) of the screen
    // buffer: drawing it there again changes no pixel, and no ink follows in
    // the `clear` columns right after it (so "1" does not pass where "150" is
    // drawn; pass 0 where a box's edge follows the text closely).
    bool textShows(const std::string& text, int x, int y, int clear = 2)
    {
        Graphics& g = m.offg(kExpectedScreen);
        g.drawPicture(m.offp(ScreenBuffer), 0, 0);
        g.setColor(0, 0, 0);
        g.setFont(QStringLiteral("Osaka"));
        g.drawString(text, x, y);
        const int width = g.stringWidth(text);
        if (region(kExpectedScreen, x - 1, y - 12, width + 2, 16) != region(ScreenBuffer, x - 1, y - 12, width + 2, 16))
            return false;
        for (int j = y - 9; j <= y - 1; ++j)
            for (int i = x + width + 1; i <= x + width + clear; ++i)
                if (at(ScreenBuffer, i, j) == kBlack)
                    return false;
        return true;
    }
    bool textShows(std::u8string_view text, int x, int y, int clear = 2) { return textShows(kntext(text), x, y, clear); }

    // Whether the screen shows the region (sx, sy, w, h) of a sheet, unscaled, at (x, y).
    bool showsSheet(int sheet, int sx, int sy, int x, int y, int w, int h) const
    {
        return region(ScreenBuffer, x, y, w, h) == region(sheet, sx, sy, w, h);
    }
    // Whether the outline of the w × h rectangle at (x, y) is wholly red.
    bool redFrame(int x, int y, int w, int h) const
    {
        for (int i = 0; i < w; ++i)
            if (at(ScreenBuffer, x + i, y) != kRed || at(ScreenBuffer, x + i, y + h - 1) != kRed)
                return false;
        for (int j = 0; j < h; ++j)
            if (at(ScreenBuffer, x, y + j) != kRed || at(ScreenBuffer, x + w - 1, y + j) != kRed)
                return false;
        return true;
    }
    // Expects pop-up `kind` open at (x, y), w × h, with pointer tail `tail`.
    void expectPopup(PopupKind kind, int x, int y, int w, int h, int tail) const
    {
        EXPECT_EQ(m.td(1), int(kind));
        EXPECT_EQ(m.awn(0), x);
        EXPECT_EQ(m.awn(1), y);
        EXPECT_EQ(m.awn(2), w);
        EXPECT_EQ(m.awn(3), h);
        EXPECT_EQ(m.awn(6), tail);
    }
    // The sound files played since the test began.
    QStringList sounds() const { return w.desktop.soundFileNames(); }
};
