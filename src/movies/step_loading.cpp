#include "movies/step_loading.h"

#include "movies/step_record.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <string>

namespace {

// Every change entry: four bytes from byte 4e − 1, the later entry for a cell
// winning. An entry whose cell lies off the stage has no buffer cell and is
// left out.
void loadChanges(MAIN& m, const std::string& r)
{
    const int n = byteAt(r, 2);
    for (int e = 1; e <= n; ++e) {
        const int c = byteAt(r, 4 * e - 1), row = byteAt(r, 4 * e);
        if (onStage(c, row))
            m.miti(c, row) = pairAt255(r, 4 * e + 1);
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
// writes; bytes are taken as they stand, and bytes past the record's end
// read as 0.
void fnMnyuu(MAIN& m)
{
    fnMkara(m);
    const std::string& r = m.mov(m.pal(1), m.pal(2));
    const int t = stepType(r);
    m.pal(3) = isStepType(t) ? t : int(StepType::Empty);
    switch (StepType(m.pal(3))) {
    case StepType::Scene:
        m.pal(4) = byteAt(r, 2);
        m.miti(0, 0) = byteAt(r, 3) - kViewOffset;
        m.miti(0, 1) = byteAt(r, 4) - kViewOffset;
        break;
    case StepType::Actors:
        for (int a = 0; a < kActorSlots; ++a) {
            m.miti(a, 0) = pairAt255(r, 4 * a + 2);
            m.miti(a, 1) = byteAt(r, 4 * a + 4);
            m.miti(a, 2) = byteAt(r, 4 * a + 5);
        }
        break;
    case StepType::Moves:
        for (int a = 0; a < kMoveSlots; ++a)
            m.miti(a, 0) = byteAt(r, a + 2);
        m.miti(30, 1) = byteAt(r, 33);
        break;
    case StepType::Settings:
        for (int k = 0; k < kSettings; ++k)
            m.miti(0, k) = byteAt(r, k + 2);
        break;
    case StepType::Talk: m.mitim = piece(r, 2, kTalkBytes); break;
    case StepType::TerrainChanges:
    case StepType::ObjectChanges: loadChanges(m, r); break;
    case StepType::Message: m.mitim = piece(r, 2, kMessageBytes); break;
    case StepType::Empty:
    case StepType::DeleteInsert: break;
    }
}
