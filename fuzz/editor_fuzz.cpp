// The editor driven as a user drives it: presses anywhere on the canvas with
// any modifiers, drags, keys, the menu commands, answers to the value-entry
// window and to the file dialogs, from a new world or from a scenario file.
// Nothing a user does may crash the editor or break a check of its arrays.
//
// The input, read from the front:
//   start    one byte, % 3: 0 a new world; 1 the new world saved, then
//            changed by up to 8 patches (count % 9; each a 3-byte offset, low
//            first, and a byte) and opened; 2 a scenario file of its own (a
//            2-byte length, low first, and the bytes) opened.
//   actions  up to kMostActions, one byte each and its arguments:
//     while the value-entry window is shown (the rest of the editor takes no
//     input then), % 4: 0, 1 types into a field (a field byte and a text, see
//     typedText); 2 presses OK; 3 cancels;
//     otherwise, % 8: 0, 1, 2, 7 a press (x, y as 2-byte numbers and a byte of
//     modifiers: 1 shift, 2 option, 4 control, 8 secondary button); 3 a drag
//     step (x, y and a byte of ticks since the last step); 4 releases the
//     button; 5 a key (a byte: 0..9 a digit, 10 Return, 11 Enter, any other
//     that character); 6 a menu command (a byte, over the commands of the
//     menu bar in order, "終了" among them).
//   A file dialog that comes up reads one byte then: one of the files written
//   so far in the dialog folder (the open dialog) or of the four names (the
//   save dialog), or cancel.

#include "bench_support.h"

#include "app/input.h"
#include "app/menus.h"
#include "app/startup.h"
#include "files/file_actions.h"
#include "files/scenario_format.h"
#include "platform/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Keeps one input quick.
constexpr int kMostActions = 200;
constexpr int kMostPatches = 8;
constexpr int kDialogFiles = 4;
constexpr int kLongestTypedText = 40;

// The input bytes, read from the front; an exhausted input reads zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool exhausted() const { return next_ >= size_; }
    int byte() { return exhausted() ? 0 : data_[next_++]; }
    int word()
    {
        const int low = byte();
        return low | byte() << 8;
    }
    std::string_view bytes(std::size_t n)
    {
        n = std::min(n, size_ - std::min(next_, size_));
        const std::string_view taken(reinterpret_cast<const char*>(data_) + next_, n);
        next_ += n;
        return taken;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// The value-entry window as a user sees it: the fields the editor showed,
// which the user may type into, OK and cancel.
class FuzzEntryWindow : public EntryWindow {
public:
    FuzzEntryWindow() { fields_.fill(std::string()); }

    void present(EntryWindowEvents& events) override { events_ = &events; }
    void showField(int i, std::string_view bytes) override
    {
        shown_(i) = true;
        fields_(i) = std::string(bytes);
    }
    void showPrompt(std::string_view) override {}
    void showPriceRow(int, std::string_view) override {}
    void dismiss() override
    {
        EntryWindowEvents* events = std::exchange(events_, nullptr);
        fields_.fill(std::string());
        shown_.fill(false);
        if (events)
            events->Event_Close();
    }

    bool isShown() const { return events_ != nullptr; }
    void type(int i, std::optional<std::string> text)
    {
        if (shown_(i))
            fields_(i) = std::move(text);
    }
    void pressOK()
    {
        const TypedTexts typed = fields_;
        if (events_)
            events_->PushButton1_Action(typed);
    }

private:
    EntryWindowEvents* events_ = nullptr;
    TypedTexts fields_{"fields"};
    FixedArray<bool, kTextFields> shown_{"shown"};
};

class FuzzDesktop : public Desktop {
public:
    explicit FuzzDesktop(Input& input) : input_(input)
    {
        QDir(folder_.path()).mkpath(QStringLiteral("files"));
    }

    QString applicationFolder() const override { return folder_.path(); }

    // A file written by now, or cancel; the answer of the start comes first.
    QString chooseFileToOpen() override
    {
        if (!startAnswer.isEmpty())
            return std::exchange(startAnswer, QString());
        QStringList written;
        for (int i = 0; i < kDialogFiles; ++i)
            if (QFileInfo::exists(dialogFile(i)))
                written << dialogFile(i);
        const int choice = input_.byte() % (written.size() + 1);
        return choice < written.size() ? written.at(choice) : QString();
    }
    QString chooseFileToSave(const QString&) override
    {
        const int choice = input_.byte() % (kDialogFiles + 1);
        return choice < kDialogFiles ? dialogFile(choice) : QString();
    }
    void showError(const QString&) override {}
    EntryWindow& entryWindow() override { return entry; }
    bool playSoundEffect(int, const QString&, int) override { return true; }
    bool playMusic(const QString&, int) override { return true; }
    void stopMusic() override {}
    void beep() override {}
    void refreshCanvas(const QRect&) override {}
    bool shiftHeld() const override { return shift; }
    bool optionHeld() const override { return option; }
    bool controlHeld() const override { return control; }
    int ticks() const override { return tickCount; }
    double random() override
    {
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 8) / double(1u << 24);
    }
    void quit() override { quitting = true; }

    QString dialogFile(int i) const { return folder_.filePath(QStringLiteral("files/file%1.txt").arg(i)); }

    FuzzEntryWindow entry;
    QString startAnswer;
    bool shift = false;
    bool option = false;
    bool control = false;
    int tickCount = 0;
    bool quitting = false;

private:
    Input& input_;
    QTemporaryDir folder_;
    std::uint32_t seed_ = 1;
};

// What a user can type into a field: a number, any text (what has no
// Shift-JIS form arrives as nothing), or an empty field.
std::optional<std::string> typedText(Input& in)
{
    switch (in.byte() % 4) {
    case 0:
        return std::to_string(static_cast<std::int16_t>(in.word()));
    case 1: {
        const unsigned low = unsigned(in.word());
        return std::to_string(static_cast<std::int32_t>(low | unsigned(in.word()) << 16));
    }
    case 2: {
        QString text = cp932ToQString(in.bytes(in.byte() % (kLongestTypedText + 1)));
        text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
        bool ok = false;
        std::string bytes = qstringToCp932(text, &ok);
        if (!ok)
            return std::nullopt;
        return bytes;
    }
    default:
        return std::string();
    }
}

// The commands of the menu bar, in order.
std::vector<const MenuEntry*> menuCommands()
{
    std::vector<const MenuEntry*> commands;
    for (const MenuDefinition& menu : mainMenuBar())
        for (const MenuEntry& entry : menu.entries)
            if (entry.role == MenuRole::Command || entry.role == MenuRole::Quit)
                commands.push_back(&entry);
    return commands;
}

void writeFile(const QString& path, std::string_view bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes.data(), qint64(bytes.size()));
}

// Opens the start file with "シナリオを開く".
void openAtStart(MAIN& m, FuzzDesktop& desktop, std::string_view bytes)
{
    writeFile(desktop.dialogFile(0), bytes);
    desktop.startAnswer = desktop.dialogFile(0);
    _lordt_Action(m);
}

void start(MAIN& m, FuzzDesktop& desktop, Input& in)
{
    switch (in.byte() % 3) {
    case 1: {
        std::string bytes = scenarioFileBytes(m);
        for (int n = in.byte() % (kMostPatches + 1); n > 0; --n) {
            const std::size_t low = std::size_t(in.word());
            const std::size_t offset = (low | std::size_t(in.byte()) << 16) % bytes.size();
            bytes[offset] = char(in.byte());
        }
        openAtStart(m, desktop, bytes);
        break;
    }
    case 2:
        openAtStart(m, desktop, in.bytes(std::size_t(in.word())));
        break;
    default:
        break;
    }
}

class User {
public:
    User(MAIN& m, FuzzDesktop& desktop, Input& in) : m_(m), desktop_(desktop), in_(in) {}

    void act()
    {
        const int action = in_.byte();
        if (desktop_.entry.isShown())
            answerEntryWindow(action % 4);
        else
            useMainWindow(action % 8);
    }

private:
    void answerEntryWindow(int action)
    {
        switch (action) {
        case 0:
        case 1: {
            const int field = in_.byte() % kTextFields;
            desktop_.entry.type(field, typedText(in_));
            break;
        }
        case 2:
            desktop_.entry.pressOK();
            break;
        default:
            desktop_.entry.dismiss();
            break;
        }
    }

    void useMainWindow(int action)
    {
        desktop_.tickCount += 2;
        switch (action) {
        case 3: {
            const int x = in_.word() % (kCanvasWidth + 200) - 100;
            const int y = in_.word() % (kCanvasHeight + 200) - 100;
            desktop_.tickCount += in_.byte() % 4;
            if (dragging_)
                MAP_MouseDrag(m_, x, y);
            break;
        }
        case 4:
            dragging_ = false;
            break;
        case 5:
            Event_KeyDown(m_, keyCode(in_.byte()));
            break;
        case 6: {
            const MenuEntry& entry = *commands_[std::size_t(in_.byte()) % commands_.size()];
            if (entry.role == MenuRole::Quit)
                Event_Close(m_); // the main window's close
            else
                entry.command(m_);
            break;
        }
        default: {
            const int x = in_.word() % kCanvasWidth;
            const int y = in_.word() % kCanvasHeight;
            const int modifiers = in_.byte();
            desktop_.shift = modifiers & 1;
            desktop_.option = modifiers & 2;
            desktop_.control = modifiers & 4;
            const bool secondary = modifiers & 8;
            dragging_ = MAP_MouseDown(m_, x, y, secondary || desktop_.control);
            break;
        }
        }
    }

    static int keyCode(int b)
    {
        if (b < 10)
            return '0' + b;
        if (b == 10)
            return 13;
        if (b == 11)
            return 3;
        return b;
    }

    MAIN& m_;
    FuzzDesktop& desktop_;
    Input& in_;
    const std::vector<const MenuEntry*> commands_ = menuCommands();
    bool dragging_ = false;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initBenchPlatform(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    FuzzDesktop desktop(in);
    auto m = std::make_unique<MAIN>(desktop);
    Event_Open(*m);
    start(*m, desktop, in);
    User user(*m, desktop, in);
    for (int n = 0; n < kMostActions && !in.exhausted() && !desktop.quitting; ++n)
        user.act();
    return 0;
}
