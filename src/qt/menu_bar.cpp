/*
 * Builds one Qt menu from its definition and adds it to the bar. Each entry becomes either a named
 * separator or a named action with its caption and optional shortcut, and each action is then
 * handed to the caller's callback.
 */
#include "qt/menu_bar.h"

#include "app/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Captions are UTF-8 `char8_t` text, so they are passed to QString::fromUtf8 as plain char bytes.
QString fromUtf8(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

} // namespace

QMenu* addMenu(QMenuBar& bar, const MenuDefinition& def,
               const std::function<void(QAction& action, const MenuEntry& entry)>& connectEntry)
{
    QMenu* menu = bar.addMenu(fromUtf8(def.caption));
    menu->setObjectName(QString::fromLatin1(def.name));
    // The title action gets the menu's name too, so the bar's item can be found by that name.
    menu->menuAction()->setObjectName(QString::fromLatin1(def.name));
    for (const MenuEntry& entry : def.entries) {
        if (entry.role == MenuRole::Separator) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(entry.name));
            continue;
        }
        QAction* action = menu->addAction(fromUtf8(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        // An empty shortcut string leaves the action without a key sequence.
        if (entry.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        // The callback sees the action only after its name and shortcut are set.
        connectEntry(*action, entry);
    }
    return menu;
}
