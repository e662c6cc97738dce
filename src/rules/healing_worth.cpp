// What the computer opponent asks before it acts: whether a healing spell
// would be worth casting on a creature now, and what a list of activable
// entries offers (uses left, a self-heal, a ranged attack spell).
#include <cstdint>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "rules/activable_entry.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/spell.h"
#include "rules/spell_rules.h"

namespace {

// The cure and inflict spells an entry may heal its user with.
const std::vector<const char*> kSelfHealingSpells = {"Cure Light Wounds",       "Cure Moderate Wounds",
                                                     "Cure Serious Wounds",     "Cure Critical Wounds",
                                                     "Heal",                    "Inflict Light Wounds",
                                                     "Inflict Moderate Wounds", "Inflict Serious Wounds",
                                                     "Inflict Critical Wounds", "Harm"};

bool isSelfHealingName(const std::string& entryName)
{
    return textIsOneOf(stripParenthesisSuffix(entryName, true), kSelfHealingSpells);
}

// The spell heals with negative energy (an inflict spell), which only the undead welcome.
bool healsWithNegativeEnergy(cSpell& spell, cGameServices* game)
{
    if (spell.getEffects().empty() || spell.getEffect(0).getKind() != "Deal damage") return false;
    const std::string option = game ? game->getPendingOption() : std::string();
    return adjustSpellEffectForEnergy(spell.getEffect(0), spell.getDisplayName(true), option) ==
           "Damage negative energy";
}

}  // namespace

bool cCreature::isWorthHealingWith(cGameServices* game, cSpell* spell, std::int32_t threshold, cCreature& caster)
{
    if (!spell) return false;
    const bool undead = getCreatureType() == "Undead";
    if (healsWithNegativeEnergy(*spell, game) ? !undead : isUndeadOrConstruct()) return false;
    if (!isValidSpellTarget(game, caster, *spell, false) || isSummoned() || isControlled() || isDominated())
        return false;
    const std::int64_t maximum = maxHitPoints_.current;
    const std::int64_t current = hitPoints_;
    if (maximum <= 0 || maximum - current <= 0) return false;
    return current * 100 / maximum <= 100 - std::int64_t{threshold};
}

bool cCreature::scanActivableList(cGameServices* game, const cActivableList& list, bool* heal, std::string* name,
                                  bool* ranged, std::int32_t* count)
{
    const cSpellList* spells = currentModuleTables(game).spells;
    std::int32_t usable = 0;
    std::string lastName;
    for (std::int32_t i = 0; i < list.getCount(); ++i) {
        const cActivableEntry* entry = list.getAt(i);
        if (!entry || entry->getSourceName().empty() || entry->getUsesLeft() <= 0) continue;
        const std::string& entryName = entry->getSourceName();
        lastName = entryName;
        if (heal) {
            if (usable == 0) *heal = false;
            if (isSelfHealingName(entryName) && isWorthHealingWith(game, entry->getOwnedSpell(), 75, *this)) {
                *heal = true;
                if (name) *name = entryName;
            }
        }
        if (ranged && spells &&
            spellSuitsReadiedAttack(*spells, entryName, nullptr, this, false, actionTypeName(*entry))) {
            *ranged = true;
            if (name) *name = entryName;
        }
        ++usable;
    }
    if (usable == 1 && name) *name = lastName;
    if (count) *count = usable;
    return usable > 0;
}
