// Clicks that step, toggle or clear bytes of element records in place: one
// table over every element type and its click columns.

#include "events/events_fixture.h"

namespace {

// Which half of the line band the press lands in; pressLine takes it as a bool.
enum Half { Upper, Lower };
// Shift sets the desktop's Shift flag, Contextual sets pressLine's last argument, and
// ShiftContextual sets both; in the table a Contextual press usually steps a value the other way.
enum Keys { Plain, Shift, Contextual, ShiftContextual };

// One in-place edit: a record, where and how it is pressed, and the exact bytes expected
// afterwards.
struct Edit {
    const char* what;
    std::string record;
    int x;
    Half half;
    Keys keys;
    // Compared byte by byte through valuesOf, so a length change such as padding or a new byte
    // shows as a failure.
    std::string after;
};

class ElementSteps : public EventsTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(ElementSteps, ChangeTheRecordInPlace)
{
    const Edit& e = GetParam();
    SCOPED_TRACE(e.what);
    // Another record index than the editors' file, so the test does not depend on any one slot.
    constexpr int kSlot = 9;
    m.evea(kSlot) = e.record;
    script() = scriptOf({element(kSlot)});
    // Snapshot of the script bytes: an in-place edit changes only the record in evea, never the
    // line that points to it.
    const std::string scriptBefore = script();
    // Set before the press, because the press handler reads the Shift flag from the desktop.
    w.desktop.shift = e.keys == Shift || e.keys == ShiftContextual;
    pressLine(0, e.x, e.half == Upper, e.keys == Contextual || e.keys == ShiftContextual);
    EXPECT_EQ(valuesOf(m.evea(kSlot)), valuesOf(e.after));
    EXPECT_EQ(script(), scriptBefore) << "the line keeps its reference";
    // None of these columns may open a pop-up; a case that did would belong in the editors' table.
    EXPECT_EQ(m.td(1), 0) << "no pop-up";
}

// A plain press steps such a target from 100 to 0, and a Contextual press steps it from 0 back to
// 100, as the condition cases show.
const std::string T = oneByte(100);                 // a line target naming no line
// Same byte packer as the editors' file; each file's anonymous namespace keeps its own copy.
std::string b(std::initializer_list<int> v) { return bytesOf(v); }

// Comments group the cases by the record's first byte. Values wrap at both ends: a warp transition
// goes 38 → 0 up and 0 → 38 down. Shift can take larger steps (the item removal item goes 5 → 15)
// or jump to the end (flags 0 → 10). Flags step 0 → 6 → 10 → 0, and a loaded 3 goes to 6 forward
// or 0 backward. Changing an event-control sub-kind zeroes bytes 5..9, and sub-kind 4 sets 5 and 6
// to 100. A short record is padded to ten bytes, and a five-byte HP/MP record gains a comparison
// byte.
const Edit kEdits[] = {
    // 0 warp
    {"warp transition wraps up", b({0, 0, 0, 0, 38, 0}), 40, Upper, Plain, b({0, 0, 0, 0, 0, 0})},
    {"warp transition wraps down", b({0, 0, 0, 0, 0, 0}), 69, Upper, Contextual, b({0, 0, 0, 0, 38, 0})},
    {"warp sound", b({0, 0, 0, 0, 0, 171}), 130, Upper, Plain, b({0, 0, 0, 0, 0, 172})},
    {"warp: lower left does nothing", b({0, 1, 2, 3, 4, 5}), 10, Lower, Plain, b({0, 1, 2, 3, 4, 5})},
    {"warp: upper 0..29 does nothing", b({0, 1, 2, 3, 4, 5}), 29, Upper, Plain, b({0, 1, 2, 3, 4, 5})},
    {"warp: upper 100..129 does nothing", b({0, 1, 2, 3, 4, 5}), 110, Upper, Plain, b({0, 1, 2, 3, 4, 5})},
    // 2 vehicle location
    {"vehicle picture 7 wraps", b({2, 0, 0, 0, 7}), 10, Lower, Plain, b({2, 0, 0, 0, 0})},
    // 4 picture change
    {"picture change: this event to the hero", b({4, 0, 0, 0, 0, 0}), 60, Upper, Plain, b({4, 0, 0, 6, 0, 0})},
    {"picture change: the hero to this event", b({4, 0, 0, 6, 0, 0}), 199, Lower, Plain, b({4, 0, 0, 0, 0, 0})},
    {"picture change: a loaded map event to this event", b({4, 0, 0, 3, 1, 5}), 60, Upper, Plain,
     b({4, 0, 0, 0, 1, 5})},
    // 5 local warp
    {"local warp left part does nothing", b({5, 0, 3, 4}), 59, Upper, Plain, b({5, 0, 3, 4})},
    // 6 event call
    {"event call map", b({6, 4, 0, 0, 0}), 35, Upper, Plain, b({6, 0, 0, 0, 0})},
    {"event call area", b({6, 0, 0, 0, 0}), 94, Lower, Contextual, b({6, 0, 4, 0, 0})},
    {"event call number", b({6, 0, 0, 199, 0}), 95, Upper, Plain, b({6, 0, 0, 0, 0})},
    {"event call entry 10 wraps", b({6, 0, 0, 0, 10}), 135, Upper, Plain, b({6, 0, 0, 0, 0})},
    {"event call loaded entry 11 down", b({6, 0, 0, 0, 11}), 184, Upper, Contextual, b({6, 0, 0, 0, 10})},
    {"event call loaded entry 11 up", b({6, 0, 0, 0, 11}), 184, Upper, Plain, b({6, 0, 0, 0, 0})},
    {"event call left edge does nothing", b({6, 1, 1, 1, 1}), 34, Upper, Plain, b({6, 1, 1, 1, 1})},
    // 7 object change
    {"object change: Shift clears the object", b({7, 0, 0, 0, 1, 5}), 10, Upper, Shift, b({7, 0, 0, 0, 0, 0})},
    {"object change: Shift clears even none", b({7, 0, 0, 0, 0, 0}), 59, Lower, Shift, b({7, 0, 0, 0, 0, 0})},
    // 8 item removal
    {"item removal mode wraps", b({8, 1, 0}), 60, Upper, Plain, b({8, 0, 0})},
    {"item removal item", b({8, 0, 199}), 80, Upper, Plain, b({8, 0, 0})},
    {"item removal: lower right steps the item", b({8, 0, 5}), 185, Lower, Shift, b({8, 0, 15})},
    {"item removal: far left does nothing", b({8, 0, 5}), 59, Upper, Plain, b({8, 0, 5})},
    // 9 amount with line
    {"amount with line target 101 wraps", b({9, 0, 1, 101}), 0, Upper, Plain, b({9, 0, 1, 0})},
    {"amount with line target 0 back", b({9, 0, 1, 0}), 59, Lower, Contextual, b({9, 0, 1, 101})},
    // 10 shop
    {"shop line target", b({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}), 29, Upper, Plain, b({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8})},
    // 11 code list
    {"code list selector", b({11, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 9, Upper, Plain, b({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"code list slot 1 at 10", b({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 10, Upper, Plain, b({11, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"code list slot 1 at 28", b({11, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 28, Upper, Plain, b({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"code list slot 2 at 29", b({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 29, Lower, Plain, b({11, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"code list slot 10 at 199", b({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 199, Upper, Contextual, b({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32})},
    // 12..14 amount changes
    {"amount change mode", b({12, 2, 0, 1}), 29, Upper, Plain, b({12, 0, 0, 1})},
    {"world item change item", b({13, 0, 7, 0}), 30, Upper, Plain, b({13, 0, 0, 0})},
    {"world item change amount", b({13, 0, 0, 254}), 160, Upper, Plain, b({13, 0, 0, 0})},
    {"HP/MP change kind", b({14, 0, 1, 0}), 119, Upper, Plain, b({14, 0, 0, 0})},
    {"HP/MP change amount", b({14, 0, 0, 255}), 120, Upper, Plain, b({14, 0, 0, 0})},
    // 15 CP branch
    {"CP branch target 4 at 119", b({15, 100, 100, 100, 100, 0}), 119, Upper, Plain, b({15, 100, 100, 100, 0, 0})},
    {"CP branch operation at 120", b({15, 100, 100, 100, 100, 94}), 120, Upper, Plain, b({15, 100, 100, 100, 100, 0})},
    {"CP branch lower right steps the operation", b({15, 100, 100, 100, 100, 0}), 160, Lower, Contextual,
     b({15, 100, 100, 100, 100, 94})},
    // 16 choice message
    {"choice message target 1", oneByte(16) + T + T + T + T + b({0, 0, 0, 0, 0, 0, 0}), 0, Lower, Plain,
     b({16, 0, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0})},
    // 17..28 conditions
    {"condition first target from 100", b({17, 100, 100, 0}), 30, Upper, Plain, b({17, 0, 100, 0})},
    {"condition second target back from 0", b({17, 100, 0, 0}), 31, Upper, Contextual, b({17, 100, 100, 0})},
    {"condition target with Shift from 95", b({17, 95, 100, 0}), 0, Upper, Shift, b({17, 0, 100, 0})},
    {"item condition: lower right steps the item", b({17, 100, 100, 199}), 160, Lower, Plain, b({17, 100, 100, 0})},
    {"count condition count", b({18, 100, 100, 29, 0}), 160, Upper, Plain, b({18, 100, 100, 0, 0})},
    {"count condition comparison", b({18, 100, 100, 0, 2}), 161, Upper, Plain, b({18, 100, 100, 0, 0})},
    {"ratio condition first", b({19, 100, 100, 8, 0}), 130, Upper, Plain, b({19, 100, 100, 0, 0})},
    {"ratio condition second", b({19, 100, 100, 0, 8}), 131, Upper, Plain, b({19, 100, 100, 0, 0})},
    {"amount condition taking", b({20, 100, 100, 0, 1, 0}), 161, Upper, Plain, b({20, 100, 100, 0, 1, 1})},
    {"position axis restarts the value", b({21, 100, 100, 1, 149, 0}), 61, Upper, Plain, b({21, 100, 100, 2, 0, 0})},
    {"position Z value wraps at 4", b({21, 100, 100, 0, 4, 0}), 111, Upper, Plain, b({21, 100, 100, 0, 0, 0})},
    {"position X value wraps at 149", b({21, 100, 100, 1, 149, 0}), 160, Upper, Plain, b({21, 100, 100, 1, 0, 0})},
    {"position comparison", b({21, 100, 100, 0, 0, 0}), 161, Upper, Contextual, b({21, 100, 100, 0, 0, 2})},
    {"page subject wraps at 26", b({22, 100, 100, 26, 0}), 61, Upper, Plain, b({22, 100, 100, 0, 0})},
    {"page comparison", b({22, 100, 100, 0, 1}), 199, Upper, Plain, b({22, 100, 100, 0, 2})},
    {"world item condition item", b({23, 100, 100, 7, 0, 0}), 119, Upper, Plain, b({23, 100, 100, 0, 0, 0})},
    {"world item condition value", b({23, 100, 100, 0, 255, 0}), 120, Upper, Plain, b({23, 100, 100, 0, 0, 0})},
    {"world item condition comparison", b({23, 100, 100, 0, 0, 0}), 160, Upper, Plain, b({23, 100, 100, 0, 0, 1})},
    {"facing", b({25, 100, 100, 3}), 61, Upper, Plain, b({25, 100, 100, 0})},
    {"HP/MP kind restarts the value", b({27, 100, 100, 0, 3, 0}), 61, Upper, Plain, b({27, 100, 100, 1, 0, 0})},
    {"HP/MP share wraps at 3", b({27, 100, 100, 0, 3, 0}), 111, Upper, Plain, b({27, 100, 100, 0, 0, 0})},
    {"HP/MP number wraps at 255", b({27, 100, 100, 2, 255, 0}), 111, Upper, Plain, b({27, 100, 100, 2, 0, 0})},
    {"HP/MP share: the right end steps the share", b({27, 100, 100, 1, 2, 0}), 199, Upper, Plain,
     b({27, 100, 100, 1, 3, 0})},
    {"HP/MP number: the right end steps the comparison", b({27, 100, 100, 3, 9, 2}), 170, Upper, Plain,
     b({27, 100, 100, 3, 9, 0})},
    {"HP/MP: a loaded record gains its comparison byte", b({27, 100, 100, 2, 9}), 199, Lower, Plain,
     b({27, 100, 100, 2, 9, 1})},
    {"flag 0 forward", b({28, 100, 100, 0, 0}), 61, Upper, Plain, b({28, 100, 100, 6, 0})},
    {"flag 6 forward", b({28, 100, 100, 6, 0}), 61, Upper, Plain, b({28, 100, 100, 10, 0})},
    {"flag 10 forward", b({28, 100, 100, 10, 0}), 61, Upper, Plain, b({28, 100, 100, 0, 0})},
    {"flag 0 backward", b({28, 100, 100, 0, 0}), 61, Upper, Contextual, b({28, 100, 100, 10, 0})},
    {"flag 10 backward", b({28, 100, 100, 10, 0}), 61, Upper, Contextual, b({28, 100, 100, 6, 0})},
    {"flag 0 forward with Shift", b({28, 100, 100, 0, 0}), 61, Upper, Shift, b({28, 100, 100, 10, 0})},
    {"flag 6 forward with Shift", b({28, 100, 100, 6, 0}), 61, Upper, Shift, b({28, 100, 100, 0, 0})},
    {"loaded flag 3 forward", b({28, 100, 100, 3, 0}), 61, Upper, Plain, b({28, 100, 100, 6, 0})},
    {"loaded flag 3 backward", b({28, 100, 100, 3, 0}), 61, Upper, Contextual, b({28, 100, 100, 0, 0})},
    // 26, 29 branches
    {"five-way target 5", b({26, 100, 100, 100, 100, 100, 0}), 149, Upper, Plain, b({26, 100, 100, 100, 100, 0, 0})},
    {"five-way selector", b({26, 100, 100, 100, 100, 100, 10}), 150, Upper, Plain, b({26, 100, 100, 100, 100, 100, 0})},
    {"item offer target 3 at 89", b({29, 100, 100, 100, 0, 0, 0}), 89, Upper, Plain, b({29, 100, 100, 0, 0, 0, 0})},
    // 30 event control
    {"sub-kind clears the parameters", b({30, 1, 2, 3, 0, 9, 9, 9, 9, 9}), 31, Upper, Plain,
     b({30, 1, 2, 3, 1, 0, 0, 0, 0, 0})},
    {"the coordinate test starts with no lines", b({30, 1, 2, 3, 3, 9, 9, 9, 9, 9}), 60, Upper, Plain,
     b({30, 1, 2, 3, 4, 100, 100, 0, 0, 0})},
    {"sub-kind 5 wraps to 0", b({30, 0, 0, 0, 5, 3, 0, 0, 0, 0}), 45, Lower, Plain, b({30, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"sub-kind with Shift lands on 0 and clears", b({30, 0, 0, 0, 0, 7, 0, 0, 0, 0}), 45, Upper, Shift,
     b({30, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"a short record becomes ten bytes", b({30, 1, 2}), 31, Upper, Plain, b({30, 1, 2, 0, 1, 0, 0, 0, 0, 0})},
    {"start number", b({30, 0, 0, 0, 0, 100, 0, 0, 0, 0}), 61, Upper, Plain, b({30, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"test T", b({30, 0, 0, 0, 4, 100, 100, 0, 0, 0}), 95, Upper, Plain, b({30, 0, 0, 0, 4, 0, 100, 0, 0, 0})},
    {"test F", b({30, 0, 0, 0, 4, 100, 100, 0, 0, 0}), 96, Upper, Plain, b({30, 0, 0, 0, 4, 100, 0, 0, 0, 0})},
    {"test axis at 145", b({30, 0, 0, 0, 4, 100, 100, 1, 0, 0}), 145, Upper, Plain, b({30, 0, 0, 0, 4, 100, 100, 0, 0, 0})},
    {"test S at 146", b({30, 0, 0, 0, 4, 100, 100, 0, 149, 0}), 146, Upper, Plain, b({30, 0, 0, 0, 4, 100, 100, 0, 0, 0})},
    {"test S at 180", b({30, 0, 0, 0, 4, 100, 100, 0, 0, 0}), 180, Upper, Plain, b({30, 0, 0, 0, 4, 100, 100, 0, 1, 0})},
    {"test relation at 181", b({30, 0, 0, 0, 4, 100, 100, 0, 0, 2}), 181, Upper, Plain, b({30, 0, 0, 0, 4, 100, 100, 0, 0, 0})},
    {"other action", b({30, 0, 0, 0, 5, 3, 0, 0, 0, 0}), 100, Upper, Plain, b({30, 0, 0, 0, 5, 0, 0, 0, 0, 0})},
    // 31, 40, 41
    {"item choice line target for none at 149", oneByte(31) + T + T + T + T + T, 149, Upper, Plain,
     oneByte(31) + T + T + T + T + oneByte(0)},
    {"word condition first target at 29", b({40, 100, 100}), 29, Upper, Plain, b({40, 0, 100})},
    {"word condition second target at 59", b({40, 100, 100}), 59, Upper, Plain, b({40, 100, 0})},
    {"three-way third value at 89", b({41, 100, 100, 100}), 89, Upper, Plain, b({41, 100, 100, 0})},
    {"three-way beyond 89 does nothing", b({41, 100, 100, 100}), 90, Upper, Plain, b({41, 100, 100, 100})},
    // 43..46
    {"compare first target at 30", oneByte(43) + T + T + std::string(9, '\0'), 30, Upper, Plain,
     b({43, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"compare second target at 60", oneByte(43) + T + T + std::string(9, '\0'), 60, Upper, Plain,
     b({43, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"compare comparison 2 wraps", b({43, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 2}), 170, Upper, Plain,
     b({43, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"compare comparison 0 back", b({43, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 199, Lower, Contextual,
     b({43, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 2})},
    {"encyclopedia entry at 119 with Shift", b({44, 100, 100, 95, 0, 0}), 119, Upper, Shift, b({44, 100, 100, 0, 0, 0})},
    {"encyclopedia value at 120", b({44, 100, 100, 0, 0, 0}), 120, Upper, Plain, b({44, 100, 100, 0, 1, 0})},
    {"encyclopedia value at 159", b({44, 100, 100, 0, 0, 0}), 159, Upper, Plain, b({44, 100, 100, 0, 1, 0})},
    {"encyclopedia comparison at 160", b({44, 100, 100, 0, 0, 0}), 160, Upper, Plain, b({44, 100, 100, 0, 0, 1})},
    {"encyclopedia change mode at 29", b({45, 0, 0, 0}), 29, Upper, Plain, b({45, 1, 0, 0})},
    {"encyclopedia change entry at 30", b({45, 0, 0, 0}), 30, Upper, Plain, b({45, 0, 1, 0})},
    {"encyclopedia change entry at 159", b({45, 0, 99, 0}), 159, Upper, Plain, b({45, 0, 0, 0})},
    {"encyclopedia change amount at 160", b({45, 0, 0, 0}), 160, Upper, Plain, b({45, 0, 0, 1})},
    {"version: the fixed branch does nothing", b({46, 0, 0}), 59, Upper, Plain, b({46, 0, 0})},
    {"version line target at 60", b({46, 0, 0}), 60, Upper, Plain, b({46, 1, 0})},
    {"version test 3 wraps", b({46, 0, 3}), 120, Upper, Plain, b({46, 0, 0})},
};

// Names the cases "edit" plus index; SCOPED_TRACE carries the description.
INSTANTIATE_TEST_SUITE_P(EveryType, ElementSteps, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return "edit" + std::to_string(info.index); });

} // namespace
