#pragma once

// A Desktop that does nothing, for benchmarks.

#include "state/main_state.h"
#include "platform/desktop.h"

#include <QTemporaryDir>

#include <memory>

class BenchDesktop : public Desktop {
public:
    QString applicationFolder() const override { return folder_.path(); }
    QString chooseFileToOpen() override { return {}; }
    QString chooseFileToSave(const QString&) override { return {}; }
    void showError(const QString&) override {}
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
};

// Sets up the offscreen platform and the fonts once per benchmark program.
void initBenchPlatform(int& argc, char** argv);

// Sets up the platform and runs the benchmarks of the program.
int runBenchmarks(int argc, char** argv);

// The editor after start-up and the first click: the sheets are loaded and
// the terrain screen is shown.
struct BenchWorld {
    BenchWorld();
    BenchDesktop desktop;
    std::unique_ptr<MAIN> m = std::make_unique<MAIN>(desktop);
};
