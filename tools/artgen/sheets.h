#pragma once

// The generators of the 25 picture sheets, one function a sheet, grouped by
// the file that draws them. Each returns the finished picture at the exact
// size that the editor expects.

#include <QImage>

#include <vector>

namespace art {

// terrain.cpp: the plain chips and the pieces of the four composite families.
QImage makeGFfd();                              // 480 x 480
QImage makeGffd2(const QImage& chips);          // 720 x 240, ナナメ overlay pieces
QImage makeGffd3(const QImage& chips);          // 72 x 120, トンガリ half pieces
QImage makeGffd4(const QImage& chips);          // 72 x 120, テスリ half pieces
QImage makeGffd5(const QImage& chips);          // 72 x 120, カベギワ half pieces
// The built-in chip lists (fndatamcn), -1 past a list's end.
int chipList(int list, int position);

// objects.cpp: object sprites and moving objects.
QImage makeGFOBJ();                             // 480 x 1536
QImage makeGFOBJ2();                            // 480 x 72

// people.cpp: people and creatures, four facings each.
QImage makeGFNPCd();                            // 480 x 1752

// interface.cpp: the interface parts, the bars and the title picture.
QImage makeGFiroiro();                          // 240 x 72
QImage makeGFmapS();                            // 480 x 50
QImage makeGFmainbaa();                         // 270 x 30
QImage makeGFnorimono();                        // 240 x 24
QImage makeTitleG();                            // 128 x 124

// icons.cpp: event command icons, element banners, ability icons.
QImage makeGFEVM();                             // 480 x 150
QImage makeGFevnai();                           // 200 x 1050
QImage makeGFitemP();                           // 240 x 450

// movie.cpp: the movie editor's parts.
QImage makeGFmovd();                            // 240 x 240
QImage makeGFmovE();                            // 240 x 120
QImage makeGFmvc();                             // 240 x 120

// pages.cpp: the panel pages.
QImage makeGfEVENT(const QImage& iroiro);       // 400 x 400
QImage makeGfWitem(const QImage& iroiro, const QImage& people); // 400 x 400
QImage makeGFkaisou(const QImage& iroiro);      // 130 x 260
QImage makeTmonS();                             // 265 x 375
QImage makeIpg();                               // 200 x 60
QImage makeGFitemA();                           // 220 x 230

// sounds.cpp: the sound effects, the welcome jingle and the music.
bool writeSounds(const QString& soundDir, const QString& musicDir);

} // namespace art
