#include "events/control_commands.h"

#include "eventlist/event_list_page.h"
#include "events/script_editing.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/sound.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

using K = PopupKind;

// What a command's parameter may hold: its maximum and the stepper's filter.
struct Parameter {
    int max;
    int filter;
};
// In code order 100..121.
constexpr Parameter kParameters[] = {
    {37, 0},  {15, 0}, {32, 2},  {100, 0}, {11, 0}, {46, 0}, {61, 0}, {171, 0},
    {39, 0},  {100, 0}, {142, 3}, {199, 0}, {69, 0}, {9, 0},  {10, 0}, {215, 1},
    {9, 0},   {5, 0},  {225, 18}, {101, 0}, {39, 0}, {61, 0},
};
static_assert(std::size(kParameters) == kLastCommand - kFirstControlCommand + 1);

// A command's list pop-up: the kind, whether it opens on its first page, and
// its frame; the tail points at the clicked row.
struct CommandList {
    int code;
    PopupKind kind;
    bool firstPage;
    int x, y;
    int tail; // plus a line height a row
};
constexpr CommandList kLists[] = {
    {100, K::TransitionForScriptPopup, false, 340, 50, 20},
    {105, K::CpOperationForScriptPopup, false, 300, 50, 20},
    {106, K::MusicForScriptPopup, false, 180, 50, 20},
    {107, K::SoundForScriptPopup, true, 180, 40, 30},
    {110, K::MoveForScriptPopup, true, 160, 40, 30},
    {111, K::ItemForScriptPopup, true, 160, 40, 30},
    {112, K::WaitForScriptPopup, false, 60, 40, 30},
    {115, K::CpForScriptPopup, true, 210, 40, 30},
    {118, K::CpListForScriptPopup, false, 60, 40, 30},
    {120, K::SpotlightForScriptPopup, false, 340, 40, 30},
    {121, K::Music2ForScriptPopup, false, 180, 50, 20},
};

constexpr int kMusicCommand = 106;
constexpr int kSoundCommand = 107;
// The list button and the preview stand in the rightmost 50 pixels of a line.
constexpr int kRightCorner = 350;

const CommandList* listOf(int code)
{
    for (const CommandList& l : kLists)
        if (l.code == code)
            return &l;
    return nullptr;
}

} // namespace

int insertedParameter(int code) { return code == kGoToLineCommand ? 100 : 0; }

// One step with the command's maximum and filter; a value above the maximum
// (only from a loaded script) wraps to 0 either way.
void FNeplus(MAIN& m, std::string script, int position, int index)
{
    const int code = index + 99;
    if (code < kFirstControlCommand || code > kLastCommand || position < 2 || position > byteLength(script))
        return;
    const Parameter& p = kParameters[std::size_t(code - kFirstControlCommand)];
    const int v = kntas(m, byteAt(script, position), p.max, p.filter);
    script = knmid(script, position, oneByte(v));
    storeEditedScript(m, script);
}

// The upper right corner opens the command's list, the lower right one plays
// the music or sound; every other click steps the parameter.
void clickControlLine(MAIN& m, const ScriptView& lines, int x, int y, int k)
{
    const ScriptLine line = lines[k];
    const int code = line.b1, parameter = line.b2;
    const int row = (y - kScriptLinesPressTop) / kScriptLineHeight;
    const bool upper = (y - kScriptLinesPressTop) % kScriptLineHeight < kScriptLineUpperHalf;
    const int position = 3 + 2 * k;
    if (x >= kRightCorner && upper) {
        if (const CommandList* list = listOf(code)) {
            if (list->firstPage)
                m.td(2) = 0;
            m.td(3) = position;
            openPopup(m, list->kind, list->x, list->y, list->tail + kScriptLineHeight * row);
            return;
        }
    }
    if (x >= kRightCorner && code == kMusicCommand) {
        fnmusic(m, parameter);
        return;
    }
    if (x >= kRightCorner && code == kSoundCommand) {
        fnkoukaon(m, parameter);
        return;
    }
    FNeplus(m, lines.wholeLines(), position, code - 99);
}
