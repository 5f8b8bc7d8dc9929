#include "movies/companion_form_clicks.h"

#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/special_events.h"
#include "tables/companion_form_layout.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

// The fields of the form, by number.
constexpr int kNumbersRecord = 9;        // fields 0..21: bytes 1..22 of npcc(i, 9)
constexpr int kLevelField = 2;
constexpr int kFirstMoveField = 22;      // 22..30: bytes 1..3 of the three special moves
constexpr int kFirstMoveRecord = 2;      // special moves 1..3 are npcc(i, 2..4)
constexpr int kMoveKindFields = 25;      // 22..24 are the moves' kinds
constexpr int kNameField = kCompanionFormFirstTextField;
constexpr int kShortTextsField = 32;
constexpr int kFirstMoveTextField = 33;  // 33..35: the moves' texts after their 3 header bytes
constexpr int kFirstStateTextField = 36;
constexpr int kMoveHeaderBytes = kCompanionAttackHeaderBytes;
constexpr int kMoveTextBytes = kCompanionAttackTextBytes;
constexpr int kCpEffectLimit = 215;      // a move that gives CP steps through the CP effects

// The short texts' length limit.
constexpr int kShortTextLength = 7;
constexpr int kShortTexts = 3;

// The value-stepper filters: 4 never gives 0, 14 gives only the usable CP effects.
constexpr int kNoZeroFilter = 4;
constexpr int kCpEffectFilter = 14;

struct Place {
    int column; // of npcc(pal(2), ...)
    int byte;
};

// Where the number of field n (0..30) stands.
Place numberPlace(int n)
{
    if (n < kFirstMoveField)
        return {kNumbersRecord, n + 1};
    return {kFirstMoveRecord + (n - kFirstMoveField) % 3, 1 + (n - kFirstMoveField) / 3};
}

// Writes one byte of a companion text in place. A text that a foreign file
// left shorter is first filled with zero bytes up to the byte, so the value
// lands where the form reads it.
void putByte(std::string& text, int byte, int value)
{
    if (byteLength(text) < byte)
        text.resize(std::size_t(byte), '\0');
    text = knmid(text, byte, oneByte(value));
}

// Steps the number of field n by the press (Shift by 10, a contextual press
// backwards); a new kind of special move starts its parameter from 0.
void stepNumber(MAIN& m, int n, int limit)
{
    const Place p = numberPlace(n);
    std::string& text = m.npcc(m.pal(2), p.column);
    const int filter = n == kLevelField ? kNoZeroFilter : limit == kCpEffectLimit ? kCpEffectFilter : 0;
    putByte(text, p.byte, kntas(m, byteAt(text, p.byte), limit, filter));
    if (n >= kFirstMoveField && n < kMoveKindFields)
        putByte(text, kMoveHeaderBytes, 0);
}

// Opens the value-entry dialog for text field n with its stored text.
void openTextField(MAIN& m, int n, int lengthLimit)
{
    const int i = m.pal(2);
    const int column = n - kNameField; // the texts are npcc(i, 0..8) for the fields 31..39
    if (n == kShortTextsField) {
        W2set(m, DialogMode::CompanionShortTextsEntry, 0, kShortTextLength);
        for (int k = 0; k < kShortTexts; ++k)
            showEntryField(m, k, knmojid(m.npcc(i, 1), k));
    } else if (n >= kFirstMoveTextField && n < kFirstStateTextField) {
        W2set(m, DialogMode::CompanionHeaderTextEntry, column, lengthLimit);
        showEntryField(m, 0, piece(m.npcc(i, column), kMoveHeaderBytes + 1, kMoveTextBytes));
    } else {
        W2set(m, DialogMode::CompanionTextEntry, column, lengthLimit);
        showEntryField(m, 0, m.npcc(i, column));
    }
}

} // namespace

// The field boxes do not overlap, so at most one field answers a press.
void pressCompanionForm(MAIN& m, int x, int y)
{
    if (m.pal(3) != Companions)
        return;
    for (int n = 0; n < kCompanionFormFields; ++n) {
        const std::string r = datanpcd(m, n, 1);
        constexpr int grid = kCompanionFormGrid;
        const bool hit = grid * byteAt(r, 1) <= x && x < grid * byteAt(r, 2) && grid * byteAt(r, 3) <= y &&
                         y < grid * byteAt(r, 4);
        if (!hit)
            continue;
        if (n < kNameField)
            stepNumber(m, n, byteAt(r, 5));
        else
            openTextField(m, n, byteAt(r, 7));
    }
}
