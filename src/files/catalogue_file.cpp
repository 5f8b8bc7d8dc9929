#include "files/catalogue_file.h"

#include "app/main_state.h"
#include "platform/desktop.h"

bool fndatasl(MAIN&, const QString&, std::string_view)
{
    return false;
}

void Event_Close(MAIN& m)
{
    m.desktop.quit();
}
