#pragma once

// The menu bars: the main window's "ファイル", "編集", "データ" and "保存" and
// the value-entry dialog's "編集", as data, with the editor's seven commands.

#include <span>

struct MAIN;

// What choosing an entry does.
enum class MenuRole {
    Command,   // runs the entry's command
    Separator, // a separator line
    Quit,      // the desktop's quit: closes the main window
    TextEdit,  // a text-editing command of the focused field (undo, cut, ...)
};

struct MenuEntry {
    const char* name;      // the item's name, never shown
    const char8_t* caption;
    const char* shortcut;  // "Ctrl+S" form; empty for none
    MenuRole role;
    bool (*command)(MAIN&); // for MenuRole::Command
};

struct MenuDefinition {
    const char* name;
    const char8_t* caption;
    std::span<const MenuEntry> entries;
};

// The main window's menus, left to right.
std::span<const MenuDefinition> mainMenuBar();
// The value-entry dialog's one menu, "編集".
const MenuDefinition& dialogEditMenu();

// The seven commands; each answers false.
bool _well_Action(MAIN& m);
bool _sinki_Action(MAIN& m);
bool _savet_Action(MAIN& m);
bool _lordt_Action(MAIN& m);
bool _saveW_Action(MAIN& m);
