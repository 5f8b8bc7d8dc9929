#pragma once

// A world with a few named things for the event list's lines to show: items
// in some scenario item slots, world items, a companion, a movie, a named map
// event and an encyclopedia of three entries. Lines are compared by their
// exact byte texts and positions.

#include "eventlist/event_line.h"
#include "files/file_fixtures.h"
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A text that a line should show: its line position and its wording.
struct ShownText {
    int dx;
    int dy;
    std::u8string_view text;
};

// The readable form of a byte text, for failure messages.
std::string readable(std::string_view bytes);

// Checks that the line's texts are exactly these, in this order.
void expectTexts(const EventLine& line, const std::vector<ShownText>& expected);

class LineTest : public ::testing::Test {
protected:
    LineTest();

    // Scenario item slots: 0 a tool "パン", 5 a weapon "銅の剣", 9 a tool
    // "薬草", 199 an armour "鉄の盾"; 7 and 12 are empty.
    static std::string itemRecord(int kind, std::u8string_view name);

    TestWorld w;
    MAIN& m = *w.m;
};
