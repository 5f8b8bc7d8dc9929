#pragma once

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
