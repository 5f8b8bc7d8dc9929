#include "tables/movement_names.h"

#include "state/byte_text.h"

#include <string_view>

namespace {

// The 45 actions: shaking, a step keeping the facing, turning, jumping, the
// eight moves, then rotating left, rotating right and blinking, each alone and
// with the same eight moves.
constexpr int kActions = 45;
constexpr std::u8string_view kActionNames[kActions] = {
    u8"震える",                                                             //  0
    u8"向固定下移動", u8"向固定上移動", u8"向固定左移動", u8"向固定右移動", //  1..4
    u8"下向く", u8"上向く", u8"左向く", u8"右向く",                         //  5..8
    u8"跳ねる",                                                             //  9
    u8"下移動", u8"上移動", u8"左移動", u8"右移動",                         // 10..13
    u8"左下移動", u8"左上移動", u8"右上移動", u8"右下移動",                 // 14..17
    u8"左回転",                                                             // 18
    u8"左回転+下移動", u8"左回転+上移動", u8"左回転+左移動", u8"左回転+右移動",         // 19..22
    u8"左回転+左下移動", u8"左回転+左上移動", u8"左回転+右上移動", u8"左回転+右下移動", // 23..26
    u8"右回転",                                                             // 27
    u8"右回転+下移動", u8"右回転+上移動", u8"右回転+左移動", u8"右回転+右移動",         // 28..31
    u8"右回転+左下移動", u8"右回転+左上移動", u8"右回転+右上移動", u8"右回転+右下移動", // 32..35
    u8"点滅",                                                               // 36
    u8"点滅+下移動", u8"点滅+上移動", u8"点滅+左移動", u8"点滅+右移動",                 // 37..40
    u8"点滅+左下移動", u8"点滅+左上移動", u8"点滅+右上移動", u8"点滅+右下移動",         // 41..44
};

// Facings 0..3: down, up, left, right.
constexpr std::u8string_view kFacings[4] = {u8"下", u8"上", u8"左", u8"右"};

constexpr std::u8string_view kEvent = u8"イベント";
constexpr std::u8string_view kHero = u8"主人公";

} // namespace

// A movement: 0..44 the event, 45..89 the hero, 90..97 the turn-only facing
// movements, from 98 the starred movements (98..142 the event, 143 and above
// the hero, the actions repeating every 45).
std::string fnomainevM(int n)
{
    std::string body;
    if (n >= 90 && n <= 93) {
        body = kntext(kEvent) + kntext(kFacings[n - 90]) + kntext(u8"向き内部処理");
    } else if (n >= 94 && n <= 97) {
        body = kntext(kHero) + kntext(kFacings[n - 94]) + kntext(u8"向き内部処理");
    } else {
        const bool event = n < 45 || (n >= 98 && n <= 142);
        const std::string& subject = kntext(event ? kEvent : kHero);
        int m = n;
        if (n > 97) {
            body = kntext(u8"☆") + subject;
            m = n - 8;
        } else {
            body = subject;
        }
        // A negative number names an action only when it is a multiple of 45.
        const int action = m % kActions;
        if (action >= 0)
            body += kntext(kActionNames[action]);
    }
    return std::to_string(n) + body;
}
