#pragma once

// The keyboard as a window system hands it out, for window tests under the
// offscreen platform.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Acts as an X11 window system without a window manager does: when the
// window that has the keyboard goes away, no window of the program has it
// until the program asks for it. (The offscreen platform gives it back to
// the main window by itself.) Installed on a dialog as an event filter.
class KeyboardGoesNowhereOnHide : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && QApplication::activeWindow() == watched)
            QApplication::setActiveWindow(nullptr);
        return QObject::eventFilter(watched, event);
    }
};

// Waits until `window` has the keyboard, for the widgets and for the window
// system alike.
inline bool hasKeyboard(QWidget* window)
{
    return QTest::qWaitFor([window] {
        return QApplication::activeWindow() == window && QGuiApplication::focusWindow() == window->windowHandle();
    });
}

// Gives `window` the keyboard, as a window system does with a window that
// comes up in front, and waits until it has it.
inline bool giveKeyboardTo(QWidget* window)
{
    QApplication::setActiveWindow(window);
    return hasKeyboard(window);
}
