#include "movies/step_record.h"

#include "files/map_blocks.h"
#include "movies/step_loading.h"
#include "platform/desktop.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <string>

namespace {

// The scene step: kind, then the view with its offset of 10.
std::string sceneRecord(const MAIN& m)
{
    return oneByte(int(StepType::Scene)) + oneByte(m.pal(4)) + oneByte(m.miti(0, 0) + kViewOffset) +
           oneByte(m.miti(0, 1) + kViewOffset);
}

// All 30 slots, empty ones included: an actors step is the whole cast.
std::string actorsRecord(const MAIN& m)
{
    std::string r = oneByte(int(StepType::Actors));
    for (int a = 0; a < kActorSlots; ++a)
        r += pair255(m.miti(a, 0)) + oneByte(m.miti(a, 1)) + oneByte(m.miti(a, 2));
    return r;
}

// The moves step: 30 move codes, the view scroll, the move flag.
std::string movesRecord(const MAIN& m)
{
    std::string r = oneByte(int(StepType::Moves));
    for (int a = 0; a < kMoveSlots; ++a)
        r += oneByte(m.miti(a, 0));
    return r + oneByte(m.miti(kStepFieldsColumn, 1));
}

// The settings step: the eight settings, 0 for unchanged.
std::string settingsRecord(const MAIN& m)
{
    std::string r = oneByte(int(StepType::Settings));
    for (int k = 0; k < kSettings; ++k)
        r += oneByte(m.miti(0, k));
    return r;
}

// The marked cells row by row, each row from its left.
std::string changesRecord(const MAIN& m, int type, int count)
{
    std::string r = oneByte(type) + oneByte(count);
    for (int row = 0; row < kStageCells; ++row)
        for (int c = 0; c < kStageCells; ++c)
            if (m.miti(c, row) >= 1)
                r += oneByte(c) + oneByte(row) + pair255(m.miti(c, row));
    return r;
}

// The delete/insert tool: shifts the steps of the movie under edit and loads
// the step that then stands under edit.
void insertOrDelete(MAIN& m)
{
    const int movie = m.pal(1), s = m.pal(2);
    const std::string empty = oneByte(int(StepType::Empty));
    if (m.pal(4) == 0) {
        for (int t = kStepsPerMovie - 1; t > s; --t)
            m.mov(movie, t) = m.mov(movie, t - 1);
        m.mov(movie, s) = empty;
    } else if (m.pal(4) == 1) {
        for (int t = s; t < kStepsPerMovie - 1; ++t)
            m.mov(movie, t) = m.mov(movie, t + 1);
        m.mov(movie, kStepsPerMovie - 1) = empty;
    } else {
        return;
    }
    fnMnyuu(m);
}

} // namespace

// A record without bytes reads as the empty step, like every byte past a
// record's end.
int stepType(std::string_view record) { return byteAt(record, 1); }

// The empty step and the eight command types; not the delete/insert tool.
bool isStepType(int t) { return t >= int(StepType::Empty) && t <= int(StepType::Message); }

// A type byte of no type that a record holds (the delete/insert tool's 9
// among them) reads as the empty step.
StepType storedStepType(std::string_view record)
{
    const int t = stepType(record);
    return isStepType(t) ? StepType(t) : StepType::Empty;
}

// Scene kind and view of a scene record.
StepScene sceneOf(std::string_view record)
{
    return {byteAt(record, 2), byteAt(record, 3) - kViewOffset, byteAt(record, 4) - kViewOffset};
}

// Actor slot a of an actors record: four bytes from byte 4a + 2.
StepActor actorOf(std::string_view record, int a)
{
    return {pairAt255(record, 4 * a + 2), byteAt(record, 4 * a + 4), byteAt(record, 4 * a + 5)};
}

// The entry count of a change record, as stored.
int changeCount(std::string_view record) { return byteAt(record, 2); }

// Entry e of a change record: four bytes from byte 4e − 1.
StepChange changeOf(std::string_view record, int e)
{
    return {byteAt(record, 4 * e - 1), byteAt(record, 4 * e), pairAt255(record, 4 * e + 1)};
}

// Move slot s from byte s + 2; the flag follows the view scroll in byte 33.
int moveOf(std::string_view record, int s) { return byteAt(record, s + 2); }

int moveFlagOf(std::string_view record) { return byteAt(record, kMoveSlots + 2); }

// Setting k from byte k + 2.
StepSettings settingsOf(std::string_view record)
{
    StepSettings s{};
    for (int k = 0; k < kSettings; ++k)
        s[k] = byteAt(record, k + 2);
    return s;
}

// Both texts start at byte 2.
std::string talkOf(std::string_view record) { return piece(record, 2, kTalkBytes); }

std::string messageOf(std::string_view record) { return piece(record, 2, kMessageBytes); }

// The view may stand seven cells past the map's last column or row.
int highestView(const MAIN& m, int map) { return mapCellsASide(m.wlg(map)) + 7; }

// The new record replaces the old one whole, whatever its type was; the
// buffers stay, so writing again stores the same record.
void writeStepUnderEdit(MAIN& m)
{
    std::string& step = m.mov(m.pal(1), m.pal(2));
    switch (StepType(m.pal(3))) {
    case StepType::Empty: step = oneByte(int(StepType::Empty)); break;
    case StepType::Scene: step = sceneRecord(m); break;
    case StepType::Actors: step = actorsRecord(m); break;
    case StepType::Moves: step = movesRecord(m); break;
    case StepType::Settings: step = settingsRecord(m); break;
    case StepType::Talk: step = oneByte(int(StepType::Talk)) + m.mitim; break;
    case StepType::TerrainChanges:
    case StepType::ObjectChanges: {
        const int count = markedChangeCells(m);
        if (count > kMostChanges) {
            m.desktop.beep(); // the marks stay, so some can be taken back
            return;
        }
        step = changesRecord(m, m.pal(3), count);
        break;
    }
    case StepType::Message: step = oneByte(int(StepType::Message)) + m.mitim; break;
    case StepType::DeleteInsert: insertOrDelete(m); break;
    }
}
