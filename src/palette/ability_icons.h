#pragma once

// The ability icons of the sheet GFitemP (240 × 450): one band of 8 × 3
// icons of 30 pixels for each item kind 0..4, icon n of a band standing for
// ability type n + 1. The item palette shows the band of the kind being
// edited; the item card shows the icon of each slot's ability.

inline constexpr int kAbilityIconSize = 30;
inline constexpr int kAbilityIconsPerRow = 8;
inline constexpr int kAbilityIconRows = 3;
inline constexpr int kKindsWithAbilityIcons = 5;
// The last icon of every band is the clearing tool: picked in the palette,
// it empties the item card's slot pressed next.
inline constexpr int kClearingAbilityIcon = 23;

// Where icon n of item kind `kind` lies on the sheet.
constexpr int abilityIconX(int n) { return kAbilityIconSize * (n % kAbilityIconsPerRow); }
constexpr int abilityIconY(int kind, int n)
{
    return kAbilityIconSize * (kAbilityIconRows * kind + n / kAbilityIconsPerRow);
}
