/*
 * Counts the stage cells that the change step under edit marks, over all 17 × 17 cells.
 */
#include "state/movie_steps.h"

#include "state/main_state.h"

int markedChangeCells(const MAIN& m)
{
    int n = 0;
    for (int r = 0; r < kStageCells; ++r)
        for (int c = 0; c < kStageCells; ++c)
            n += m.miti(c, r) >= 1 ? 1 : 0;
    return n;
}
