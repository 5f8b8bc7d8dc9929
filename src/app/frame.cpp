#include "app/frame.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "map/map_view.h"
#include "palette/palette_strip.h"
#include "panel/panel_frame.h"
#include "platform/desktop.h"
#include "popups/popup_frame.h"
#include "render/sheets.h"

namespace {

constexpr QRgb kWhiteRgb = 0xFFFFFFFFu;

struct TitleLine {
    int x;
    int y;
    const char8_t* text;
};

constexpr TitleLine kTips[] = {
    {10, 500, u8"※Tips※"},
    {10, 515, u8"・『shift』＋クリック"},
    {22, 530, u8"イベントチップの数字送りを１０ケタずつ送ります。"},
    {22, 545, u8"他にも、アイテム作成時のアビリティの設定や"},
    {22, 560, u8"マップ移動を１０コマずつなども可能です。"},
    {10, 590, u8"・『ctrl』＋クリック（右クリック）"},
    {22, 605, u8"イベントチップの数字送りをマイナス方向に送ります。"},
    {22, 620, u8"他にも、アイテム作成時のアビリティの設定でも使えます。"},
    {22, 635, u8"またこの逆送りは上記の『shift』＋クリックと併用可能です。"},
};

// Draws a line centred on x = 455: its left edge at (910 - width) / 2.
void drawCentred(Graphics& g, const std::string& text, int y)
{
    g.drawString(text, (910 - g.stringWidth(text)) / 2, y);
}

void drawTitleScreen(MAIN& m)
{
    Graphics& g = m.offg(ScreenBuffer);
    if (const Picture* title = titleG())
        g.drawPicture(*title, 388, 202, 128, 124, 0, 0, 128, 124);
    drawCentred(g, kntext(u8"Ostrevane editer"), 371);
    g.drawString(kntext(u8"ver 0.51"), 430, 395);
    drawCentred(g, kntext(u8"for Macintosh"), 410);
    g.drawString(kntext(u8"Qt edition"), 715, 625);
    for (const TitleLine& line : kTips)
        g.drawString(kntext(line.text), line.x, line.y);
}

} // namespace

// Composes the whole frame and shows it. The screen starts grey and the pop-up
// layer empty, but only what the frame does not cover is filled: a frame
// under a pop-up is the frozen screen's copy, the map view's square is left
// to the map view, and the pop-up layer is emptied only after something drew
// into it.
void fnrver(MAIN& m)
{
    Graphics& screen = m.offg(ScreenBuffer);
    Picture& screenPicture = m.offp(ScreenBuffer);
    const bool title = inScreenMode(m, ScreenMode::TitleMode);
    screen.setColor(239, 239, 239);
    if (title) {
        screen.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    } else if (m.td(1) < 1) {
        screen.fillRect(kViewSize, 0, kCanvasWidth - kViewSize, kCanvasHeight);
        screen.fillRect(0, kViewSize, kViewSize, kCanvasHeight - kViewSize);
        screenPicture.fillLater(QRect(0, 0, kViewSize, kViewSize), screen.color().rgb());
    }
    screen.setColor(0, 0, 0);
    Graphics& layer = m.offg(PopupLayerBuffer);
    layer.setColor(255, 255, 255);
    if (!m.offp(PopupLayerBuffer).isFilledWith(kWhiteRgb))
        layer.fillRect(0, 0, kCanvasWidth, kCanvasHeight);
    layer.setColor(0, 0, 0);

    if (title) {
        drawTitleScreen(m);
    } else if (m.td(1) < 1) {
        fnomap(m, 0, 0, ScreenBuffer);
        fnomain(m);
        fnopal(m);
    } else {
        screen.drawPicture(m.offp(UnderPopupBuffer), 0, 0, kCanvasWidth, kCanvasHeight, 0, 0, kCanvasWidth,
                           kCanvasHeight);
        fnover(m);
    }
    screen.flush();
    m.desktop.refreshCanvas(QRect(0, 0, kCanvasWidth, kCanvasHeight));
}
