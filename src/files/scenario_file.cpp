#include "files/scenario_file.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "files/file_encodings.h"
#include "files/scenario_format.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

constexpr int kLongestStem = 25; // "LV00-" and the base file name together

} // namespace

// The world takes what was read while the file's bytes are at hand, and
// the file becomes the current one.
FileResult loadScenario(MAIN& m, const QString& path)
{
    auto data = std::make_unique<ScenarioData>();
    const auto read = [&](std::string_view bytes) {
        FileResult result = readScenarioFile(bytes, *data);
        if (result.ok())
            putScenario(m, *data);
        return result;
    };
    const FileResult loaded = loadFile(path, {isScenarioTag, kLargestScenarioFile}, read);
    if (loaded.ok())
        m.savname = QFileInfo(path).absoluteFilePath();
    return loaded;
}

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
