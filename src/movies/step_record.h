#pragma once

// The movie step record: each of the 100 steps of a movie is one byte text
// whose first byte says what the step does. The step under edit lives in the
// edit buffers pal(1) movie, pal(2) step, pal(3) command type, pal(4)
// sub-selection, miti and mitim; the write button turns them back into a
// record.
//
//   type              bytes after the type byte
//   0 empty           none
//   1 scene           kind (0..4 map, 5 colour, 7 white), view column + 10,
//                     view row + 10 (the colour + 10 in a colour scene)
//   2 actors          per slot 0..29: graphic code (base-255 pair), column, row
//   3 moves           move code of slots 0..29, view scroll, move flag
//   4 settings        wait, music, sound, shake, layer, black spotlight,
//                     second music, spotlight or weather (0 = unchanged)
//   5 talk            five packed lines, then the portrait code (pair)
//   6, 7 changes      entry count, then per entry column, row, code + 1 (pair)
//   8 message         box position 0..4, then five packed lines

#include "state/movie_steps.h"
#include "state/world_sizes.h"

#include <array>
#include <string>
#include <string_view>

struct MAIN;

inline constexpr int kMoveSlots = kActorSlots + 1; // the 30 actors and the view scroll
inline constexpr int kSettings = 8;
inline constexpr int kViewOffset = 10;         // a stored view position is its value + 10
inline constexpr int kLowestView = -8;         // the view may stand this far outside the map
inline constexpr int kTalkBytes = 220;         // the longest talk a step loads
inline constexpr int kMessageBytes = 250;      // the longest message a step loads
inline constexpr int kMessageBoxPositions = 4; // 1..4; 0 shows no message

// The command type of a record: its first byte (0 for the empty text).
int stepType(std::string_view record);
// Whether t is a type that a record holds (0..8).
bool isStepType(int t);
// Whether (c, r) is a stage cell.
inline bool onStage(int c, int r) { return c >= 0 && c < kStageCells && r >= 0 && r < kStageCells; }

// The one decoder of a stored record, field by field, used by loading the
// step under edit and by the replay alike. Every field is taken as it
// stands; bytes past the record's end read as 0.

// The command type that a record holds: its first byte when that is a type
// a record holds, else the empty step.
StepType storedStepType(std::string_view record);
// The scene kind and the view column and row of a scene record, taken as
// they stand (the view bytes less their offset of 10).
struct StepScene {
    int kind;
    int column;
    int row;
};
StepScene sceneOf(std::string_view record);
// Slot a (0..29) of an actors record: its graphic code, stage column and row.
struct StepActor {
    int graphic;
    int column;
    int row;
};
StepActor actorOf(std::string_view record, int a);
// Entry e (1..count) of a terrain or object change record: its stage column
// and row, and the new code + 1.
struct StepChange {
    int column;
    int row;
    int value;
};
int changeCount(std::string_view record);
StepChange changeOf(std::string_view record, int e);
// Move slot s of a moves record: slots 0..29 the actors' move codes, slot 30
// the view scroll; and the move flag after them.
int moveOf(std::string_view record, int s);
int moveFlagOf(std::string_view record);
// The eight settings of a settings record in their order (wait, music,
// sound, shake, layer, black spotlight, second music, spotlight or
// weather), 0 for unchanged.
using StepSettings = std::array<int, kSettings>;
StepSettings settingsOf(std::string_view record);
// The text of a talk record (its five lines and the portrait code) and of a
// message record (the box position and its five lines), each cut at its
// longest.
std::string talkOf(std::string_view record);
std::string messageOf(std::string_view record);

// The highest view column or row over map `map`: seven past its last cell.
int highestView(const MAIN& m, int map);

// The write button: stores the edit buffers over step pal(2) of movie pal(1),
// or, with the delete/insert tool, inserts an empty step there or deletes the
// step and loads the step that then stands there. A change step of more than
// 30 cells is refused with the desktop's beep.
void writeStepUnderEdit(MAIN& m);
