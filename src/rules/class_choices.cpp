#include "rules/class_choices.h"

#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/rule_records.h"

namespace {

// The part after a prefix, when the text is longer than the prefix and starts with it.
std::string afterPrefix(const std::string& text, const std::string& prefix)
{
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) return text.substr(prefix.size());
    return text;
}

void addFeats(cCreature& creature, std::initializer_list<const char*> feats)
{
    for (const char* feat : feats) creature.addFeat(feat, true);
}

void removeFeats(cCreature& creature, std::initializer_list<const char*> feats)
{
    for (const char* feat : feats) creature.removeFeat(feat, true);
}

// Sneak attack dice of a swashbuckler (apply) and of a plain rogue (undo).
int swashbucklerDice(int level)
{
    if (level >= 19) return 5;
    if (level >= 15) return 4;
    if (level >= 11) return 3;
    if (level >= 7) return 2;
    if (level >= 3) return 1;
    return 0;
}

int rogueDice(int level)
{
    if (level >= 19) return 10;
    return level <= 0 ? 0 : (level + 1) / 2;
}

void grantMonkAbility(cCreature& creature, const std::string& spell, int castings)
{
    creature.specialAbilities().addSpellLikeAbility(spell, castings, castings, creature.classLevel().base, "Free",
                        true, false, true);
}

void takeMonkAbilityAway(cCreature& creature, const std::string& spell)
{
    cSpecialAbilityList& list = creature.specialAbilities();
    list.remove("Spell Like Ability", spell);
    for (const cSpecialAbility& ability : list.abilities) {
        if (ability.name == "Spell Like Ability") return;
    }
    removeProperty(creature, "Use spell-like ability %");
}

// A familiar's statistic bonus: the saves change base and current together.
void changeSave(cBytePair& save, int amount)
{
    save.bytePairAddToFirst(amount);
    save.bytePairSetSecond(save.base);
}

}  // namespace

void applyRogueSpecialisation(cCreature& creature, const std::string& text, bool apply)
{
    const std::string name = afterPrefix(text, "[Class] Rogue Specialisation ");
    const int level = creature.classLevel().base;
    if (name == "Assassin") {
        apply ? addFeats(creature, {"[Class] Rogue Specialisation Assassin"})
              : removeFeats(creature, {"[Class] Rogue Specialisation Assassin"});
    } else if (name == "Fencer") {
        const auto feats = {"[Class] Rogue Specialisation Fencer", "[All] Weapon Finesse",
                            "[Class] Greater Weapon Finesse"};
        apply ? addFeats(creature, feats) : removeFeats(creature, feats);
    } else if (name == "Ninja") {
        const auto feats = {"[Class] Rogue Specialisation Ninja", "[Rogue] Fast Spells"};
        apply ? addFeats(creature, feats) : removeFeats(creature, feats);
    } else if (name == "Swashbuckler") {
        const auto feats = {"[Class] Rogue Specialisation Swashbuckler", "[All] Weapon Finesse",
                            "[Class] Insightful Strike", "[Class] Panache"};
        cSpecialAbilityList& list = creature.specialAbilities();
        if (apply) {
            addFeats(creature, feats);
            if (level >= 3)
                list.setSneakAttackDice(swashbucklerDice(level), false);
            else if (level >= 1)
                list.remove("Sneak Attack", "");
            if (level >= 5) creature.addFeat("[Class] Precise Swing", true);
            if (level >= 9) creature.addFeat("[Class] Death Blow", true);
        } else {
            removeFeats(creature, feats);
            list.setSneakAttackDice(rogueDice(level), false);
            removeFeats(creature, {"[Class] Precise Swing", "[Class] Death Blow"});
        }
    }
}

int monkEnergyShieldCount(int level)
{
    if (level >= 19) return 7;
    if (level <= 0) return 0;
    return (level + 2) / 3;
}

int monkVisionCount(int level)
{
    if (level >= 19) return 4;
    if (level >= 13) return 3;
    if (level >= 7) return 2;
    if (level >= 1) return 1;
    return 0;
}

void applyMonkWay(cCreature& creature, const std::string& text, bool apply)
{
    std::string name = afterPrefix(text, "[Class] Way Of The ");
    name = afterPrefix(name, "Way Of The ");
    const int level = creature.classLevel().base;
    if (name == "Candle") {
        if (apply) {
            creature.addFeat("[Class] Way Of The Candle", true);
            grantMonkAbility(creature, "Energy Shield (Monk)", monkEnergyShieldCount(level));
            raiseProperty(creature, "Use spell-like ability %", 20);
        } else {
            creature.removeFeat("[Class] Way Of The Candle", true);
            takeMonkAbilityAway(creature, "Energy Shield (Monk)");
        }
    } else if (name == "Heavens") {
        const auto feats = {"[Class] Way Of The Heavens", "[All] Weapon Finesse", "[Class] Greater Weapon Finesse"};
        apply ? addFeats(creature, feats) : removeFeats(creature, feats);
    } else if (name == "Oasis") {
        if (apply) {
            creature.addFeat("[Class] Way Of The Oasis", true);
            grantMonkAbility(creature, "Mirror Image (Monk)", monkVisionCount(level));
            raiseProperty(creature, "Use spell-like ability %", 20);
            setPropertyOverwrite(creature, "Auto cast mirror image", "1");
        } else {
            creature.removeFeat("[Class] Way Of The Oasis", true);
            takeMonkAbilityAway(creature, "Mirror Image (Monk)");
            removeProperty(creature, "Auto cast mirror image");
        }
    } else if (name == "Pillar") {
        const auto feats = {"[Class] Way Of The Pillar", "[All] Toughness"};
        apply ? addFeats(creature, feats) : removeFeats(creature, feats);
    } else if (name == "Seer") {
        if (apply) {
            creature.addFeat("[Class] Way Of The Seer", true);
            grantMonkAbility(creature, "True Seeing (Monk)", monkVisionCount(level));
            raiseProperty(creature, "Use spell-like ability %", 20);
        } else {
            creature.removeFeat("[Class] Way Of The Seer", true);
            takeMonkAbilityAway(creature, "True Seeing (Monk)");
        }
    }
}

void refreshMonkWay(cSpecialAbilityList& list, bool refill)
{
    cCreature* monk = list.owner;
    if (!monk || monk->getClassName() != "Monk") return;
    const int level = monk->classLevel().base;
    const auto regrant = [&](const char* spell, int castings) {
        list.addSpellLikeAbility(spell, castings, castings, level, "Free", true, refill, true);
    };
    // Only the chosen way (the first way feat of the list) gives its ability.
    const std::string way = monk->monkWay();
    if (way == "Way Of The Candle") regrant("Energy Shield (Monk)", monkEnergyShieldCount(level));
    else if (way == "Way Of The Oasis") regrant("Mirror Image (Monk)", monkVisionCount(level));
    else if (way == "Way Of The Seer") regrant("True Seeing (Monk)", monkVisionCount(level));
    else return;
    raiseProperty(*monk, "Use spell-like ability %", 20);
}

void applyFamiliarChoice(cCreature& creature, const std::string& name, bool apply)
{
    struct cFamiliar
    {
        const char* full;
        const char* shortName;
    };
    static const cFamiliar kFamiliars[] = {
        {"Toad (+3 Hit Points)", "Toad"},
        {"Cat (+2 Reflex)", "Cat"},
        {"Owl (+2 Willpower)", "Owl"},
        {"Lizard (+2 Fortitude)", "Lizard"},
        {"Snake (+2 Concentration)", "Snake"},
        {"Spider (+1 Spell Resistance)", "Spider"},
        {"Firefly (+1 Chromatic Orb Damage)", "Firefly"},
        {"Raven (+2 Initiative)", "Raven"},
    };
    for (const cFamiliar& familiar : kFamiliars) {
        if (name != familiar.full && name != familiar.shortName) continue;
        const std::string feat = std::string("[Class] Familiar, ") + familiar.full;
        if (apply)
            creature.addFeat(feat, true);
        else
            creature.removeFeat(feat, true);
        const int sign = apply ? 1 : -1;
        const std::string animal = familiar.shortName;
        if (animal == "Toad") {
            creature.maxHitPoints().base += 3 * sign;
            creature.healOrHarm(creature.maxHitPoints().base, true);
        } else if (animal == "Cat") {
            changeSave(creature.reflex(), 2 * sign);
        } else if (animal == "Owl") {
            changeSave(creature.willpower(), 2 * sign);
        } else if (animal == "Lizard") {
            changeSave(creature.fortitude(), 2 * sign);
        } else if (animal == "Spider") {
            creature.specialAbilities().setSpellResistanceForWizard();
        }
        return;
    }
}

void applyAscensionPath(cCreature& creature, const std::string& name, bool apply)
{
    cSpecialAbilityList& list = creature.specialAbilities();
    if (apply) {
        list.setDamageReduction(10, "Magic", true);
        creature.maxHitPoints().base += 50;
    } else {
        list.remove("Damage Reduction", "Magic");
        creature.maxHitPoints().base -= 50;
    }
    creature.healOrHarm(creature.maxHitPoints().base, true);

    const int sign = apply ? 1 : -1;
    const auto featChange = [&](const char* feat) {
        if (apply)
            creature.addFeat(feat, true);
        else
            creature.removeFeat(feat, true);
    };
    if (name == "Path to Lichdom") {
        featChange("[Class] Path to Lichdom");
        creature.addToAbilityScore("Constitution", 2 * sign, true);
        creature.constitution().bytePairAddToSecond(2 * sign);
    } else if (name == "Celestial Ascent") {
        featChange("[Class] Celestial Ascent");
    } else if (name == "Construct Transformation") {
        featChange("[Class] Construct Transformation");
        cSpecialAbility* arms = list.find("Additional Pairs Of Arms");
        if (apply) {
            list.setAdditionalPairsOfArms(arms && arms->dataCount() > 0 ? arms->getDataByte(0) + 1 : 1);
            creature.addToAbilityScore("Strength", 4, false);
            creature.strength().bytePairAddToSecond(4);
        } else if (arms) {
            const int pairs = arms->dataCount() > 0 ? arms->getDataByte(0) : 0;
            if (pairs < 2)
                list.remove("Additional Pairs Of Arms", "None");
            else
                arms->setDataByte(0, pairs - 1);
            creature.addToAbilityScore("Strength", -4, false);
            creature.strength().bytePairAddToSecond(-4);
        }
    } else if (name == "Astral Projection") {
        featChange("[Class] Astral Projection");
    } else if (name == "Elemental Form") {
        featChange("[Class] Elemental Form");
        cSpecialAbility* energy = list.find("Energy Damage On Hit");
        if (apply) {
            if (energy && energy->dataCount() > 1)
                list.setEnergyDamageOnHit(energy->detail, energy->getDataByte(0), energy->getDataByte(1) + 1);
            else
                list.setEnergyDamageOnHit("Fire Damage", 6, 1);
        } else if (energy) {
            const int dice = energy->dataCount() > 1 ? energy->getDataByte(1) : 0;
            if (dice < 2)
                list.remove("Energy Damage On Hit", energy->detail);
            else
                energy->setDataByte(1, dice - 1);
        }
    }
}

void grantClassProficiencies(cCreature& creature, const cClassDescription& description)
{
    creature.addFeat("[All] Weapon Group Proficiency Simple Weapons", true);
    const tFeatureCodeList* level1 = description.levelFeatureList(1);
    const auto has = [level1](int code) { return level1 && cClassDescription::listHasCode(*level1, code); };
    if (has(5)) creature.addFeat("[All] Light Shield Proficiency", true);
    if (has(6)) creature.addFeat("[All] Heavy Shield Proficiency", true);
    if (has(7)) creature.addFeat("[All] Tower Shield Proficiency", true);
    if (has(2)) creature.addFeat("[All] Light Armour Proficiency", true);
    if (has(3)) creature.addFeat("[All] Medium Armour Proficiency", true);
    if (has(4)) creature.addFeat("[All] Heavy Armour Proficiency", true);
    if (has(45)) creature.addFeat("[All] Weapon Group Proficiency Maces", true);
    if (has(67)) creature.addFeat("[All] Weapon Group Proficiency Light Swords", true);
    if (has(147)) {
        creature.addFeat("[All] Weapon Group Proficiency One-Handed Swords", true);
        creature.addFeat("[All] Weapon Group Proficiency Two-Handed Swords", true);
    }
    if (has(76)) creature.grantAllWeaponGroups();
    if (has(89)) creature.addFeat("[All] Weapon Group Proficiency Natural Weapons", true);
    if (has(164)) creature.addFeat("[All] Weapon Group Proficiency Crossbows", true);
    if (has(69)) creature.specialAbilities().addNamed("Cannot Cast Spells In Metal Armour");
    // The first natural attack; a creature without one fights with its fists.
    const std::string firstAttack =
        creature.naturalAttacks().empty() ? std::string("Fist") : creature.naturalAttacks().front().name;
    if (firstAttack != "Fist") creature.addFeat("[All] Weapon Group Proficiency Natural Weapons", true);
}
