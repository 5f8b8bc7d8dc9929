/*
 * Drives the editor's real main window for the panel tests. The constructor prepares sound files
 * and makes one canvas click before any test press. press and enter post mouse clicks to the
 * canvas, with modifier flags set only for the duration of each click. The dialog helpers read and
 * drive the value-entry window that Window2::instance() returns. shows draws a text onto a scratch
 * copy of the screen buffer and compares pixels to tell whether that text is already shown.
 */
#include "panel/panel_fixture.h"

#include "app/startup.h"
#include "dialog/entry_dialog.h"
#include "platform/cp932.h"
#include "qt/entry_window.h"
#include "state/byte_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Buffer 38 holds nothing in the editor: the text check draws there.
constexpr int kScratchScreen = 38;

} // namespace

std::string sj(std::u8string_view utf8) { return kntext(utf8); }

PanelTest::PanelTest()
{
    const QDir app(w.desktop.applicationFolder());
    // Empty files under snd give the sound effects the tests play a file to name.
    app.mkdir("snd");
    for (const char* name : {"oto122.wav", "oto123.wav"}) {
        QFile f(app.filePath(QStringLiteral("snd/") + name));
        f.open(QIODevice::WriteOnly);
    }
    // The desktop is pointed at the dialog instance that the helpers below read and drive.
    w.desktop.realEntryWindow = Window2::instance();
    window.show();
    Event_Open(m);
    QTest::mouseClick(window.MAP(), Qt::LeftButton, {}, QPoint(300, 200));
}

PanelTest::~PanelTest()
{
    // A dialog left open is cancelled, so it is not still shown when the next test starts.
    if (dialogOpen())
        pressCancel();
}

void PanelTest::press(int x, int y, Keys keys)
{
    // Modifiers live on the desktop only for this click and are cleared afterwards. A contextual
    // press is sent as the right button.
    w.desktop.shift = keys.shift;
    w.desktop.option = keys.option;
    QTest::mouseClick(window.MAP(), keys.contextual ? Qt::RightButton : Qt::LeftButton, {}, QPoint(480 + x, y));
    w.desktop.shift = false;
    w.desktop.option = false;
}

// Tabs are 30 points wide from panel x 40, and the press lands in the tab's middle at y 15.
void PanelTest::enter(ScreenMode mode, Keys keys) { press(40 + 30 * int(mode) + 15, 15, keys); }

bool PanelTest::shows(std::string_view text, int x, int y)
{
    const QImage& screen = m.offp(ScreenBuffer).image();
    // The scratch buffer is flushed and refilled with a copy of the screen, so drawing the text
    // never touches the screen buffer itself.
    m.offg(kScratchScreen).flush();
    m.offp(kScratchScreen).assign(screen.copy(), false);
    m.offg(kScratchScreen).attach(&m.offp(kScratchScreen));
    Graphics& g = m.offg(kScratchScreen);
    g.setColor(0, 0, 0);
    g.drawString(text, x, y);
    g.flush();
    // A width of 0, as for empty text, answers false, since there is nothing to compare.
    const int width = g.stringWidth(text);
    if (width <= 0)
        return false;
    const QImage& drawn = m.offp(kScratchScreen).image();
    // The box checked runs from 16 points above the baseline to 4 below, and 2 points past each
    // end of the text. Any pixel the black drawing changed there means the text was not already
    // shown.
    for (int yy = std::max(0, y - 16); yy < std::min(screen.height(), y + 5); ++yy)
        for (int xx = std::max(0, x - 2); xx < std::min(screen.width(), x + width + 2); ++xx)
            if (drawn.pixel(xx, yy) != screen.pixel(xx, yy))
                return false;
    return true;
}

bool PanelTest::dialogOpen() const { return Window2::instance()->isVisible(); }
int PanelTest::dialogMode() const { return entryDialog().ddd2(0); }
int PanelTest::dialogIndex() const { return entryDialog().ddd2(1); }
int PanelTest::dialogLimit() const { return entryDialog().ddd2(2); }
bool PanelTest::fieldShown(int i) const { return Window2::instance()->TextField1(i)->isVisible(); }

std::string PanelTest::field(int i) const { return qstringToCp932(Window2::instance()->TextField1(i)->text()); }

void PanelTest::type(int i, std::u8string_view text)
{
    QLineEdit* f = Window2::instance()->TextField1(i);
    f->selectAll();
    // Select all and Backspace clear the field. The text then arrives as an input-method commit,
    // so non-ASCII characters are inserted as composed input.
    QTest::keyClick(f, Qt::Key_Backspace);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(reinterpret_cast<const char*>(text.data()), qsizetype(text.size())));
    QApplication::sendEvent(f, &commit);
}

void PanelTest::pressOK() { QTest::mouseClick(Window2::instance()->PushButton1(), Qt::LeftButton); }
void PanelTest::pressCancel() { QTest::mouseClick(Window2::instance()->PushButton2(), Qt::LeftButton); }

int PanelTest::played(const QString& file) const { return int(w.desktop.soundFileNames().count(file)); }
