#include "panel/panel_frame.h"
#include "panel/encyclopedia_box.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"
#include "state/sound.h"

#include <string>

namespace {

// A record shorter than this holds no encyclopedia.
constexpr int kPresentBytes = 6;
constexpr int kIdentifierField = 0;
constexpr int kNameField = 1;
constexpr int kDataField = 2;
constexpr int kIdentifierLimit = 8;
constexpr int kNameLimit = 15;
// The data editor's working copy reaches this many bytes with its padding.
constexpr int kWorkingCopyPadding = 200;

bool present(const MAIN& m) { return byteLength(m.wname(2)) >= kPresentBytes; }

std::string field(const MAIN& m, int n) { return knmojid(m.wname(2), n); }

int entryCount(const MAIN& m) { return byteLength(field(m, kDataField)) / 2; }

// The record rebuilt from three fields.
std::string record(const std::string& identifier, const std::string& name, const std::string& data)
{
    return packFields({identifier, name, data});
}

// The record present: a fresh identifier, the name "事典" and one entry.
void create(MAIN& m) { m.wname(2) = record(knpass(m), kntext(u8"事典"), std::string(2, '\0')); }

void remove(MAIN& m) { m.wname(2) = std::string(3, '\0'); }

void newIdentifier(MAIN& m) { m.wname(2) = record(knpass(m), field(m, kNameField), field(m, kDataField)); }

void openTextEntry(MAIN& m, int k)
{
    W2set(m, int(DialogMode::EncyclopediaTextEntry), k, k == kIdentifierField ? kIdentifierLimit : kNameLimit);
    showEntryField(m, 0, field(m, k));
}

// The data editor works on a padded copy of the entries. Data of more
// entries than the editor can hold is refused, so that no entry is lost.
void openDataEditor(MAIN& m)
{
    if (entryCount(m) > kMostEncyclopediaEntries) {
        fnkoukaon(m, SoundEffect::Refusal);
        return;
    }
    m.td(6) = 0;
    m.gomi = field(m, kDataField);
    m.td(2) = byteLength(m.gomi) / 2 - 1;
    const int padding = kWorkingCopyPadding - 2 * m.td(2);
    if (padding > 0)
        m.gomi += std::string(std::size_t(padding), '\0');
    openPopup(m, PopupKind::EncyclopediaDataPopup, 130, 150, 130);
}

// A crossed-out field box: its two diagonals.
void crossOut(Graphics& g, int left, int top, int right, int bottom)
{
    g.drawLine(left, top, right, bottom);
    g.drawLine(right, top, left, bottom);
}

} // namespace

// The identifier, name and data rows, and the create or delete button.
void drawEncyclopediaBox(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    g.drawString(kntext(u8"シナリオ内事典"), 680, 237);
    g.drawRect(650, 240, 200, 15);
    g.drawString(kntext(u8"判："), 652, 252);
    g.drawString(field(m, kIdentifierField), 682, 252);
    g.drawRect(650, 255, 200, 15);
    g.drawString(kntext(u8"名："), 652, 267);
    g.drawString(field(m, kNameField), 682, 267);
    g.drawRect(650, 270, 150, 30);
    g.drawString(kntext(u8"data"), 652, 282);
    g.drawString(std::to_string(entryCount(m)) + kntext(u8"個"), 700, 285);
    g.drawRect(800, 270, 50, 30);
    if (!present(m)) {
        g.drawString(kntext(u8"作成"), 810, 285);
        crossOut(g, 650, 240, 850, 255);
        crossOut(g, 650, 255, 850, 270);
        crossOut(g, 650, 270, 800, 300);
    } else {
        g.drawString(kntext(u8"抹消"), 810, 285);
        g.drawRect(850, 240, 20, 15);
        g.drawString(kntext(u8"変"), 852, 252);
    }
}

// The rows and buttons answer only while the record is present; the create
// or delete button always.
void pressEncyclopediaBox(MAIN& m, int a, int b)
{
    const bool isPresent = present(m);
    if (isPresent && within(a, 170, 369) && within(b, 240, 269))
        openTextEntry(m, (b - 240) / 15);
    else if (isPresent && within(a, 170, 319) && within(b, 270, 299))
        openDataEditor(m);
    else if (isPresent && within(a, 370, 389) && within(b, 240, 254))
        newIdentifier(m);
    else if (within(a, 320, 369) && within(b, 270, 299))
        isPresent ? remove(m) : create(m);
}
