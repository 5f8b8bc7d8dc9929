#pragma once

struct MAIN;

// The types of a movie step: byte 1 of its record, and pal(3) while the
// movie screen edits it. The movie palette offers each type's parameters;
// the movie editor loads, replays and writes them.

enum class StepType : int {
    Empty = 0,
    Scene = 1,
    Actors = 2,
    Moves = 3,
    Settings = 4,
    Talk = 5,
    TerrainChanges = 6,
    ObjectChanges = 7,
    Message = 8,
    DeleteInsert = 9, // the tool of the write button; no record has this type
};

// The stage's 17 × 17 cells, column and row 0..16; the view position is the
// map cell under the centre cell (8, 8).
inline constexpr int kStageCells = 17;
inline constexpr int kStageCentre = 8;
// A change step holds at most this many cells.
inline constexpr int kMostChanges = 30;
// miti(30, 0) holds the view scroll of a moves step, miti(30, 1) its flag.
inline constexpr int kStepFieldsColumn = 30;

// The number of stage cells that the change step under edit marks
// (miti(column, row) of 1 or more).
int markedChangeCells(const MAIN& m);
