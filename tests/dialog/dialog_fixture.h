#pragma once

// A world and the real value-entry dialog, with the steps a user takes:
// open it in a mode the way a caller does, type into its fields (keys for
// plain ASCII, the input method's commit for Japanese), press its buttons.

#include "state/byte_text.h"
#include "dialog/entry_modes.h"
#include "dialog/entry_window.h"
#include "platform/cp932.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A byte text from a UTF-8 literal.
inline std::string sj(std::u8string_view utf8) { return kntext(utf8); }

// A byte text from single byte values.
inline std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}

// n copies of a text.
inline std::string times(int n, const std::string& t)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += t;
    return out;
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest()
    {
        // The refusal sound must exist to be heard.
        QDir(w.desktop.applicationFolder()).mkpath(QStringLiteral("snd"));
        QFile sound(QDir(w.desktop.applicationFolder()).filePath(QStringLiteral("snd/oto123.wav")));
        sound.open(QIODevice::WriteOnly);
    }

    void TearDown() override
    {
        if (dialog().isVisible())
            dialog().PushButton2()->click();
    }

    Window2& dialog() { return *Window2::instance(); }
    QLineEdit* field(int i) { return dialog().TextField1(i); }
    bool isOpen() { return dialog().isVisible(); }

    // Opens the dialog as a caller does: W2set, then each stored text shown
    // in its field.
    void open(int mode, int index, int limit, const std::vector<std::string>& texts = {})
    {
        W2set(m, mode, index, limit);
        for (std::size_t i = 0; i < texts.size(); ++i)
            Window2::instance()->showField(int(i), texts[i]);
    }

    // Replaces what field i holds with typed text.
    void type(int i, const QString& text)
    {
        QLineEdit* f = field(i);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
        if (ascii) {
            QTest::keyClicks(f, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(f, &commit);
        }
        ASSERT_EQ(f->text(), text);
    }
    void type(int i, std::u8string_view utf8)
    {
        type(i, QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), qsizetype(utf8.size())));
    }
    void type(int i, const char8_t* utf8) { type(i, std::u8string_view(utf8)); }
    // Types a byte text as the characters it encodes.
    void typeBytes(int i, const std::string& text) { type(i, cp932ToQString(text)); }

    void pressOK() { QTest::mouseClick(dialog().PushButton1(), Qt::LeftButton); }

    // The number of times the refusal sound played.
    int refusals() const { return int(w.desktop.soundFileNames().count(QStringLiteral("oto123.wav"))); }

    TestWorld w;
    MAIN& m = *w.m;
};
