#include "dialog/entry_modes.h"

#include "state/byte_text.h"
#include "state/catalogue_selection.h"
#include "state/main_state.h"
#include "dialog/entry_dialog.h"
#include "items/item_kinds.h"
#include "state/world_sizes.h"

namespace {

constexpr int kToolRows = 10;

// The price bands of a tool and the capacity each gives, one row a band.
constexpr const char8_t* kToolPriceRows[kToolRows] = {
    u8"値段→キャパシティ",
    u8"〜5          →45",
    u8"6〜10      →80",
    u8"11〜20    →110",
    u8"21〜40    →135",
    u8"41〜80    →155",
    u8"81〜160  →170",
    u8"161〜320→180",
    u8"321〜640→190",
    u8"641〜      →200",
};

// The price bands of an item of standard price s, in quarters of s: the band
// of grade g starts at kBandStart[g] × s / 4 (each band ends one below the next).
constexpr int kBandStart[6] = {0, 1, 2, 4, 8, 16};

std::string decimal(int v) { return std::to_string(v); }

// The even row of grade g: "値段　" and its band of prices.
std::string priceBandRow(int g, int s)
{
    std::string row = kntext(u8"値段　") + decimal(kBandStart[g] * s / 4) + kntext(u8"〜");
    if (g + 1 < 6)
        row += decimal(kBandStart[g + 1] * s / 4 - 1);
    return row;
}

// The odd row of grade g: "修正　+" and the grade.
std::string gradeRow(int g) { return kntext(u8"修正　+") + decimal(g); }

// Fills the price table beside the price field of the selected catalogue item.
void showPriceTable(MAIN& m, EntryDialog& d)
{
    const int kind = m.pal(0);
    if (kind == kToolKind) {
        for (int row = 0; row < kToolRows; ++row)
            d.showPriceRow(row, kntext(std::u8string_view(kToolPriceRows[row])));
        return;
    }
    if (kind < kToolKind)
        return;
    const int rank = m.itemD(kind, selectedCatalogueItem(m), 6);
    const int s = dataitemG(1, rank, 0);
    for (int g = 0; g < 6; ++g)
        d.showPriceRow(2 * g, priceBandRow(g, s));
    for (int g = 0; g < 6; ++g)
        d.showPriceRow(2 * g + 1, gradeRow(g));
}

} // namespace

std::optional<std::string> dialogPrompt(int mode, int limit)
{
    if (mode >= 51 && mode <= 60)
        return kntext(u8"各") + decimal(limit) + kntext(u8"文字まで");
    if (mode >= 61 && mode <= 80)
        return decimal(limit) + kntext(u8"文字まで");
    if (mode == int(DialogMode::ElementNumberAt6Entry))
        return kntext(u8"数字代入：0〜60000");
    if (mode >= 81 && mode <= 100)
        return kntext(u8"数字代入：1〜60000");
    return std::nullopt;
}

void W2set(MAIN& m, int mode, int index, int maxlen)
{
    EntryDialog& d = entryDialog();
    d.open(m);
    d.ddd2(0) = mode;
    d.ddd2(1) = index;
    d.ddd2(2) = maxlen;
    if (const auto prompt = dialogPrompt(mode, maxlen))
        d.showPrompt(*prompt);
    if (mode == int(DialogMode::ItemPriceEntry))
        showPriceTable(m, d);
}

// A named mode opens the dialog as its number does.
void W2set(MAIN& m, DialogMode mode, int index, int maxlen) { W2set(m, int(mode), index, maxlen); }

// The one dialog of the run shows the field.
void showEntryField(MAIN&, int i, std::string_view bytes) { entryDialog().showField(i, bytes); }
