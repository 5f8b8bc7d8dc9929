/*
 * Resets the world to a new, empty one: world names, map layers, world items, movies, map events,
 * special-event slots and companions. For n = 0 it also clears the maps, the element pool and the
 * scenario items. It then closes any pop-up through fncls. writeDefaultItem fills one catalogue
 * item with price 1 and a comment naming it.
 */
#include "state/new_world.h"

#include "state/byte_text.h"
#include "state/main_state.h"
#include "state/popup_life.h"
#include "state/world_sizes.h"

void fnsinki(MAIN& m, int n)
{
    m.savname.clear();
    m.wname(0) = kntext(u8"ミセッテイ");
    m.wname(1) = packFields({kntext(u8"なし")});
    m.wname(2) = std::string(3, '\0');

    for (int map = 0; map < kMaps; ++map) {
        for (int layer = 0; layer < kMapLayers; ++layer) {
            // Every layer of every map gets field 0 = -1 and field 1 = 0.
            m.mapd3(map, layer, 0) = -1;
            m.mapd3(map, layer, 1) = 0;
        }
    }
    for (int i = 0; i < kWorldItemRows; ++i) {
        m.ein(i, 0) = kntext(u8"名無し");
        m.ein(i, 1) = packFields({kntext(u8"コメント無し"), ""});
    }
    for (int movie = 0; movie < kMovies; ++movie) {
        m.moms(movie).clear();
        for (int s = 0; s < kStepsPerMovie; ++s)
            m.mov(movie, s) = std::string(1, '\0');
    }
    for (int map = 0; map < kMaps; ++map) {
        for (int a = 0; a < kEventAreas; ++a) {
            for (int e = 0; e < kEventsPerArea; ++e) {
                m.mida(map, a, e, 0) = 0;
                m.mida(map, a, e, 1) = kNotPlaced;
                m.mida(map, a, e, 2) = 0;
                m.midc(map, a, e) = std::string(1, '\0');
                m.mido(map, a, e).clear();
                // Only page 0 starts on, so a new event's pageMask is 1 << 15 = 32768, since page
                // 0 is the highest of the sixteen bits.
                m.mids(map, a, e, 0) = true;
                for (int p = 1; p < kEventPages; ++p)
                    m.mids(map, a, e, p) = false;
            }
        }
    }
    for (int j = 0; j < kSpecialEventSlots; ++j)
        m.tev(j) = std::string(1, '\0');
    // This runs after the loop above, so slots 5..9 end with six zero bytes and every other slot
    // keeps the single zero byte.
    for (int j = 5; j <= 9; ++j)
        m.tev(j) = std::string(6, '\0');

    for (int i = 0; i < kCompanions; ++i) {
        // Names count from 1: companion 0 gets the suffix "1".
        m.npcc(i, 0) = kntext(u8"名無し") + std::to_string(i + 1);
        m.npcc(i, 1) = packFields({kntext(u8"特になし"), "", ""});
        for (int t = 2; t <= 4; ++t)
            m.npcc(i, t) = std::string(3, '\0') + kntext(u8"何かした！");
        m.npcc(i, 5) = kntext(u8"元気");
        m.npcc(i, 6) = kntext(u8"負傷");
        m.npcc(i, 7) = kntext(u8"重傷");
        m.npcc(i, 8) = kntext(u8"死亡");
        // Starts from 28 zero bytes, and knmid puts oneByte(1) at position 3.
        m.npcc(i, 9) = knmid(std::string(28, '\0'), 3, oneByte(1));
    }

    // Any other n keeps wlg, the map cells, mapd2, evea and mitem as they are.
    if (n == 0) {
        for (int map = 0; map < kMaps; ++map) {
            m.wlg(map) = 0;
            for (int x = 0; x < kMapCells; ++x) {
                for (int y = 0; y < kMapCells; ++y) {
                    m.mapd(map, x, y) = 0;
                    m.mapd4(map, x, y) = 0;
                    m.mapd5(map, x, y) = 0;
                }
            }
            m.mapd2(map) = 0;
        }
        for (int k = 0; k < kWorldElements; ++k)
            m.evea(k).clear();
        for (int k = 0; k < kScenarioItems; ++k)
            m.mitem(k).clear();
    }

    // This must come last: it clears td(1) and mxy(0..6), sets mxy(5) = 1, and re-enters the
    // screen mode held in td(0).
    fncls(m);
}

void writeDefaultItem(MAIN& m, int k, int j)
{
    m.itemD(k, j, 0) = 1;
    const std::string line = std::to_string(k) + "/" + std::to_string(j);
    // A length byte, then the text. For k = 5, j = 12 the line "5/12" gives byte 4 and then
    // "5/12". Kinds 5 and 6 add a zero byte, which is an empty second line.
    std::string comment = oneByte(int(line.size())) + line;
    if (k == 5 || k == 6)
        comment += oneByte(0);
    m.icom(k, j) = comment;
}
