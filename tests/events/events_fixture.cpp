/*
 * Helpers shared by the event-script tests: byte texts as readable values or as line-counted
 * scripts, a snapshot of the value-entry dialog, and typing, confirming and cancelling in it. Each
 * dialog action goes through the real entry window when the desktop holds one, otherwise through
 * the desktop's own entry. EventsTest starts on map event (0, 0, 0) and cancels any open dialog
 * when it ends.
 */
#include "events/events_fixture.h"

#include "dialog/entry_dialog.h"
#include "qt/entry_window.h"
#include "platform/cp932.h"
#include "state/screen_modes.h"

#include <QLineEdit>
#include <QPushButton>

// Each byte goes through unsigned char, so values above 127 print as 128..255 rather than as
// negatives.
std::vector<int> valuesOf(const std::string& text)
{
    std::vector<int> out;
    for (char c : text)
        out.push_back(static_cast<unsigned char>(c));
    return out;
}

std::string scriptOf(const std::vector<std::string>& lines)
{
    // The count byte comes first and the lines follow with no separators, so {command(103, 5)}
    // gives bytes 1, 103, 5.
    std::string s = oneByte(int(lines.size()));
    for (const std::string& l : lines)
        s += l;
    return s;
}

std::optional<DialogSeen> dialogSeen()
{
    const EntryDialog& d = entryDialog();
    if (!d.isOpen())
        return std::nullopt;
    DialogSeen seen{d.ddd2(0), d.ddd2(1), d.ddd2(2), {}};
    for (int i = 0; i < kTextFields && d.fieldShown(i); ++i)
        seen.fields.push_back(d.fieldText(i));
    return seen;
}

void typeIntoDialog(TestDesktop& desktop, int i, std::u8string_view text)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(text.data()), qsizetype(text.size()));
    if (desktop.realEntryWindow) {
        Window2::instance()->TextField1(i)->setText(typed);
        return;
    }
    bool ok = false;
    // Without the real window the text is converted to CP932 here, and a text that cannot be
    // converted reaches the entry as no value.
    std::string bytes = qstringToCp932(typed, &ok);
    desktop.entry.type(i, ok ? std::optional<std::string>(std::move(bytes)) : std::nullopt);
}

void pressDialogOK(TestDesktop& desktop)
{
    if (desktop.realEntryWindow)
        Window2::instance()->PushButton1()->click();
    else
        desktop.entry.pressOK();
}

void cancelDialog(TestDesktop& desktop)
{
    if (!entryDialog().isOpen())
        return;
    if (desktop.realEntryWindow)
        Window2::instance()->PushButton2()->click();
    else
        desktop.entry.dismiss();
}

EventsTest::EventsTest() { editMapEvent(0, 0, 0); }

EventsTest::~EventsTest() { cancelDialog(w.desktop); }

void EventsTest::editMapEvent(int map, int area, int number)
{
    fnmausmainsb(m, ScreenMode::MapEventsMode);
    m.mxy(0) = map;
    m.pal(3) = area;
    // Number 45 puts the tens digit 4 in pal(1) and the units digit 5 in pal(4).
    m.pal(1) = number / 10;
    m.pal(4) = number % 10;
}

void EventsTest::editSpecialEvent(int group, int row)
{
    fnmausmainsb(m, ScreenMode::SpecialEventsMode);
    m.pal(3) = group;
    m.pal(2) = row;
}

void EventsTest::press(int x, int y, bool contextual)
{
    m.ddd(0) = contextual ? 1 : 0;
    fnevst(m, x, y, script());
}

void EventsTest::fillPool(int keep)
{
    for (int i = 0; i < kWorldElements - keep; ++i)
        m.evea(i) = bytesOf({8, 0, 0});
}
