#pragma once

// A scripted, recording Desktop for tests: answers dialogs from queues,
// holds the modifier keys, the tick counter and the random numbers that a
// test sets, records every sound, error and refresh, and has a value-entry
// window without widgets.

#include "state/main_state.h"
#include "platform/desktop.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value-entry dialog's window without widgets: it holds what each text
// field shows, lets a test type into the fields, press OK and close it, and
// reports OK and the close to the editor as the real window does.
class TestEntryWindow : public EntryWindow {
public:
    TestEntryWindow();

    void present(EntryWindowEvents& events) override;
    void showField(int i, std::string_view bytes) override { fields(i) = std::string(bytes); }
    void showPrompt(std::string_view) override {}
    void showPriceRow(int, std::string_view) override {}
    void dismiss() override;

    // Whether the window is shown.
    bool isShown() const { return events_ != nullptr; }
    // Replaces what field i holds; nothing stands for a text that has no
    // Shift-JIS form.
    void type(int i, std::optional<std::string> bytes) { fields(i) = std::move(bytes); }
    // Presses "入力".
    void pressOK();

    // What each field holds now.
    TypedTexts fields{"TextField1"};

private:
    EntryWindowEvents* events_ = nullptr;
};

class TestDesktop : public Desktop {
public:
    TestDesktop();

    // A fresh temporary folder stands beside the application.
    QString applicationFolder() const override { return folder_.path(); }

    QString chooseFileToOpen() override;
    QString chooseFileToSave(const QString& suggestedName) override;
    void showError(const QString& message) override;
    EntryWindow& entryWindow() override { return realEntryWindow ? *realEntryWindow : entry; }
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
    // Script: the value-entry window; window tests put the real one here.
    TestEntryWindow entry;
    EntryWindow* realEntryWindow = nullptr;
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
