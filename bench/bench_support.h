#pragma once

// A Desktop that does nothing, for benchmarks.

#include "state/main_state.h"
#include "platform/desktop.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A value-entry window that shows nothing and only reports its close.
class BenchEntryWindow : public EntryWindow {
public:
    void present(EntryWindowEvents& events) override { events_ = &events; }
    void showField(int, std::string_view) override {}
    void showPrompt(std::string_view) override {}
    void showPriceRow(int, std::string_view) override {}
    void dismiss() override
    {
        if (EntryWindowEvents* events = std::exchange(events_, nullptr))
            events->Event_Close();
    }

private:
    EntryWindowEvents* events_ = nullptr;
};

class BenchDesktop : public Desktop {
public:
    QString applicationFolder() const override { return folder_.path(); }
    QString chooseFileToOpen() override { return {}; }
    QString chooseFileToSave(const QString&) override { return {}; }
    void showError(const QString&) override {}
    EntryWindow& entryWindow() override { return entry_; }
    bool playSoundEffect(int, const QString&, int) override { return true; }
    bool playMusic(const QString&, int) override { return true; }
    void stopMusic() override {}
    void beep() override {}
    void refreshCanvas(const QRect&) override {}
    bool shiftHeld() const override { return false; }
    bool optionHeld() const override { return false; }
    bool controlHeld() const override { return false; }
    int ticks() const override { return 0; }
    double random() override { return 0.5; }
    void quit() override {}

private:
    QTemporaryDir folder_;
    BenchEntryWindow entry_;
};

// Sets up the offscreen platform and the fonts once per benchmark program.
void initBenchPlatform(int& argc, char** argv);

// A ratio a program prints after its runs: the CPU time of the `work`
// benchmarks added up, over that of the `floor` benchmarks, each the median
// of the repetitions (or the one run without them), against its limit.
struct BenchRatio {
    std::string label;
    std::vector<std::string> work;  // benchmark names as printed, e.g. "BM_TerrainFrameAtZoom/2"
    std::vector<std::string> floor;
    double limit;
};

// Sets up the platform, runs the benchmarks of the program and prints the
// ratios, each marked "within" or "OVER" its limit.
int runBenchmarks(int argc, char** argv, const std::vector<BenchRatio>& ratios = {});

// The editor after start-up and the first click: the sheets are loaded and
// the terrain screen is shown.
struct BenchWorld {
    BenchWorld();
    BenchDesktop desktop;
    std::unique_ptr<MAIN> m = std::make_unique<MAIN>(desktop);
};
