#include "panel/panel_frame.h"
#include "panel/script_area.h"

#include "eventlist/event_list_page.h"
#include "events/script_editing.h"
#include "files/event_library.h"
#include "files/file_actions.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/sheet_pieces.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/selected_event.h"
#include "state/sound.h"

namespace {

// The button box at canvas x 815..874 (panel x 335..394).
constexpr int kButtonsLeft = 815;
constexpr int kButtonsWidth = 60;

// The page icons on the canvas, where the script editor takes their presses.
constexpr int kIconLeft = kPanelLeft + kScriptPageIconLeft;
constexpr int kIconSize = kScriptPageIconSize;

bool scriptIsEmpty(const std::string& script) { return byteAt(script, 1) == 0; }

// The stored-events pop-up on its first list page with nothing taken yet.
void openStoredEvents(MAIN& m)
{
    m.td(3) = 0;
    m.td(4) = -1;
    openPopup(m, PopupKind::StoredEventsPopup, 220, 5, 20);
    fnevsavset(m);
}

// A press on the button box (y 0..49): export, temporary copy, or paste.
void pressButtons(MAIN& m, int y, const std::string& script)
{
    if (scriptIsEmpty(script)) {
        openStoredEvents(m);
        return;
    }
    if (y <= 24) {
        fnevsav(m, 0);
    } else if (y >= 30) {
        fnevsav(m, 2);
        fnkoukaon(m, SoundEffect::TemporaryCopy);
    }
}

} // namespace

// The one event whose script the area shows and edits.
std::string editedScript(const MAIN& m)
{
    const std::string* script = currentEventScript(m);
    return script ? *script : std::string();
}

// The tailed label box and the buttons for a present or an empty script.
void drawScriptAreaBoxes(MAIN& m, const std::string& script)
{
    Graphics& g = m.offg(ScreenBuffer);
    g.drawLine(665, 35, 810, 35);
    g.drawLine(810, 35, 810, 53);
    g.drawLine(670, 53, 810, 53);
    g.drawLine(665, 35, 665, 58);
    g.drawLine(665, 58, 670, 53);
    g.drawString(kntext(u8"イベントチップ投入場所"), 670, 48);
    if (!scriptIsEmpty(script)) {
        g.drawRect(kButtonsLeft, 0, kButtonsWidth, 25);
        g.drawString(kntext(u8"イベント"), 820, 12);
        g.drawString(kntext(u8"内容保存"), 820, 22);
        g.drawRect(kButtonsLeft, 30, kButtonsWidth, 25);
        g.drawString(kntext(u8"一時保存"), 820, 47);
    } else {
        g.drawRect(kButtonsLeft, 0, kButtonsWidth, 55);
        g.drawString(kntext(u8"イベント"), 820, 25);
        g.drawString(kntext(u8"内容貼り"), 820, 40);
    }
}

// The upper icon pages back, the lower one forward.
void drawScriptPageIcons(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    const Picture& iroiro = m.offp(GFiroiroBuffer);
    g.drawPicture(iroiro, kIconLeft, kScriptPreviousPageTop, kIconSize, kIconSize, kUpArrowPiece.x, kUpArrowPiece.y, kIconSize,
                  kIconSize);
    g.drawPicture(iroiro, kIconLeft, kScriptNextPageTop, kIconSize, kIconSize, kDownArrowPiece.x, kDownArrowPiece.y,
                  kIconSize, kIconSize);
}

// The event list renderer draws page pal(5) at the panel's script rows.
void drawScriptLines(MAIN& m, const std::string& script) { fnomainev(m, script, 0); }

// The lines' box comes first, so its top strip y 50..54 is not a button.
bool pressScriptArea(MAIN& m, int x, int y)
{
    if (within(x, kScriptPageIconLeft, 399) && within(y, kScriptPageTop, 449)) {
        fnevst(m, x, y, editedScript(m));
        return true;
    }
    if (within(x, 335, 394) && within(y, 0, 54)) {
        pressButtons(m, y, editedScript(m));
        return true;
    }
    return false;
}
