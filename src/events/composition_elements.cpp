// Element types 42..47: the picture composition, the compare condition, the
// encyclopedia condition and change, the version branch and the notice.

#include "events/element_types.h"

#include "events/composition_record.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_kinds.h"

#include <string>

namespace {

using K = PopupKind;

// Value reference kinds of the compare condition's operands.
enum Operand : int { HeroValue = 0, EventX = 1, EventStart = 3, Constant = 4, ClockValue = 5 };

// The composition editor works on the five layers unpacked into td1: the
// kind, then either the nine map-excerpt bytes or six base-256 parameters.
void openComposition(MAIN& m, const ElementClick& c)
{
    m.td1.fill(0);
    m.td(2) = c.slot;
    openPopup(m, K::PictureCompositionPopup, 300, 10, 55 + kScriptLineHeight * c.row);
    for (int k = 0; k < kCompositionLayers; ++k) {
        const int first = 2 + kCompositionLayerBytes * k;
        const int kind = recordByte(m, c.slot, first);
        m.td1(compositionEntry(k, 0)) = kind;
        if (kind == kMapExcerptLayer) {
            for (int j = 1; j <= kExcerptValues; ++j)
                m.td1(compositionEntry(k, kFirstExcerptEntry - 1 + j)) = recordByte(m, c.slot, first + j);
        } else {
            for (int j = 1; j <= kShapeValues; ++j)
                m.td1(compositionEntry(k, j)) = pairAt256(m.evea(c.slot), first + 2 * j - 1);
        }
    }
}

// Picture composition: five layers of map excerpts and shapes.
std::string compositionDefaults() { return zeroBytes(kCompositionLayers * kCompositionLayerBytes); }
void compositionClick(MAIN& m, const ElementClick& c) { openComposition(m, c); }

// The condition editor works on the comparison and both operands unpacked
// into td1, each operand's bytes where its kind keeps them.
void openCondition(MAIN& m, const ElementClick& c)
{
    m.td(2) = c.slot;
    m.td1.fill(0);
    m.td1(0) = recordByte(m, c.slot, 12);
    for (int i = 0; i <= 1; ++i) {
        const int first = 4 + 4 * i;
        const int kind = recordByte(m, c.slot, first);
        const int r2 = recordByte(m, c.slot, first + 1), r3 = recordByte(m, c.slot, first + 2);
        m.td1(1 + i) = kind;
        if (kind == HeroValue) {
            m.td1(3 + i) = r2;
        } else if (kind >= EventX && kind <= EventStart) {
            m.td1(5 + 3 * i) = r2;
            m.td1(6 + 3 * i) = r3;
            m.td1(7 + 3 * i) = recordByte(m, c.slot, first + 3);
        } else if (kind == Constant) {
            m.td1(11 + 2 * i) = r2;
            m.td1(12 + 2 * i) = r3;
        } else if (kind == ClockValue) {
            m.td1(15 + i) = r2;
        }
    }
    openPopup(m, K::ConditionPopup, 220, 55 + kScriptLineHeight * c.row, 15);
}

// Compare condition: two line targets, two value references and a comparison.
std::string compareDefaults() { return byteList({kNoLine, kNoLine}) + zeroBytes(9); }
void compareClick(MAIN& m, const ElementClick& c)
{
    if (stepConditionTargets(m, c))
        return;
    if (c.x <= 169)
        openCondition(m, c);
    else
        fneplus2(m, c.slot, 12, 2);
}

// Encyclopedia condition: two line targets, an entry, a value and a comparison.
std::string encyclopediaConditionDefaults() { return byteList({kNoLine, kNoLine, 0, 0, 0}); }
void encyclopediaConditionClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{30, 2, kNoLine}, {60, 3, kNoLine}, {119, 4, 99}, {159, 5, 99}, {199, 6, 2}});
}

// Encyclopedia change: give, take or set an entry's count.
std::string encyclopediaChangeDefaults() { return zeroBytes(3); }
void encyclopediaChangeClick(MAIN& m, const ElementClick& c)
{
    stepColumns(m, c, {{29, 2, 2}, {159, 3, 99}, {199, 4, 99}});
}

// Version branch: the line taken when the version test holds (line 0 at
// first), and the test; the other branch is fixed.
std::string versionDefaults() { return zeroBytes(2); }
void versionClick(MAIN& m, const ElementClick& c)
{
    if (c.x >= 120)
        fneplus2(m, c.slot, 3, 3);
    else if (c.x >= 60)
        fneplus2(m, c.slot, 2, kNoLine);
}

// Notice: two lines typed in the dialog.
std::string noticeDefaults() { return oneByte(6) + kntext(u8"注意！") + oneByte(0); }
void noticeClick(MAIN& m, const ElementClick& c)
{
    openElementTextDialog(m, DialogMode::ElementTextEntry, c.slot, 20, 2, 250, 2);
}

constexpr ElementRow kRows[] = {
    {kCompositionElementType, {compositionDefaults, compositionClick}},
    {43, {compareDefaults, compareClick}},
    {44, {encyclopediaConditionDefaults, encyclopediaConditionClick}},
    {45, {encyclopediaChangeDefaults, encyclopediaChangeClick}},
    {46, {versionDefaults, versionClick}},
    {47, {noticeDefaults, noticeClick}},
};

} // namespace

std::span<const ElementRow> compositionElements() { return kRows; }
