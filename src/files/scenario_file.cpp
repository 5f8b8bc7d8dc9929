#include "files/scenario_file.h"

#include "app/frame.h"
#include "app/main_state.h"
#include "app/popup_life.h"

// Scenario files are not written yet.
void fnslS(MAIN& m, bool)
{
    fnrver(m);
}

// Scenario files are not read yet.
void fnslL(MAIN& m)
{
    fncls(m);
    fnrver(m);
}
