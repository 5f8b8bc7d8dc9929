#include "files/file_actions.h"

#include "state/error_report.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/selected_event.h"
#include "state/shell.h"
#include "files/catalogue_file.h"
#include "files/event_file.h"
#include "files/event_library.h"
#include "files/item_library.h"
#include "files/map_file.h"
#include "files/scenario_file.h"
#include "files/scenario_format.h"
#include "platform/desktop.h"

#include <QFileInfo>

#include <optional>

namespace {

// A load that failed shows the error window, unless the file was only of
// another kind, which is passed over quietly.
void reportFailedLoad(MAIN& m, const FileResult& loaded)
{
    if (!loaded.ok() && loaded.failure != FileFailure::WrongTag)
        knerr(m, kOpenFailedMessage);
}

} // namespace

// Saves the world into the chosen file or over the current one.
void fnslS(MAIN& m, bool ask)
{
    const QString path = ask ? m.desktop.chooseFileToSave(scenarioSuggestedName(m)) : m.savname;
    if (!path.isEmpty()) {
        if ((ask || savedScenarioWritable(m)) && saveWholeFile(path, scenarioFileBytes(m)).ok())
            m.savname = QFileInfo(path).absoluteFilePath();
        else
            knerr(m, kSaveFailedMessage);
    }
    recomposeFrame(m);
}

// Opens a scenario chosen by the user; the view is reset whatever happened.
void fnslL(MAIN& m)
{
    const QString path = m.desktop.chooseFileToOpen();
    if (!path.isEmpty())
        reportFailedLoad(m, loadScenario(m, path));
    fncls(m);
    recomposeFrame(m);
}

// Exports the current map; a cancelled dialog does nothing, a failed save
// shows the error window.
bool _saveM_Action(MAIN& m)
{
    const QString path = m.desktop.chooseFileToSave(mapSuggestedName(m));
    if (!path.isEmpty() && !saveCurrentMap(m, path).ok())
        knerr(m, kSaveFailedMessage);
    return false;
}

// Imports a single-map file into the current map. A chosen path that is no
// file at all (a named pipe, a device) passes quietly, as the map commands
// show nothing for a file they cannot open.
bool _lordM_Action(MAIN& m)
{
    const QString path = m.desktop.chooseFileToOpen();
    if (QFileInfo(path).isFile())
        reportFailedLoad(m, loadIntoCurrentMap(m, path));
    recomposeFrame(m);
    return false;
}

// Reads "item02" at start; the catalogue changes only when the whole file was
// read. A missing file or one with another header is passed over quietly.
bool fndatasl(MAIN& m, const QString& path, std::string_view tag)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const FileResult loaded = loadCatalogue(m, path, tag);
    reportFailedLoad(m, loaded);
    return loaded.ok();
}

// Keeps the catalogue and the chip memories for the next run, then quits; a
// failed save shows the error window first.
void Event_Close(MAIN& m)
{
    if (!saveCatalogue(m).ok())
        knerr(m, kSaveFailedMessage);
    m.desktop.quit();
}

// Loads the clicked file's items into the library items 100..199. A file of
// another version loads nothing quietly.
bool ITload(MAIN& m)
{
    const std::optional<FileResult> loaded = loadMarkedItemFile(m);
    if (!loaded)
        return false;
    reportFailedLoad(m, *loaded);
    return loaded->ok();
}

namespace {

// Exports the current event into a file of the user's choosing; a failed
// save shows the error window.
void exportCurrentEvent(MAIN& m)
{
    const std::optional<CurrentEvent> ev = currentEvent(m);
    if (!ev)
        return;
    const QString path = m.desktop.chooseFileToSave(eventSuggestedName(m));
    if (!path.isEmpty() && !saveWholeFile(path, eventFileBytes(m, *ev)).ok())
        knerr(m, kSaveFailedMessage);
}

} // namespace

// Dispatches the three event-file commands.
void fnevsav(MAIN& m, int t)
{
    switch (t) {
    case 0:
        exportCurrentEvent(m);
        break;
    case 1:
        importStoredEvent(m);
        break;
    case 2:
        copyCurrentEvent(m);
        break;
    default:
        break;
    }
}

// A chosen row that cannot be imported: nothing stays chosen and the desktop beeps.
void importStoredEvent(MAIN& m)
{
    const std::optional<FileResult> imported = importChosenEvent(m);
    if (imported && !imported->ok()) {
        m.td(4) = -1;
        m.desktop.beep();
    }
}

// A paste that cannot complete changes nothing and beeps.
void fnevspst(MAIN& m)
{
    if (!selectedEvent(m))
        return;
    if (!pasteSlot1(m))
        m.desktop.beep();
}
