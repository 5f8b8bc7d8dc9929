#pragma once

// The seam between the editor and the desktop session: everything the editor
// needs of the window system, the sound device, the clock and the file
// dialogs. The program uses the Qt implementation (src/qt); tests use a
// scripted, recording fake.

#include "platform/entry_window.h"

#include <QRect>
#include <QString>

class Desktop {
public:
    virtual ~Desktop() = default;

    // The folder beside the application (the executable's folder): "item02",
    // "eventdb", "itemdb", "snd" and "music" live there.
    virtual QString applicationFolder() const = 0;

    // Modal file dialogs offering text files. `suggestedName` is the file name
    // the save dialog proposes. Both answer the chosen absolute path, or an
    // empty string when the user cancelled.
    virtual QString chooseFileToOpen() = 0;
    virtual QString chooseFileToSave(const QString& suggestedName) = 0;

    // Shows the error window with a message and returns at once; a null
    // message leaves the window's text as it was.
    virtual void showError(const QString& message) = 0;

    // The window of the value-entry dialog, one for the whole run.
    virtual EntryWindow& entryWindow() = 0;

    // Plays a WAV file on one of the three sound-effect players, cutting off
    // what that player held, at the given volume (0..255 scale as stored).
    // Answers whether the file could be opened as sound.
    virtual bool playSoundEffect(int player, const QString& path, int volume) = 0;
    // Plays a WAV file once as the music; answers whether it could be opened.
    virtual bool playMusic(const QString& path, int volume) = 0;
    virtual void stopMusic() = 0;
    virtual void beep() = 0;

    // Brings the given part of the canvas up to date from buffer 0.
    virtual void refreshCanvas(const QRect& area) = 0;

    // Modifier keys held at this moment. Option is Alt, or Meta.
    virtual bool shiftHeld() const = 0;
    virtual bool optionHeld() const = 0;
    virtual bool controlHeld() const = 0;

    // The tick counter in sixtieths of a second.
    virtual int ticks() const = 0;
    // A random number 0 <= r < 1.
    virtual double random() = 0;

    // Ends the program.
    virtual void quit() = 0;
};
