#pragma once

// Gives the keyboard back to a window once a dialog in front of it has
// closed. A window system may leave the keyboard with no window at all then
// (X11 without a window manager does), and keys and shortcuts such as Ctrl+S
// would go nowhere until the window is clicked.

#include <QWidget>

inline void giveKeyboardBack(QWidget* window)
{
    if (window && window->isVisible())
        window->activateWindow();
}
