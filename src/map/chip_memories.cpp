#include "map/chip_memories.h"

#include "state/popup_kinds.h"
#include "state/modifiers.h"
#include "state/main_state.h"
#include "state/sound.h"
#include "map/terrain_selection.h"
#include "render/terrain_renderer.h"

namespace {


// The family numbers of the terrain-palette pop-ups, in td(6).
enum PopupFamily : int { PopupPlainChips = 0, PopupNaname = 1, PopupTesuri = 2, PopupTongari = 3, PopupKabegiwa = 4 };

} // namespace

// A ナナメ code loses its variant: the pop-up confirms each variant with a
// button of its own. A code past the families changes nothing.
void loadIntoTerrainPalette(MAIN& m, int q)
{
    auto family = [&](int f, int first) {
        m.td(6) = f;
        m.td(4) = (q - first) % kPiecesPerBase;
        m.td(5) = (q - first) / kPiecesPerBase;
    };
    if (q < kTongariCodes) {
        m.td(6) = PopupPlainChips;
        m.td(4) = q;
        m.td(5) = 0;
    } else if (q < kTesuriCodes) {
        family(PopupTongari, kTongariCodes);
    } else if (q < kNanameCodes) {
        family(PopupTesuri, kTesuriCodes);
    } else if (q < kKabegiwaCodes) {
        const int k = (q - kNanameCodes) % kNanameVariantCodes;
        m.td(6) = PopupNaname;
        m.td(4) = k % kNanamePiecesPerBase;
        m.td(5) = k / kNanamePiecesPerBase;
    } else if (q < kNoTerrainCodes) {
        family(PopupKabegiwa, kKabegiwaCodes);
    }
}

namespace {

// Stores the terrain screen's selection; nothing selected stores nothing, and
// the copy-and-paste tool has no code to store.
void store(MAIN& m, int n)
{
    if (m.pal(0) == -1)
        return;
    if (m.pal(3) == CopyPasteTool) {
        fnkoukaon(m, SoundEffect::Refusal);
        return;
    }
    m.qzmap(n) = terrainCodeOfSelection(m);
}

} // namespace

// Whether to store or recall rests on the last press on the canvas, also when
// a digit key calls this.
void fnsetmapc(MAIN& m, int n)
{
    if (popupOpen(m, PopupKind::TerrainPaletteMoviePopup) || popupOpen(m, PopupKind::TerrainPalettePopup)) {
        loadIntoTerrainPalette(m, m.qzmap(n));
        return;
    }
    if (!inScreenMode(m, ScreenMode::TerrainMode))
        return;
    if (fnakey(m, 1))
        store(m, n);
    else
        selectTerrainCode(m, m.qzmap(n));
}
