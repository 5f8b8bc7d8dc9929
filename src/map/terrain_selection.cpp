#include "map/terrain_selection.h"

#include "state/main_state.h"
#include "render/chip_cell.h"
#include "render/terrain_renderer.h"

// Builds the code of a family from its piece and base, or a plain chip from
// the chip and its page.
int terrainCodeOfSelection(const MAIN& m)
{
    const int piece = m.pal(4), base = m.pal(5);
    switch (m.pal(3)) {
    case TongariTool:
        return kTongariCodes + piece + kPiecesPerBase * base;
    case NanameTool:
        return kNanameCodes + piece + kNanamePiecesPerBase * base + kNanameVariantCodes * m.pal(0);
    case TesuriTool:
        return kTesuriCodes + piece + kPiecesPerBase * base;
    case KabegiwaTool:
        return kKabegiwaCodes + piece + kPiecesPerBase * base;
    default:
        return m.pal(0) + kSheetPageCells * m.pal(2);
    }
}

// Takes a code apart by its range; a family code keeps the page of plain chips.
void selectTerrainCode(MAIN& m, int code)
{
    m.pal(0) = 0;
    m.pal(1) = 0;
    auto family = [&](int tool, int first) {
        m.pal(3) = tool;
        m.pal(4) = (code - first) % kPiecesPerBase;
        m.pal(5) = (code - first) / kPiecesPerBase;
    };
    if (code == -1) {
        m.pal(3) = PlainChipsTool;
        m.pal(0) = -1;
        m.pal(2) = 0; // the void has no page: -1 div 100 truncates to 0
    } else if (code >= 0 && code < kTongariCodes) {
        m.pal(3) = PlainChipsTool;
        m.pal(0) = code % kSheetPageCells;
        m.pal(2) = code / kSheetPageCells;
    } else if (code >= kTongariCodes && code < kTesuriCodes) {
        family(TongariTool, kTongariCodes);
    } else if (code >= kTesuriCodes && code < kNanameCodes) {
        family(TesuriTool, kTesuriCodes);
    } else if (code >= kNanameCodes && code < kKabegiwaCodes) {
        const int k = (code - kNanameCodes) % kNanameVariantCodes;
        m.pal(3) = NanameTool;
        m.pal(4) = k % kNanamePiecesPerBase;
        m.pal(5) = k / kNanamePiecesPerBase;
        m.pal(0) = (code - kNanameCodes) / kNanameVariantCodes;
    } else if (code >= kKabegiwaCodes && code < kNoTerrainCodes) {
        family(KabegiwaTool, kKabegiwaCodes);
    }
}
