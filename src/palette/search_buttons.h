#pragma once

// The six search buttons in the right half of the map-events screen's strip.
// The strip draws them and the event search answers their presses, both from
// this one table, so a press hits exactly what is drawn.

#include <iterator>

enum class SearchButton : int {
    CommandSearch,  // events that use the selected event chip
    LinkSearch,     // events that call or control the selected map event
    SetSearchText,  // opens the dialog for the search text
    TextSearch,     // events whose texts contain the search text
    ChooseItem,     // opens the list of scenario items to search for
    ItemSearch,     // events that use the chosen scenario item
};

struct SearchButtonFace {
    SearchButton button;
    int x;  // canvas rectangle
    int y;
    int w;
    int h;
    const char8_t* firstLine;   // drawn at (x + 5, y + 15)
    const char8_t* secondLine;  // drawn at (x + 5, y + 35)
};

inline constexpr SearchButtonFace kSearchButtons[] = {
    {SearchButton::CommandSearch, 490, 605, 110, 40, u8"選択中のイベント", u8"チップを検索"},
    {SearchButton::LinkSearch, 610, 605, 110, 40, u8"選択中のイベント", u8"へのリンク検索"},
    {SearchButton::SetSearchText, 730, 605, 35, 40, u8"文章", u8"設定"},
    {SearchButton::TextSearch, 765, 605, 35, 40, u8"文章", u8"検索"},
    {SearchButton::ChooseItem, 810, 605, 35, 40, u8"道具", u8"選択"},
    {SearchButton::ItemSearch, 845, 605, 35, 40, u8"道具", u8"検索"},
};
