// The auras that the combatants of a battle project on a creature: "Armour Of
// Bravery", the special abilities "Aura" and "Holy Shield".
#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/arithmetic.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/rules_data.h"
#include "rules/surroundings_pass.h"

namespace {

constexpr int kSavingThrowsHelpTopic = 21140;
constexpr int kArmourClassHelpTopic = 41005;
constexpr int kAttackRollsHelpTopic = 41003;

// The kinds of the "Aura" ability: detail text, the relation it needs, the
// effect type and the one or two things it changes.
struct cAuraKind
{
    const char* detail;
    const char* relation;
    const char* type;
    const char* first;
    const char* second;  // null for a single effect
};
const cAuraKind kAuraKinds[] = {
    {"Bonus To Fortitude Saving Throws Of Allies", "Allies", "Bonus", "Fortitude Saving Throws", nullptr},
    {"Bonus To Reflex Saving Throws Of Allies", "Allies", "Bonus", "Reflex Saving Throws", nullptr},
    {"Bonus To Willpower Saving Throws Of Allies", "Allies", "Bonus", "Willpower Saving Throws", nullptr},
    {"Bonus To Saving Throws Of Allies", "Allies", "Bonus", "Saving Throws", nullptr},
    {"Bonus To AC Of Allies", "Allies", "Bonus", "Armour Class", nullptr},
    {"Bonus To AC And Saving Throws Of Allies", "Allies", "Bonus", "Armour Class", "Saving Throws"},
    {"Penalty To Fortitude Saving Throws Of Enemies", "Enemies", "Penalty", "Fortitude Saving Throws", nullptr},
    {"Penalty To Reflex Saving Throws Of Enemies", "Enemies", "Penalty", "Reflex Saving Throws", nullptr},
    {"Penalty To Willpower Saving Throws Of Enemies", "Enemies", "Penalty", "Willpower Saving Throws", nullptr},
    {"Penalty To Saving Throws Of Enemies", "Enemies", "Penalty", "Saving Throws", nullptr},
    {"Penalty To AC Of Enemies", "Enemies", "Penalty", "Armour Class", nullptr},
    {"Penalty To AC And Saving Throws Of Enemies", "Enemies", "Penalty", "Armour Class", "Saving Throws"},
};

int helpTopicFor(const std::string& data)
{
    return data == "Armour Class" ? kArmourClassHelpTopic : kSavingThrowsHelpTopic;
}

// What every aura effect shares: its origin, originator and bonus type.
class cAuraGiver
{
public:
    cAuraGiver(cCreature& target, const cCreature& source, cGameServices* game)
        : m_target(target), m_source(source), m_game(game), m_originator("Aura from " + source.getName())
    {
    }

    void bonus(const std::string& type, const std::string& data, int amount, int helpTopic)
    {
        m_target.addEffect(type, data, amount, "Aura", kDurationPermanent, 0, 0, "Special ability", m_originator,
                           std::string(), 0, 0, 0, std::string(), helpTopic, 0, true, false);
    }

    // A condition with the icon and help topic of the rules data's table; none
    // when the table does not hold the name.
    void condition(const std::string& name, int amount)
    {
        if (m_game == nullptr) return;
        const cEffectDefinition* definition = stringMapFind(m_game->getRulesData().conditionTable(), name);
        if (definition == nullptr) return;
        const int level = static_cast<int>(m_source.hitDice().current);
        m_target.addEffect("Condition", name, amount, "Aura", kDurationPermanent, 0, 0, "Special ability",
                           m_originator, std::string(), 0, 0, level, definition->getIconPath(),
                           definition->getHelpTopic(), 0, false, false);
    }

private:
    cCreature& m_target;
    const cCreature& m_source;
    cGameServices* m_game;
    std::string m_originator;
};

} // namespace

std::int32_t cCreatureBattleQueries::creatureDistance(const cCreature& a, const cCreature& b)
{
    // The gap between two footprints along one axis, in squares.
    auto gap = [](std::int32_t start1, int side1, std::int32_t start2, int side2) {
        const std::int32_t end1 = start1 + std::max(side1, 1) - 1;
        const std::int32_t end2 = start2 + std::max(side2, 1) - 1;
        return std::max<std::int32_t>({0, start2 - end1, start1 - end2});
    };
    const int sideA = a.squareSize().current;
    const int sideB = b.squareSize().current;
    const std::int32_t dx = gap(a.getGridX(), sideA, b.getGridX(), sideB);
    const std::int32_t dy = gap(a.getGridY(), sideA, b.getGridY(), sideB);
    return squareDistance(0, 0, dx, dy);
}

void cCreature::applyCombatantAuras(cSurroundingsPass& pass)
{
    removeAuraEffects();
    cCreatureBattleQueries* queries = creatureBattleQueries(pass.game);
    if (queries == nullptr) return;
    const std::int32_t count = queries->combatantCount();
    for (std::int32_t i = 0; i < count; ++i)
    {
        cCreature* source = queries->combatantCreature(i);
        if (source == nullptr || source->isOutOfAction(true, true, nullptr, true)) continue;
        const std::int32_t distance = cCreatureBattleQueries::creatureDistance(*this, *source);
        // Judged on the source's current allegiance; a creature is its own ally.
        auto relation = [&]() {
            return source == this ? std::string("Allies") : pass.game->getCreatureRelation(*this, *source);
        };
        cAuraGiver give(*this, *source, pass.game);

        if (source->hasConditionByName("Armour Of Bravery") != 0)
        {
            const cFlaggedInt found = source->findEffect("Armour Of Bravery");
            if (flaggedIntIsSet(found))
            {
                const int range = source->hasFeat("[Champion] Improved Armour Of Bravery") ? 15 : 10;
                if (distance <= range && relation() == "Allies")
                    give.bonus("Bonus", "Attack Rolls",
                               source->effects()[static_cast<std::size_t>(flaggedIntGetValue(found))].amount,
                               kAttackRollsHelpTopic);
            }
        }

        const int abilities = source->specialAbilityCount();
        for (int a = 0; a < abilities; ++a)
        {
            const cSpecialAbility& ability = source->specialAbilityAt(a);
            if (ability.name == "Aura")
            {
                // Both bytes are needed: the points and the radius.
                if (ability.dataCount() < 2) continue;
                const int amount = std::abs(ability.getDataByte(0));
                if (distance > ability.getDataByte(1)) continue;
                const std::string rel = relation();
                for (const cAuraKind& kind : kAuraKinds)
                {
                    if (ability.detail != kind.detail || rel != kind.relation) continue;
                    give.bonus(kind.type, kind.first, amount, helpTopicFor(kind.first));
                    if (kind.second != nullptr) give.bonus(kind.type, kind.second, amount, helpTopicFor(kind.second));
                    break;
                }
            }
            else if (ability.name == "Holy Shield" && source->equipment().leftHandShield(pass.game))
            {
                const int range = source->hasFeat("Legendary Shield", false, true) ? 15 : 10;
                if (distance > range || relation() != "Allies") continue;
                if (source->hasFeat("Mystic Shield", false, true) &&
                    ability.detail == "Bonus To Reflex Saving Throws Of Allies")
                    give.bonus("Bonus", "Reflex Saving Throws", 2, kSavingThrowsHelpTopic);
                int holyShield = 4;
                if (source->hasFeat("Heroic Shield", false, true))
                {
                    give.condition("Heroic Shield", 2);
                    if (source == this) holyShield = 8;
                }
                give.condition("Holy Shield", holyShield);
            }
        }
    }
}
