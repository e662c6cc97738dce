// Feat bonuses to an attack against targets of certain creature types.
#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/spell_rule_helpers.h"

using namespace spellrules;

namespace {

// One form of a strike feat: the greater form is tried first and only one
// form counts.
struct cStrikeFeat
{
    const char* feat;  // prefix-free test
    int attack;
    int damage;
    const char* modifierName;
    int helpTopic;
};

const cStrikeFeat kHeroicWeapon[] = {
    {"Greater Heroic Weapon", 2, 4, "Feat (Greater Heroic Weapon)", 32384},
    {"Heroic Weapon", 1, 2, "Feat (Heroic Weapon)", 32382},
};
const cStrikeFeat kTurningStrike[] = {
    {"Greater Turning Strike", 2, 4, "Feat (Greater Turning Strike)", 32038},
    {"Turning Strike", 1, 2, "Feat (Turning Strike)", 32036},
};

const tNames kHeroicTargets = {"Dragon", "Outsider", "Undead"};
const tNames kGreaterTurningTargets = {"Undead", "Elemental", "Outsider", "Aberration", "Dragon", "Construct"};
const tNames kImprovedTurningTargets = {"Undead", "Elemental", "Outsider"};
const tNames kTurningTargets = {"Undead"};

template <std::size_t N>
void addStrikeBonus(const cCreature& attacker, cAttackEntry& entry, const cStrikeFeat (&forms)[N])
{
    for (const cStrikeFeat& form : forms) {
        if (!attacker.hasFeat(form.feat, false, true)) continue;
        addModifier(entry.attackRollModifiers, form.modifierName, form.attack, form.helpTopic, "Generic");
        addModifier(entry.damageModifiers, form.modifierName, form.damage, form.helpTopic, "Generic");
        return;
    }
}

}  // namespace

void cAttackList::addHeroicWeaponBonus(cAttackEntry& entry)
{
    if (!attacker || !target || !isOneOf(target->getCreatureType(), kHeroicTargets)) return;
    addStrikeBonus(*attacker, entry, kHeroicWeapon);
}

void cAttackList::addTurningStrikeBonus(cAttackEntry& entry)
{
    if (!attacker || !target) return;
    const tNames targets = attacker->hasFeat("Greater Turning", false, true)    ? kGreaterTurningTargets
                           : attacker->hasFeat("Improved Turning", false, true) ? kImprovedTurningTargets
                                                                                 : kTurningTargets;
    if (!isOneOf(target->getCreatureType(), targets)) return;
    addStrikeBonus(*attacker, entry, kTurningStrike);
}
