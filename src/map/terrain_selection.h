#pragma once

// The two rules that join the terrain screen's palette selection and a terrain
// code: building the code that painting writes (and a chip memory stores),
// and taking a code apart into the selection (the eyedropper, and recalling a
// chip memory).
//
// The selection: sub-tool pal(3) 0 plain chips, 1 トンガリ, 2 ナナメ, 3 テスリ,
// 4 カベギワ, 5 the copy-and-paste tool; a plain chip is pal(0) on page pal(2);
// a family code has piece pal(4) and base pal(5), and ナナメ its variant in
// pal(0).

struct MAIN;

// How family codes are laid out: piece + pieces-per-base × base, and for
// ナナメ also + 22500 × variant.
inline constexpr int kPiecesPerBase = 30;
inline constexpr int kNanamePiecesPerBase = 150;
inline constexpr int kNanameVariantCodes = 22500;

// The sub-tools of the terrain screen, in pal(3).
enum TerrainSubTool : int {
    PlainChipsTool = 0,
    TongariTool = 1,
    NanameTool = 2,
    TesuriTool = 3,
    KabegiwaTool = 4,
    CopyPasteTool = 5,
};

// The terrain code that the selection stands for.
int terrainCodeOfSelection(const MAIN& m);

// Sets the selection to terrain code `code`: a single-cell brush, and the
// sub-tool, chip, piece, base and variant of the code. The void (-1) selects
// nothing; a code past the families only resets the chip and the brush.
void selectTerrainCode(MAIN& m, int code);
