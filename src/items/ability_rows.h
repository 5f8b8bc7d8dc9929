#pragma once

// The vocabulary in which the ability tables of the item kinds are written.
//
// One row per ability type: its maximum, its once-per-item flag, how each of
// its values reads on the item card, and the cost pair that each value adds
// to the item's budget. A row lists its value texts and its cost pairs as
// spans of values; the first span that holds a value answers for it, and a
// value that no span holds has no text (and the kind's starting cost pair).
//
// The kind files (tool_abilities.cpp, weapon_abilities.cpp, ...) hold the
// tables; ability_tables.cpp answers the queries from them.

#include <array>
#include <climits>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ability {

// A maximum or once-per-item flag that the type does not answer.
inline constexpr int kNoAnswer = -1;
// The upper end of a span that runs through every larger value.
inline constexpr int kNoEnd = INT_MAX;

// How a value text is built.
enum class TextForm {
    Literal,  // `before` alone
    Number,   // before + decimal(times × v + plus) + after
    Piece,    // before + piece v of `list` (`width` bytes each) + after
    CpLabel,  // the label of CP effect v
    CpKind,   // the name of CP kind v
    Technique, // the number and name of technique v
    Built,    // a rule of its own (`build`)
};

struct TextSpan {
    int from = 0;
    int to = -1; // the default span holds no value
    TextForm form = TextForm::Literal;
    std::u8string_view before{};
    int times = 0;
    int plus = 0;
    std::u8string_view list{};
    int width = 0;
    std::u8string_view after{};
    std::string (*build)(int v) = nullptr;
};

// Value v reads as `literal`.
constexpr TextSpan text(int v, std::u8string_view literal)
{
    return {.from = v, .to = v, .form = TextForm::Literal, .before = literal};
}

// Values from..to read as before + decimal(times × v + plus) + after.
constexpr TextSpan number(int from, int to, std::u8string_view before, int times, int plus,
                          std::u8string_view after = {})
{
    return {.from = from, .to = to, .form = TextForm::Number, .before = before, .times = times, .plus = plus,
            .after = after};
}

// Values from..to read as before + piece v of `list` + after; the list is cut
// into pieces of `width` bytes after its conversion to byte text, and a piece
// that starts past its end is empty.
constexpr TextSpan pieceOf(int from, int to, std::u8string_view before, std::u8string_view list, int width,
                           std::u8string_view after = {})
{
    return {.from = from, .to = to, .form = TextForm::Piece, .before = before, .list = list, .width = width,
            .after = after};
}

// Values from..to read as an entry of another table (CP effect label, CP kind
// name, technique).
constexpr TextSpan fromTable(int from, int to, TextForm form) { return {.from = from, .to = to, .form = form}; }

// Values from..to read as `build` makes them.
constexpr TextSpan built(int from, int to, std::string (*build)(int v))
{
    return {.from = from, .to = to, .form = TextForm::Built, .build = build};
}

// How a cost pair is built.
enum class CostForm {
    Linear,  // (first + firstStep × v, second + secondStep × v)
    Pairs,   // pair v - from of `bytes`; past their end the empty answer
    Entry,   // (first + the number at entry v - from of `list`, second)
    Built,   // a rule of its own (`build`)
};

struct CostSpan {
    int from = 0;
    int to = -1; // the default span holds no value
    int origin = 0; // Pairs, Entry: the value that takes the first pair or entry
    CostForm form = CostForm::Linear;
    int first = 0;
    int firstStep = 0;
    int second = 0;
    int secondStep = 0;
    std::array<int, 16> bytes{};
    int count = 0;
    std::u8string_view list{};
    int stride = 0; // Entry: entry k is the `width` bytes from byte 1 + stride × k
    int width = 0;
    std::string (*build)(int v) = nullptr;
};

// The same pair for every value.
constexpr CostSpan pair(int first, int second)
{
    return {.from = INT_MIN, .to = INT_MAX, .first = first, .second = second};
}

// A pair that moves with the value.
constexpr CostSpan linear(int first, int firstStep, int second, int secondStep)
{
    return {.from = INT_MIN, .to = INT_MAX, .first = first, .firstStep = firstStep, .second = second,
            .secondStep = secondStep};
}

// Pair after pair for the values 0, 1, 2, ...; a value past the last pair
// answers the empty text, a value below 0 the kind's starting answer.
constexpr CostSpan pairsByValue(std::initializer_list<int> bytes)
{
    CostSpan s{.from = 0, .to = kNoEnd, .form = CostForm::Pairs};
    for (int b : bytes)
        s.bytes[std::size_t(s.count++)] = b;
    return s;
}

// Pair after pair for the values 0, 1, 2, ...; every other value, below 0 as
// well as past the last pair, answers the empty text.
constexpr CostSpan onlyPairsByValue(std::initializer_list<int> bytes)
{
    CostSpan s = pairsByValue(bytes);
    s.from = INT_MIN;
    return s;
}

// First cost byte 100 + entry v of a list of two-digit numbers separated by
// "/"; second cost byte 100. An entry past the end of the list reads 0.
constexpr CostSpan hundredPlusEntry(std::u8string_view list)
{
    return {.from = 0, .to = kNoEnd, .form = CostForm::Entry, .first = 100, .second = 100, .list = list,
            .stride = 3, .width = 2};
}

// First cost byte: piece v of a list of three-digit numbers, read as a number
// (0 past the end of the list); second cost byte 0.
constexpr CostSpan threeDigitEntry(std::u8string_view list)
{
    return {.from = 0, .to = kNoEnd, .form = CostForm::Entry, .list = list, .stride = 3, .width = 3};
}

// A pair built by a rule of its own.
constexpr CostSpan builtPair(std::string (*build)(int v))
{
    return {.from = INT_MIN, .to = INT_MAX, .form = CostForm::Built, .build = build};
}

// The span `s` for the values from..to only; an entry list or a pair list
// then counts from `from`.
constexpr CostSpan within(int from, int to, CostSpan s)
{
    s.from = from;
    s.to = to;
    s.origin = from;
    return s;
}

struct AbilityRow {
    int type;
    int max;  // kNoAnswer: no maximum
    int once; // 1: one slot per item; 0: may repeat; kNoAnswer: no answer
    std::array<TextSpan, 4> texts;
    std::array<CostSpan, 3> costs; // none: the kind's starting answer
};

// The thirteen kinds of magic that weapons, armour and accessories name, two
// full-width characters (4 bytes) each.
inline constexpr std::u8string_view kMagicKinds = u8"火焔氷結雷光精霊毒撃治癒完治食療封印加算祈呪聖錠呼寄";

// The rank line of the card of a weapon, armour, accessory or scroll: ranks
// 0..6, shown as "Rank1".."Rank7".
inline constexpr AbilityRow kRankLine = {0, 6, kNoAnswer, {number(0, 6, u8"Rank", 1, 1)}, {}};

// The rows of each item kind with abilities.
std::span<const AbilityRow> toolAbilities();
std::span<const AbilityRow> weaponAbilities();
std::span<const AbilityRow> armourAbilities();
std::span<const AbilityRow> accessoryAbilities();
std::span<const AbilityRow> scrollAbilities();

// The cost pair (100 - field a, 100 - field b) of CP effect v: a field that
// does not apply to items (-100) makes a byte of 200.
std::string cpFieldCosts(int v, int a, int b);

// A cost byte as it is stored: a value outside 0..255 is held to the nearer
// end, so that the pair always has its two bytes.
std::string costByte(int v);

} // namespace ability
