#include "movies/movie_clicks.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "movies/movie_replay.h"
#include "movies/movie_screen_layout.h"
#include "movies/step_loading.h"
#include "movies/step_record.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMessageLineLength = 20;

// A scene step scrolls its view by 1, or 10 with Shift, towards the edge of
// the triangle that the two diagonals of the stage cut around the press; only
// the end it moves towards is held to the view's bounds.
void scrollSceneView(MAIN& m, int x, int y)
{
    const int map = m.pal(4); // the map the stage shows while a scene is under edit
    if (!isMapScene(map))
        return;
    const int s = fnakey(m, 0) ? 10 : 1;
    const int high = highestView(m, map);
    const bool upperOrRight = y <= x;
    const bool upperOrLeft = x + y <= kStageSide;
    if (upperOrRight && upperOrLeft)
        m.miti(0, 1) = std::max(m.miti(0, 1) - s, kLowestView);
    else if (upperOrRight)
        m.miti(0, 0) = std::min(m.miti(0, 0) + s, high);
    else if (upperOrLeft)
        m.miti(0, 0) = std::max(m.miti(0, 0) - s, kLowestView);
    else
        m.miti(0, 1) = std::min(m.miti(0, 1) + s, high);
}

// The chip pickers open ten pixels below the pressed cell, pointing up at it.
void openChangePicker(MAIN& m, PopupKind kind, int cx, int cy)
{
    m.td(2) = cx + 100 * cy;
    openPopup(m, kind, 5 + 12 * cx, 34 + kChipCell * cy, 2005 + 12 * cx);
}

// The five lines of a message open in the value-entry dialog once a box
// position is chosen.
void openMessageEntry(MAIN& m)
{
    if (byteAt(m.mitim, 1) < 1)
        return;
    W2set(m, DialogMode::MovieMessageEntry, 0, kMessageLineLength);
    const std::string lines = piece(m.mitim, 2, kMessageBytes);
    for (int k = 0; k < 5; ++k)
        showEntryField(m, k, knmojid(lines, k));
}

// A press on stage cell (cx, cy); what it does depends on the command type.
void pressStage(MAIN& m, int x, int y)
{
    const int cx = x / kChipCell, cy = y / kChipCell;
    switch (StepType(m.pal(3))) {
    case StepType::Scene: scrollSceneView(m, x, y); break;
    case StepType::Actors:
        if (m.pal(4) >= 0 && m.pal(4) < kActorSlots) {
            m.miti(m.pal(4), 1) = cx;
            m.miti(m.pal(4), 2) = cy;
        }
        break;
    case StepType::TerrainChanges:
        if (fnakey(m, 0)) {
            m.miti(cx, cy) = 0;
        } else {
            m.td(3) = 0;
            openChangePicker(m, PopupKind::TerrainPaletteMoviePopup, cx, cy);
        }
        break;
    case StepType::ObjectChanges:
        if (fnakey(m, 0))
            m.miti(cx, cy) = m.miti(cx, cy) == 0 ? 1 : 0; // 1: the step removes the cell's object
        else
            openChangePicker(m, PopupKind::ObjectSheetMoviePopup, cx, cy);
        break;
    case StepType::Message: openMessageEntry(m); break;
    default: break;
    }
}

// Every move along the strip loads the step, dropping unwritten edits.
void pressStepStrip(MAIN& m, int x)
{
    if (x < kFirstStripStepX) {
        if (m.pal(2) < 1)
            return;
        --m.pal(2);
    } else if (x >= kNextStepX) {
        if (m.pal(2) > kStepsPerMovie - 2)
            return;
        ++m.pal(2);
    } else {
        m.pal(2) = m.pal(2) / kStepsOnStrip * kStepsOnStrip + (x - kFirstStripStepX) / kChipCell;
    }
    fnMnyuu(m);
}

// Choosing the stored step's own type restores the stored step; another type
// starts the step over, an actors step from the cast as it stands. Positions
// are held to the stage and an empty slot stands at 0, 0, so that every
// position fits the byte the record keeps it in.
void pressTypeRow(MAIN& m, int x)
{
    const int t = x / kChipCell;
    m.pal(3) = t;
    const int stored = stepType(m.mov(m.pal(1), m.pal(2)));
    if (isStepType(t) && stored == t) {
        fnMnyuu(m);
        return;
    }
    fnMkara(m);
    if (t != int(StepType::Actors))
        return;
    m.pal(3) = int(StepType::Empty);
    fnMsusumi(m);
    m.pal(3) = int(StepType::Actors);
    for (int a = 0; a < kActorSlots; ++a) {
        const bool cast = m.mchr(a, 0) != 0;
        m.miti(a, 0) = m.mchr(a, 0);
        m.miti(a, 1) = cast ? std::clamp(m.mchr(a, 1), 0, kStageCells - 1) : 0;
        m.miti(a, 2) = cast ? std::clamp(m.mchr(a, 2), 0, kStageCells - 1) : 0;
    }
}

} // namespace

// The regions do not overlap; a press in none of them changes nothing.
void pressMovieScreen(MAIN& m, int x, int y)
{
    if (x < 0 || y < 0)
        return;
    if (x < kStageSide && y < kStageSide)
        pressStage(m, x, y);
    else if (y >= kStripTop && y < kStripTop + kChipCell && x < kNextStepX + kChipCell)
        pressStepStrip(m, x);
    else if (y >= kTypeRowTop && y < kTypeRowTop + kChipCell && x < kChipCell * kTypeCount)
        pressTypeRow(m, x);
    else if (y >= kWriteButtonTop && y < kLeftAreaSide && x >= kWriteButtonPressX && x < kLeftAreaSide)
        writeStepUnderEdit(m);
}
