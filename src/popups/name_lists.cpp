#include "popups/name_lists.h"

#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "render/buffers.h"
#include "render/chip_cell.h"
#include "render/sheet_pieces.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/sound.h"
#include "tables/name_tables.h"
#include "tables/techniques_spells.h"

namespace {

using K = PopupKind;

// The lists, each a grid over one stretch of a name table.
enum class ListId { Sounds, Music, Transitions, Waits, Spotlights, Techniques };

struct NameListShape {
    ListId id;
    ListGrid grid;
    int entries;    // entries 0 .. entries - 1
    int table;      // name table of fnomainevname; -1: the techniques
    int tableFirst; // table entry of list entry 0
    bool numbered;  // the entry number stands before the name
};

constexpr NameListShape kLists[] = {
    {ListId::Sounds, {3, 20, 160}, kSoundEffects, 0, 0, true},
    {ListId::Music, {3, 21, 160}, kMusicPieces, 1, 0, true},
    {ListId::Transitions, {2, 19, 160}, kTransitions, 2, kTransitionBase, true},
    {ListId::Waits, {4, 20, 150}, kWaits, 2, 0, false},
    {ListId::Spotlights, {2, 20, 160}, kSpotlights, 3, 0, true},
    {ListId::Techniques, {2, 26, 200}, 51, -1, 0, false},
};

// The sound list: 60 entries a page over three pages, each cell a 130-pixel
// name box and a 30-pixel play box, the page widget under the grid.
constexpr int kSoundsPerPage = 60;
constexpr int kSoundPages = 3;
constexpr int kSoundNameWidth = 130;
constexpr int kSoundPageRow = 410;

// Where a pick goes.
enum class Target { ScriptByte, ElementByte, MovieField, CardItemField, CardAbilityValue };

constexpr int kNoRow = -1;

struct NameKind {
    PopupKind kind;
    ListId list;
    Target target;
    int field;       // movie settings field miti(0, field), or the catalogue field
    int offset;      // the value stored for entry n is n + offset
    int doNotSetRow; // the do-not-set box's row; kNoRow: none
    int switchRow;   // the wait/transition switch's row; kNoRow: none
};

constexpr NameKind kKinds[] = {
    {K::SoundForScriptPopup, ListId::Sounds, Target::ScriptByte, 0, 0, kNoRow, kNoRow},
    {K::SoundForElementPopup, ListId::Sounds, Target::ElementByte, 0, 1, 410, kNoRow},
    {K::SoundForMoviePopup, ListId::Sounds, Target::MovieField, 2, 1, 410, kNoRow},
    {K::SoundForItemPopup, ListId::Sounds, Target::CardItemField, 1, 1, 410, kNoRow},
    {K::MusicForScriptPopup, ListId::Music, Target::ScriptByte, 0, 0, kNoRow, kNoRow},
    {K::Music2ForScriptPopup, ListId::Music, Target::ScriptByte, 0, 0, kNoRow, kNoRow},
    {K::MusicForMoviePopup, ListId::Music, Target::MovieField, 1, 1, 430, kNoRow},
    {K::Music2ForMoviePopup, ListId::Music, Target::MovieField, 6, 1, 430, kNoRow},
    {K::TransitionForScriptPopup, ListId::Transitions, Target::ScriptByte, 0, 0, kNoRow, kNoRow},
    {K::TransitionForElementPopup, ListId::Transitions, Target::ElementByte, 0, 1, 390, kNoRow},
    {K::TransitionForMoviePopup, ListId::Transitions, Target::MovieField, 0, 71, 390, 390},
    {K::WaitForScriptPopup, ListId::Waits, Target::ScriptByte, 0, 0, kNoRow, kNoRow},
    {K::WaitForMoviePopup, ListId::Waits, Target::MovieField, 0, 1, 410, 410},
    {K::TechniqueForItemPopup, ListId::Techniques, Target::CardAbilityValue, 6, 0, kNoRow, kNoRow},
    {K::SpotlightForScriptPopup, ListId::Spotlights, Target::ScriptByte, 0, 0, kNoRow, kNoRow},
    {K::SpotlightForMoviePopup, ListId::Spotlights, Target::MovieField, 7, 1, 410, kNoRow},
};

// A spotlight of the movie step shows only while its effect field is 0.
constexpr int kMovieEffectField = 5;
// The switch's picture: the list switch piece of GFiroiro.
constexpr SheetPiece kSwitchPiece = kUpArrowPiece;
constexpr int kSwitchLabelX = 58;
// The switch between the wait and the transition list, left on its row.
constexpr PopupBox switchButton(int row) { return {30, row, kChipCell, kChipCell}; }

// The row of the open kind; nothing for a kind of another group.
const NameKind* openKind(const MAIN& m)
{
    for (const NameKind& k : kKinds)
        if (int(k.kind) == m.td(1))
            return &k;
    return nullptr;
}

// The shape of a list.
const NameListShape& shapeOf(ListId id)
{
    for (const NameListShape& s : kLists)
        if (s.id == id)
            return s;
    return kLists[0];
}

// The first entry of the page shown: only the sound list has pages.
int firstEntry(const MAIN& m, const NameListShape& list)
{
    return list.id == ListId::Sounds ? kSoundsPerPage * m.td(2) : 0;
}

// The text of entry n: its number and name, the wait's name alone, or the
// technique's number and name as the technique table gives them.
std::string entryText(const NameListShape& list, int n)
{
    if (list.table < 0)
        return datawaza(n);
    const std::string name = fnomainevname(list.table, list.tableFirst + n);
    return list.numbered ? std::to_string(n) + name : name;
}

// The numbered cells of the page shown; the sound list's with their play boxes.
void drawCells(MAIN& m, const NameListShape& list)
{
    const ListGrid& g = list.grid;
    const int first = firstEntry(m, list);
    const bool sounds = list.id == ListId::Sounds;
    for (int c = 0; c < g.columns; ++c)
        for (int r = 0; r < g.rows; ++r) {
            const int n = first + g.slot(c, r);
            if (n < 0 || n >= list.entries)
                continue; // past the list's end the cell stays empty
            const PopupBox cell = g.cell(c, r);
            if (sounds) {
                popupOutline(m, {cell.x, cell.y, kSoundNameWidth, cell.h});
                popupOutline(m, {cell.x + kSoundNameWidth, cell.y, cell.w - kSoundNameWidth, cell.h});
            } else {
                popupOutline(m, cell);
            }
            popupText(m, entryText(list, n), g.textX(c), g.textY(r));
            if (sounds)
                popupText(m, kntext(u8"♪"), g.textX(c) + kSoundNameWidth, g.textY(r));
        }
}

// Writes the value of a pick (or 0 from the do-not-set box) where the kind
// was opened from.
void store(MAIN& m, const NameKind& k, int value)
{
    switch (k.target) {
    case Target::ScriptByte:
        setEditedScriptByte(m, m.td(3), value);
        break;
    case Target::ElementByte:
        setElementByte(m, m.td(3), m.td(4), value);
        break;
    case Target::MovieField:
        m.miti(0, k.field) = value;
        break;
    case Target::CardItemField:
        setCardItemField(m, k.field, value);
        break;
    case Target::CardAbilityValue:
        if (m.td(3) >= 1 && m.td(3) <= 4) // the ability slot 1..4
            setCardItemField(m, k.field + m.td(3), value);
        break;
    }
}

// The wait list and the transition list of a movie step lead to each other
// inside one open pop-up; the screen frozen under the first stays.
void switchList(MAIN& m)
{
    if (m.td(1) == int(K::WaitForMoviePopup))
        openPopup(m, K::TransitionForMoviePopup, 0, 100, 1005);
    else
        openPopup(m, K::WaitForMoviePopup, 0, 80, 1005);
}

} // namespace

// Cells first, then the widgets on the row under the grid.
void drawNameList(MAIN& m)
{
    const NameKind* k = openKind(m);
    if (!k)
        return;
    const NameListShape& list = shapeOf(k->list);
    drawCells(m, list);
    if (list.id == ListId::Sounds)
        drawPageWidget(m, kSoundPageRow, std::to_string(m.td(2) + 1) + kntext(u8"/3"));
    if (k->switchRow != kNoRow) {
        popupSheetPiece(m, GFiroiroBuffer, kSwitchPiece.x, kSwitchPiece.y, kChipCell, kChipCell, 30, k->switchRow);
        popupText(m, kntext(k->kind == K::WaitForMoviePopup ? u8"画面更新へ" : u8"waitへ"), kSwitchLabelX,
                  k->switchRow + 15);
    }
    if (k->doNotSetRow != kNoRow)
        drawDoNotSetBox(m, k->doNotSetRow);
}

// The controls do not overlap; a pick or the do-not-set box closes the list.
bool pressNameList(MAIN& m, int x, int y)
{
    const NameKind* k = openKind(m);
    if (!k)
        return false;
    const NameListShape& list = shapeOf(k->list);
    if (list.id == ListId::Sounds) {
        if (const int step = pageArrowAt(x, y, kSoundPageRow)) {
            m.td(2) = steppedPage(m.td(2), step, kSoundPages);
            return false;
        }
    }
    const int slot = list.grid.slotAt(x, y);
    if (slot >= 0) {
        const int n = firstEntry(m, list) + slot;
        if (n < 0 || n >= list.entries)
            return false; // an empty cell
        if (list.id == ListId::Sounds && list.grid.offsetInCell(x) >= kSoundNameWidth) {
            fnkoukaon(m, n); // the play box: hear it, pick nothing
            return false;
        }
        store(m, *k, n + k->offset);
        if (k->kind == K::SpotlightForMoviePopup)
            m.miti(0, kMovieEffectField) = 0;
        m.td(1) = 0;
        return false;
    }
    if (k->doNotSetRow != kNoRow && doNotSetBox(k->doNotSetRow).contains(x, y)) {
        store(m, *k, 0);
        m.td(1) = 0;
        return false;
    }
    if (k->switchRow != kNoRow && switchButton(k->switchRow).contains(x, y))
        switchList(m);
    return false;
}
