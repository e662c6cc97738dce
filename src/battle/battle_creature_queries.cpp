// The battle state's answers to the creature rules.
#include "battle/battle_creature_queries.h"
#include "battle/movement_grid.h"

#include <algorithm>
#include <cstdlib>

#include "battle/battle_state.h"
#include "map/map_data.h"
#include "rules/creature.h"

bool cBattleCreatureQueries::isCombatOn() const { return m_battle.isInCombat(); }

std::string cBattleCreatureQueries::resumeActionName() const { return m_battle.getResumeActionName(); }

bool cBattleCreatureQueries::readiedActionOf(const std::string& tag, std::int32_t* kind, std::int32_t* param0) const
{
    for (const cCombatant& combatant : m_battle.getCombatants()) {
        if (combatant.getName() != tag)
            continue;
        *kind = combatant.getReadiedAction();
        *param0 = combatant.getReadiedParam(0);
        return true;
    }
    return false;
}

bool cBattleCreatureQueries::isFreeActionUsed() const { return m_battle.getCurrentAction().isFreeActionUsed(); }

bool cBattleCreatureQueries::isSquareInReach(cCreature& creature, std::int32_t column, std::int32_t row)
{
    cSquareGridRequest request;
    request.extendToReach = true;
    request.mapWidth = mapWidth();
    request.mapHeight = mapHeight();
    m_battle.computeSquareGrid(&creature, request);
    return m_battle.getSquareGridValue(column, row) > 0;
}

cGridPoint cBattleCreatureQueries::nearestFootprintSquare(const cCreature& creature, std::int32_t column,
                                                         std::int32_t row)
{
    const std::int32_t side = std::max<std::int32_t>(creature.squareSize().current, 1);
    const std::int32_t x = creature.getGridX();
    const std::int32_t y = creature.getGridY();
    return {std::clamp(column, x, x + side - 1), std::clamp(row, y, y + side - 1)};
}

std::int32_t cBattleCreatureQueries::neighbourDirectionCode(std::int32_t targetColumn, std::int32_t targetRow,
                                                            std::int32_t x, std::int32_t y)
{
    // The neighbours of the target by their side, seen from the target:
    // 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right, 5 left,
    // 6 right, 7 above, 8 below. Every neighbour inside the map counts as
    // enterable (walls between squares are the movement grid's to tell).
    static constexpr std::int32_t kCodes[3][3] = {{1, 7, 2}, {5, 0, 6}, {3, 8, 4}};
    const std::int64_t dx = static_cast<std::int64_t>(x) - targetColumn;
    const std::int64_t dy = static_cast<std::int64_t>(y) - targetRow;
    if (std::llabs(dx) > 1 || std::llabs(dy) > 1)
        return 0;
    if (x < 0 || y < 0 || x >= mapWidth() || y >= mapHeight())
        return 0;
    return kCodes[dy + 1][dx + 1];
}

std::int32_t cBattleCreatureQueries::mapWidth() const
{
    return m_map ? m_map->getWidth() : m_battle.getEffectGridWidth();
}

std::int32_t cBattleCreatureQueries::mapHeight() const
{
    return m_map ? m_map->getHeight() : m_battle.getEffectGridHeight();
}

bool cBattleCreatureQueries::shownMapSquare(std::int32_t column, std::int32_t row, int* kind, int* strength) const
{
    const cMapSquare* square = m_map ? m_map->findSquare(column, row) : nullptr;
    if (!square)
        return false;
    *kind = square->type;
    *strength = square->hazardValue;
    return true;
}

bool cBattleCreatureQueries::footprintFitsAt(std::int32_t column, std::int32_t row, std::int32_t side)
{
    if (!m_map)
        return true;
    battle::cMovementGridSettings settings;
    settings.squaresPerSide = side;
    return battle::footprintFits(*m_map, column, row, settings);
}

bool cBattleCreatureQueries::copyTerrainEffect(std::int32_t column, std::int32_t row, cSquareEffect* out)
{
    const cSquareEffect* effect = m_battle.getTerrainEffect(column, row);
    if (!effect)
        return false;
    *out = *effect;
    return true;
}

bool cBattleCreatureQueries::copyVisionEffect(std::int32_t column, std::int32_t row, cSquareEffect* out)
{
    const cSquareEffect* effect = m_battle.getVisionEffect(column, row);
    if (!effect)
        return false;
    *out = *effect;
    return true;
}

float cBattleCreatureQueries::estimateEffectDanger(const cSquareEffect& effect, const cCreature& creature)
{
    (void)effect;
    (void)creature;
    return 0.0f;
}

bool cBattleCreatureQueries::canSwallow(const cCreature& swallower, const cCreature& other)
{
    (void)swallower;
    (void)other;
    return false;
}

std::int32_t cBattleCreatureQueries::pendingMetamagic() const { return m_battle.getPendingMetamagic(); }

std::vector<std::string> cBattleCreatureQueries::pendingTargetTags() const
{
    std::vector<std::string> tags;
    for (const cCreature* target : m_battle.getTargetCreatures())
        if (target)
            tags.push_back(target->getTag());
    return tags;
}

const cSquareEffect* cBattleCreatureQueries::findFootprintSquareEffect(const cCreature& creature,
                                                                       const std::string& name)
{
    // Columns outer, rows inner; the terrain layer before the vision layer.
    const int side = std::max<int>(creature.squareSize().current, 1);
    for (int dx = 0; dx < side; ++dx)
        for (int dy = 0; dy < side; ++dy) {
            const int column = creature.getGridX() + dx;
            const int row = creature.getGridY() + dy;
            const cSquareEffect* terrain = m_battle.getTerrainEffect(column, row);
            if (terrain && terrain->getName() == name)
                return terrain;
            const cSquareEffect* vision = m_battle.getVisionEffect(column, row);
            if (vision && vision->getName() == name)
                return vision;
        }
    return nullptr;
}

bool cBattleCreatureQueries::footprintHasSquareEffect(const cCreature& creature, const std::string& name,
                                                      std::int32_t* strength)
{
    const cSquareEffect* effect = findFootprintSquareEffect(creature, name);
    if (!effect)
        return false;
    if (strength)
        *strength = effect->getStrength();
    return true;
}

bool cBattleCreatureQueries::footprintSquareEffectSaveDC(const cCreature& creature, const std::string& name,
                                                         std::int32_t* saveDC)
{
    const cSquareEffect* effect = findFootprintSquareEffect(creature, name);
    if (!effect)
        return false;
    if (saveDC)
        *saveDC = effect->getBonusValue();
    return true;
}

// ---------------------------------------------------------------------------
// Attack rolls: flanking, surrounded, engaged in melee, the attack sequence

namespace {

// The creature's footprint: first square and side in squares.
struct cFootprint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t side = 1;
};

cFootprint footprintOf(const cCreature& c)
{
    return {c.getGridX(), c.getGridY(), std::max<std::int32_t>(c.squareSize().current, 1)};
}

// -1 before the footprint's span on one axis, +1 after it, 0 within it.
int sideOf(std::int32_t v, std::int32_t first, std::int32_t side)
{
    return v < first ? -1 : v > first + side - 1 ? 1 : 0;
}

// Chebyshev distance in squares between two footprints (0 when they overlap).
std::int64_t footprintGap(const cFootprint& a, const cFootprint& b)
{
    const std::int64_t gx = std::max<std::int64_t>({0, std::int64_t{b.x} - (a.x + a.side - 1),
                                                    std::int64_t{a.x} - (b.x + b.side - 1)});
    const std::int64_t gy = std::max<std::int64_t>({0, std::int64_t{b.y} - (a.y + a.side - 1),
                                                    std::int64_t{a.y} - (b.y + b.side - 1)});
    return std::max(gx, gy);
}

bool sameSide(const cCreature& a, const cCreature& b) { return a.isHostile() == b.isHostile(); }

// Able to fight: shown, not out of action, not helpless.
bool isActive(const cCreature& c)
{
    return c.getStateByte() && !c.isOutOfAction(true, true, nullptr, true) && !c.isHelpless();
}

}  // namespace

bool cBattleCreatureQueries::isFlanking(const cCreature& attacker, const cCreature& target)
{
    if (&attacker == &target || sameSide(attacker, target))
        return false;
    const cFootprint a = footprintOf(attacker);
    const cFootprint t = footprintOf(target);
    for (const cCombatant& combatant : m_battle.getCombatants()) {
        cCreature* ally = combatant.getCombatantCreature();
        if (!ally || ally == &attacker || ally == &target || !sameSide(*ally, attacker) || !isActive(*ally))
            continue;
        if (ally->isGrappling() && ally->grapplePartner() != &target)
            continue;
        const cFootprint o = footprintOf(*ally);
        if (footprintGap(o, t) != 1)
            continue;
        // Some attacker square and some ally square lie on opposite sides of
        // the target on both axes (or level with it on one of them).
        for (std::int32_t ax = a.x; ax < a.x + a.side; ++ax)
            for (std::int32_t ay = a.y; ay < a.y + a.side; ++ay) {
                const int sx = sideOf(ax, t.x, t.side);
                const int sy = sideOf(ay, t.y, t.side);
                if (sx == 0 && sy == 0)
                    continue;
                for (std::int32_t ox = o.x; ox < o.x + o.side; ++ox)
                    for (std::int32_t oy = o.y; oy < o.y + o.side; ++oy)
                        if (sideOf(ox, t.x, t.side) == -sx && sideOf(oy, t.y, t.side) == -sy)
                            return true;
            }
    }
    return false;
}

bool cBattleCreatureQueries::isSurrounded(const cCreature& target)
{
    const cFootprint t = footprintOf(target);
    bool any = false;
    for (std::int32_t x = t.x - 1; x <= t.x + t.side; ++x)
        for (std::int32_t y = t.y - 1; y <= t.y + t.side; ++y) {
            if (sideOf(x, t.x, t.side) == 0 && sideOf(y, t.y, t.side) == 0)
                continue;
            if (x < 0 || y < 0 || x >= mapWidth() || y >= mapHeight())
                continue;
            const cCreature* c = m_battle.getCreatureAtSquare(x, y, &target, nullptr);
            if (!c || sameSide(*c, target) || !isActive(*c))
                return false;
            any = true;
        }
    return any;
}

bool cBattleCreatureQueries::isEngagedInMelee(const cCreature& target, const cCreature& attacker)
{
    if (target.isHelpless())
        return false;
    const cFootprint t = footprintOf(target);
    for (const cCombatant& combatant : m_battle.getCombatants()) {
        const cCreature* c = combatant.getCombatantCreature();
        if (!c || c == &target || c == &attacker || sameSide(*c, target) || !isActive(*c) || !c->getMapToken())
            continue;
        if (footprintGap(footprintOf(*c), t) == 1)
            return true;
    }
    return false;
}

cAttackSequenceState cBattleCreatureQueries::attackSequenceState() const
{
    const cTurnState& turn = m_battle.getCurrentAction();
    cAttackSequenceState state;
    state.hasBlockingCreature = turn.getBlockingCreature() != nullptr;
    state.cleavePending = m_battle.isCleavePending();
    state.actingTag = m_battle.getActingCreatureTag();
    state.sequenceAttacksMade = turn.getSequenceAttackCount();
    state.grappleSequence = turn.isGrappleSequenceBegun();
    state.grappleAttacksMade = turn.getGrappleAttacksMade().value;
    state.grappleAttacksKnown = turn.getGrappleAttacksMade().flag;
    const cCreature* attacker = m_battle.getCurrentAttacker();
    if (attacker == nullptr)
        return state;
    state.hasCurrentAttacker = true;
    state.attacksMade = turn.getAttacksMade();
    state.attackEntryIndex = turn.getAttackEntryIndex();
    const cFlaggedInt combatant = m_battle.findCombatantIndex(attacker);
    if (combatant.isSet()) {
        const cCombatant& record = m_battle.getCombatants()[static_cast<std::size_t>(combatant.getValue())];
        state.readiedAction = record.getReadiedAction();
        state.readiedParam0 = record.getReadiedParam(0);
        state.readiedParam1 = record.getReadiedParam(1);
    }
    return state;
}

std::int32_t cBattleCreatureQueries::combatantCount() const { return m_battle.firstCombatantWithFlag(false); }

cCreature* cBattleCreatureQueries::combatantCreature(std::int32_t i) const
{
    const cCombatant* combatant = m_battle.getCombatant(i);
    return combatant != nullptr ? combatant->getCombatantCreature() : nullptr;
}

std::string cBattleCreatureQueries::softCoverSource() const { return m_battle.getCoverInfo().getCreatureName(); }

bool cBattleCreatureQueries::isActingCreature(const cCreature& creature) const
{
    return m_battle.isActingCreature(&creature);
}

std::int32_t cBattleCreatureQueries::remainingMovement() const
{
    return m_battle.getCurrentAction().getRemainingMovement();
}

void cBattleCreatureQueries::setRemainingMovement(std::int32_t movement)
{
    m_battle.getCurrentAction().setRemainingMovement(movement);
}
