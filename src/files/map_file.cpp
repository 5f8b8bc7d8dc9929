#include "files/map_file.h"

#include "app/frame.h"
#include "app/main_state.h"

// Single-map files are not written yet.
bool _saveM_Action(MAIN&) { return false; }

// Single-map files are not read yet.
bool _lordM_Action(MAIN& m)
{
    fnrver(m);
    return false;
}
