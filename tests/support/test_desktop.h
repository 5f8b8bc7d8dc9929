#pragma once

// A scripted, recording Desktop for tests: answers dialogs from queues,
// holds the modifier keys, the tick counter and the random numbers that a
// test sets, and records every sound, error and refresh.

#include "state/main_state.h"
#include "platform/desktop.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

class TestDesktop : public Desktop {
public:
    TestDesktop();

    // A fresh temporary folder stands beside the application.
    QString applicationFolder() const override { return folder_.path(); }

    QString chooseFileToOpen() override;
    QString chooseFileToSave(const QString& suggestedName) override;
    void showError(const QString& message) override;
    bool playSoundEffect(int player, const QString& path, int volume) override;
    bool playMusic(const QString& path, int volume) override;
    void stopMusic() override { ++musicStops; }
    void beep() override { ++beeps; }
    void refreshCanvas(const QRect& area) override { refreshes.push_back(area); }
    bool shiftHeld() const override { return shift; }
    bool optionHeld() const override { return option; }
    bool controlHeld() const override { return control; }
    int ticks() const override { return tickCount; }
    double random() override;
    void quit() override { ++quits; }

    // Script: answers of the next dialogs (an empty string cancels).
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    // Script: modifier keys, tick counter, random numbers (cycled).
    bool shift = false;
    bool option = false;
    bool control = false;
    int tickCount = 0;
    std::vector<double> randoms{0.5};

    // Record.
    struct Sound {
        int player;
        QString path;
        int volume;
    };
    std::vector<Sound> sounds;
    std::vector<QString> musicStarted;
    int musicStops = 0;
    int beeps = 0;
    int quits = 0;
    std::vector<QRect> refreshes;
    QStringList errors;          // every message shown (a null entry: text unchanged)
    QStringList suggestedNames;  // the names proposed by save dialogs
    int openDialogs = 0;

    // The file names (without folder) of the sound effects played, in order.
    QStringList soundFileNames() const;

private:
    QTemporaryDir folder_;
    std::size_t nextRandom_ = 0;
};

// A MAIN on a TestDesktop, as a test fixture holds it.
struct TestWorld {
    TestDesktop desktop;
    std::unique_ptr<MAIN> m = std::make_unique<MAIN>(desktop);
};
