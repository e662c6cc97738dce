// A creature's state in combat as messages and the map show it: its
// possessive pronoun, whether its slow-loading weapon waits for a reload,
// its stored activation, its reach, its most important condition and the
// status line under its name.
#include <algorithm>
#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/creature_list.h"
#include "rules/creature_rules.h"
#include "rules/rules_data.h"
#include "rules/weapon.h"

namespace {

// Readied and stored action kinds of a combatant.
constexpr int kReadiedCounterspell = 9;
constexpr int kReadiedVersusApproach = 21;
constexpr int kReadiedVersusSpell1 = 22;
constexpr int kReadiedVersusSpell2 = 23;
constexpr int kFirstStoredActivation = 24;
constexpr int kLastStoredActivation = 31;

// The texts of a readiness against approach, by the creature's "Action on AOO".
const char* const kApproachActionTexts[] = {
    ", Ready/Approach",
    ", Rdy/Approach \xA3" "Disarm\xA3",
    ", Rdy/Approach \xA3" "Feint\xA3",
    ", Rdy/Approach \xA3" "Sunder\xA3",
    ", Rdy/Approach \xA3" "Trip\xA3",
};

// The priority of a condition (its place in the rules' condition order,
// from 1); 0 when the name has none.
int conditionPriority(const cRulesData& rules, const std::string& name)
{
    const cEffectDefinition* row = stringMapFind(rules.conditionTable(), name);
    return row != nullptr && row->getConditionPriority().isSet() ? row->getConditionPriority().value : 0;
}

// The name of the creature at a position of the current module's list; ""
// when there is none.
std::string watchedCreatureName(cGameServices* game, int position)
{
    const cCreatureList* creatures = currentModuleTables(game).creatures;
    const cCreature* watched = creatures != nullptr ? creatures->at(position) : nullptr;
    return watched != nullptr ? watched->getName() : std::string();
}

std::string readiedActionText(const cCreature& creature, cGameServices* game)
{
    cCreatureBattleQueries* queries = creatureBattleQueries(game);
    std::int32_t kind = 0;
    std::int32_t param0 = 0;
    if (queries == nullptr || !queries->isCombatOn() || !queries->readiedActionOf(creature.getTag(), &kind, &param0))
        return std::string();
    if (kind == kReadiedVersusSpell1 || kind == kReadiedVersusSpell2)
        return ", Rdy/Spell \xA3" + watchedCreatureName(game, param0) + "\xA3";
    if (kind == kReadiedCounterspell) return ", Counterspell \xA3" + watchedCreatureName(game, param0) + "\xA3";
    if (kind == kReadiedVersusApproach && param0 == 0)
    {
        const int action = std::max(0, getPropertyInt(creature, "Action on AOO"));
        const int count = static_cast<int>(sizeof kApproachActionTexts / sizeof kApproachActionTexts[0]);
        if (action < count) return kApproachActionTexts[action];
    }
    return std::string();
}

} // namespace

std::string cCreature::possessivePronoun() const
{
    if (gender_ == "Male") return "his";
    if (gender_ == "Female") return "her";
    return "its";
}

bool cCreature::needsReload(const cWeapon* weapon) const
{
    if (weapon == nullptr) return false;
    if (!weapon->hasEffect("Weapon attribute", "Reload speed full-round action") &&
        !weapon->hasEffect("Weapon attribute", "Reload speed move action"))
        return false;
    const cEquipmentEntry* ranged = equipment_.rangedWeaponEntry();
    return ranged != nullptr && ranged->reloadPending != 0;
}

bool cCreature::hasStoredActivation(cGameServices* game) const
{
    cCreatureBattleQueries* queries = creatureBattleQueries(game);
    std::int32_t kind = 0;
    std::int32_t param0 = 0;
    return queries != nullptr && queries->readiedActionOf(tag_, &kind, &param0) && kind >= kFirstStoredActivation &&
           kind <= kLastStoredActivation;
}

bool cCreature::isSquareInReach(cGameServices* game, int column, int row)
{
    cCreatureBattleQueries* queries = creatureBattleQueries(game);
    return queries != nullptr && queries->isSquareInReach(*this, column, row);
}

std::string cCreature::mainConditionName(cGameServices* game) const
{
    const cRulesData* rules = rulesDataOf(game);
    if (rules == nullptr) return std::string();
    std::string best;
    int bestPriority = 10000;
    for (const cMagicEffect& effect : effects_)
    {
        if (effect.type != "Condition") continue;
        const int priority = conditionPriority(*rules, effect.name);
        if (priority > 0 && priority < bestPriority)
        {
            best = effect.name;
            bestPriority = priority;
        }
    }
    return best;
}

std::string cCreature::statusLine(cGameServices* game) const
{
    struct cStatusEntry
    {
        std::string text;
        int priority;
    };
    std::vector<cStatusEntry> entries;
    const cRulesData* rules = rulesDataOf(game);
    bool damageReduction = false;
    for (const cMagicEffect& effect : effects_)
    {
        if (effect.type == "Damage Reduction" && !damageReduction)
        {
            damageReduction = true;
            entries.push_back({"Damage Reduction", 10000});
        }
        if (effect.type != "Condition" || rules == nullptr) continue;
        const int priority = conditionPriority(*rules, effect.name);
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const cStatusEntry& e) { return e.text == effect.name; });
        if (priority > 0 && !listed) entries.push_back({effect.name, priority});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const cStatusEntry& a, const cStatusEntry& b) { return a.priority < b.priority; });
    std::string line;
    for (const cStatusEntry& entry : entries) line += (line.empty() ? "" : ", ") + entry.text;
    return line + readiedActionText(*this, game);
}
