/*
 * Keeps the installed shell hooks in one function-local static and answers table lookups by a
 * linear search, returning a static entry without functions when a mode or kind has no entry.
 */
#include "state/shell.h"

namespace {

ShellHooks& installed()
{
    // Built empty on first use, so a lookup before installShell sees empty spans and a null
    // recomposeFrame.
    static ShellHooks hooks;
    return hooks;
}

} // namespace

void installShell(const ShellHooks& hooks) { installed() = hooks; }

// A mode without an entry (the title screen among them) answers an entry
// that has no functions.
const ScreenEntry& screenEntry(int mode)
{
    for (const ScreenEntry& e : installed().screens)
        if (static_cast<int>(e.mode) == mode)
            return e;
    static const ScreenEntry none{ScreenMode::TitleMode};
    return none;
}

const ScreenEntry& screenEntry(ScreenMode mode) { return screenEntry(static_cast<int>(mode)); }

const PopupEntry& popupEntry(int kind)
{
    for (const PopupEntry& e : installed().popups)
        if (static_cast<int>(e.kind) == kind)
            return e;
    static const PopupEntry none{PopupKind::None};
    return none;
}

const PopupEntry& popupEntry(PopupKind kind) { return popupEntry(static_cast<int>(kind)); }

void recomposeFrame(MAIN& m)
{
    if (const auto recompose = installed().recomposeFrame)
        recompose(m);
}
