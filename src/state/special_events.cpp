#include "state/special_events.h"

#include "state/byte_text.h"
#include "state/main_state.h"

#include <string_view>

namespace {

// The four labels run together, four two-byte characters each.
constexpr std::u8string_view kWorldEventLabels = u8"世界開始戦闘勝利戦闘敗北戦闘退却";
constexpr int kLabelBytes = 8;

} // namespace

// Eight bytes of the labels from the row's own.
std::string worldEventLabel(int row)
{
    if (row < 0 || row >= kSpecialEventRows[WorldEvents])
        return {};
    return piece(kntext(kWorldEventLabels), kLabelBytes * row + 1, kLabelBytes);
}

// Bytes 23 and 24 of the companion's numeric record, high byte first.
int companionGraphic(const MAIN& m, int r) { return pairAt255(m.npcc(r, 9), kCompanionGraphicByte); }
