#include "popups/shop_goods.h"

#include "popups/chip_popup_parts.h"
#include "popups/pick_targets.h"
#include "popups/popup_widgets.h"
#include "state/byte_text.h"
#include "state/element_pool.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "tables/value_stepper.h"

#include <string>

namespace {

// td1(0) the goods count, td1(1..8) the items, td1(10..17) the price rates.
constexpr int kGoodsSlots = 8;
constexpr int kRateOffset = 9;
constexpr int kLastRate = 46;

constexpr PopupBox kTitle{5, 5, 240, 15};
constexpr PopupBox kCountRow{5, 20, 240, 15};
constexpr PopupBox kCountValue{55, 20, 150, 15};
constexpr PopupBox kItems{55, 35, 150, 120};
constexpr PopupBox kRates{205, 35, 40, 120};
constexpr PopupBox kEnter{90, 160, 50, 20};
constexpr int kRowHeight = 15;

// Goods row i (1..8) covers y 20 + 15i .. 34 + 15i.
constexpr int rowTop(int i) { return 20 + kRowHeight * i; }
constexpr int slotAt(int y) { return (y - kItems.y) / kRowHeight + 1; }

// "No" and the item number, then its name, or "  empt" for an empty slot;
// a number that names no slot shows the number alone.
std::string goodsText(const MAIN& m, int n)
{
    std::string text = kntext(u8"No") + std::to_string(n);
    if (!within(n, 0, kScenarioItems - 1))
        return text;
    if (m.mitem(n).empty())
        return text + kntext(u8"  empt");
    return text + " " + itemRecordName(m.mitem(n));
}

// "通常" for the normal price, else the rate as a percentage, 50..500.
std::string rateText(int rate)
{
    if (rate == 0)
        return kntext(u8"通常");
    return std::to_string(rate * 10 + 40) + "%";
}

// The whole element: its type, count and items, the line target kept from
// the record, and the rates.
void confirmShop(MAIN& m)
{
    const int target = m.td(2);
    if (editableElement(m, target)) {
        std::string record = oneByte(kShopElement);
        for (int i = 0; i <= kGoodsSlots; ++i)
            record += oneByte(m.td1(i));
        record += oneByte(byteAt(m.evea(target), kShopLineTargetByte));
        for (int i = 1; i <= kGoodsSlots; ++i)
            record += oneByte(m.td1(i + kRateOffset));
        m.evea(target) = record;
    }
    closePopup(m);
}

} // namespace

// Title, count, eight goods rows whatever the count, and "enter".
void drawShopGoods(MAIN& m)
{
    popupOutline(m, kTitle);
    popupText(m, kntext(u8"商品の数と商品の設定"), 40, 17);
    popupOutline(m, kCountRow);
    popupText(m, kntext(u8"商品数　") + std::to_string(m.td1(0)), 60, 32);
    for (int i = 1; i <= kGoodsSlots; ++i) {
        const int t = rowTop(i);
        popupOutline(m, {5, t, 50, kRowHeight});
        popupOutline(m, {kItems.x, t, kItems.w, kRowHeight});
        popupOutline(m, {kRates.x, t, kRates.w, kRowHeight});
        popupText(m, kntext(u8"商品") + std::to_string(i), 8, t + 12);
        popupText(m, goodsText(m, m.td1(i)), 60, t + 12);
        popupText(m, rateText(m.td1(i + kRateOffset)), 210, t + 12);
    }
    drawEnterButton(m, kEnter.x, kEnter.y);
}

// "enter" (or Return) writes the element; the count, item and rate cells
// step their values round.
bool pressShopGoods(MAIN& m, int x, int y)
{
    if (confirms(kEnter, x, y))
        confirmShop(m);
    else if (kCountValue.contains(x, y))
        m.td1(0) = kntas(m, m.td1(0), kGoodsSlots, 0);
    else if (kItems.contains(x, y))
        m.td1(slotAt(y)) = kntas(m, m.td1(slotAt(y)), kScenarioItems - 1, 0);
    else if (kRates.contains(x, y))
        m.td1(slotAt(y) + kRateOffset) = kntas(m, m.td1(slotAt(y) + kRateOffset), kLastRate, 0);
    return false;
}
