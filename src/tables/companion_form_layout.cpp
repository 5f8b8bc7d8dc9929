#include "tables/companion_form_layout.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "tables/companion_options.h"
#include "tables/techniques_spells.h"

#include <algorithm>

namespace {

// What a field shows.
enum class Shows {
    ActionRate,      // 30 × v, then "%"
    GuardRate,       // 15 × v, then "%"
    Number,          // v
    Stars,           // v + 1 stars, at most five
    Spell,           // the spell of number v
    Option,          // the option text of v
    AttackParameter, // an option text that follows the attack kind
    WholeText,       // the whole record
    ShortTexts,      // the three fields of the packed record, joined
    AttackText,      // bytes 4..43 of an attack record
};

// The parts of a companion's record: 0 name, 1 short texts, 2..4 special
// attacks, 5..8 HP-state texts, 9 the value record.
constexpr int kValues = 9;
constexpr int kAttack1 = 2, kAttack2 = 3, kAttack3 = 4;

struct FormField {
    Shows shows;
    int record; // the part of the companion record read
    int byte;   // the byte of that part read as the value v
    int option; // the option kind, for Shows::Option
    int c, r;   // drawing position, grid units of 5 pixels
    int x1, x2, y1, y2; // click rectangle, grid units
    int limit;  // the largest value (fields 0..30)
    int byte6, byte7; // text fields: byte 7 is the length limit
};

using enum Shows;
constexpr FormField kFields[kCompanionFormFields] = {
    // shows          record    byte opt   c   r   x1  x2  y1  y2  limit b6  b7
    {ActionRate,      kValues,  1,   0,   10, 15,  0, 20, 12, 16,   3,  0,  0}, //  0 action rate
    {GuardRate,       kValues,  2,   0,   10, 19,  0, 20, 16, 20,   3,  0,  0}, //  1 guard rate
    {Number,          kValues,  3,   0,   10, 11,  0, 20,  8, 12,  30,  0,  0}, //  2 level
    {Stars,           kValues,  4,   0,    6, 23,  0, 20, 20, 24,   4,  0,  0}, //  3 HP rating
    {Stars,           kValues,  5,   0,    6, 27,  0, 20, 24, 28,   4,  0,  0}, //  4 attack rating
    {Stars,           kValues,  6,   0,    6, 31,  0, 20, 28, 32,   4,  0,  0}, //  5 defence rating
    {Spell,           kValues,  7,   0,   29, 15, 20, 50, 12, 16,  38,  0,  0}, //  6 spell 1
    {Spell,           kValues,  8,   0,   29, 19, 20, 50, 16, 20,  38,  0,  0}, //  7 spell 2
    {Spell,           kValues,  9,   0,   29, 23, 20, 50, 20, 24,  38,  0,  0}, //  8 spell 3
    {Spell,           kValues, 10,   0,   29, 27, 20, 50, 24, 28,  38,  0,  0}, //  9 spell 4
    {Option,          kValues, 11,   1,   30, 11, 20, 50,  8, 12,   3,  0,  0}, // 10 death
    {Option,          kValues, 12,   2,   38, 59, 30, 50, 56, 60,   7,  0,  0}, // 11 normal, action 1
    {Option,          kValues, 13,   2,   58, 59, 50, 70, 56, 60,   7,  0,  0}, // 12 normal, action 2
    {Option,          kValues, 14,   2,   78, 59, 70, 90, 56, 60,   7,  0,  0}, // 13 normal, action 3
    {Option,          kValues, 15,   0,    8, 63,  0, 30, 60, 64,  25,  0,  0}, // 14 condition 1
    {Option,          kValues, 16,   2,   38, 63, 30, 50, 60, 64,   7,  0,  0}, // 15 condition 1, action 1
    {Option,          kValues, 17,   2,   58, 63, 50, 70, 60, 64,   7,  0,  0}, // 16 condition 1, action 2
    {Option,          kValues, 18,   2,   78, 63, 70, 90, 60, 64,   7,  0,  0}, // 17 condition 1, action 3
    {Option,          kValues, 19,   0,    8, 67,  0, 30, 64, 68,  25,  0,  0}, // 18 condition 2
    {Option,          kValues, 20,   2,   38, 67, 30, 50, 64, 68,   7,  0,  0}, // 19 condition 2, action 1
    {Option,          kValues, 21,   2,   58, 67, 50, 70, 64, 68,   7,  0,  0}, // 20 condition 2, action 2
    {Option,          kValues, 22,   2,   78, 67, 70, 90, 64, 68,   7,  0,  0}, // 21 condition 2, action 3
    {Option,          kAttack1, 1,   3,   10, 35,  6, 36, 32, 36,   7,  0,  0}, // 22 attack 1 kind
    {Option,          kAttack2, 1,   3,   10, 43,  6, 36, 40, 44,   7,  0,  0}, // 23 attack 2 kind
    {Option,          kAttack3, 1,   3,   10, 51,  6, 36, 48, 52,   7,  0,  0}, // 24 attack 3 kind
    {Option,          kAttack1, 2,   5,   40, 35, 36, 66, 32, 36, 172,  0,  0}, // 25 attack 1 sound
    {Option,          kAttack2, 2,   5,   40, 43, 36, 66, 40, 44, 172,  0,  0}, // 26 attack 2 sound
    {Option,          kAttack3, 2,   5,   40, 51, 36, 66, 48, 52, 172,  0,  0}, // 27 attack 3 sound
    {AttackParameter, kAttack1, 3,   0,   70, 35, 66, 96, 32, 36,   0,  0,  0}, // 28 attack 1 parameter
    {AttackParameter, kAttack2, 3,   0,   70, 43, 66, 96, 40, 44,   0,  0,  0}, // 29 attack 2 parameter
    {AttackParameter, kAttack3, 3,   0,   70, 51, 66, 96, 48, 52,   0,  0,  0}, // 30 attack 3 parameter
    {WholeText,       0,        0,   0,   10,  3,  0, 60,  0,  4,   7,  7,  7}, // 31 name
    {ShortTexts,      1,        0,   0,   10,  7,  0, 96,  4,  8,   7, 11, 20}, // 32 short texts
    {AttackText,      kAttack1, 0,   0,   15, 39,  6, 96, 36, 40,  13, 43, 20}, // 33 attack 1 text
    {AttackText,      kAttack2, 0,   0,   15, 47,  6, 96, 44, 48,  13, 51, 20}, // 34 attack 2 text
    {AttackText,      kAttack3, 0,   0,   15, 55,  6, 96, 52, 56,  13, 59, 20}, // 35 attack 3 text
    {WholeText,       5,        0,   0,   72, 11, 50, 96,  8, 12,  57, 15,  7}, // 36 HP state 1
    {WholeText,       6,        0,   0,   72, 15, 50, 96, 12, 16,  57, 19,  7}, // 37 HP state 2
    {WholeText,       7,        0,   0,   72, 19, 50, 96, 16, 20,  57, 23,  7}, // 38 HP state 3
    {WholeText,       8,        0,   0,   72, 23, 50, 96, 20, 24,  57, 27,  7}, // 39 HP state 4
};

constexpr int kAttackTextFirstByte = kCompanionAttackHeaderBytes + 1;

// An attack parameter's text and limit follow the attack kind: 0 the attack
// style (option kind 6), 1 the strong attack style (7), 5 and 6 a CP effect
// (4); any other kind has nothing to set.
struct ParameterRule {
    int option; // -1: no text
    int limit;
};

ParameterRule parameterRule(int attackKind)
{
    switch (attackKind) {
    case 0:
        return {6, 11};
    case 1:
        return {7, 7};
    case 5:
    case 6:
        return {4, 215};
    default:
        return {-1, 0};
    }
}

// Up to five stars: v + 1 of them.
std::string stars(int v)
{
    return piece(kntext(u8"★★★★★"), 1, 2 * (v + 1));
}

} // namespace

// The click box of the field's row, from grid units to pixels.
CompanionFieldCell companionFieldCell(int field)
{
    if (field < 0 || field >= kCompanionFormFields)
        return {};
    const FormField& f = kFields[field];
    constexpr int grid = kCompanionFormGrid;
    return {grid * f.x1, grid * f.y1, grid * (f.x2 - f.x1), grid * (f.y2 - f.y1)};
}

// The drawing or click record of one field of the companion form, built anew
// from the companion's record on every call.
std::string datanpcd(MAIN& m, int field, int mode)
{
    const int i = m.pal(2);
    if (field < 0 || field >= kCompanionFormFields || i < 0 || i >= m.npcc.extent(0))
        return {};
    const FormField& f = kFields[field];
    const std::string& record = m.npcc(i, f.record);
    const int v = byteAt(record, f.byte);

    std::string text;
    int limit = f.limit;
    switch (f.shows) {
    case ActionRate:
        text = std::to_string(30 * v) + kntext(u8"%");
        break;
    case GuardRate:
        text = std::to_string(15 * v) + kntext(u8"%");
        break;
    case Number:
        text = std::to_string(v);
        break;
    case Stars:
        text = stars(v);
        break;
    case Spell:
        text = datamagic(v);
        break;
    case Option:
        text = datanpcd2(v, f.option);
        break;
    case AttackParameter: {
        const ParameterRule rule = parameterRule(byteAt(record, 1));
        if (rule.option >= 0)
            text = datanpcd2(v, rule.option);
        limit = rule.limit;
        break;
    }
    case WholeText:
        text = record;
        break;
    case ShortTexts:
        text = knmojid(record, 0) + knmojid(record, 1) + knmojid(record, 2);
        break;
    case AttackText:
        text = piece(record, kAttackTextFirstByte, kCompanionAttackTextBytes);
        break;
    }

    if (mode != 1)
        return oneByte(f.c) + oneByte(f.r) + text;
    std::string click = oneByte(f.x1) + oneByte(f.x2) + oneByte(f.y1) + oneByte(f.y2) + oneByte(limit);
    if (field >= kCompanionFormFirstTextField)
        click += oneByte(f.byte6) + oneByte(f.byte7);
    return click;
}
