// The battle state's answers to the creature rules.
#include "battle/battle_creature_queries.h"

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

cAttackSequenceState cBattleCreatureQueries::attackSequenceState() const
{
    cAttackSequenceState state;
    const cCreature* attacker = m_battle.getCurrentAttacker();
    if (attacker == nullptr)
        return state;
    const cTurnState& turn = m_battle.getCurrentAction();
    state.hasCurrentAttacker = true;
    state.hasBlockingCreature = turn.getBlockingCreature() != nullptr;
    state.attacksMade = turn.getAttacksMade();
    state.cleavePending = m_battle.isCleavePending();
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
