#include "rules/ai_use_percentages.h"

#include "rules/game_services.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/rule_records.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"
#include "rules/spell_range.h"
#include "rules/spell_rules.h"

namespace {

void recomputeForAi(cCreature& creature, cGameServices* game)
{
    creature.recompute(game, false, false, false, false, true, true);
}

bool hasAbility(cCreature& creature, const std::string& name)
{
    return creature.specialAbilities().find(name) != nullptr;
}

// A manoeuvre percentage: with its feat by size; without it by size and Strength.
struct cManoeuvre
{
    const char* key;
    const char* feat;
};

}  // namespace

void setAIBehaviourFromProfile(cCreature& creature, cGameServices* game, const cRulesData* rules,
                               bool wieldsTwoHandedWeapon)
{
    if (!rules) rules = rulesDataOf(game);
    const cClassDescription* description = rules ? rules->findClassEntry(creature.getClassName()) : nullptr;
    const std::string role = description ? description->getRole() : std::string();
    const std::string& className = creature.getClassName();

    if (role == "Pure Melee")
        raiseProperty(creature, "Use charge %", 75);
    else if (role == "Hybrid Melee")
        raiseProperty(creature, "Use charge %", 50);
    else if (role == "Hybrid Caster")
        raiseProperty(creature, "Use charge %", 15);

    if (isSpellcaster(creature)) {
        creature.setCastingRange("Close");
        if (role == "Pure Caster")
            setPropertyOverwrite(creature, "Use spell or psionic %", "100");
        else if (role == "Hybrid Caster")
            raiseProperty(creature, "Use spell or psionic %", 65);
        else
            raiseProperty(creature, "Use spell or psionic %", 40);

        if (className == "Cleric" || className == "Bishop")
            raiseProperty(creature, "Cure allies %", 50);
        else if (className == "Paladin" || className == "Champion")
            raiseProperty(creature, "Cure allies %", 45);
        else if (className == "Druid")
            raiseProperty(creature, "Cure allies %", 40);
        else if (className == "Sorcerer" || className == "Psychic Healer" || className == "Storm Warrior")
            raiseProperty(creature, "Cure allies %", 35);

        if (creature.hasFeat("[All] Metamagic Maximise") || creature.hasFeat("[All] Metamagic Empower"))
            raiseProperty(creature, "Use metamagic %", role == "Pure Caster" ? 25 : 20);

        if (className == "Psychic Warrior" || className == "Ranger" || className == "Rogue" || className == "Paladin")
            raiseProperty(creature, "Cast offensive spell %", 45);
        else if (className == "Mage Knight" || className == "Storm Warrior")
            raiseProperty(creature, "Cast offensive spell %", 65);
        else
            raiseProperty(creature, "Cast offensive spell %", 80);
    }
    setGrapplePercentsFromRole(creature, role);
    setAIBehaviourFromFeats(creature, wieldsTwoHandedWeapon, currentModuleTables(game).spells, game);
}

void setAIBehaviourFromFeats(cCreature& creature, bool wieldsTwoHandedWeapon, const cSpellList* spells,
                             cGameServices* game)
{
    recomputeForAi(creature, game);

    if (creature.hasFeat("[All] Metamagic Maximise") || creature.hasFeat("[All] Metamagic Empower") ||
        creature.hasFeat("[All] Metamagic Widen"))
        raiseProperty(creature, "Use metamagic %", 20);

    int chargeFeats = 0;
    for (const char* feat : {"[Fighter] Steady Charge", "[All] Improved Charge", "[All] Greater Charge",
                             "[All] Two-Weapon Pounce"})
        if (creature.hasFeat(feat)) ++chargeFeats;
    if (chargeFeats > 0 && getPropertyInt(creature, "Use charge %") < 20 * chargeFeats)
        setPropertyOverwrite(creature, "Use charge %", std::to_string(20 * chargeFeats));

    if (creature.hasFeat("[All] Whirlwind Attack"))
        raiseProperty(creature, "Use whirlwind attack %", creature.totalNaturalAttackNumber() < 3 ? 60 : 40);

    const int size = creature.sizeCategory().base;
    const bool big = size >= 4;
    const bool medium = size == 3;
    const int strength = creature.strength().base;
    const bool smart = creature.intelligence().current >= 3;
    const bool sneaky = hasAbility(creature, "Sneak Attack");
    const bool heavy = big || wieldsTwoHandedWeapon;
    // Without the feat: big 50/40 (Str 16+ / 12-15), Medium 35/25, for the bull
    // rush; the others use their own four numbers.
    const auto byStrength = [&](int bigStrong, int bigFair, int mediumStrong, int mediumFair) {
        if (big) return strength >= 16 ? bigStrong : strength >= 12 ? bigFair : 0;
        if (medium) return strength >= 16 ? mediumStrong : strength >= 12 ? mediumFair : 0;
        return 0;
    };
    const auto consider = [&](const char* key, const char* feat, int withFeat, int withoutFeat) {
        const bool hasIt = creature.hasFeat(feat) != 0;
        if (!smart && !hasIt) return;
        const int value = hasIt ? withFeat : withoutFeat;
        if (value > 0) raiseProperty(creature, key, value);
    };
    consider("Attempt bull rush %", "[All] Improved Bull Rush", big ? 75 : 65, byStrength(50, 40, 35, 25));
    consider("Attempt trip %", "[All] Improved Trip", big ? 30 : 25, byStrength(20, 15, 10, 5));
    consider("Attempt feint %", "[All] Improved Feint", sneaky ? 25 : 10, sneaky ? 15 : 5);
    consider("Attempt sunder %", "[All] Improved Sunder", heavy ? 30 : 25, heavy ? 15 : 5);
    consider("Attempt disarm %", "[All] Improved Disarm", heavy ? 30 : 25, heavy ? 15 : 5);
    const bool mayThrow = !hasAbility(creature, "Swallow Whole") && creature.intelligence().current >= 6 &&
                          getPropertyInt(creature, "Escape grapple %") == 0;
    consider("Attempt throw creature %", "[All] Improved Throw Creature", big ? 30 : 25,
             mayThrow ? byStrength(20, 15, 10, 5) : 0);

    const auto fill = [&](const char* key, int value) {
        if (getPropertyInt(creature, key) == 0) setPropertyOverwrite(creature, key, std::to_string(value));
    };
    if (hasAbility(creature, "Swallow Whole")) fill("Attempt swallow whole %", 65);
    if (hasAbility(creature, "Stunning Fist")) fill("Use stunning fist %", 40);
    if (hasAbility(creature, "Blinding Strike")) fill("Use blinding strike %", 40);
    const cSpecialAbility* breath = creature.specialAbilities().find("Breath Weapon");
    if (!breath) breath = creature.specialAbilities().find("Gaze Attack");
    if (breath) {
        const bool freeAction = breath->dataCount() > 4 && breath->getDataByte(4) == 0;
        fill("Breath or gaze attack %", freeAction ? 100 : 35);
    }
    if (hasAbility(creature, "Turn Undead")) fill("Use turn undead %", 80);
    if (hasAbility(creature, "Spell Like Ability")) fill("Use spell-like ability %", 25);
    if (hasAbility(creature, "Smite")) fill("Use smite %", 70);

    const std::string& className = creature.getClassName();
    if (creature.hasFeat("[All] Improved Counterspell"))
        raiseProperty(creature, "Ready to counterspell %", 20);
    else if (className == "Sorcerer" || className == "Cleric" || className == "Wizard" ||
             className == "Psychic Healer" || className == "Warlock")
        raiseProperty(creature, "Ready to counterspell %", 8);

    recomputeForAi(creature, game);

    const int concentration = creature.getConcentrationBonusTotal();
    if (isSpellcaster(creature)) {
        if (concentration + creature.getBaseCasterLevel() > 7 || creature.effectiveCastingRange() == "Touch")
            setPropertyOverwrite(creature, "Defensive casting", "1");
    } else if (const cSpecialAbility* ability = creature.specialAbilities().find("Spell Like Ability")) {
        if (ability->dataCount() > 2 && concentration + ability->getDataByte(2) > 7)
            setPropertyOverwrite(creature, "Defensive casting", "1");
        // A spell-like ability that needs a touch to harm makes a melee caster.
        const cSpell* spell = spells ? findSpellByName(*spells, ability->detail) : nullptr;
        if (spell && getSpellRangeCategory(*spell, &creature) == "Touch" &&
            (spell->getAiType() == "Single target damage" || spell->getAiType() == "Single target weaken")) {
            creature.setCastingRange("Touch");
            setPropertyOverwrite(creature, "Melee caster", "1");
            setPropertyOverwrite(creature, "Defensive casting", "1");
        }
    }

    creature.setReadyVersusSpellPercentage(game, spells);
    creature.setGrappleAiPercentages(game);
}

namespace {

// Default grapple percentages by "[All] Improved Grapple", size category and
// Strength: the first row that matches gives the value.
struct cGrappleDefault
{
    bool feat;
    int minimumSize;
    int maximumSize;
    int minimumStrength;
    int maximumStrength;
    int percent;
};
const cGrappleDefault kGrappleDefaults[] = {
    {true, 4, 127, 12, 127, 40},  {true, 4, 127, -128, 11, 30}, {true, -128, 3, 12, 127, 30},
    {true, -128, 3, -128, 11, 15}, {false, 4, 127, 16, 127, 20}, {false, 4, 127, 12, 15, 15},
    {false, 3, 3, 16, 127, 10},    {false, 3, 3, 12, 15, 5},
};

}  // namespace

void cCreature::setGrappleAiPercentages(cGameServices* game)
{
    recompute(game, false, false, false, false, true, true);
    if (getPropertyInt(*this, "Escape grapple %") == 0) {
        const bool feat = hasFeat("[All] Improved Grapple") != 0;
        const int size = sizeCategory_.current;
        const int strength = strength_.current;
        for (const cGrappleDefault& row : kGrappleDefaults) {
            if (row.feat != feat || size < row.minimumSize || size > row.maximumSize ||
                strength < row.minimumStrength || strength > row.maximumStrength)
                continue;
            if (getPropertyInt(*this, "Attempt grapple %") < 6 && getPropertyInt(*this, "Attempt pin %") < 6) {
                raiseProperty(*this, "Attempt grapple %", row.percent);
                raiseProperty(*this, "Attempt pin %", row.percent);
            }
            break;
        }
    }
    if (specialAbilities_.find("Swallow Whole"))
        raiseProperty(*this, "Attempt grapple %",
                      specialAbilities_.find("Rake") || specialAbilities_.find("Constrict") ? 80 : 50);
}

void cCreature::setAiPercentages(cGameServices* game)
{
    setReadyVersusSpellPercentage(game);
    setGrappleAiPercentages(game);
}

void cCreature::setDefaultAIActionPercentages()
{
    const auto hasAbility = [this](const char* name) {
        return specialAbilities_.findByNameAndDetail(name, std::string()) != nullptr;
    };
    // Each fills a missing property only: a value an author set, even "0", stays.
    struct cFill
    {
        bool applies;
        const char* key;
        const char* value;
    };
    const cFill fills[] = {
        {hasFeat("[All] Whirlwind Attack") != 0, "Use whirlwind attack %", "30"},
        {hasAbility("Swallow Whole"), "Attempt swallow whole %", "60"},
        {hasAbility("Stunning Fist"), "Use stunning fist %", "30"},
        {hasAbility("Blinding Strike"), "Use blinding strike %", "30"},
        {!specialAbilities_.spellLikeAbilitySpell().empty(), "Use spell-like ability %", "20"},
    };
    for (const cFill& fill : fills)
        if (fill.applies) setPropertyAppend(*this, fill.key, fill.value);

    // The manoeuvre made with an attack of opportunity: that of the first feat
    // held, in this order (4 trip, 1 disarm, 3 sunder, 2 feint).
    struct cManoeuvreOnAoo
    {
        const char* feat;
        const char* code;
    };
    static const cManoeuvreOnAoo kManoeuvres[] = {
        {"Greater Trip", "4"}, {"Greater Disarm", "1"}, {"Greater Sunder", "3"}, {"Greater Feint", "2"}};
    if (getProperty("Action on AOO")) return;
    for (const cManoeuvreOnAoo& manoeuvre : kManoeuvres)
        if (hasFeat(manoeuvre.feat, false, true) != 0) {
            setPropertyAppend(*this, "Action on AOO", manoeuvre.code);
            return;
        }
}

void cCreature::setReadyVersusSpellPercentage(cGameServices* game, const cSpellList* spells, cWeaponTable* weapons)
{
    const cModuleTables module = currentModuleTables(game);
    if (!spells) spells = module.spells;
    if (!weapons) weapons = module.weapons;
    const char* const key = "Ready versus spell %";
    const std::string spellLike = specialAbilities_.spellLikeAbilitySpell();
    if (hasSpellSlots() || isNamedPsionicClass())
        raiseProperty(*this, key, 15);
    else if (prefersRangedAttack(weapons))
        raiseProperty(*this, key, 25);
    else if (!spellLike.empty() && spells && spellSuitsReadiedAttack(*spells, spellLike, nullptr, this, false, ""))
        raiseProperty(*this, key, spellLike == "Fireball" ? 20 : 10);
    if (getPropertyInt(*this, key) <= 9 && !equipment().rangedWeaponName().empty()) raiseProperty(*this, key, 10);
}
