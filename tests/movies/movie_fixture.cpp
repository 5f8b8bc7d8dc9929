/*
 * Builds movie step records as byte strings for the tests, and gives MovieTest its helpers for the
 * movie screen. Each builder starts with the step's type value and then appends or splices fields
 * with bytesOf, oneByte, pair255 and knmid. A MovieTest enters the movies mode on construction and
 * dismisses the entry dialog in TearDown, so each test starts on the stage with no dialog left
 * open. The other members read the dialog's state, count or overlay pixels in 24-pixel cells, and
 * snapshot the stored maps so a test can check them before and after.
 */
#include "movies/movie_fixture.h"

#include "app/frame.h"
#include "dialog/entry_dialog.h"
#include "state/screen_modes.h"


// Column and row are stored 10 higher, so sceneStep(3, 1, 2) gives the values 1, 3, 11, 12.
std::string sceneStep(int kind, int column, int row) { return bytesOf({1, kind, column + 10, row + 10}); }

std::string actorsStep(std::initializer_list<Actor> cast)
{
    // After the type come 120 zero bytes, four per slot for 30 slots. Slot s gets a two-byte
    // graphic, then its column and row, spliced in at position 4s + 2, so slot 1 starts at 6.
    std::string r = bytesOf({2}) + std::string(120, '\0');
    for (const Actor& a : cast)
        r = knmid(r, 4 * a.slot + 2, pair255(a.graphic) + oneByte(a.column) + oneByte(a.row));
    return r;
}

std::string movesStep(std::initializer_list<Move> moves, int scroll, int flag)
{
    // After the type come one zero byte per slot, then the scroll and the flag. Each move's code
    // is spliced in at position slot + 2.
    std::string r = bytesOf({3}) + std::string(30, '\0') + bytesOf({scroll, flag});
    for (const Move& mv : moves)
        r = knmid(r, mv.slot + 2, oneByte(mv.code));
    return r;
}

std::string settingsStep(std::initializer_list<int> eight)
{
    std::string r = bytesOf({4});
    for (int v : eight)
        r += oneByte(v);
    return r;
}

std::string changesStep(int type, std::initializer_list<Change> changes)
{
    // The type is passed in, so the same layout serves both terrain (6) and object (7) changes.
    // After the count, each change takes four bytes: column, row and a two-byte value.
    std::string r = bytesOf({type, int(changes.size())});
    for (const Change& c : changes)
        r += oneByte(c.column) + oneByte(c.row) + pair255(c.value);
    return r;
}

std::string messageStep(int position, std::initializer_list<std::string> lines)
{
    // Each line is preceded by its length in bytes, so an empty line costs one zero byte.
    std::string r = bytesOf({8, position});
    for (const std::string& l : lines)
        r += oneByte(byteLength(l)) + l;
    return r;
}

std::string talkStep(std::initializer_list<std::string> lines, int portrait)
{
    std::string r = bytesOf({5});
    for (const std::string& l : lines)
        r += oneByte(byteLength(l)) + l;
    // The two-byte portrait is appended only when portrait >= 0.
    return portrait >= 0 ? r + pair255(portrait) : r;
}

MovieTest::MovieTest() { enterMovies(); }

// Dismissing here stops a dialog left open by one test from reaching the next.
void MovieTest::TearDown() { closeDialog(); }

void MovieTest::enterMovies() { enter(ScreenMode::MoviesMode); }

void MovieTest::compose() { fnrver(m); }

// A closed dialog returns with only open set. Shown fields give their text and hidden ones give
// nullopt, so a test can tell an empty field from a hidden one.
DialogView MovieTest::dialog() const
{
    DialogView v;
    const EntryDialog& d = entryDialog();
    v.open = d.isOpen();
    if (!v.open)
        return v;
    v.mode = d.ddd2(0);
    v.index = d.ddd2(1);
    v.limit = d.ddd2(2);
    for (int i = 0; i < kTextFields; ++i)
        v.fields.push_back(d.fieldShown(i) ? std::optional<std::string>(d.fieldText(i)) : std::nullopt);
    return v;
}

void MovieTest::closeDialog() { w.desktop.entry.dismiss(); }

void MovieTest::typeInDialog(int i, const std::string& bytes) { w.desktop.entry.type(i, bytes); }

void MovieTest::confirmDialog() { w.desktop.entry.pressOK(); }

int MovieTest::pixelsNot(const QRect& area, QRgb colour) const
{
    // Counts the pixels of the screen region that differ from colour, so 0 means the area is that
    // colour throughout.
    const QImage img = region(ScreenBuffer, area.x(), area.y(), area.width(), area.height());
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != colour ? 1 : 0;
    return n;
}

QImage MovieTest::laid(QImage under, const Picture& sheet, int column, int row)
{
    // under is taken by value and the overlaid copy is returned. The sheet cell lands at pixel
    // offset (24 * column, 24 * row).
    overlaySheetCell(under, sheet, 24 * column, 24 * row);
    return under;
}

QImage MovieTest::plainCell(QRgb colour)
{
    QImage cell(24, 24, QImage::Format_RGB32);
    cell.fill(colour);
    return cell;
}

// Both layers of maps 0 to 4 are interleaved cell by cell, so a single vector comparison checks
// that neither layer changed.
std::vector<int> MovieTest::storedMaps() const
{
    std::vector<int> out;
    for (int map = 0; map < 5; ++map)
        for (int x = 0; x < kMapCells; ++x)
            for (int y = 0; y < kMapCells; ++y) {
                out.push_back(m.mapd(map, x, y));
                out.push_back(m.mapd5(map, x, y));
            }
    return out;
}
