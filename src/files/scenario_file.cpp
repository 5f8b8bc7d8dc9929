#include "files/scenario_file.h"

#include "state/byte_text.h"
#include "state/error_report.h"
#include "state/shell.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "files/file_encodings.h"
#include "files/scenario_format.h"
#include "platform/desktop.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

constexpr int kLongestStem = 25; // "LV00-" and the base file name together

// Reads, checks and puts the scenario file at `path` into the world. A file
// of another kind is passed over quietly; one that cannot be read whole
// shows the error window.
void loadScenario(MAIN& m, const QString& path)
{
    auto data = std::make_unique<ScenarioData>();
    // The world takes what was read while the file's bytes are at hand.
    const auto read = [&](std::string_view bytes) {
        FileResult result = readScenarioFile(bytes, *data);
        if (result.ok())
            putScenario(m, *data);
        return result;
    };
    const FileResult loaded = loadFile(path, kWholeFile, read);
    if (loaded.failure == FileFailure::WrongTag)
        return;
    if (!loaded.ok()) {
        knerr(m, kOpenFailedMessage);
        return;
    }
    m.savname = QFileInfo(path).absoluteFilePath();
}

} // namespace

// Proposes "LV00-" + base file name + ".txt", decoded for the dialog.
QString scenarioSuggestedName(const MAIN& m)
{
    std::string stem = "LV00-" + baseFileName(m);
    if (byteLength(stem) > kLongestStem)
        stem = "LV00-";
    return dialogFileName(stem + ".txt");
}

// The overwrite needs the folder of the current file to be there still.
bool savedScenarioWritable(const MAIN& m)
{
    if (m.savname.isEmpty())
        return false;
    const QFileInfo info(m.savname);
    if (!info.absoluteDir().exists() || info.isDir())
        return false;
    return !info.exists() || info.isWritable();
}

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
        loadScenario(m, path);
    fncls(m);
    recomposeFrame(m);
}
