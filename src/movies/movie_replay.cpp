#include "movies/movie_replay.h"

#include "files/map_blocks.h"
#include "movies/step_record.h"
#include "state/byte_text.h"
#include "state/main_state.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kSpotlightBase = 6; // lighting 6..45: spotlight or weather entry + 6

// Whether the scene in force shows a map.
bool mapScene(const MAIN& m) { return isMapScene(m.mdat(0)); }

// Copies map m into its working planes over the map's square; the cells beyond
// it keep what they held. Each column of a plane is one run of cells.
void copyWorkingPlanes(MAIN& m)
{
    for (int map = 0; map < kMaps; ++map) {
        const int n = mapCellsASide(m.wlg(map));
        for (int x = 0; x < n; ++x) {
            std::copy_n(&m.mapd(map, x, 0), n, &m.mapd(map + kWorkingPlanes, x, 0));
            std::copy_n(&m.mapd5(map, x, 0), n, &m.mapd5(map + kWorkingPlanes, x, 0));
        }
    }
}

// The scene before the first step: map 0 at (0, 0), no layer, no cast.
void reset(MAIN& m)
{
    m.staffm.clear();
    m.mdat.fill(0);
    m.mdat(3) = kNoLayer;
    copyWorkingPlanes(m);
    m.mchr.fill(0);
}

// One terrain or object change at stage cell (c, r), landing on the map cell
// under it at the view in force; a cell off the map drops it.
void change(MAIN& m, StepType type, int c, int r, int value)
{
    const int map = m.mdat(0);
    const int x = m.mdat(1) + c - kStageCentre, y = m.mdat(2) + r - kStageCentre;
    const int n = mapCellsASide(m.wlg(map));
    if (x < 0 || x >= n || y < 0 || y >= n)
        return;
    if (type == StepType::TerrainChanges)
        m.mapd(map + kWorkingPlanes, x, y) = value - 1;
    else
        m.mapd5(map + kWorkingPlanes, x, y) = value - 1;
}

// The settings that the stage shows, by their place among a step's eight.
constexpr int kShakeSetting = 3;
constexpr int kLayerSetting = 4;
constexpr int kBlackSpotSetting = 5;
constexpr int kSpotSetting = 7;

// Shake, layer and lighting; a value of 0 keeps the one in force. The black
// spotlight wins over the spotlight or weather. Waits, music and sounds are
// not played on the stage.
void settings(MAIN& m, const StepSettings& s)
{
    const int shake = s[kShakeSetting], layer = s[kLayerSetting];
    const int blackSpot = s[kBlackSpotSetting], spot = s[kSpotSetting];
    if (shake >= 1)
        m.mdat(4) = shake - 1;
    if (layer >= 1)
        m.mdat(3) = layer - 1;
    if (blackSpot >= 1)
        m.mdat(5) = blackSpot - 1;
    else if (spot >= 1)
        m.mdat(5) = spot + kSpotlightBase - 1;
}

// A facing turns only the sprites that have four facings: people and the
// moving objects 1540..1543.
bool turns(int g) { return g >= 2000 || (g >= 1540 && g <= 1543); }

// A step of one cell across and down.
struct Offset {
    int dx;
    int dy;
};

// The step in direction d: 1 down, 2 up, 3 left, 4 right; any other value
// stays put. Straight moves and the view scroll share this order.
Offset straightStep(int d)
{
    switch (d) {
    case 1: return {0, 1};
    case 2: return {0, -1};
    case 3: return {-1, 0};
    case 4: return {1, 0};
    default: return {0, 0};
    }
}

// The move of one actor slot: a facing, a straight step, a diagonal step.
void moveActor(MAIN& m, int a, int c)
{
    const int q = c >= 1 ? (c - 1) % 9 : -1;
    if (((c >= 6 && c <= 9) || (c >= 11 && c <= 14)) && turns(m.mchr(a, 0)))
        m.mchr(a, 0) = 4 * (m.mchr(a, 0) / 4) + (c - 6) % 5;
    auto [dx, dy] = straightStep(q);
    if (c >= 11) {
        switch (q) {
        case 5: dx = -1, dy = 1; break;
        case 6: dx = -1, dy = -1; break;
        case 7: dx = 1, dy = -1; break;
        case 8: dx = 1, dy = 1; break;
        }
    }
    m.mchr(a, 1) += dx;
    m.mchr(a, 2) += dy;
}

// In a map scene the view scrolls (kept within its bounds) and the actors keep
// their place on the map; an actor off the stage leaves the cast.
void scrollView(MAIN& m, int v)
{
    if (!mapScene(m))
        return;
    const auto [dx, dy] = straightStep(v);
    if (v >= 1) {
        const int high = highestView(m, m.mdat(0));
        m.mdat(1) = std::clamp(m.mdat(1) + dx, kLowestView, high);
        m.mdat(2) = std::clamp(m.mdat(2) + dy, kLowestView, high);
    }
    for (int a = 0; a < kActorSlots; ++a) {
        if (m.mchr(a, 0) < 1)
            continue;
        m.mchr(a, 1) -= dx;
        m.mchr(a, 2) -= dy;
        if (!onStage(m.mchr(a, 1), m.mchr(a, 2)))
            m.mchr(a, 0) = 0;
    }
}

// A message whose box position is 0 shows none.
void showMessage(MAIN& m, const std::string& text) { m.staffm = byteAt(text, 1) == 0 ? std::string() : text; }

// One stored step, applied whole.
void replayStep(MAIN& m, const std::string& r)
{
    const StepType type = storedStepType(r);
    switch (type) {
    case StepType::Scene: {
        const StepScene scene = sceneOf(r);
        m.mdat(0) = scene.kind;
        m.mdat(1) = scene.column;
        m.mdat(2) = scene.row;
        break;
    }
    case StepType::Actors:
        for (int a = 0; a < kActorSlots; ++a) {
            const StepActor actor = actorOf(r, a);
            m.mchr(a, 0) = actor.graphic;
            m.mchr(a, 1) = actor.column;
            m.mchr(a, 2) = actor.row;
        }
        break;
    case StepType::Moves:
        for (int a = 0; a < kActorSlots; ++a)
            moveActor(m, a, moveOf(r, a));
        scrollView(m, moveOf(r, kActorSlots));
        break;
    case StepType::Settings: settings(m, settingsOf(r)); break;
    case StepType::TerrainChanges:
    case StepType::ObjectChanges:
        if (!mapScene(m))
            break;
        for (int e = 1, n = changeCount(r); e <= n; ++e) {
            const StepChange c = changeOf(r, e);
            change(m, type, c.column, c.row, c.value);
        }
        break;
    case StepType::Message: showMessage(m, messageOf(r)); break;
    default: break; // the empty step, which types that no record holds read as, and a talk
    }
}

// The step under edit over the replayed scene. Moves and talk are not laid
// over: the stage shows them as marks and in the talk box.
void overlay(MAIN& m)
{
    switch (StepType(m.pal(3))) {
    case StepType::Scene:
        m.mdat(0) = m.pal(4);
        m.mdat(1) = m.miti(0, 0);
        m.mdat(2) = m.miti(0, 1);
        break;
    case StepType::Actors:
        for (int a = 0; a < kActorSlots; ++a)
            for (int k = 0; k < 3; ++k)
                m.mchr(a, k) = m.miti(a, k);
        break;
    case StepType::Settings: {
        StepSettings s{};
        for (int k = 0; k < kSettings; ++k)
            s[k] = m.miti(0, k);
        settings(m, s);
        break;
    }
    case StepType::TerrainChanges:
    case StepType::ObjectChanges:
        if (!mapScene(m))
            break;
        for (int r = 0; r < kStageCells; ++r)
            for (int c = 0; c < kStageCells; ++c)
                if (m.miti(c, r) >= 1)
                    change(m, StepType(m.pal(3)), c, r, m.miti(c, r));
        break;
    case StepType::Message: showMessage(m, m.mitim); break;
    default: break;
    }
}

} // namespace

// Nothing is cached: the scene follows every change of the steps, the
// buffers, the maps and their sizes at the next call.
void fnMsusumi(MAIN& m)
{
    reset(m);
    for (int s = 0; s < m.pal(2); ++s)
        replayStep(m, m.mov(m.pal(1), s));
    overlay(m);
}
