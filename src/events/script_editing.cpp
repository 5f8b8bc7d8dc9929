#include "events/script_editing.h"

#include "eventlist/event_list_page.h"
#include "state/ranges.h"
#include "events/control_commands.h"
#include "events/element_frame.h"
#include "events/line_targets.h"
#include "palette/event_chips.h"
#include "state/element_pool.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/modifiers.h"
#include "state/popup_kinds.h"
#include "state/script_view.h"
#include "state/selected_event.h"

#include <algorithm>

namespace {

// The script area, in panel coordinates, where the event list renderer draws it.
constexpr int kLinesLeft = kScriptLineBannerLeft; // banners and captions of the ten lines
constexpr int kIconsLeft = kScriptLineIconLeft;   // the icon of each line
constexpr int kButtonsLeft = kScriptPageIconLeft; // the two page buttons
constexpr int kButtonsRight = kScriptPageIconLeft + kScriptPageIconSize - 1;
constexpr int kPageBack = kScriptPreviousPageTop;
constexpr int kPageForward = kScriptNextPageTop;
constexpr int kRowsTop = kScriptLinesPressTop;
constexpr int kRowsBottom = kScriptLinesPressTop + kScriptPageLines * kScriptLineHeight - 1;
constexpr int kRowHeight = kScriptLineHeight;
constexpr int kLinesPerPage = kScriptPageLines;
constexpr int kLastPage = kMaxScriptLines / kLinesPerPage - 1;

// The two bytes of a new line for the palette's selection, or nothing when
// the pool has no free record for an element.
std::string newLine(MAIN& m)
{
    const int selection = m.pal(0);
    if (selection <= kLastCommandChip) {
        const int code = kFirstControlCommand + selection;
        return oneByte(code) + oneByte(insertedParameter(code));
    }
    const int slot = fnevst2(m, 0);
    if (slot < 0)
        return {};
    FNeve0(m, slot);
    return pair255(slot);
}

// Deletes line k; a contextual click first asks whether another line names
// it (refused with a pop-up) and then moves the targets behind it.
void deleteLine(MAIN& m, const ScriptView& lines, int k)
{
    if (k >= lines.size())
        return;
    // Moving the targets changes only the parameters of command lines, never
    // which element line k names.
    const ScriptLine deleted = lines[k];
    std::string script = lines.wholeLines();
    if (fnakey(m, 1)) {
        if (fnevst3(m, script, k, 0).empty()) {
            m.td(2) = 0;
            openPopup(m, PopupKind::DeleteRefusedPopup, 400, 80, 0);
            return;
        }
        script = fnevst3(m, script, k, -1);
    }
    if (const int r = deleted.element(); r >= 0 && r < kWorldElements)
        m.evea(r).clear();
    script.erase(std::size_t(1 + 2 * k), 2);
    FNevp1(m, script, -1);
}

// Inserts a line of the palette's selection before line k, or appends it
// below the last line; a contextual click moves the targets at or behind k.
void insertLine(MAIN& m, const ScriptView& lines, int k)
{
    const int n = lines.size();
    if (n >= kMaxScriptLines)
        return;
    const std::string line = newLine(m);
    if (line.empty())
        return;
    std::string script = lines.wholeLines();
    if (k < n) {
        if (fnakey(m, 1))
            script = fnevst3(m, script, k - 1, +1);
        script.insert(std::size_t(1 + 2 * k), line);
    } else {
        script += line;
    }
    FNevp1(m, script, +1);
}

// A click on line k of the page: its element's editor or its command's rules.
void clickLine(MAIN& m, const ScriptView& lines, int x, int y, int k)
{
    if (k >= lines.size())
        return;
    const ScriptLine line = lines[k];
    if (!line.isCommand())
        FNevda(m, line.element(), x - kLinesLeft, y - kRowsTop);
    else if (line.b1 <= kLastCommand)
        clickControlLine(m, lines, x, y, k);
}

} // namespace

void storeEditedScript(MAIN& m, const std::string& script)
{
    if (std::string* place = currentEventScript(m))
        *place = script;
}

// The page buttons, the line area and the icon column, tested in this order.
void fnevst(MAIN& m, int x, int y, std::string script)
{
    if (within(x, kButtonsLeft, kButtonsRight) && within(y, kPageBack, kPageForward - 1)) {
        m.pal(5) = std::max(m.pal(5) - 1, 0);
        return;
    }
    if (within(x, kButtonsLeft, kButtonsRight) && within(y, kPageForward, kPageForward + kScriptPageIconSize - 1)) {
        m.pal(5) = std::min(m.pal(5) + 1, kLastPage);
        return;
    }
    if (!within(y, kRowsTop, kRowsBottom) || x < kIconsLeft || x > 399)
        return;
    const int k = kLinesPerPage * m.pal(5) + (y - kRowsTop) / kRowHeight;
    if (k < 0)
        return;
    // The script is split into its lines once; an edit stores only its whole
    // lines, with a count byte that promises no more than they are.
    const ScriptView lines(script);
    if (x >= kLinesLeft)
        clickLine(m, lines, x, y, k);
    else if (m.pal(0) == kDeleteToolChip)
        deleteLine(m, lines, k);
    else
        insertLine(m, lines, k);
}

// The count byte becomes the old count plus delta; the rest stays.
void FNevp1(MAIN& m, std::string script, int delta)
{
    const std::string counted = oneByte(byteAt(script, 1) + delta) + piece(script, 2, byteLength(script));
    storeEditedScript(m, counted);
}

// Only the world's records 0..9999 are handed out; the clipboard's are not.
int fnevst2(const MAIN& m, int k)
{
    if (k == 0)
        return firstFreeWorldElement(m);
    if (k == 1)
        return freeWorldElements(m);
    return 0;
}
