// Every list picker and editor opened by the user's own press in the real
// main window: a script line's list button, an element line's field, the
// main panel's boxes and buttons, the palette's search, copy and movie
// settings cells, and the delete tool. Each test checks that the pop-up
// stands where its opener put it, reads what the opener set (its first
// entry drawn, the target it writes), and that a pick on the first and on
// the last page writes the value into the place the opener named.

#include "popups/popup_fixture.h"
#include "popups/popup_frame.h"
#include "popups/popup_placement.h"

#include "app/frame.h"
#include "items/ability_tables.h"
#include "render/buffers.h"
#include "state/byte_text.h"
#include "state/shell.h"
#include "tables/cp_effects.h"
#include "tables/cp_labels.h"
#include "tables/movement_names.h"
#include "tables/name_tables.h"
#include "tables/techniques_spells.h"
#include "tables/value_references.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

using K = PopupKind;

// The map event edited in the map-events screen: map 1, area 2, number 13.
constexpr int kMap = 1, kArea = 2, kNumber = 13;
// The element record the element lines name.
constexpr int kSlot = 300;
// The catalogue item shown on the item card: page 0, row 4.
constexpr int kCardItem = 4;

// A byte text from byte values.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += oneByte(v);
    return out;
}

// A script of ten filler lines with `line` (two bytes) at row `row`.
std::string scriptWith(int row, const std::string& line)
{
    std::string s = oneByte(10);
    for (int r = 0; r < 10; ++r)
        s += r == row ? line : bytes({113, 0});
    return s;
}

// A point inside the cell (column, row) of a grid of `width`-pixel columns.
struct Point {
    int x, y;
};
constexpr Point cell(int column, int row, int width) { return {5 + width * column + 15, 5 + 20 * row + 10}; }

// The first CP effect, and the last, that pass a test.
int firstEffect(const std::function<bool(int)>& offered)
{
    for (int n = 0; n < kCpEffects; ++n)
        if (offered(n))
            return n;
    return -1;
}
int lastEffect(const std::function<bool(int)>& offered)
{
    for (int n = kCpEffects - 1; n >= 0; --n)
        if (offered(n))
            return n;
    return -1;
}
// The cell of effect n on its page of the CP effect lists (3 × 20 of 150).
Point effectCell(int n) { return cell((n % 60) / 20, n % 20, 150); }

class Openers : public PopupTest {
protected:
    Openers()
    {
        const QDir app(w.desktop.applicationFolder());
        app.mkpath(QStringLiteral("eventdb"));
    }

    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window.MAP(), button, {}, QPoint(x, y));
    }
    // The map-events screen on the edited map event, with `script`.
    void editMapEvent(const std::string& script)
    {
        fnmausmainsb(m, ScreenMode::MapEventsMode);
        m.mxy(0) = kMap;
        m.pal(3) = kArea;
        m.pal(1) = kNumber / 10;
        m.pal(4) = kNumber % 10;
        m.midc(kMap, kArea, kNumber) = script;
        fnrver(m);
    }
    std::string& edited() { return m.midc(kMap, kArea, kNumber); }
    // The list button of the control command line at row `row`.
    void pressListButton(int row) { click(480 + 360, 60 + 30 * row + 5); }
    // A press on the banner of the element line at row `row`, at banner x.
    void pressBanner(int row, int x, bool upper = true) { click(480 + 200 + x, 60 + 30 * row + (upper ? 5 : 20)); }
    // A press on the palette strip.
    void pressStrip(int x, int y) { click(x, 530 + y); }

    // Whether `kind` is open where its opener put it: its registers, the box
    // on the composed frame (the black border one pixel inside its edges)
    // and the tail piece where its code puts it. Presses go to its corner.
    ::testing::AssertionResult opened(PopupKind kind, int x, int y, int tail)
    {
        if (auto placed = openedAt(m, kind, x, y, tail); !placed)
            return placed;
        const PopupEntry& size = popupEntry(kind);
        cornerX = x;
        cornerY = y;
        // The right edge is looked at away from a tail that covers it.
        const int rightY = tail >= 1 && tail <= 1000 && std::abs(tail + 9 - size.height / 2) < 20
                               ? (tail > size.height / 2 ? size.height / 4 : 3 * size.height / 4)
                               : size.height / 2;
        if (at(size.width / 2, 1) != kBlack || at(1, size.height / 2) != kBlack ||
            at(size.width - 2, rightY) != kBlack || at(size.width / 2, size.height - 2) != kBlack)
            return ::testing::AssertionFailure() << "no box border drawn";
        const PointerTail t = pointerTail(x, y, size.width, size.height, tail);
        if (t.present && !sheetPieceAtCanvas(GFiroiroBuffer, t.sheetX, t.sheetY, t.width, t.height, t.x, t.y))
            return ::testing::AssertionFailure() << "no tail piece at " << t.x << ", " << t.y;
        return ::testing::AssertionSuccess();
    }
    // Presses the previous-page arrow of the page widget at row `row` n times.
    void pageBack(int row, int n)
    {
        for (int i = 0; i < n; ++i)
            press(35, row + 5);
    }
};

// A control command's list button: where the list opens for the line's row,
// the first entry it shows, and the values of its first and last entries.
struct CommandCase {
    int code;
    PopupKind kind;
    int x, y, tail; // for row 0; the tail moves 30 pixels a row
    std::string (*firstText)();
    int textWidth;
    Point first;
    int firstValue;
    int pagesBack, arrowRow; // from the first page back to the last
    Point last;
    int lastValue;
};

std::string noSound() { return "0" + fnomainevname(0, 0); }
std::string firstMusic() { return "0" + fnomainevname(1, 0); }
std::string firstTransition() { return "0" + fnomainevname(2, 70); }
std::string firstWait() { return fnomainevname(2, 0); }
std::string firstSpotlight() { return "0" + fnomainevname(3, 0); }
std::string firstMovement() { return fnomainevM(0); }
std::string firstItem() { return kntext(u8"0番は empty"); }
std::string firstLasting() { return datacp2(-1, 1); }
std::string firstCpKind() { return "0" + fnomainevcp(0); }
std::string firstTimedEffect() { return datacp2(firstEffect([](int n) { return fndatatama2(n, 8) > 0; }), 0); }

bool timed(int n) { return n < kCpEffects && fndatatama2(n, 8) > 0; }

TEST_F(Openers, EachCommandListOpensFromItsLineAndWritesItsParameter)
{
    const int lastTimed = lastEffect(timed);
    const CommandCase cases[] = {
        {100, K::TransitionForScriptPopup, 340, 50, 20, firstTransition, 150, cell(0, 0, 160), 0, 0, 0,
         cell(1, 18, 160), 37},
        {105, K::CpOperationForScriptPopup, 300, 50, 20, firstCpKind, 110, cell(0, 0, 120), 0, 0, 0,
         cell(2, 6, 120), 46},
        {106, K::MusicForScriptPopup, 180, 50, 20, firstMusic, 150, cell(0, 0, 160), 0, 0, 0, cell(2, 19, 160), 61},
        {107, K::SoundForScriptPopup, 180, 40, 30, noSound, 120, cell(0, 0, 160), 0, 1, 410, cell(2, 11, 160), 171},
        {110, K::MoveForScriptPopup, 160, 40, 30, firstMovement, 240, cell(0, 0, 250), 0, 1, 510, cell(0, 17, 250),
         142},
        {111, K::ItemForScriptPopup, 160, 40, 30, firstItem, 240, cell(0, 0, 250), 0, 1, 510, cell(1, 24, 250), 199},
        {112, K::WaitForScriptPopup, 60, 40, 30, firstWait, 140, cell(0, 0, 150), 0, 0, 0, cell(3, 9, 150), 69},
        {115, K::CpForScriptPopup, 210, 40, 30, firstTimedEffect, 140,
         effectCell(firstEffect(timed)), firstEffect(timed), 1, 410, effectCell(lastTimed), lastTimed},
        {118, K::CpListForScriptPopup, 60, 40, 30, firstLasting, 190, cell(0, 0, 200), 0, 0, 0, cell(2, 13, 200),
         225},
        {120, K::SpotlightForScriptPopup, 340, 40, 30, firstSpotlight, 150, cell(0, 0, 160), 0, 0, 0,
         cell(1, 19, 160), 39},
        {121, K::Music2ForScriptPopup, 180, 50, 20, firstMusic, 150, cell(0, 0, 160), 0, 0, 0, cell(2, 19, 160),
         61},
    };
    int row = 0;
    for (const CommandCase& c : cases) {
        const std::string what = std::to_string(c.code);
        row = (row + 3) % 10; // rows 3, 6, 9, 2, 5, ...
        const std::string script = scriptWith(row, bytes({c.code, 200}));
        const int position = 3 + 2 * row;
        editMapEvent(script);

        pressListButton(row);
        ASSERT_TRUE(opened(c.kind, c.x, c.y, c.tail + 30 * row)) << what;
        EXPECT_EQ(m.td(3), position) << what;
        const Point f = c.first;
        EXPECT_TRUE(textAt(c.firstText(), f.x - 10, f.y + 5, c.textWidth)) << what;
        pressReturn();
        EXPECT_EQ(m.td(1), int(c.kind)) << what << ": no enter box, Return changes nothing";
        press(f.x, f.y);
        EXPECT_EQ(m.td(1), 0) << what;
        EXPECT_EQ(byteAt(edited(), position), c.firstValue) << what;
        EXPECT_EQ(edited(), knmid(script, position, oneByte(c.firstValue))) << what << ": only the parameter";

        fnrver(m);
        pressListButton(row);
        ASSERT_TRUE(opened(c.kind, c.x, c.y, c.tail + 30 * row)) << what;
        pageBack(c.arrowRow, c.pagesBack);
        press(c.last.x, c.last.y);
        EXPECT_EQ(m.td(1), 0) << what;
        EXPECT_EQ(byteAt(edited(), position), c.lastValue) << what;
    }
}

// An element line's field: the list it opens, the byte it writes.
struct ElementCase {
    const char* what;
    std::string record;
    int bannerX;
    PopupKind kind;
    int x, y, tail; // for row 0
    int position;   // the record byte the list writes (td(4) where the opener sets it)
    bool setsPosition;
    Point first;
    int firstValue;
    int pagesBack, arrowRow;
    Point last;
    int lastValue;
    int doNotSetRow; // -1: no box
};

TEST_F(Openers, EachElementFieldOpensItsListAndWritesItsByte)
{
    const ElementCase cases[] = {
        {"warp transition", bytes({0, 1, 10, 12, 200, 200}), 80, K::TransitionForElementPopup, 370, 50, 10, 5, true,
         cell(0, 0, 160), 1, 0, 0, cell(1, 18, 160), 38, 390},
        {"warp sound", bytes({0, 1, 10, 12, 200, 200}), 180, K::SoundForElementPopup, 310, 40, 20, 6, true,
         cell(0, 0, 160), 1, 1, 410, cell(2, 11, 160), 172, 410},
        {"item removal", bytes({8, 0, 200}), 180, K::ItemForElementPopup, 240, 40, 30, 3, true, cell(0, 0, 250), 0,
         1, 510, cell(1, 24, 250), 199, -1},
        {"item condition", bytes({17, 100, 100, 200}), 170, K::ItemForElementPopup, 220, 40, 30, 4, true,
         cell(0, 0, 250), 0, 1, 510, cell(1, 24, 250), 199, -1},
        {"item offer", bytes({29, 100, 100, 100, 200, 0, 0}), 100, K::ItemForElementPopup, 250, 40, 30, 5, true,
         cell(0, 0, 250), 0, 1, 510, cell(1, 24, 250), 199, -1},
        {"event action", bytes({30, 0, 0, 0, 1, 200}), 100, K::MoveForElementPopup, 230, 40, 30, 6, true,
         cell(0, 0, 250), 0, 1, 510, cell(1, 5, 250), 89, -1},
        {"CP branch", bytes({15, 100, 100, 100, 100, 200}), 170, K::CpOperationForElementPopup, 180, 40, 30, 6, false,
         cell(0, 0, 120), 0, 0, 0, cell(4, 14, 120), 94, -1},
    };
    int row = 0;
    for (const ElementCase& c : cases) {
        row = (row + 4) % 10;
        editMapEvent(scriptWith(row, pair255(kSlot)));
        for (int pick = 0; pick < (c.doNotSetRow < 0 ? 2 : 3); ++pick) {
            m.evea(kSlot) = c.record;
            fnrver(m);
            pressBanner(row, c.bannerX);
            ASSERT_TRUE(opened(c.kind, c.x, c.y, c.tail + 30 * row)) << c.what;
            EXPECT_EQ(m.td(3), kSlot) << c.what;
            if (c.setsPosition)
                EXPECT_EQ(m.td(4), c.position) << c.what;
            if (pick == 0) {
                press(c.first.x, c.first.y);
                EXPECT_EQ(byteAt(m.evea(kSlot), c.position), c.firstValue) << c.what;
            } else if (pick == 1) {
                pageBack(c.arrowRow, c.pagesBack);
                press(c.last.x, c.last.y);
                EXPECT_EQ(byteAt(m.evea(kSlot), c.position), c.lastValue) << c.what;
            } else {
                press(150, c.doNotSetRow + 5);
                EXPECT_EQ(byteAt(m.evea(kSlot), c.position), 0) << c.what << ": nothing set";
            }
            EXPECT_EQ(m.td(1), 0) << c.what;
            EXPECT_EQ(byteLength(m.evea(kSlot)), byteLength(c.record)) << c.what;
        }
    }
}

TEST_F(Openers, TheConditionEditorEditsItsElementUntilEnter)
{
    const std::string record = bytes({43, 7, 8, 1, 1, 2, 3, 4, 1, 44, 0, 2});
    m.mido(1, 2, 3) = kntext(u8"門番");
    editMapEvent(scriptWith(4, pair255(kSlot)));
    m.evea(kSlot) = record;
    fnrver(m);
    pressBanner(4, 100);
    ASSERT_TRUE(opened(K::ConditionPopup, 220, 55 + 30 * 4, 15));
    EXPECT_EQ(m.td(2), kSlot);
    EXPECT_TRUE(textAt(u8"対象イベントのＸ軸位置", 20, 25));
    EXPECT_TRUE(textAt(kntext(u8"門番Ｘ"), 20, 80));
    EXPECT_TRUE(textAt(u8"固定の値", 270, 25));
    EXPECT_TRUE(textAt(u8"300", 270, 80));
    EXPECT_TRUE(textAt(u8"＝同じ", 235, 100));

    press(340, 50); // side B's "+-1"
    EXPECT_EQ(m.td1(14), 45);
    click(10, 10); // outside: cancelled
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), record);

    fnrver(m);
    pressBanner(4, 100);
    ASSERT_TRUE(opened(K::ConditionPopup, 220, 175, 15));
    press(340, 50);
    press(240, 90); // the comparison: 2 wraps to 0
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.evea(kSlot), bytes({43, 7, 8, 1, 1, 2, 3, 4, 1, 45, 0, 0}));
}

TEST_F(Openers, ThePictureCompositionEditsItsElementUntilEnter)
{
    // A stored element of 62 bytes: layer 0 a red filled rectangle.
    std::string record = bytes({42, 23, 0, 10, 0, 20, 0, 30, 0, 40});
    record.resize(62, '\0');
    editMapEvent(scriptWith(2, pair255(kSlot)));
    m.evea(kSlot) = record;
    fnrver(m);
    pressBanner(2, 50);
    ASSERT_TRUE(opened(K::PictureCompositionPopup, 300, 10, 55 + 30 * 2));
    EXPECT_EQ(m.td(2), kSlot);
    EXPECT_EQ(m.td1(0), 23);
    EXPECT_EQ(m.td1(3), 30);
    EXPECT_TRUE(textAt(u8"形:■", 15, 336));
    EXPECT_TRUE(textAt(u8"赤色", 15, 356));
    EXPECT_EQ(at(5 + 10 + 1, 5 + 20 + 1), qRgb(237, 26, 61)) << "the preview paints the rectangle";
    EXPECT_EQ(at(5 + 45, 5 + 65), qRgb(128, 128, 128)) << "and nothing past it";

    press(20, 330); // layer 0's kind: the next colour
    press(110, 330); // its y
    EXPECT_EQ(m.td1(0), 24);
    EXPECT_EQ(m.td1(2), 21);
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    std::string written = bytes({42, 24, 0, 10, 0, 21, 0, 30, 0, 40});
    written.resize(66, '\0');
    EXPECT_EQ(m.evea(kSlot), written) << "the whole element, 66 bytes";
}

TEST_F(Openers, TheDeleteToolRefusesAJumpTargetWithANotice)
{
    const std::string script = bytes({2, 103, 1, 113, 0});
    editMapEvent(script);
    m.pal(0) = 31; // the delete tool
    click(480 + 185, 60 + 30 + 5, Qt::RightButton);
    ASSERT_TRUE(opened(K::DeleteRefusedPopup, 400, 80, 0));
    EXPECT_EQ(m.td(2), 0);
    EXPECT_TRUE(textAt(u8"削除するイベントチップへ進行をする", 15, 30));
    press(20, 110);
    EXPECT_EQ(m.td(1), int(K::DeleteRefusedPopup)) << "only its button closes it";
    pressEnter();
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(edited(), script) << "the line stays";
}

TEST_F(Openers, TheEncyclopediaDataOpensFromThePanelAndWritesOnConfirm)
{
    fnmausmainsb(m, ScreenMode::TerrainMode);
    m.wname(2) = packFields({"ABCDEFGH", kntext(u8"事典"), bytes({5, 3, 7, 0})});
    m.mitem(8) = std::string(14, '\0') + oneByte(2) + "Ax";
    fnrver(m);
    click(660, 280);
    ASSERT_TRUE(opened(K::EncyclopediaDataPopup, 130, 150, 130));
    EXPECT_EQ(m.td(2), 1);
    EXPECT_EQ(m.td(6), 0);
    EXPECT_EQ(byteLength(m.gomi), 202);
    EXPECT_TRUE(textAt(u8"設定数2", 22, 20));
    EXPECT_TRUE(textAt(u8"7empty", 272, 70));
    press(260, 60); // entry 1's item
    EXPECT_TRUE(textAt(u8"8Ax", 272, 70));
    pressReturn();
    EXPECT_EQ(m.td(1), int(K::EncyclopediaDataPopup)) << "its confirm box is no enter box";
    press(20, 20); // the count: three entries
    press(20, 270); // 決定
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.wname(2), packFields({"ABCDEFGH", kntext(u8"事典"), bytes({5, 3, 8, 0, 0, 0})}));
}

// The item card of the catalogue screen: the CP effect, technique and sound
// lists of the item shown, each writing into that item.
class CardOpeners : public Openers {
protected:
    void showCard(int kind)
    {
        fnmausmainsb(m, ScreenMode::ItemCatalogueMode);
        m.pal(0) = kind;
        m.pal(1) = 0;
        m.pal(2) = kCardItem;
        fnrver(m);
    }
    int& field(int kind, int f) { return m.itemD(kind, kCardItem, f); }
};

TEST_F(CardOpeners, ATimedToolAbilityPicksItsEffectFromTheFilteredList)
{
    // Effects whose tool value stays below 25, up to the ability's largest value.
    const auto toolEffect = [](int n) { return n <= kCpEffectMaximum && fndatatama2(n, 7) < 25; };
    const int first = firstEffect(toolEffect), last = lastEffect(toolEffect);
    ASSERT_GE(last, 180) << "on the last page";
    for (int pick = 0; pick < 2; ++pick) {
        showCard(0);
        field(0, 2) = 6; // slot 1 holds a CP effect
        field(0, 7) = 0;
        fnrver(m);
        click(480 + 200, 80 + 30 + 10);
        ASSERT_TRUE(opened(K::CpForItemPopup, 60, 40, 80));
        EXPECT_EQ(m.td(3), 1);
        EXPECT_EQ(m.td(4), 7);
        const Point p = effectCell(pick == 0 ? first : last);
        if (pick == 0)
            EXPECT_TRUE(textAt(datacp2(first, 0), p.x - 10, p.y + 5, 140));
        else
            pageBack(410, 1);
        press(p.x, p.y);
        EXPECT_EQ(m.td(1), 0);
        EXPECT_EQ(field(0, 7), pick == 0 ? first : last);
    }
}

TEST_F(CardOpeners, AnAccessorysTechniqueAndAScrollsSoundArePickedFromTheirLists)
{
    for (const auto& [p, value] : {std::pair{cell(0, 0, 200), 0}, {cell(1, 24, 200), 50}}) {
        showCard(3);
        field(3, 3) = 4; // slot 2: the technique
        fnrver(m);
        click(480 + 195, 80 + 60 + 10);
        ASSERT_TRUE(opened(K::TechniqueForItemPopup, 110, 40, 110));
        EXPECT_EQ(m.td(3), 2);
        EXPECT_TRUE(textAt(datawaza(0), 10, 20, 190));
        press(p.x, p.y);
        EXPECT_EQ(m.td(1), 0);
        EXPECT_EQ(field(3, 8), value);
    }
    const struct {
        int pagesBack;
        Point p;
        int value;
    } sounds[] = {{0, cell(0, 0, 160), 1}, {1, cell(2, 11, 160), 172}, {0, {150, 415}, 0}};
    for (const auto& s : sounds) {
        showCard(4);
        field(4, 1) = 9;
        fnrver(m);
        click(480 + 150, 70);
        ASSERT_TRUE(opened(K::SoundForItemPopup, 85, 35, 30));
        EXPECT_EQ(m.td(2), 0);
        pageBack(410, s.pagesBack);
        press(s.p.x, s.p.y);
        EXPECT_EQ(m.td(1), 0);
        EXPECT_EQ(field(4, 1), s.value);
    }
}

TEST_F(Openers, TheCopyAllButtonAsksFirst)
{
    fnmausmainsb(m, ScreenMode::ItemCatalogueMode);
    m.pal(0) = 1;
    m.iname(1, 150) = "X";
    m.itemD(1, 150, 0) = 77;
    fnrver(m);
    click(410, 605);
    ASSERT_TRUE(opened(K::CopyAllItemsPopup, 410, 540, 1060));
    EXPECT_TRUE(textAt(u8"本当によろしいですか？", 10, 20));
    press(10, 50);
    EXPECT_EQ(m.td(1), int(K::CopyAllItemsPopup));
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.iname(1, 50), "X");
    EXPECT_EQ(m.itemD(1, 50, 0), 77);
}

TEST_F(Openers, TheStoredEventsButtonListsTheLibraryAndPastes)
{
    // One event file: name "Ev", page 0 only, graphic 2003, one sound line.
    const std::string file = std::string("vxqevd") + bytes({0, 2}) + "Ev" + bytes({0x80, 0, 2003 / 255, 2003 % 255}) +
                             bytes({0, 1, 107, 4, 0, 0});
    QFile f(QDir(w.desktop.applicationFolder()).filePath(QStringLiteral("eventdb/one.evd")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file.data(), qint64(file.size()));
    f.close();
    editMapEvent(oneByte(0));
    click(820, 20);
    ASSERT_TRUE(opened(K::StoredEventsPopup, 220, 5, 20));
    EXPECT_EQ(m.td(2), 1);
    EXPECT_EQ(m.td(3), 0);
    EXPECT_EQ(m.td(4), -1);
    EXPECT_TRUE(textAt(u8"one.evd", 48, 48));
    press(100, 45);
    EXPECT_EQ(m.td(4), 0);
    EXPECT_EQ(m.td(9), 1);
    press(355, 485);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(edited(), bytes({1, 107, 4}));
    EXPECT_EQ(m.mida(kMap, kArea, kNumber, 0), 2003);
}

// The search buttons of the map-events screen's palette: the counts and the
// hit list that the search leaves, the hit's row and preview, and the jump.
TEST_F(Openers, EachSearchButtonListsItsHitsAndGoesToOne)
{
    editMapEvent(scriptWith(0, bytes({113, 0})));
    m.midc(3, 2, 17) = bytes({2, 111, 7, 113, 0}); // an item gain of item 7: id 3417
    m.tev(11) = bytes({1}) + pair255(400);          // companion 1: an event call of the edited event
    m.evea(400) = bytes({6, kMap, kArea, kNumber});
    m.tev(22) = bytes({1}) + pair255(401); // world item 2: a message
    m.evea(401) = bytes({3, 4}) + kntext(u8"竜だ") + bytes({0, 0, 0, 0, 0, 0});
    m.aken = kntext(u8"竜");
    m.pal(0) = 11; // the item gain command chosen in the palette
    fnrver(m);

    const struct {
        int buttonX;
        PopupKind kind;
        int tail;
        int hitId;
    } searches[] = {
        {495, K::ChipSearchPopup, 1350, 3417},
        {615, K::LinkSearchPopup, 1470, 5011},
        {770, K::TextSearchPopup, 1560, 5022},
    };
    for (const auto& s : searches) {
        const std::string what = std::to_string(int(s.kind));
        pressStrip(s.buttonX, 80);
        ASSERT_TRUE(opened(s.kind, 220, 5, s.tail)) << what;
        EXPECT_EQ(m.td(3), 1) << what;
        EXPECT_EQ(m.td(4), 1) << what;
        EXPECT_EQ(m.td(5), 0) << what;
        EXPECT_EQ(m.td(6), -1) << what;
        EXPECT_EQ(m.gomi, bytes({s.hitId / 256, s.hitId % 256, 1})) << what;
        EXPECT_TRUE(textAt(u8"総数1/実数1", 25, 25)) << what;
        press(100, 50);
        EXPECT_EQ(m.td(6), 0) << what;
        fnrver(m);
        EXPECT_TRUE(outlineAt({10, 35, 250, 35}, kRed)) << what;
        EXPECT_TRUE(textAt(u8"移動する", 150, 585)) << what;
        click(10, 640); // outside: closed, nothing gone to
        EXPECT_EQ(m.td(1), 0) << what;
        EXPECT_EQ(m.td(0), int(ScreenMode::MapEventsMode)) << what;
        fnrver(m);
    }

    // The text search jumps to the world item's event.
    pressStrip(770, 80);
    press(100, 50);
    press(150, 575);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.td(0), int(ScreenMode::SpecialEventsMode));
    EXPECT_EQ(m.pal(3), 2);
    EXPECT_EQ(m.pal(2), 2);
    EXPECT_EQ(m.pal(0), 11) << "the palette's choice stays";
}

// Sixteen events with a hit make two pages: the listing of the second page
// starts where the first stopped, and the arrow then lists the first again.
TEST_F(Openers, SearchHitsArePagedForwardAndRoundAsTheSearchListsThem)
{
    editMapEvent(scriptWith(0, bytes({113, 0})));
    for (int n = 0; n < 16; ++n)
        m.midc(0, 1, 40 + n) = bytes({1, 111, 0}); // ids 240..255
    m.pal(0) = 11;
    fnrver(m);
    pressStrip(495, 80);
    ASSERT_TRUE(opened(K::ChipSearchPopup, 220, 5, 1350));
    EXPECT_EQ(m.td(3), 16);
    EXPECT_EQ(byteLength(m.gomi), 45);
    EXPECT_EQ(m.td(2), 255) << "the next page is listed from the id after the fifteenth";
    EXPECT_TRUE(textAt(u8"1/2", 70, 585));
    EXPECT_TRUE(textAt(u8"番号54", 118, 47 + 35 * 14));
    press(100, 50);
    press(40, 575);
    EXPECT_EQ(m.td(5), 1);
    EXPECT_EQ(m.td(6), -1);
    EXPECT_EQ(m.gomi, bytes({0, 255, 1}));
    EXPECT_TRUE(textAt(u8"番号55", 118, 47));
    EXPECT_TRUE(textAt(u8"2/2", 70, 585));
    EXPECT_TRUE(blankAt(11, 71, 248, 33)) << "one hit on the second page";
    press(100, 50);
    press(150, 575);
    EXPECT_EQ(m.td(0), int(ScreenMode::MapEventsMode));
    EXPECT_EQ(m.mxy(0), 0);
    EXPECT_EQ(m.pal(3), 1);
    EXPECT_EQ(m.pal(1) * 10 + m.pal(4), 55) << "the second page's hit is the one gone to";

    fnrver(m);
    pressStrip(495, 80);
    press(40, 575);
    press(40, 575);
    EXPECT_EQ(m.td(5), 0);
    EXPECT_EQ(byteLength(m.gomi), 45) << "round to the first page";
    EXPECT_TRUE(textAt(u8"番号40", 118, 47));
}

TEST_F(Openers, TheItemSearchChoosesItsItemThenFindsAndGoesToIt)
{
    editMapEvent(scriptWith(0, bytes({113, 0})));
    m.midc(3, 2, 17) = bytes({1, 111, 7});
    m.mxy(1) = 20; // the view origin the close gives back
    fnrver(m);
    pressStrip(815, 80);
    ASSERT_TRUE(opened(K::ItemForSearchPopup, 350, 60, 1470));
    EXPECT_EQ(m.td(2), 0);
    EXPECT_EQ(m.td(3), 0) << "the choice starts at akend";
    EXPECT_TRUE(textAt(u8"0番は empty", 150, 525));
    const Point p = cell(0, 7, 250);
    press(p.x, p.y);
    EXPECT_EQ(m.td(1), int(K::ItemForSearchPopup)) << "a pick only chooses";
    EXPECT_TRUE(textAt(u8"7番は empty", 150, 525));
    pressReturn();
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.akend, 7);
    fnrver(m);

    pressStrip(850, 80);
    ASSERT_TRUE(opened(K::ItemSearchPopup, 220, 5, 0));
    EXPECT_EQ(m.gomi, bytes({3417 / 256, 3417 % 256, 1}));
    EXPECT_TRUE(textAt(u8"Ｚ軸3", 48, 47));
    EXPECT_TRUE(textAt(u8"番号17", 118, 47));
    press(100, 50);
    press(150, 575);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.td(0), int(ScreenMode::MapEventsMode));
    EXPECT_EQ(m.mxy(0), 3) << "the hit's map";
    EXPECT_EQ(m.mxy(1), 20) << "the view as it was";
    EXPECT_EQ(m.pal(3), 2);
    EXPECT_EQ(m.pal(1), 1);
    EXPECT_EQ(m.pal(4), 7);
}

// The settings step of the movie palette: its five lists, each writing its
// field of the step being edited.
TEST_F(Openers, TheMovieSettingsCellsOpenTheirListsAndWriteTheirFields)
{
    const struct {
        int cell;
        PopupKind kind;
        int y, tail;
        int field;
        int pagesBack;
        Point last;
        int lastValue;
        int doNotSetRow;
    } cases[] = {
        {0, K::WaitForMoviePopup, 80, 1005, 0, 0, cell(3, 9, 150), 70, 410},
        {1, K::MusicForMoviePopup, 60, 1035, 1, 0, cell(2, 19, 160), 62, 430},
        {2, K::SoundForMoviePopup, 80, 1065, 2, 1, cell(2, 11, 160), 172, 410},
        {6, K::Music2ForMoviePopup, 60, 1185, 6, 0, cell(2, 19, 160), 62, 430},
        {7, K::SpotlightForMoviePopup, 80, 1215, 7, 0, cell(1, 19, 160), 40, 410},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(int(c.kind));
        for (int pick = 0; pick < 3; ++pick) {
            fnmausmainsb(m, ScreenMode::MoviesMode);
            m.pal(3) = 4;
            m.miti(0, c.field) = 99;
            m.miti(0, 5) = 3;
            fnrver(m);
            pressStrip(30 * c.cell + 15, 15);
            ASSERT_TRUE(opened(c.kind, 0, c.y, c.tail)) << what;
            if (pick == 0) {
                press(20, 15);
                EXPECT_EQ(m.miti(0, c.field), 1) << what;
            } else if (pick == 1) {
                pageBack(410, c.pagesBack);
                press(c.last.x, c.last.y);
                EXPECT_EQ(m.miti(0, c.field), c.lastValue) << what;
            } else {
                press(150, c.doNotSetRow + 5);
                EXPECT_EQ(m.miti(0, c.field), 0) << what;
            }
            EXPECT_EQ(m.td(1), 0) << what;
            EXPECT_EQ(m.miti(0, 5), c.cell == 7 && pick < 2 ? 0 : 3) << what << ": a spotlight clears the effect";
        }
    }
}

TEST_F(Openers, TheMovieWaitListSwitchesToTheTransitionsOverTheSameScreen)
{
    fnmausmainsb(m, ScreenMode::MoviesMode);
    m.pal(3) = 4;
    fnrver(m);
    m.offg(ScreenBuffer).flush();
    const QImage frozen = m.offp(ScreenBuffer).image().copy();
    pressStrip(15, 15);
    ASSERT_TRUE(opened(K::WaitForMoviePopup, 0, 80, 1005));
    m.offg(UnderPopupBuffer).flush();
    EXPECT_EQ(m.offp(UnderPopupBuffer).image(), frozen) << "the palette froze the screen under the list";
    press(35, 415);
    ASSERT_TRUE(opened(K::TransitionForMoviePopup, 0, 100, 1005));
    m.offg(UnderPopupBuffer).flush();
    EXPECT_EQ(m.offp(UnderPopupBuffer).image(), frozen) << "and the switch keeps it";
    const Point last = cell(1, 18, 160);
    press(last.x, last.y);
    EXPECT_EQ(m.td(1), 0);
    EXPECT_EQ(m.miti(0, 0), 108);
}

} // namespace
