#include "map/companion_form_screen.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/special_events.h"
#include "render/buffers.h"
#include "tables/companion_form_layout.h"

#include <string>

namespace {

constexpr int kFieldTextBytes = 50; // a field shows at most this many bytes

// Draws a label cut from a literal: the piece of `bytes` bytes numbered `i`.
void drawPiece(Graphics& g, const std::u8string_view literal, int i, int bytes, int x, int y)
{
    g.drawString(piece(kntext(literal), i * bytes + 1, bytes), x, y);
}

// The fixed frame: every cell an outline, every label in the screen buffer's
// colour and font. Each field's cell is the box that takes its presses; four
// more cells hold labels only: the numbers of the three special actions and
// the normal situation.
void drawFrame(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    auto cell = [&g](CompanionFieldCell c) { g.drawRect(c.x, c.y, c.width, c.height); };
    for (int n = 0; n < kCompanionFormFields; ++n)
        cell(companionFieldCell(n));
    for (int s = 0; s < 3; ++s)
        cell({0, 160 + 40 * s, 30, 40});
    cell({0, 280, 150, 20});

    g.drawString(kntext(u8"名前"), 4, 14);
    g.drawString(kntext(u8"説明"), 4, 34);
    for (int r = 0; r < 6; ++r)
        drawPiece(g, u8"ＬＶ行動受けＨＰ攻撃防御", r, 4, 4, 54 + 20 * r);
    for (int r = 0; r < 5; ++r)
        drawPiece(g, u8"死亡？魔法１魔法２魔法３魔法４", r, 6, 104, 54 + 20 * r);
    constexpr const char8_t* kStates[] = {u8"HP2/3↑(状態１)", u8"HP1/3↑(状態２)", u8"HP0/3↑(状態３)",
                                          u8"死亡状態(状態４)"};
    for (int r = 0; r < 4; ++r)
        g.drawString(kntext(kStates[r]), 254, 54 + 20 * r);

    // The three special actions: the technique, sound and CP cells, and the
    // text cell under them.
    for (int s = 0; s < 3; ++s) {
        const int top = 160 + 40 * s;
        for (int c = 0; c < 3; ++c)
            drawPiece(g, u8"技音CP", c, 2, 34 + 150 * c, top + 14);
        g.drawString(kntext(u8"特") + std::to_string(s + 1), 4, top + 24);
        g.drawString(kntext(u8"文章"), 34, top + 34);
    }

    // The behaviour rows: the situation, then three actions.
    for (int t = 0; t < 3; ++t) {
        const int top = 280 + 20 * t;
        drawPiece(g, u8"通常時条件１条件２", t, 6, 4, top + 14);
        for (int a = 0; a < 3; ++a)
            g.drawString(kntext(u8"行動") + std::to_string(a + 1), 154 + 100 * a, top + 14);
    }
    g.drawString(kntext(u8"（１＞２＞通常）"), 50, 294);
}

// The forty value fields, each at the grid place its drawing record gives,
// cut after 50 bytes (even inside a two-byte character).
void drawFields(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    for (int n = 0; n < kCompanionFormFields; ++n) {
        const std::string record = datanpcd(m, n, 0);
        g.drawString(piece(record, 3, kFieldTextBytes), kCompanionFormGrid * byteAt(record, 1) + 4,
                     kCompanionFormGrid * byteAt(record, 2) + 2);
    }
}

} // namespace

// The form of the chosen companion, or nothing for the other groups.
void drawCompanionForm(MAIN& m)
{
    if (m.pal(3) != Companions)
        return;
    drawFrame(m);
    drawFields(m);
}
