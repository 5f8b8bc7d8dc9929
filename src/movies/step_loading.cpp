#include "movies/step_loading.h"

#include "files/value_checks.h"
#include "movies/step_record.h"
#include "state/main_state.h"

#include <string>

namespace {

// Every change entry: four bytes from byte 4e − 1, the later entry for a cell
// winning. An entry whose cell lies off the stage has no buffer cell and is
// left out.
void loadChanges(MAIN& m, const std::string& r)
{
    for (int e = 1, n = changeCount(r); e <= n; ++e) {
        const StepChange c = changeOf(r, e);
        // Two bytes of 255 read as 65280, one more than a pair can hold:
        // held to the largest, so the cell stays marked when written back.
        if (onStage(c.column, c.row))
            m.miti(c.column, c.row) = checkedPairValue(c.value);
    }
}

} // namespace

// pal(3) is kept: the command type row sets it first and then starts the
// step over from the empty buffers.
void fnMkara(MAIN& m)
{
    m.pal(4) = 0;
    m.miti.fill(0);
    m.mitim.clear();
}

// Loading is the exact inverse of the write button for every record it
// writes; bytes are taken as they stand, but for a pair of two bytes of 255,
// which no write produces, and bytes past the record's end read as 0.
void fnMnyuu(MAIN& m)
{
    fnMkara(m);
    const std::string& r = m.mov(m.pal(1), m.pal(2));
    const StepType type = storedStepType(r);
    m.pal(3) = int(type);
    switch (type) {
    case StepType::Scene: {
        const StepScene scene = sceneOf(r);
        m.pal(4) = scene.kind;
        m.miti(0, 0) = scene.column;
        m.miti(0, 1) = scene.row;
        break;
    }
    case StepType::Actors:
        for (int a = 0; a < kActorSlots; ++a) {
            const StepActor actor = actorOf(r, a);
            // Two bytes of 255 are held to the largest pair value, as a
            // change value is, so the slot stays filled when written back.
            m.miti(a, 0) = checkedPairValue(actor.graphic);
            m.miti(a, 1) = actor.column;
            m.miti(a, 2) = actor.row;
        }
        break;
    case StepType::Moves:
        for (int s = 0; s < kMoveSlots; ++s)
            m.miti(s, 0) = moveOf(r, s);
        m.miti(kStepFieldsColumn, 1) = moveFlagOf(r);
        break;
    case StepType::Settings: {
        const StepSettings settings = settingsOf(r);
        for (int k = 0; k < kSettings; ++k)
            m.miti(0, k) = settings[k];
        break;
    }
    case StepType::Talk: m.mitim = talkOf(r); break;
    case StepType::TerrainChanges:
    case StepType::ObjectChanges: loadChanges(m, r); break;
    case StepType::Message: m.mitim = messageOf(r); break;
    case StepType::Empty:
    case StepType::DeleteInsert: break;
    }
}
