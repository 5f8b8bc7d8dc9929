/*
 * Builds the menu bar from constant tables of entries and defines the actions that the Command
 * entries call. mainMenuBar returns the four menus in bar order. The dialog's edit menu reuses the
 * same edit entries. Separator, Quit and TextEdit entries carry no function, and each action
 * answers false.
 */
#include "app/menus.h"

#include "app/frame.h"
#include "state/main_state.h"
#include "state/new_world.h"
#include "state/sound.h"
#include "files/file_actions.h"
#include "files/scenario_file.h"

namespace {

constexpr MenuEntry kFileEntries[] = {
    {"well", u8"wellcome", "", MenuRole::Command, _well_Action},
    {"UntitledSeparator", u8"-", "", MenuRole::Separator, nullptr},
    {"FileQuit", u8"終了", "", MenuRole::Quit, nullptr},
};

constexpr MenuEntry kEditEntries[] = {
    {"EditUndo", u8"元に戻す", "Ctrl+Z", MenuRole::TextEdit, nullptr},
    {"UntitledMenu1", u8"-", "", MenuRole::Separator, nullptr},
    {"EditCut", u8"カット", "Ctrl+X", MenuRole::TextEdit, nullptr},
    {"EditCopy", u8"コピー", "Ctrl+C", MenuRole::TextEdit, nullptr},
    {"EditPaste", u8"貼り付け", "Ctrl+V", MenuRole::TextEdit, nullptr},
    {"EditClear", u8"削除", "", MenuRole::TextEdit, nullptr},
    {"UntitledMenu0", u8"-", "", MenuRole::Separator, nullptr},
    {"EditSelectAll", u8"すべてを選択", "Ctrl+A", MenuRole::TextEdit, nullptr},
};

constexpr MenuEntry kDataEntries[] = {
    {"sinki", u8"新規作成", "", MenuRole::Command, _sinki_Action},
};

constexpr MenuEntry kSaveEntries[] = {
    {"savet", u8"シナリオを保存", "", MenuRole::Command, _savet_Action},
    {"lordt", u8"シナリオを開く", "", MenuRole::Command, _lordt_Action},
    {"UntitledSeparator0", u8"-", "", MenuRole::Separator, nullptr},
    {"saveW", u8"上書き保存", "Ctrl+S", MenuRole::Command, _saveW_Action},
    {"UntitledSeparator1", u8"-", "", MenuRole::Separator, nullptr},
    {"saveM", u8"マップを保存", "", MenuRole::Command, _saveM_Action},
    {"lordM", u8"マップを開く", "", MenuRole::Command, _lordM_Action},
};

// The order of this array is the order of the bar that mainMenuBar hands out.
constexpr MenuDefinition kMainMenus[] = {
    {"FileMenu", u8"ファイル", kFileEntries},
    {"EditMenu", u8"編集", kEditEntries},
    {"datamenu", u8"データ", kDataEntries},
    {"slMenu", u8"保存", kSaveEntries},
};

constexpr MenuDefinition kDialogEditMenu = {"EditMenu", u8"編集", kEditEntries};

} // namespace

std::span<const MenuDefinition> mainMenuBar() { return kMainMenus; }

const MenuDefinition& dialogEditMenu() { return kDialogEditMenu; }

bool _well_Action(MAIN& m)
{
    fnkoukaon(m, SoundEffect::Welcome);
    return false;
}

bool _sinki_Action(MAIN& m)
{
    // Replaces the world with a new one through fnsinki, then redraws the frame so the new state
    // is shown.
    fnsinki(m, 0);
    fnrver(m);
    return false;
}

bool _savet_Action(MAIN& m)
{
    // Passes true, which is also what _saveW_Action passes when there is no current file name.
    fnslS(m, true);
    return false;
}

bool _lordt_Action(MAIN& m)
{
    fnslL(m);
    return false;
}

bool _saveW_Action(MAIN& m)
{
    // An empty savname means no current file, so the save goes the save-as way with its own sound
    // instead of overwriting.
    if (!m.savname.isEmpty()) {
        // The overwrite sound promises a save: a current file that can no
        // longer be written gets the error window instead.
        if (savedScenarioWritable(m))
            fnkoukaon(m, SoundEffect::Overwrite);
        fnslS(m, false);
    } else {
        fnkoukaon(m, SoundEffect::SaveAs);
        fnslS(m, true);
    }
    return false;
}
