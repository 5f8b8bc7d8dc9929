// The movie list page: the world's forty movies in two columns of twenty;
// a click chooses the movie the movie editor works on, Option renames it.

#include "panel/panel_frame.h"
#include "panel/panel_pages.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "movies/step_loading.h"
#include "render/primitives.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/world_sizes.h"

#include <string>

namespace {

constexpr int kRows = 20;
constexpr int kColumnWidth = 200;
constexpr int kRowHeight = 15;
constexpr int kListTop = 50;
constexpr int kNameLimit = 13;

// Movie n is loaded into the editor from its first step.
void chooseMovie(MAIN& m, int n)
{
    m.pal(1) = n;
    m.pal(2) = 0;
    m.pal(3) = 0;
    m.mdat(0) = 0;
    m.mdat(1) = 0;
    m.mdat(2) = 0;
    fnMnyuu(m);
}

} // namespace

// Number and name boxes of every movie, then the red frame on the one
// being edited.
void drawMovieListPage(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    for (int n = 0; n < kMovies; ++n) {
        const int left = 480 + kColumnWidth * (n / kRows), top = kListTop + kRowHeight * (n % kRows);
        g.drawRect(left, top, 20, kRowHeight);
        g.drawRect(left + 20, top, 180, kRowHeight);
        g.drawString(std::to_string(n), left + 2, top + 12);
        const std::string name = m.moms(n).empty() ? kntext(u8"ムービー") + std::to_string(n) : m.moms(n);
        g.drawString(name, left + 25, top + 12);
    }
    knakawaku(m, 480 + kColumnWidth * (m.pal(1) / kRows), kListTop + kRowHeight * (m.pal(1) % kRows), 199, 14,
              ScreenBuffer);
}

void pressMovieListPage(MAIN& m, int a, int b)
{
    if (!within(a, 0, 399) || !within(b, kListTop, kListTop + kRows * kRowHeight - 1))
        return;
    const int n = (b - kListTop) / kRowHeight + kRows * (a / kColumnWidth);
    if (fnakey(m, 2)) {
        W2set(m, int(DialogMode::MovieNameEntry), n, kNameLimit);
        showEntryField(m, 0, m.moms(n));
    } else {
        chooseMovie(m, n);
    }
}
