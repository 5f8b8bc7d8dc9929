#pragma once

// The generators of the 25 picture sheets, one function a sheet, grouped by
// the file that draws them. Each returns the finished picture at the size
// that the sheet list (src/render/sheet_list.h) gives it.

#include <QImage>

#include <vector>

namespace art {

// terrain.cpp: the plain chips and the pieces of the four composite families.
QImage makeGFfd();
QImage makeGffd2(const QImage& chips);  // ナナメ overlay pieces
QImage makeGffd3(const QImage& chips);  // トンガリ half pieces
QImage makeGffd4(const QImage& chips);  // テスリ half pieces
QImage makeGffd5(const QImage& chips);  // カベギワ half pieces
// The built-in chip lists (fndatamcn), -1 past a list's end.
int chipList(int list, int position);

// objects.cpp: object sprites and moving objects.
QImage makeGFOBJ();
QImage makeGFOBJ2();

// people.cpp: people and creatures, four facings each.
QImage makeGFNPCd();

// interface.cpp: the interface parts, the bars and the title picture.
QImage makeGFiroiro();
// popup_pieces.cpp: the window box corners, pointer tails and arrows of
// GFiroiro, drawn into the sheet.
void drawPopupPieces(QImage& iroiro);
QImage makeGFmapS();
QImage makeGFmainbaa();
QImage makeGFnorimono();
QImage makeTitleG();

// icons.cpp: event command icons, element banners, ability icons.
QImage makeGFEVM();
QImage makeGFevnai();
QImage makeGFitemP();

// movie.cpp: the movie editor's parts.
QImage makeGFmovd();
QImage makeGFmovE();
QImage makeGFmvc();

// pages.cpp: the panel pages.
QImage makeGfEVENT(const QImage& iroiro);
QImage makeGfWitem(const QImage& iroiro, const QImage& people);
QImage makeGFkaisou(const QImage& iroiro);
QImage makeTmonS();
QImage makeIpg();
QImage makeGFitemA();

// sounds.cpp: the sound effects, the welcome jingle and the music.
bool writeSounds(const QString& soundDir, const QString& musicDir);

} // namespace art
