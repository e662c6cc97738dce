// A battle and a running game for the creature rules to ask: a fight that is
// on or off, combatants' readied actions, a square map with kinds and
// strengths, the reach squares and the quickbar of the module screen. Square
// effects are never copied (rules tests have no battle effect records).
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/quickbar_spell_entry.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "support/fake_game_services.h"

namespace testsupport {

class FakeBattleQueries : public cCreatureBattleQueries
{
public:
    struct cReadied
    {
        std::int32_t kind = 0;
        std::int32_t param0 = 0;
    };

    bool isCombatOn() const override { return combatOn; }
    std::string resumeActionName() const override { return resumeName; }
    bool readiedActionOf(const std::string& tag, std::int32_t* kind, std::int32_t* param0) const override
    {
        const auto found = readied.find(tag);
        if (found == readied.end()) return false;
        *kind = found->second.kind;
        *param0 = found->second.param0;
        return true;
    }
    bool isFreeActionUsed() const override { return freeActionUsed; }
    cAttackSequenceState attackSequenceState() const override { return sequence; }
    bool isSquareInReach(cCreature&, std::int32_t column, std::int32_t row) override
    {
        return reach.count({column, row}) != 0;
    }
    cGridPoint nearestFootprintSquare(const cCreature& creature, std::int32_t column, std::int32_t row) override
    {
        const int side = std::max<int>(creature.squareSize().current, 1);
        return {std::clamp(column, creature.getGridX(), creature.getGridX() + side - 1),
                std::clamp(row, creature.getGridY(), creature.getGridY() + side - 1)};
    }
    std::int32_t neighbourDirectionCode(std::int32_t targetColumn, std::int32_t targetRow, std::int32_t x,
                                        std::int32_t y) override
    {
        const auto found = neighbourCodes.find({x - targetColumn, y - targetRow});
        return found != neighbourCodes.end() ? found->second : 0;
    }
    std::int32_t mapWidth() const override { return width; }
    std::int32_t mapHeight() const override { return height; }
    bool shownMapSquare(std::int32_t column, std::int32_t row, int* kind, int* strength) const override
    {
        if (column < 0 || row < 0 || column >= width || row >= height) return false;
        const auto found = squares.find({column, row});
        *kind = found != squares.end() ? found->second.first : 0;
        *strength = found != squares.end() ? found->second.second : 0;
        return true;
    }
    bool copyTerrainEffect(std::int32_t, std::int32_t, cSquareEffect*) override { return false; }
    bool copyVisionEffect(std::int32_t, std::int32_t, cSquareEffect*) override { return false; }
    float estimateEffectDanger(const cSquareEffect&, const cCreature&) override { return 0.0f; }
    bool canSwallow(const cCreature&, const cCreature& other) override { return other.getName() == swallowable; }

    bool combatOn = false;
    std::string resumeName;
    std::map<std::string, cReadied> readied;
    bool freeActionUsed = false;
    cAttackSequenceState sequence;
    std::set<std::pair<int, int>> reach;
    // Codes by (x - target column, y - target row).
    std::map<std::pair<int, int>, int> neighbourCodes;
    int width = 10;
    int height = 10;
    // (kind, strength) by square; squares not listed are "Empty".
    std::map<std::pair<int, int>, std::pair<int, int>> squares;
    std::string swallowable;
    // ---- the combatants
    std::int32_t combatantCount() const override { return static_cast<std::int32_t>(combatants.size()); }
    cCreature* combatantCreature(std::int32_t i) const override
    {
        return i >= 0 && i < combatantCount() ? combatants[static_cast<std::size_t>(i)] : nullptr;
    }
    std::vector<cCreature*> combatants;
    // ---- armour class
    std::string softCoverSource() const override { return softCover; }
    std::string softCover;
};

// A running game that hands out the fake battle and a quickbar (none while
// moduleShown is false); the module's tables are the fake's moduleTables.
class FakeRunningGame : public FakeGameServices
{
public:
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &battle; }
    cSpellEntryList* getModuleQuickbar() override { return moduleShown ? &quickbar : nullptr; }

    FakeBattleQueries battle;
    cSpellEntryList quickbar;
    bool moduleShown = true;
};

}  // namespace testsupport
