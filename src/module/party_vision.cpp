// Party vision: the explored squares of the current map, their fog edges,
// the area the party can reach, the visibility texts the renderer asks for,
// and the marks of the map's ambient sound sources.
#include <algorithm>
#include <array>

#include "map/ambient_sound_sources.h"
#include "map/creature_token.h"
#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_game_services.h"
#include "map/token_sight_grid.h"
#include "module/party_vision_view.h"
#include "module/player_state.h"
#include "rules/creature.h"

namespace {

const char* const kPartyMember = "Party member";
// Allies whose sight counts for the party while a fight is on.
const std::array<const char*, 2> kFightingAllies = {"Allied and helps PCs fight",
                                                    "Allied and helps PCs fight under player control"};

bool isExplored(const cMapMemoryEntry& memory, std::int32_t x, std::int32_t y)
{
    return memory.contains(x, y) && memory.getCell(x, y) == 1;
}

bool sightCountsForParty(const cCreature& creature, bool inCombat)
{
    const std::string& allegiance = creature.getAllegiance();
    if (allegiance == kPartyMember) return true;
    if (!inCombat) return false;
    return std::find(kFightingAllies.begin(), kFightingAllies.end(), allegiance) != kFightingAllies.end();
}

// The squares a creature covers: the base squares its pixel position touches
// and, for a creature of more than one square, the rest of its footprint from
// each of them (each square once), the base squares first.
std::vector<cGridSquare> coveredSquares(const cCreature& creature)
{
    const cGridPoint pixel = creature.getPixelPosition();
    const std::int32_t a = pixel.x / kSquarePixels;
    const std::int32_t b = pixel.y / kSquarePixels;
    const bool right = pixel.x % kSquarePixels > 0;
    const bool down = pixel.y % kSquarePixels > 0;
    std::vector<cGridSquare> squares = {{a, b}};
    if (down) squares.push_back({a, b + 1});
    if (right) squares.push_back({a + 1, b});
    if (right && down) squares.push_back({a + 1, b + 1});
    const std::size_t baseCount = squares.size();
    const std::int32_t n = creature.squareSize().current;
    if (n == 1) return squares;
    for (std::size_t k = 0; k < baseCount; ++k) {
        const cGridSquare base = squares[k];
        for (std::int32_t i = 0; i < n; ++i)
            for (std::int32_t j = 0; j < n; ++j) {
                if (i == 0 && j == 0) continue;
                const cGridSquare s{base.x + i, base.y + j};
                if (std::find(squares.begin(), squares.end(), s) == squares.end()) squares.push_back(s);
            }
    }
    return squares;
}

}  // namespace

// ---------------------------------------------------------------------------
// Map memory of the shown map

cMapMemoryEntry* cPlayerState::enterLeaderMap(std::int32_t width, std::int32_t height)
{
    return enterMap(partyLeader ? partyLeader->getMapName() : std::string(), width, height);
}

cMapMemoryEntry* cPlayerState::visionMemory(std::int32_t width, std::int32_t height)
{
    cMapMemoryEntry* memory = getCurrentMapMemory();
    if (!memory) return enterLeaderMap(width, height);
    // An entry of another size (an older save of a map since changed) is
    // fitted to the map before any cell is touched.
    memory->fitTo(width, height);
    return memory;
}

// ---------------------------------------------------------------------------
// Updating what the party sees

void cPlayerState::updatePartyVision(bool full, cPartyVisionView& view)
{
    cMapData* map = view.getShownMap();
    if (!map) return;
    cCreatureTokenList* tokens = map->getTokenList();
    const bool inCombat = map->isBattleOn();
    bool anyNew = false;
    if (full) view.setVisionChanged();
    for (std::int32_t i = 0; tokens && i < tokens->getCount(); ++i) {
        cCreatureToken& token = tokens->getToken(i);
        cCreature* creature = token.getCreature();
        if (!creature) continue;
        cTokenSightGrid& sight = token.getSightGrid();
        if (!full && sight.isComputed()) continue;
        sight.compute(creature->getSightRange() / 5, nullptr, true);
        if (!sightCountsForParty(*creature, inCombat)) continue;
        bool changed = false;
        mergeTokenSight(sight, view, &changed);
        anyNew = anyNew || changed;
    }
    if (!full && !anyNew) return;
    refreshVisionGrids(view, full);
}

void cPlayerState::refreshVisionGrids(cPartyVisionView& view, bool full)
{
    updateFogEdges(view);
    updateReachableArea(view, full);
}

void cPlayerState::mergeTokenSight(cTokenSightGrid& sight, cPartyVisionView& view, bool* changed)
{
    if (changed) *changed = false;
    cMapData* map = view.getShownMap();
    if (!map) return;
    cMapMemoryEntry* memory = visionMemory(map->getWidth(), map->getHeight());
    if (!memory) return;
    for (std::int32_t x = sight.getMinX(); x <= sight.getMaxX(); ++x) {
        for (std::int32_t y = sight.getMinY(); y <= sight.getMaxY(); ++y) {
            if (!memory->contains(x, y) || !sight.canSee(x, y) || memory->getCell(x, y) == 1) continue;
            memory->setCell(x, y, 1);
            if (changed) *changed = true;
            if (x < ambientSoundGrid.getWidth() && y < ambientSoundGrid.getHeight() && ambientSoundGrid.get(x, y) != 0)
                view.startAmbientSoundsAt(x, y);
        }
    }
}

// ---------------------------------------------------------------------------
// Fog edges

std::int32_t cPlayerState::fogEdgeCode(const cMapData& map, const cMapMemoryEntry& memory, std::int32_t x,
                                       std::int32_t y) const
{
    if (!isExplored(memory, x, y)) return 1;
    const auto wall = [&](std::int32_t cx, std::int32_t cy, const char* side) {
        return map.isSideBlockingSight(cx, cy, side);
    };
    // A neighbour outside the map counts as covered.
    const auto explored = [&](std::int32_t cx, std::int32_t cy) {
        return !map.isInside(cx, cy) || isExplored(memory, cx, cy);
    };
    const bool n = explored(x, y - 1) || wall(x, y, "Top");
    const bool s = explored(x, y + 1) || wall(x, y, "Bottom");
    const bool w = explored(x - 1, y) || wall(x, y, "Left");
    const bool e = explored(x + 1, y) || wall(x, y, "Right");
    const bool nw = explored(x - 1, y - 1) || wall(x - 1, y, "Top") || wall(x, y - 1, "Left") ||
                    (wall(x, y, "Left") && wall(x, y, "Top"));
    const bool ne = explored(x + 1, y - 1) || wall(x + 1, y, "Top") || wall(x, y - 1, "Right") ||
                    (wall(x, y, "Right") && wall(x, y, "Top"));
    const bool sw = explored(x - 1, y + 1) || wall(x - 1, y, "Bottom") || wall(x, y + 1, "Left") ||
                    (wall(x, y, "Left") && wall(x, y, "Bottom"));
    const bool se = explored(x + 1, y + 1) || wall(x + 1, y, "Bottom") || wall(x, y + 1, "Right") ||
                    (wall(x, y, "Right") && wall(x, y, "Bottom"));

    const int openSides = !n + !s + !w + !e;
    if (openSides == 4) return 2;
    if (openSides == 3) return n ? 3 : e ? 4 : s ? 5 : 6;
    if (openSides == 2) {
        if (!n && !s) return 44;
        if (!w && !e) return 45;
        if (!w && !s) return ne ? 32 : 7;
        if (!w && !n) return se ? 33 : 8;
        if (!n && !e) return sw ? 34 : 9;
        return nw ? 35 : 10;  // E and S open
    }
    // Codes for one open side, by which of its two far diagonals are open:
    // both open, both covered, only the first open, only the second open.
    const auto pick = [](bool firstCovered, bool secondCovered, std::int32_t bothOpen, std::int32_t bothCovered,
                         std::int32_t firstOpen, std::int32_t secondOpen) {
        if (!firstCovered && !secondCovered) return bothOpen;
        if (firstCovered && secondCovered) return bothCovered;
        return firstCovered ? secondOpen : firstOpen;
    };
    if (openSides == 1) {
        if (!w) return pick(ne, se, 12, 31, 42, 43);
        if (!n) return pick(sw, se, 13, 28, 36, 37);
        if (!e) return pick(nw, sw, 14, 29, 38, 39);
        return pick(nw, ne, 15, 30, 40, 41);  // S open
    }
    // N, S, W and E covered: the diagonals decide.
    const int openCorners = !nw + !ne + !sw + !se;
    switch (openCorners) {
    case 0: return 0;
    case 1: return !nw ? 24 : !ne ? 25 : !se ? 26 : 27;
    case 2:
        if (!sw && !se) return 20;
        if (!nw && !sw) return 21;
        if (!nw && !ne) return 22;
        if (!ne && !se) return 23;
        return !nw ? 46 : 47;  // NW and SE, or SW and NE
    case 3: return ne ? 16 : se ? 17 : sw ? 18 : 19;
    default: return 11;
    }
}

void cPlayerState::updateFogEdges(cPartyVisionView& view)
{
    cMapData* map = view.getShownMap();
    if (!map) return;
    const std::int32_t width = map->getWidth();
    const std::int32_t height = map->getHeight();
    cMapMemoryEntry* memory = visionMemory(width, height);
    if (!memory) return;
    const auto typeAt = [&](std::int32_t x, std::int32_t y) { return map->getSquare(x, y)->getType(); };

    // A lone explored square, every neighbour unexplored, is dropped; later
    // squares see the squares dropped before them.
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y) {
            if (memory->getCell(x, y) != 1) continue;
            bool lone = true;
            for (std::int32_t dx = -1; dx <= 1 && lone; ++dx)
                for (std::int32_t dy = -1; dy <= 1; ++dy)
                    if ((dx != 0 || dy != 0) && memory->contains(x + dx, y + dy) &&
                        memory->getCell(x + dx, y + dy) != 0) {
                        lone = false;
                        break;
                    }
            if (lone) memory->setCell(x, y, 0);
        }

    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y)
            if (memory->getCell(x, y) != 1 && typeAt(x, y) == kSquareCanvass) memory->setCell(x, y, 1);

    // A high obstacle in the inner corner of two explored high obstacles
    // whose diagonal neighbour is explored open ground is explored too.
    const auto exploredObstacle = [&](std::int32_t x, std::int32_t y) {
        return memory->getCell(x, y) == 1 && typeAt(x, y) == kSquareHighObstacle;
    };
    const std::int32_t corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};  // NW, NE, SW, SE
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y) {
            if (memory->getCell(x, y) == 1 || typeAt(x, y) != kSquareHighObstacle) continue;
            for (const auto& c : corners) {
                const std::int32_t cx = x + c[0], cy = y + c[1];
                if (!map->isInside(cx, cy)) continue;
                if (exploredObstacle(cx, y) && exploredObstacle(x, cy) && memory->getCell(cx, cy) == 1 &&
                    typeAt(cx, cy) != kSquareHighObstacle) {
                    memory->setCell(x, y, 1);
                    break;
                }
            }
        }

    fogEdgeGrid.resize(width, height);
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y) fogEdgeGrid.set(x, y, fogEdgeCode(*map, *memory, x, y));
}

// ---------------------------------------------------------------------------
// The reachable area

void cPlayerState::updateReachableArea(cPartyVisionView& view, bool full)
{
    cMapData* map = view.getShownMap();
    if (!map) return;
    const std::int32_t width = map->getWidth();
    const std::int32_t height = map->getHeight();
    cCreatureTokenList* tokens = map->getTokenList();
    const cMapGameServices* game = map->getGameServices();
    const bool inCombat = map->isBattleOn();
    const bool fightSeeds = inCombat || view.isVictoryShown();
    const cIntGrid before = reachableGrid;
    const auto wasReachable = [&](std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x < before.getWidth() && y < before.getHeight() && before.get(x, y) == 3;
    };

    std::vector<cGridSquare> seeds;
    if (fightSeeds)
        for (std::int32_t i = 0; tokens && i < tokens->getCount(); ++i) {
            const cCreature* c = tokens->getToken(i).getCreature();
            if (!c || c->getOriginalAllegiance() != kPartyMember) continue;
            const cGridPoint p = c->getGridPosition();
            if (wasReachable(p.x, p.y)) seeds.push_back({p.x, p.y});
        }

    reachableGrid.resize(width, height);
    reachableCellCount = reachableGrid.getCellCount();
    const cMapMemoryEntry* memory = enterLeaderMap(width, height);

    // The search box: the whole map, or what the party's tokens (and in a
    // fight every combatant's but an object's) see.
    std::int32_t boxLeft = 0, boxRight = width - 1, boxTop = 0, boxBottom = height - 1;
    if (!full) {
        boxLeft = boxTop = 1000000;
        boxRight = boxBottom = 0;
        const auto widen = [&](cCreatureToken* token) {
            if (!token) return;
            const cTokenSightGrid& sight = token->getSightGrid();
            boxLeft = std::min(boxLeft, sight.getMinX());
            boxRight = std::max(boxRight, sight.getMaxX());
            boxTop = std::min(boxTop, sight.getMinY());
            boxBottom = std::max(boxBottom, sight.getMaxY());
        };
        for (std::int32_t i = 0; tokens && i < tokens->getCount(); ++i) {
            cCreatureToken& token = tokens->getToken(i);
            const cCreature* c = token.getCreature();
            if (c && c->getOriginalAllegiance() == kPartyMember) widen(&token);
        }
        for (std::int32_t i = 0; inCombat && i < game->getCombatantCount(); ++i) {
            const cCreature* c = game->getCombatantCreature(i);
            if (c && !c->isMapObject()) widen(c->getMapToken());
        }
        boxLeft = std::max(boxLeft, 0);
        boxTop = std::max(boxTop, 0);
        boxRight = std::min(boxRight, width - 1);
        boxBottom = std::min(boxBottom, height - 1);
    }

    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y) {
            if (!full && wasReachable(x, y)) {
                reachableGrid.set(x, y, 3);
                continue;
            }
            std::int32_t cell = map->isObstacleSquare(x, y, true) ? 1 : 0;
            if (!inCombat && !(memory && isExplored(*memory, x, y))) cell = 2;
            reachableGrid.set(x, y, cell);
        }

    if (fightSeeds) {
        if (seeds.empty()) seeds.push_back({view.getCombatStartColumn(), view.getCombatStartRow()});
    } else {
        const cGridPoint p = partyLeader ? partyLeader->getGridPosition() : cGridPoint{};
        seeds.push_back({p.x, p.y});
    }
    for (const cGridSquare& s : seeds)
        if (map->isInside(s.x, s.y)) reachableGrid.set(s.x, s.y, 3);

    // Flood over open steps, pass after pass, until a pass adds nothing. A
    // cell written on the box's edge from inside widens the box after the pass.
    struct Step {
        const char* side;
        std::int32_t dx, dy;
    };
    static const Step kSteps[4] = {{"Top", 0, -1}, {"Bottom", 0, 1}, {"Left", -1, 0}, {"Right", 1, 0}};
    bool added = true;
    while (added && boxLeft <= boxRight && boxTop <= boxBottom) {
        added = false;
        bool growLeft = false, growRight = false, growUp = false, growDown = false;
        for (std::int32_t x = boxLeft; x <= boxRight; ++x)
            for (std::int32_t y = boxTop; y <= boxBottom; ++y) {
                if (reachableGrid.get(x, y) != 3) continue;
                for (const Step& step : kSteps) {
                    const std::int32_t nx = x + step.dx, ny = y + step.dy;
                    if (!map->isInside(nx, ny) || reachableGrid.get(nx, ny) != 0) continue;
                    if (map->isStepAcrossSideBlocked(x, y, step.side, true, true)) continue;
                    reachableGrid.set(nx, ny, 3);
                    added = true;
                    if (step.dx < 0 && nx == boxLeft && boxLeft > 0) growLeft = true;
                    if (step.dx > 0 && nx == boxRight && boxRight < width - 1) growRight = true;
                    if (step.dy < 0 && ny == boxTop && boxTop > 0) growUp = true;
                    if (step.dy > 0 && ny == boxBottom && boxBottom < height - 1) growDown = true;
                }
            }
        boxLeft -= growLeft ? 1 : 0;
        boxRight += growRight ? 1 : 0;
        boxTop -= growUp ? 1 : 0;
        boxBottom += growDown ? 1 : 0;
    }
}

// ---------------------------------------------------------------------------
// Visibility texts and transparency

std::string cPlayerState::squareVisibilityText(std::int32_t column, std::int32_t row) const
{
    const cMapMemoryEntry* memory = getCurrentMapMemory();
    if (!memory || !isExplored(*memory, column, row)) return "Not In Sight";
    const bool inGrid = column < fogEdgeGrid.getWidth() && row < fogEdgeGrid.getHeight();
    const std::int32_t code = inGrid ? fogEdgeGrid.get(column, row) : 0;
    return code < 2 ? "Fully In Sight" : "Partially In Sight";
}

std::string cPlayerState::creatureVisibilityText(const cCreature& creature) const
{
    const cMapMemoryEntry* memory = getCurrentMapMemory();
    const std::vector<cGridSquare> squares = coveredSquares(creature);
    const auto seen = [&](const cGridSquare& s) { return memory && isExplored(*memory, s.x, s.y); };
    const auto code = [&](const cGridSquare& s) {
        const bool inGrid = s.x < fogEdgeGrid.getWidth() && s.y < fogEdgeGrid.getHeight();
        return inGrid ? fogEdgeGrid.get(s.x, s.y) : 0;
    };
    bool anySeen = false, anyUnseen = false, seenFull = false, seenPartial = false;
    for (const cGridSquare& s : squares) {
        if (!seen(s)) {
            anyUnseen = true;
            continue;
        }
        anySeen = true;
        (code(s) < 2 ? seenFull : seenPartial) = true;
    }
    if (!anySeen) return "Not In Sight";
    if (creature.squareSize().current == 1) {
        if (anyUnseen) return "25% In Sight";
        return seenPartial ? "Partially In Sight" : "Fully In Sight";
    }
    if (anyUnseen) return seenFull ? "Partially In Sight" : "25% In Sight";
    return seenPartial ? "Partially In Sight" : "Fully In Sight";
}

bool cPlayerState::isCreatureOnTransparency(const cCreature& creature, cPartyVisionView& view,
                                            bool* vegetation) const
{
    if (vegetation) *vegetation = false;
    const cMapData* map = view.getShownMap();
    if (!map) return false;
    const std::vector<cGridSquare> squares = coveredSquares(creature);
    // Base squares first; the rest of a larger creature's squares only when
    // no base square is transparent.
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const cMapSquare* square = map->findSquare(squares[i].x, squares[i].y);
        if (!square) continue;
        const int type = square->getType();
        if (type == kSquareForest || type == kSquareJungle) {
            if (vegetation) *vegetation = true;
        } else if (type == kSquareTransparency) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Ambient sound sources

void cPlayerState::buildAmbientSoundGrid(cPartyVisionView& view)
{
    cMapData* map = view.getShownMap();
    if (!map) {
        ambientSoundGrid.clear();
        return;
    }
    ambientSoundGrid.resize(map->getWidth(), map->getHeight());
    const std::int32_t squareSize = view.getSquareSize();
    // A source centred outside the map has no square to be explored from.
    const auto mark = [&](std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
        const cSourceSquare s = ambientSourceSquare(left, top, right, bottom, squareSize);
        if (map->isInside(s.column, s.row)) ambientSoundGrid.set(s.column, s.row, 1);
    };
    for (const cLightParticleGenerator& light : map->getLightSources().getGenerators())
        if (light.hasFireSound()) mark(light.getLeft(), light.getTop(), light.getRight(), light.getBottom());
    for (cActivableObject& zone : map->getActivableObjects()) {
        zone.setSoundPlaying(false);
        if (zone.getHidden() == 1 || !findAmbientSoundSource(zone.getName())) continue;
        mark(zone.getLeft(), zone.getTop(), zone.getRight(), zone.getBottom());
    }
}
