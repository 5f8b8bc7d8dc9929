#pragma once

// The menus of the editor's windows, built from their definitions
// (app/menus.h): the main window's menu bar and the dialog's Edit menu.

#include <functional>

struct MenuDefinition;
struct MenuEntry;
class QAction;
class QMenu;
class QMenuBar;

// Adds one menu to a menu bar: its title and its items in order, each with
// its name, caption and shortcut, and its separators. A menu's title is an
// item of the bar too, found by the menu's name. `connectEntry` gives each
// item that is not a separator what it does.
QMenu* addMenu(QMenuBar& bar, const MenuDefinition& def,
               const std::function<void(QAction& action, const MenuEntry& entry)>& connectEntry);
