#include "events/script_editing.h"

#include "state/main_state.h"

// Scripts cannot be edited yet.
void fnevst(MAIN&, int, int, std::string) {}
void FNevp1(MAIN&, std::string, int) {}
int fnevst2(const MAIN&, int k) { return k == 0 ? -1 : 0; }
