// The icon sheets of the event editor and the item editor:
//
// GFEVM (480 x 150), 30-pixel cells, 16 columns x 5 rows:
//   row 0, cells 0..15   control commands 100..115
//   row 1, cells 16..21  control commands 116..121; cell 31 the delete tool;
//                        cells 22..30 empty slots (the palette covers 23..30
//                        with row 4's icons)
//   rows 2 and 3         element types 0..15 and 16..31
//   row 4, columns 8..15 element types 40..47 (columns 0..7 empty slots)
// GFevnai (200 x 1050): the banner of element type T at y 30T for T 0..31,
// then the banners of types 42, 41 and 40 at y 960, 990 and 1020. Each
// banner carries the labels of the values the list draws over it.
// GFitemP (240 x 450): the ability icons of item kinds 0..4, a band of
// 3 x 8 icons each from y 90k; icon n stands for ability type n + 1, icon 23
// is the clearing tool, and the icon at (0, 0) is the cover piece.

#include "common.h"
#include "glyphs.h"
#include "sheet_painters.h"

#include <vector>

namespace art {

namespace {

// ---------------------------------------------------------------- event icons

enum class Cat { Control, Place, Message, Item, Condition, Branch, Battle, Event, Status, Delete, Empty };

// Maps a category to the face colour of its tiles; drawIcon uses it as is, while drawBanner
// lightens it for the strip and darkens it for edges and ink. The trailing return is reached only
// for a value outside the listed enumerators.
QRgb catColour(Cat c)
{
    switch (c) {
    case Cat::Control: return rgb(206, 216, 236);
    case Cat::Place: return rgb(196, 228, 190);
    case Cat::Message: return rgb(246, 236, 176);
    case Cat::Item: return rgb(246, 212, 170);
    case Cat::Condition: return rgb(222, 204, 240);
    case Cat::Branch: return rgb(244, 200, 214);
    case Cat::Battle: return rgb(240, 180, 170);
    case Cat::Event: return rgb(180, 222, 226);
    case Cat::Status: return rgb(244, 196, 196);
    case Cat::Delete: return rgb(250, 206, 200);
    case Cat::Empty: return rgb(214, 212, 206);
    }
    return kPaper;
}

// One cell of the event icon sheet; the label is UTF-8 text that is turned into a QString only
// when the cell is drawn.
struct Icon {
    Glyph glyph;
    const char* label;
    Cat cat;
};

// control commands 100..121
const Icon kControl[22] = {
    {Glyph::Screen, "画面", Cat::Control},     {Glyph::Page, "頁変", Cat::Control},
    {Glyph::Star, "特殊", Cat::Control},       {Glyph::JumpArrow, "行へ", Cat::Control},
    {Glyph::People, "仲間", Cat::Control},     {Glyph::CpCross, "CP消", Cat::Control},
    {Glyph::Note, "音楽", Cat::Control},       {Glyph::Speaker, "効果", Cat::Control},
    {Glyph::Film, "映像", Cat::Control},       {Glyph::Flag, "開始", Cat::Control},
    {Glyph::Feet, "移動", Cat::Control},       {Glyph::BagPlus, "入手", Cat::Control},
    {Glyph::Hourglass, "待ち", Cat::Control},  {Glyph::CoinDown, "金減", Cat::Control},
    {Glyph::HeartPlus, "回復", Cat::Control},  {Glyph::Sparkle, "CP", Cat::Control},
    {Glyph::Bookmark, "栞", Cat::Control},     {Glyph::DarkCircle, "暗転", Cat::Control},
    {Glyph::Infinity, "永続", Cat::Control},   {Glyph::Cart, "購入", Cat::Control},
    {Glyph::Sun, "天候", Cat::Control},        {Glyph::Note2, "音楽2", Cat::Control},
};

// element types 0..31
const Icon kElements[32] = {
    {Glyph::Portal, "転送", Cat::Place},          {Glyph::Tile, "地形", Cat::Place},
    {Glyph::Ship, "乗物", Cat::Place},            {Glyph::Bubble, "文章", Cat::Message},
    {Glyph::PersonSwap, "画像", Cat::Message},    {Glyph::SmallPortal, "瞬間", Cat::Place},
    {Glyph::Call, "呼出", Cat::Event},            {Glyph::ObjectEdit, "物体", Cat::Place},
    {Glyph::BagMinus, "没収", Cat::Item},         {Glyph::CoinFork, "金判", Cat::Item},
    {Glyph::Shop, "商店", Cat::Item},             {Glyph::List, "符号", Cat::Event},
    {Glyph::Coins, "金増", Cat::Item},            {Glyph::Gem, "W品", Cat::Item},
    {Glyph::HeartDrop, "HPMP", Cat::Status},      {Glyph::ForkCp, "CP岐", Cat::Branch},
    {Glyph::BubbleChoice, "選択", Cat::Message},  {Glyph::BagQuestion, "品?", Cat::Condition},
    {Glyph::Counter, "回数", Cat::Condition},     {Glyph::Dice, "確率", Cat::Condition},
    {Glyph::CoinQuestion, "金?", Cat::Condition}, {Glyph::Pin, "位置", Cat::Condition},
    {Glyph::PageQuestion, "頁?", Cat::Condition}, {Glyph::GemQuestion, "W?", Cat::Condition},
    {Glyph::Swords, "戦闘", Cat::Battle},         {Glyph::Compass, "向き", Cat::Condition},
    {Glyph::Fork5, "五択", Cat::Branch},          {Glyph::HeartQuestion, "HP?", Cat::Condition},
    {Glyph::FlagQuestion, "旗?", Cat::Condition}, {Glyph::HandItem, "差出", Cat::Item},
    {Glyph::Gear, "制御", Cat::Event},            {Glyph::BagFork, "品選", Cat::Branch},
};

// element types 40..47
const Icon kElementsHigh[8] = {
    {Glyph::Word, "言葉", Cat::Condition},   {Glyph::Fork3, "三択", Cat::Branch},
    {Glyph::Layers, "合成", Cat::Message},   {Glyph::Scale, "比較", Cat::Condition},
    {Glyph::Book, "典?", Cat::Condition},    {Glyph::BookEdit, "典変", Cat::Item},
    {Glyph::Version, "版", Cat::Branch},     {Glyph::Exclamation, "注意", Cat::Message},
};

// One 30 x 30 icon: a rounded tile in the category's colour, the pictogram
// above and a short label under it.
void drawIcon(QImage& img, int x0, int y0, const Icon& icon)
{
    const QRgb face = catColour(icon.cat);
    // Filling the whole cell dark first leaves the corners outside the rounded face dark, which
    // gives the tile its outline.
    fill(img, x0, y0, 30, 30, rgb(120, 116, 110));
    roundRect(img, x0 + 1, y0 + 1, 28, 28, face);
    // The top and left edges are shaded one way and the bottom and right edges the opposite way,
    // which gives the tile a raised bevel.
    hline(img, x0 + 2, x0 + 27, y0 + 1, shade(face, 0.55));
    vline(img, x0 + 1, y0 + 2, y0 + 27, shade(face, 0.55));
    hline(img, x0 + 2, x0 + 27, y0 + 28, shade(face, -0.3));
    vline(img, x0 + 28, y0 + 2, y0 + 27, shade(face, -0.3));
    // A 16-pixel glyph at x0 + 7 is centred across the 30-pixel cell (7 + 16 + 7 = 30); y0 + 2
    // leaves the lower part of the cell for the label.
    glyph(img, x0 + 7, y0 + 2, icon.glyph);
    const QString label = QString::fromUtf8(icon.label);
    // The label is centred on the cell's middle column, x0 + 15.
    textCentred(img, x0 + 15, y0 + 28, label, rgb(30, 28, 40), 10);
}

// Fills a cell that no command or element uses. makeGFEVM draws one of these in every cell before
// the real icons go over them.
void drawEmptySlot(QImage& img, int x0, int y0)
{
    fill(img, x0, y0, 30, 30, rgb(200, 198, 192));
    frame(img, x0, y0, 30, 30, rgb(170, 168, 162));
    // k runs 3, 7, …, 23, so the slot gets six faint dots along its diagonal.
    for (int k = 3; k < 27; k += 4)
        put(img, x0 + k, y0 + k, rgb(186, 184, 178));
}

// ---------------------------------------------------------------- banners

// One label or mark on a banner, in the banner's own coordinates.
struct Mark {
    // Label is drawn at text size 10 and Tiny with the small font; ListBox, Sep and Arrow draw
    // boxes and lines, not text.
    enum Kind { Label, Tiny, ListBox, Sep, Arrow } kind;
    int x;
    int y;
    const char* text;
    // The meaning of x1 depends on kind. For ListBox it is the right end, for example 70 to 99.
    // For Sep it is the row where the dotted line stops, where 15 gives a half-height line and 0
    // the full height.
    int x1 = 0; // ListBox: right end; Sep: lower end (0 = whole height)
};

// The strip drawn behind one element type in the list; its marks are drawn in vector order, so a
// later mark covers an earlier one.
struct Banner {
    Cat cat;
    std::vector<Mark> marks;
};

using M = Mark;

// The location labels shared by the location elements: map, x, y of the
// map location drawn at (85, 27), (115, 27) and (155, 27).
std::vector<Mark> withLocation(std::vector<Mark> marks)
{
    // The marks are taken by value and returned with these appended, so they are drawn after the
    // caller's own marks.
    marks.push_back({M::Tiny, 78, 20, "M"});
    marks.push_back({M::Tiny, 108, 20, "X"});
    marks.push_back({M::Tiny, 148, 20, "Y"});
    marks.push_back({M::Sep, 60, 0, ""});
    return marks;
}

// The two line targets of the condition elements at (5, 27) and (35, 27):
// the first is taken when the condition holds (○), the second when not (×).
std::vector<Mark> condition(std::vector<Mark> marks)
{
    // The two symbols sit in the first two 30-pixel columns, and separators close off both columns
    // at x 30 and 60.
    marks.push_back({M::Label, 3, 12, "○"});
    marks.push_back({M::Label, 33, 12, "×"});
    marks.push_back({M::Sep, 30, 0, ""});
    marks.push_back({M::Sep, 60, 0, ""});
    return marks;
}

// Numbered target columns of 30 pixels from x 0.
std::vector<Mark> targets(int n, std::vector<Mark> marks)
{
    // n must not exceed 5, because the digit table has only five entries.
    static const char* digits[5] = {"1", "2", "3", "4", "5"};
    for (int k = 0; k < n; ++k) {
        // The digit sits near the right end of column k, and the separator closes that column. For
        // k = 0 the digit is at x 22 and the separator at 30; for k = 3 they are at 112 and 120.
        marks.push_back({M::Tiny, 22 + 30 * k, 3, digits[k]});
        marks.push_back({M::Sep, 30 * (k + 1), 0, ""});
    }
    return marks;
}

// Strip index t selects a banner: 0..31 are element types 0..31, and 32, 33 and 34 are the strips
// for types 42, 41 and 40. Any other index gives an empty banner with no marks.
Banner bannerFor(int t)
{
    switch (t) {
    // The two list boxes cover columns 70..99 and 170..199 in their upper half; the location
    // captions and the separator at 60 come from withLocation.
    case 0: return {Cat::Place, withLocation({{M::Label, 2, 11, "画面"}, {M::ListBox, 70, 0, "LIST", 99}, {M::Label, 104, 11, "音"},
                                              {M::ListBox, 170, 0, "LIST", 199}, {M::Label, 2, 26, "行先"}})};
    case 1: return {Cat::Place, withLocation({{M::Label, 2, 11, "地形"}, {M::Label, 2, 26, "変更"}, {M::Label, 66, 11, "場所"}})};
    case 2: return {Cat::Place, withLocation({{M::Label, 2, 11, "乗物"}, {M::Label, 66, 11, "場所"}})};
    case 3: return {Cat::Message, {{M::Label, 2, 11, "顔"}, {M::Sep, 40, 0, ""}, {M::Tiny, 44, 5, "1"}, {M::Tiny, 44, 20, "2"}}};
    case 4: return {Cat::Message, {{M::Sep, 50, 0, ""}, {M::Label, 48, 26, "対象"}, {M::Label, 156, 11, "画像"}}};
    case 5: return {Cat::Place, withLocation({{M::Label, 2, 11, "瞬間"}, {M::Label, 2, 26, "移動"}, {M::Label, 66, 11, "同マップ"}})};
    case 6: return {Cat::Event, {{M::Label, 2, 11, "呼出"}, {M::Tiny, 48, 4, "M"}, {M::Tiny, 78, 4, "A"}, {M::Tiny, 100, 4, "NO"},
                                 {M::Tiny, 138, 4, "S"}, {M::Sep, 35, 15, ""}, {M::Sep, 65, 15, ""}, {M::Sep, 95, 15, ""},
                                 {M::Sep, 135, 15, ""}, {M::Arrow, 186, 0, ""}, {M::Label, 40, 26, "相手"}}};
    case 7: return {Cat::Place, withLocation({{M::Label, 2, 11, "物体"}, {M::Label, 66, 11, "場所"}})};
    case 8: return {Cat::Item, {{M::Label, 2, 11, "道具"}, {M::Label, 2, 26, "没収"}, {M::Sep, 60, 0, ""}, {M::Sep, 80, 0, ""},
                                {M::ListBox, 170, 0, "LIST", 199}}};
    case 9: return {Cat::Item, {{M::Label, 2, 11, "行先"}, {M::Sep, 60, 0, ""}, {M::Label, 64, 11, "所持金判定"},
                                {M::Label, 66, 26, "金額"}}};
    case 10: return {Cat::Item, {{M::Label, 2, 11, "行先"}, {M::Sep, 30, 0, ""},
                                 {M::Label, 40, 11, "お店の商品を設定"}, {M::Label, 90, 26, "品数"}}};
    // Type 11 has a narrow 10-pixel "N" column followed by ten 19-pixel numbered columns. For s =
    // 0 the digit is at x 14 and the separator at 29; for s = 1 they are at 33 and 48.
    case 11: {
        Banner b{Cat::Event, {{M::Sep, 10, 0, ""}}};
        static const char* n[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        for (int s = 0; s < 10; ++s) {
            b.marks.push_back({M::Tiny, 14 + 19 * s, 3, n[s]});
            b.marks.push_back({M::Sep, 10 + 19 * (s + 1), 0, ""});
        }
        b.marks.push_back({M::Tiny, 1, 3, "N"});
        return b;
    }
    case 12: return {Cat::Item, {{M::Label, 2, 11, "所持金"}, {M::Label, 66, 26, "金額"}}};
    case 13: return {Cat::Item, {{M::Label, 2, 11, "世界アイテム"}, {M::Label, 150, 26, "数"}}};
    case 14: return {Cat::Status, {{M::Label, 2, 11, "HP/MP"}, {M::Label, 130, 26, "量"}}};
    // The four target columns end at x 120, so the CP label at 124 and the list box from 160 sit
    // to their right.
    case 15: return {Cat::Branch, targets(4, {{M::Label, 124, 11, "CP"}, {M::ListBox, 160, 0, "LIST", 199}})};
    case 16: return {Cat::Message, targets(4, {{M::Label, 122, 11, "顔"}, {M::Label, 164, 11, "文章"}, {M::Sep, 160, 0, ""}})};
    case 17: return {Cat::Condition, condition({{M::ListBox, 160, 0, "LIST", 199}})};
    case 18: return {Cat::Condition, condition({{M::Label, 64, 11, "回数"}, {M::Sep, 160, 0, ""}})};
    case 19: return {Cat::Condition, condition({{M::Label, 64, 11, "確率"}, {M::Label, 110, 26, "/"}, {M::Sep, 130, 0, ""}})};
    case 20: return {Cat::Condition, condition({{M::Label, 64, 11, "所持金"}, {M::Sep, 160, 0, ""}, {M::Label, 164, 11, "奪う?"}})};
    case 21: return {Cat::Condition, condition({{M::Label, 64, 11, "位置"}, {M::Sep, 110, 0, ""}, {M::Sep, 160, 0, ""}})};
    case 22: return {Cat::Condition, condition({{M::Label, 64, 11, "頁・階層"}, {M::Sep, 160, 0, ""}})};
    // Separators with a lower end of 15 divide only the upper half of the strip.
    case 23: return {Cat::Condition, condition({{M::Tiny, 66, 4, "NO"}, {M::Sep, 120, 15, ""}, {M::Tiny, 122, 4, "N"},
                                                {M::Sep, 160, 15, ""}})};
    case 24: return {Cat::Battle, condition({{M::Label, 64, 11, "設定"}, {M::Sep, 90, 0, ""}, {M::Label, 96, 11, "戦闘名"}})};
    case 25: return {Cat::Condition, condition({{M::Label, 64, 11, "主人公の向き"}})};
    // The five target columns run to x 150, and the label starts just after them at 154.
    case 26: return {Cat::Branch, targets(5, {{M::Label, 154, 11, "人数"}})};
    case 27: return {Cat::Condition, condition({{M::Label, 64, 11, "HP/MP"}, {M::Sep, 110, 0, ""}})};
    case 28: return {Cat::Condition, condition({{M::Label, 64, 11, "フラグ"}})};
    case 29: return {Cat::Item, targets(3, {{M::Label, 141, 11, "個"}, {M::Sep, 90, 0, ""}})};
    // type 30: the list writes the sub-kind's own mark at x 43, so its column has no label
    case 30: return {Cat::Event, {{M::Label, 2, 11, "対象"}, {M::Sep, 30, 15, ""}, {M::Sep, 60, 15, ""}}};
    case 31: return {Cat::Branch, {{M::Label, 2, 11, "道1"}, {M::Label, 32, 11, "道2"}, {M::Label, 62, 11, "道3"},
                                   {M::Label, 92, 11, "取消"}, {M::Label, 122, 11, "無し"}, {M::Sep, 30, 0, ""},
                                   {M::Sep, 60, 0, ""}, {M::Sep, 90, 0, ""}, {M::Sep, 120, 0, ""}, {M::Sep, 150, 0, ""},
                                   {M::Label, 153, 11, "条件"}, {M::Sep, 176, 0, ""}, {M::Label, 180, 11, "文"}}};
    // the extra strips: types 42, 41 and 40
    case 32: return {Cat::Message, {{M::Label, 8, 20, "画像合成　（クリックで編集）"}}};
    case 33: return {Cat::Branch, targets(3, {{M::Label, 100, 11, "三択分岐"}})};
    case 34: return {Cat::Condition, condition({{M::Label, 64, 11, "言葉"}})};
    }
    // Reached for strip indices past 34; drawBanner then paints a plain strip in the empty
    // category's colours.
    return {Cat::Empty, {}};
}

// Draws one 200 x 30 strip at height y0. The background and frame go down first and the marks
// after, so the marks stay visible.
void drawBanner(QImage& img, int y0, const Banner& b)
{
    // Mixing the category colour 45 percent toward near-white makes the strip paler than the
    // matching icon tile.
    const QRgb face = mix(catColour(b.cat), rgb(252, 250, 240), 0.45);
    const QRgb edge = shade(catColour(b.cat), -0.35);
    // The upper 15 rows and the lower 15 rows get shades of opposite sign, which splits the strip
    // into two bands.
    for (int y = 0; y < 30; ++y)
        hline(img, 0, 199, y0 + y, shade(face, y < 15 ? 0.04 : -0.02));
    hline(img, 0, 199, y0, edge);
    hline(img, 0, 199, y0 + 29, edge);
    vline(img, 0, y0, y0 + 29, edge);
    vline(img, 199, y0, y0 + 29, edge);
    // All Label, Tiny and Arrow marks share this darkened category colour.
    const QRgb ink = shade(catColour(b.cat), -0.65);
    for (const Mark& m : b.marks) {
        switch (m.kind) {
        case Mark::Label:
            text(img, m.x, y0 + m.y, QString::fromUtf8(m.text), ink, 10);
            break;
        case Mark::Tiny:
            tinyText(img, m.x, y0 + m.y, QString::fromUtf8(m.text), ink);
            break;
        case Mark::ListBox:
            // the upper half of the columns opens a list
            fill(img, m.x + 1, y0 + 1, m.x1 - m.x - 1, 14, shade(face, -0.08));
            frame(img, m.x + 1, y0 + 1, m.x1 - m.x - 1, 14, shade(face, -0.25));
            // The caption is right-aligned 2 pixels inside the box's right end, using tinyWidth to
            // measure it.
            tinyText(img, m.x1 - tinyWidth(QString::fromUtf8(m.text)) - 2, y0 + 10, QString::fromUtf8(m.text),
                     shade(face, -0.45));
            break;
        case Mark::Sep:
            // Dots are put on every second row from 2 up to the lower end. With x1 = 15 they fall
            // on rows 2..14; with 0 the limit is 28.
            for (int y = 2; y < (m.x1 ? m.x1 : 28); y += 2)
                put(img, m.x, y0 + y, shade(face, -0.22));
            break;
        case Mark::Arrow:
            fill(img, m.x, y0 + 3, 12, 24, shade(face, -0.1));
            frame(img, m.x, y0 + 3, 12, 24, shade(face, -0.3));
            // Four vertical lines shrink by one pixel at each end as k grows, from rows 11..19 at
            // k = 0 to rows 14..16 at k = 3. Together they form a triangle pointing right.
            for (int k = 0; k < 4; ++k)
                vline(img, m.x + 4 + k, y0 + 11 + k, y0 + 19 - k, ink);
            break;
        }
    }
}

// ---------------------------------------------------------------- ability icons

// The pictogram of ability type t (1..) of item kind k, Glyph::Cover for none.
Glyph abilityGlyph(int k, int t)
{
    // Each kind's table is indexed directly by t, and entry 0 is never used because ability types
    // start at 1. A type past the end of the table, or a kind outside 0..4, gives Cover.
    switch (k) {
    case 0: { // tools
        static const Glyph g[18] = {Glyph::Cover, Glyph::Cover, Glyph::Potion, Glyph::Potion, Glyph::Scroll, Glyph::Dice,
                                    Glyph::Sparkle, Glyph::CpCross, Glyph::Cross, Glyph::Heart, Glyph::Drop, Glyph::Sparkle,
                                    Glyph::Eraser, Glyph::Flame, Glyph::Cover, Glyph::Cover, Glyph::Cover, Glyph::Coins};
        // For example, tools type 17 gives Coins and type 18 gives Cover. Cover is the cue for
        // abilityIcon to draw the recessed cover piece.
        return t < 18 ? g[t] : Glyph::Cover;
    }
    case 1: { // weapons
        static const Glyph g[20] = {Glyph::Cover, Glyph::Crown, Glyph::Target, Glyph::Sparkle, Glyph::Skull, Glyph::Shield,
                                    Glyph::Cover, Glyph::Flame, Glyph::Impact, Glyph::Dice, Glyph::Wand, Glyph::Bolt,
                                    Glyph::Cover, Glyph::Cover, Glyph::Star, Glyph::Broken, Glyph::Cover, Glyph::Coins,
                                    Glyph::Gem, Glyph::Swords};
        return t < 20 ? g[t] : Glyph::Cover;
    }
    case 2: { // armour
        static const Glyph g[20] = {Glyph::Cover, Glyph::Crown, Glyph::Fist, Glyph::Shield, Glyph::Boot, Glyph::Shield,
                                    Glyph::Flame, Glyph::Snow, Glyph::Bolt, Glyph::Sparkle, Glyph::Wand, Glyph::Feet,
                                    Glyph::Sword, Glyph::Wand, Glyph::Star, Glyph::Broken, Glyph::Heart, Glyph::Coins,
                                    Glyph::Gem, Glyph::HeartPlus};
        return t < 20 ? g[t] : Glyph::Cover;
    }
    case 3: { // accessories
        static const Glyph g[16] = {Glyph::Cover, Glyph::Crown, Glyph::Wand, Glyph::CpCross, Glyph::Fist, Glyph::Sword,
                                    Glyph::Shield, Glyph::Heart, Glyph::Drop, Glyph::Target, Glyph::Wand, Glyph::Impact,
                                    Glyph::Cover, Glyph::Cover, Glyph::Cover, Glyph::Broken};
        return t < 16 ? g[t] : Glyph::Cover;
    }
    case 4: { // scrolls
        static const Glyph g[14] = {Glyph::Cover, Glyph::Crown, Glyph::Drop, Glyph::Dice, Glyph::Heart, Glyph::Cross,
                                    Glyph::Sword, Glyph::Flame, Glyph::Snow, Glyph::Bolt, Glyph::Sparkle, Glyph::Sparkle,
                                    Glyph::Sparkle, Glyph::Sparkle};
        return t < 14 ? g[t] : Glyph::Cover;
    }
    }
    return Glyph::Cover;
}

// A short label for some abilities whose pictogram alone is ambiguous.
QString abilityTag(int k, int t)
{
    // The tests run in order and the first match wins; an empty string means the icon gets no
    // badge. Every scroll type from 10 upward is tagged CP, matching that kind's Sparkle entries.
    if ((k == 0 && (t == 6 || t == 11)) || (k == 1 && (t == 3 || t == 14)) || (k == 2 && (t == 9 || t == 14)) ||
        (k == 4 && t >= 10))
        return QStringLiteral("CP");
    if (k == 0 && t == 17)
        return QStringLiteral("WP");
    if ((k == 1 || k == 2) && t == 17)
        return QStringLiteral("WP");
    if (k == 0 && t == 3)
        return QStringLiteral("2");
    if (k == 4 && t == 6)
        return QStringLiteral("ATK");
    if (k == 3 && t == 5)
        return QStringLiteral("ATK");
    if (k == 3 && t == 6)
        return QStringLiteral("DEF");
    if (k == 2 && (t == 12 || t == 13))
        return QStringLiteral("0");
    return {};
}

// The cell is used both for an ability a kind lacks and for the cover piece at (0, 0) of the
// sheet.
void coverPiece(QImage& img, int x0, int y0)
{
    // a dim, recessed cell: "this kind has no such ability"
    fill(img, x0, y0, 30, 30, rgb(196, 194, 190));
    frame(img, x0, y0, 30, 30, rgb(160, 158, 154));
    // k runs 4, 7, …, 25, which puts eight dots along the anti-diagonal and sets this cell apart
    // from an empty event slot.
    for (int k = 4; k < 27; k += 3)
        put(img, x0 + k, y0 + 30 - k, rgb(176, 174, 170));
}

void abilityIcon(QImage& img, int x0, int y0, int k, int t)
{
    const Glyph g = abilityGlyph(k, t);
    // Because every kind outside 0..4 yields Cover, this early return also keeps the kindColours
    // lookup below within its five entries.
    if (g == Glyph::Cover) {
        coverPiece(img, x0, y0);
        return;
    }
    static const QRgb kindColours[5] = {rgb(206, 232, 200), rgb(240, 206, 196), rgb(200, 214, 240), rgb(240, 226, 180),
                                        rgb(226, 206, 240)};
    const QRgb face = kindColours[k];
    fill(img, x0, y0, 30, 30, shade(face, -0.35));
    roundRect(img, x0 + 1, y0 + 1, 28, 28, face);
    hline(img, x0 + 2, x0 + 27, y0 + 1, shade(face, 0.5));
    vline(img, x0 + 1, y0 + 2, y0 + 27, shade(face, 0.5));
    // The glyph sits lower than on event icons (y0 + 5 against y0 + 2), because this tile has no
    // label underneath.
    glyph(img, x0 + 7, y0 + 5, g);
    const QString tag = abilityTag(k, t);
    if (!tag.isEmpty()) {
        const int w = tinyWidth(tag);
        // The badge box ends at x0 + 27 and the text starts at x0 + 27 - w. For a width of 8 the
        // box spans x0 + 17 to x0 + 27 and the text starts at x0 + 19.
        fill(img, x0 + 27 - w - 2, y0 + 21, w + 3, 7, rgb(60, 50, 80));
        tinyText(img, x0 + 27 - w, y0 + 22, tag, rgb(250, 240, 200));
    }
    // The ability number is printed in the top-left corner of every non-cover icon.
    tinyText(img, x0 + 3, y0 + 3, QString::number(t), shade(face, -0.45));
}

// The last cell of each kind's band; it is drawn in red tones with a label, unlike the ability
// icons.
void clearingTool(QImage& img, int x0, int y0)
{
    const QRgb face = rgb(250, 214, 206);
    fill(img, x0, y0, 30, 30, rgb(170, 90, 80));
    roundRect(img, x0 + 1, y0 + 1, 28, 28, face);
    glyph(img, x0 + 7, y0 + 3, Glyph::Eraser);
    textCentred(img, x0 + 15, y0 + 28, QStringLiteral("消す"), rgb(120, 30, 30), 10);
}

} // namespace

QImage makeGFEVM()
{
    QImage img = canvas(480, 150, rgb(200, 198, 192));
    // Each of the 80 cells (16 x 5) is first drawn as an empty slot, and the real icons are then
    // painted over them.
    for (int cell = 0; cell < 80; ++cell)
        drawEmptySlot(img, (cell % 16) * 30, (cell / 16) * 30);
    // Commands 0..15 fill row 0. Commands 16..21 wrap to row 1, cells 0..5, which are sheet cells
    // 16..21.
    for (int t = 0; t < 22; ++t)
        drawIcon(img, (t % 16) * 30, (t / 16) * 30, kControl[t]);
    // Column 15 of row 1 is sheet cell 31, the delete tool.
    drawIcon(img, 15 * 30, 30, Icon{Glyph::Delete, "削除", Cat::Delete});
    for (int t = 0; t < 32; ++t)
        drawIcon(img, (t % 16) * 30, 60 + (t / 16) * 30, kElements[t]);
    // The high element types start at column 8 of row 4, so columns 0..7 keep their empty slots.
    for (int t = 0; t < 8; ++t)
        drawIcon(img, (8 + t) * 30, 120, kElementsHigh[t]);
    // removeWhite is called only after every cell has been drawn, so it acts on the finished
    // sheet.
    removeWhite(img);
    return img;
}

QImage makeGFevnai()
{
    QImage img = canvas(200, 1050, kPaper);
    // 35 strips of 30 pixels fill the 1050-pixel height exactly; strips 32..34 land at y 960, 990
    // and 1020.
    for (int strip = 0; strip < 35; ++strip)
        drawBanner(img, strip * 30, bannerFor(strip));
    removeWhite(img);
    return img;
}

QImage makeGFitemP()
{
    QImage img = canvas(240, 450);
    // Five bands of 90 pixels fill the 450-pixel height, and eight 30-pixel columns fill the
    // 240-pixel width.
    for (int k = 0; k < 5; ++k)
        for (int n = 0; n < 24; ++n) {
            // Icon n sits at column n % 8 and row n / 8 of band k. For example, k = 2 and n = 10
            // give x0 = 60 and y0 = 210.
            const int x0 = (n % 8) * 30, y0 = 90 * k + (n / 8) * 30;
            if (n == 23)
                clearingTool(img, x0, y0);
            else if (k == 0 && n == 0)
                coverPiece(img, x0, y0); // also the cover piece of every kind
            else
                abilityIcon(img, x0, y0, k, n + 1);
        }
    removeWhite(img);
    return img;
}

} // namespace art
