#pragma once

// A world and the value-entry dialog in the test window without widgets,
// with the steps a user takes: open it in a mode the way a caller does, type
// into its fields, press OK, close it.

#include "state/byte_text.h"
#include "dialog/entry_dialog.h"
#include "dialog/entry_modes.h"
#include "platform/cp932.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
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

// Puts the refusal sound beside the application, so that playing it is heard.
inline void makeRefusalSound(TestDesktop& desktop)
{
    const QDir app(desktop.applicationFolder());
    app.mkpath(QStringLiteral("snd"));
    QFile sound(app.filePath(QStringLiteral("snd/oto123.wav")));
    sound.open(QIODevice::WriteOnly);
}

// The number of times the refusal sound played.
inline int refusalsHeard(const TestDesktop& desktop)
{
    return int(desktop.soundFileNames().count(QStringLiteral("oto123.wav")));
}

// Opens the dialog as a caller does: W2set, then each stored text shown in
// its field.
inline void openAsCaller(MAIN& m, int mode, int index, int limit, const std::vector<std::string>& texts)
{
    W2set(m, mode, index, limit);
    for (std::size_t i = 0; i < texts.size(); ++i)
        showEntryField(m, int(i), texts[i]);
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { makeRefusalSound(w.desktop); }

    void TearDown() override
    {
        if (isOpen())
            closeDialog();
    }

    EntryDialog& dialog() { return entryDialog(); }
    TestEntryWindow& window() { return w.desktop.entry; }
    bool isOpen() { return dialog().isOpen(); }

    void open(int mode, int index, int limit, const std::vector<std::string>& texts = {})
    {
        openAsCaller(m, mode, index, limit, texts);
    }
    void open(DialogMode mode, int index, int limit, const std::vector<std::string>& texts = {})
    {
        openAsCaller(m, int(mode), index, limit, texts);
    }

    // Replaces what field i holds with typed text.
    void type(int i, const QString& text)
    {
        bool ok = false;
        std::string typed = qstringToCp932(text, &ok);
        window().type(i, ok ? std::optional<std::string>(std::move(typed)) : std::nullopt);
    }
    void type(int i, std::u8string_view utf8)
    {
        type(i, QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), qsizetype(utf8.size())));
    }
    void type(int i, const char8_t* utf8) { type(i, std::u8string_view(utf8)); }
    // Types a byte text as the characters it encodes.
    void typeBytes(int i, const std::string& text) { window().type(i, text); }
    // What field i holds now.
    std::string fieldText(int i) { return window().fields(i).value_or("(no Shift-JIS form)"); }

    void pressOK() { window().pressOK(); }
    // Closes the dialog as "キャンセル" or the close box do.
    void closeDialog() { window().dismiss(); }

    int refusals() const { return refusalsHeard(w.desktop); }

    TestWorld w;
    MAIN& m = *w.m;
};
