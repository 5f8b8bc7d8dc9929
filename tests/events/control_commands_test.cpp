// Control command lines: stepping their parameters, their list pop-ups and
// the music and sound previews.

#include "events/control_commands.h"
#include "events/events_fixture.h"

#include "state/popup_kinds.h"

#include <QDir>
#include <QFile>

namespace {

using ControlCommands = EventsTest;

// One step case: the command code, the parameter before the press, whether Shift is held, whether
// the press is contextual, and the parameter expected after it. For code 101 a plain step from 15
// wraps to 0 and a contextual step from 0 wraps to 15; for code 102 a contextual step from 16
// lands on 12.
struct Step {
    int code, from;
    bool shift, contextual;
    int to;
};

// Steps a one-line script's parameter with a press at banner x 100.
TEST_F(ControlCommands, StepsWithinEachCommandsRangeAndSkipsWhatItsFilterRefuses)
{
    const Step steps[] = {
        {101, 15, false, false, 0},  {101, 0, false, true, 15},   {112, 65, true, false, 0},
        {112, 5, true, true, 69},    {102, 5, false, false, 9},   {102, 27, false, false, 0},
        {102, 0, false, true, 27},   {102, 16, false, true, 12},  {110, 58, false, false, 63},
        {110, 97, false, false, 0},  {110, 0, false, true, 97},   {110, 142, false, false, 0},
        {115, 13, false, false, 15}, {115, 201, false, false, 205}, {115, 215, false, false, 0},
        {118, 2, false, false, 6},   {118, 0, false, true, 225},  {118, 6, false, true, 2},
        {101, 200, false, false, 0}, {101, 200, false, true, 0},  {103, 100, false, false, 0},
        {119, 101, false, false, 0}, {107, 171, false, false, 0}, {121, 61, false, false, 0},
        {116, 3, true, false, 0},    {104, 11, false, false, 0},
    };
    for (const Step& s : steps) {
        script() = scriptOf({command(101, 0), command(s.code, s.from)});
        w.desktop.shift = s.shift;
        pressLine(1, 100, true, s.contextual);
        EXPECT_EQ(byteAt(script(), 5), s.to) << s.code << " from " << s.from << (s.shift ? " shift" : "")
                                               << (s.contextual ? " contextual" : "");
        EXPECT_EQ(byteLength(script()), 5);
    }
}

TEST_F(ControlCommands, InsertedCommandsHoldTheirFirstParameter)
{
    // Code 103 is the one command in 100..121 whose new line starts at parameter 100; all others
    // start at 0.
    for (int code = 100; code <= 121; ++code)
        EXPECT_EQ(insertedParameter(code), code == 103 ? 100 : 0) << code;
}

// A list button case: the command, the pop-up kind it opens, whether the pop-up's page td(2) is
// reset to 0, and the pop-up's expected x, y, width and height.
struct List {
    int code;
    PopupKind kind;
    bool firstPage;
    int x, y, w, h, tail;
};

TEST_F(ControlCommands, TheListButtonOpensTheCommandsListPointingAtTheRow)
{
    using K = PopupKind;
    const List lists[] = {
        {100, K::TransitionForScriptPopup, false, 340, 50, 330, 390, 20},
        {105, K::CpOperationForScriptPopup, false, 300, 50, 370, 410, 20},
        {106, K::MusicForScriptPopup, false, 180, 50, 490, 430, 20},
        {107, K::SoundForScriptPopup, true, 180, 40, 490, 440, 30},
        {110, K::MoveForScriptPopup, true, 160, 40, 510, 540, 30},
        {111, K::ItemForScriptPopup, true, 160, 40, 510, 540, 30},
        {112, K::WaitForScriptPopup, false, 60, 40, 610, 410, 30},
        {115, K::CpForScriptPopup, true, 210, 40, 460, 440, 30},
        {118, K::CpListForScriptPopup, false, 60, 40, 610, 410, 30},
        {120, K::SpotlightForScriptPopup, false, 340, 40, 330, 410, 30},
        {121, K::Music2ForScriptPopup, false, 180, 50, 490, 430, 20},
    };
    for (const List& l : lists) {
        std::vector<std::string> lines(25, command(101, 0));
        lines[24] = command(l.code, 7);
        script() = scriptOf(lines);
        const std::string before = script();
        m.pal(5) = 2;
        m.td(1) = 0;
        // td(2) starts at 5 so that the check below can tell a list that resets its page from one
        // that keeps it.
        m.td(2) = 5;
        pressLine(4, 199, true, true);
        EXPECT_EQ(m.td(1), int(l.kind)) << l.code;
        EXPECT_EQ(m.td(2), l.firstPage ? 0 : 5) << l.code;
        EXPECT_EQ(m.td(3), 51) << l.code << ": the parameter of line 24";
        EXPECT_EQ((std::vector{m.awn(0), m.awn(1), m.awn(2), m.awn(3)}), (std::vector{l.x, l.y, l.w, l.h})) << l.code;
        // Rows are 30 pixels apart, so the pointer's 190 for row 4 is 100 + 3 × 30.
        EXPECT_EQ(m.awn(1) + m.awn(6), 190) << l.code << ": the pointer stands at row 4";
        EXPECT_EQ(script(), before) << l.code;
    }
}

TEST_F(ControlCommands, TheRightCornerStepsWhereThereIsNoListOrPreview)
{
    struct Case {
        int code, x;
        bool upper;
        int to;
    } cases[] = {
        {101, 399, true, 8},   // no list
        {121, 350, false, 8},  // no preview
        {112, 349, true, 8},   // left of the list button
        {106, 350, false, 7},  // the preview plays and changes nothing
        {107, 399, false, 7},
    };
    for (const Case& c : cases) {
        script() = scriptOf({command(c.code, 7)});
        m.td(1) = 0;
        // The cases give x on the whole line; pressLine takes it from the banner, which starts 200
        // pixels in, so 399 becomes 199.
        pressLine(0, c.x - 200, c.upper);
        EXPECT_EQ(byteAt(script(), 3), c.to) << c.code << " at " << c.x;
        EXPECT_EQ(m.td(1), 0) << c.code;
    }
}

TEST_F(ControlCommands, PreviewsPlayTheMusicOrTheSound)
{
    const QDir app(w.desktop.applicationFolder());
    app.mkpath(QStringLiteral("music"));
    app.mkpath(QStringLiteral("snd"));
    // Parameter 12 of code 106 plays kyoku12.wav and parameter 40 of code 107 plays oto41.wav, so
    // empty files with those names are created under the application folder.
    for (const char* name : {"music/kyoku12.wav", "snd/oto41.wav"}) {
        QFile f(app.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    script() = scriptOf({command(106, 0), command(106, 12), command(107, 40)});
    pressLine(1, 170, false);
    ASSERT_EQ(w.desktop.musicStarted.size(), 1u);
    EXPECT_TRUE(w.desktop.musicStarted[0].endsWith(QStringLiteral("kyoku12.wav")));
    pressLine(0, 170, false);
    EXPECT_EQ(w.desktop.musicStops, 1) << "music 0 only stops the music";
    EXPECT_EQ(w.desktop.musicStarted.size(), 1u);
    pressLine(2, 170, false);
    EXPECT_EQ(w.desktop.soundFileNames(), QStringList({"oto41.wav"}));
    // None of the three previews changes the script.
    EXPECT_EQ(script(), scriptOf({command(106, 0), command(106, 12), command(107, 40)}));
}

TEST_F(ControlCommands, FNeplusStoresTheWholeScriptIntoTheEditedEvent)
{
    editSpecialEvent(1, 7); // companion 7: tev(17)
    FNeplus(m, scriptOf({command(101, 0), command(108, 39)}), 5, 9);
    EXPECT_EQ(m.tev(17), scriptOf({command(101, 0), command(108, 0)}));
    FNeplus(m, scriptOf({command(101, 0)}), 9, 2);
    EXPECT_EQ(m.tev(17), scriptOf({command(101, 0), command(108, 0)})) << "a position past the script does nothing";
}

} // namespace
