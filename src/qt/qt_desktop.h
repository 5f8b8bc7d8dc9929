#pragma once

// The Desktop seam on Qt: file dialogs, the error window, the value-entry
// dialog's window, three sound-effect players and a music player, the canvas
// refresh, modifier keys, ticks and random numbers.

#include "platform/desktop.h"
#include "qt/error_window.h"

#include <QElapsedTimer>
#include <QPointer>

#include <array>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;
class QWidget;


class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    // The window that dialogs belong to and the canvas that shows buffer 0.
    void setWindow(QWidget* window, QWidget* canvas);

    QString applicationFolder() const override;
    QString chooseFileToOpen() override;
    QString chooseFileToSave(const QString& suggestedName) override;
    void showError(const QString& message) override;
    EntryWindow& entryWindow() override;
    bool playSoundEffect(int player, const QString& path, int volume) override;
    bool playMusic(const QString& path, int volume) override;
    void stopMusic() override;
    void beep() override;
    void refreshCanvas(const QRect& area) override;
    bool shiftHeld() const override;
    bool optionHeld() const override;
    bool controlHeld() const override;
    int ticks() const override;
    double random() override;
    void quit() override;

    // The error window while it is open (for tests); nullptr when closed.
    ErrorWindow* errorWindow() const { return errorWindow_; }

private:
    // Keeps the folder of a chosen file for the next dialog; gives the path back.
    QString rememberFolder(const QString& path);

    QPointer<QWidget> window_;
    QPointer<QWidget> canvas_;
    QPointer<ErrorWindow> errorWindow_;
    QElapsedTimer clock_;
    QString lastFolder_;
    std::array<std::unique_ptr<QSoundEffect>, 3> players_;
    std::unique_ptr<QAudioOutput> musicOutput_;
    std::unique_ptr<QMediaPlayer> music_;
};
