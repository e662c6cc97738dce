// A small cast of creatures built in code from the game's rules: real class
// and race names, feat texts, ability scores, equipment entries (items of the
// base weapon list), special abilities and natural attacks. Each is a plain
// value with base and current statistics set alike (no recompute has run),
// belongs to no creature list and has no game services; tests that need
// either add them.
//
// | creature        | class (level) | race, size         | carries                                          |
// |-----------------|---------------|--------------------|--------------------------------------------------|
// | castFighter     | Fighter 4     | Human, Medium      | Longsword, Heavy shield, Chainmail, Longbow      |
// | castWizard      | Wizard 5      | Elf, Medium        | Quarterstaff, Robe, Light crossbow; spells       |
// | castCleric      | Cleric 3      | Dwarf, Medium      | Heavy mace, Heavy shield, Chainmail; spells      |
// | castMonk        | Monk 6        | Human, Medium      | Robe; 1d10 fist, Flurry Of Blows, Stunning Fist  |
// | castRogue       | Rogue 5       | Halfling, Small    | Short sword + Dagger, Leather, Shortbow          |
// | castMultiClass  | Mage Knight 6 | Human, Medium      | Longsword + Battleaxe, Chainmail; spells         |
// | castDragon      | Dragon (10 HD)| Dragon, Large      | bite, claws, wings, fire breath, DR 5/Magic      |
// | castTwoWeaponFighter | Fighter 6 | Human, Medium      | Longsword + Short sword, Leather                 |
// | castArcher      | Ranger 7      | Elf, Medium        | Composite longbow (+1), Leather, Arrows          |
// | castFlurryMonk  | Monk 11       | Human, Medium      | Robe; 2d6 fist, Flurry Of Blows of 4 attacks     |
// | castLizardfolk  | Humanoid (2 HD)| Lizardfolk, Medium | Club; two claws, a bite, "[All] Multiattack"    |
// | castCaster10    | Wizard 10     | Human, Medium      | Quarterstaff, +2 leather, ring of protection,    |
// |                 |               |                    | crossbow and bolts; three running spells         |
//
// Three weapon records the base weapon list lacks go with them, for tests to
// add to a module's weapon table: castCompositeLongbow, castUnarmedStrike and
// castElvenLeather; and one item record for its item table:
// castRingOfProtection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/item.h"
#include "rules/item_effect.h"
#include "rules/weapon.h"

namespace creaturecast {

// Both halves of a pair.
inline void setBoth(cBytePair& pair, int value)
{
    pair.base = static_cast<std::int8_t>(value);
    pair.current = static_cast<std::int8_t>(value);
}

// Identity, class and level, size (rules size index: 2 Small, 3 Medium, 4 Large),
// the six ability scores, hit dice and hit points.
inline cCreature castBase(const std::string& name, const std::string& race, const std::string& type,
                          const std::string& className, int level, int size,
                          const std::vector<int>& abilities, int hitPoints)
{
    cCreature c;
    c.setName(name);
    c.setTag(name);
    c.setRace(race);
    c.setCreatureType(type);
    c.setClassName(className);
    setBoth(c.classLevel(), level);
    setBoth(c.sizeCategory(), size);
    setBoth(c.squareSize(), size >= 4 ? 2 : 1);
    cBytePair* scores[] = {&c.strength(), &c.dexterity(), &c.constitution(),
                           &c.intelligence(), &c.wisdom(), &c.charisma()};
    for (std::size_t k = 0; k < 6; ++k) setBoth(*scores[k], abilities[k]);
    c.hitDice().base = c.hitDice().current = static_cast<float>(level);
    c.maxHitPoints().base = c.maxHitPoints().current = hitPoints;
    c.setHitPoints(hitPoints);
    c.speed().base = c.speed().current = size <= 2 ? 20 : 30;
    return c;
}

inline void castFeats(cCreature& c, const std::vector<std::string>& feats)
{
    for (const std::string& feat : feats) c.featList().push_back(feat);
    c.rebuildFeatIndex();
}

// Equipment entries {item, slot}; "Ammunition" entries carry 20 uses.
inline void castEquip(cCreature& c, const std::vector<std::pair<std::string, std::string>>& items)
{
    for (const auto& item : items) {
        cEquipmentEntry entry;
        entry.itemName = item.first;
        entry.slotName = item.second;
        entry.usesLeft = item.second == "Ammunition" ? 20 : 0;
        c.equipment().entries.push_back(entry);
        c.equipment().order.push_back(c.equipment().size() - 1);
    }
}

inline void castAbilities(cCreature& c, const std::vector<cSpecialAbility>& abilities)
{
    for (const cSpecialAbility& ability : abilities) c.specialAbilities().abilities.push_back(ability);
}

// A race's unarmed strike: one primary melee attack of 1dN bludgeoning.
inline void castFist(cCreature& c, int die)
{
    c.addNaturalAttack("Primary", "Fist", "Melee", 1, 20, "None", "Bludgeoning", 1, die, 0, "None", "", 0, 0, 0,
                       "None");
}

// A caster's spells, castings per day of levels 1 up, and caster level.
inline void castSpells(cCreature& c, const std::vector<std::string>& spells, const std::vector<int>& perDay,
                       int casterLevel)
{
    for (const std::string& spell : spells) c.spells().push_back(spell);
    for (int n : perDay) c.spellSlots().push_back(cSpellSlotPair{static_cast<std::int8_t>(n), static_cast<std::int8_t>(n)});
    c.rebuildSpellIndexes();
    c.setBaseCasterLevel(casterLevel);
}

// Fighter 4, Human: Str 16, Dex 13, Con 14, Int 10, Wis 12, Cha 10; base
// attack 4; armour, shield and martial weapon-group proficiencies, "[All]
// Two-Weapon Fighting", "[All] Cleave", "[Fighter] Damage Focus". Longsword in
// "Right hand", Heavy shield in "Left hand", Chainmail on "Torso", Longbow as
// "Ranged weapon" with 20 Arrows. Natural attack: the Human fist, 1d3.
inline cCreature castFighter()
{
    cCreature c = castBase("Aldric", "Human", "Humanoid", "Fighter", 4, 3, {16, 13, 14, 10, 12, 10}, 38);
    setBoth(c.baseAttackBonus(), 4);
    castFeats(c, {"[All] Light Armour Proficiency", "[All] Medium Armour Proficiency",
                  "[All] Heavy Armour Proficiency", "[All] Light Shield Proficiency",
                  "[All] Heavy Shield Proficiency", "[All] Weapon Group Proficiency Simple Weapons",
                  "[All] Weapon Group Proficiency One-Handed Swords", "[All] Weapon Group Proficiency Bows",
                  "[All] Two-Weapon Fighting", "[All] Cleave", "[Fighter] Damage Focus"});
    castEquip(c, {{"Longsword", "Right hand"},
                  {"Heavy shield", "Left hand"},
                  {"Chainmail", "Torso"},
                  {"Longbow", "Ranged weapon"},
                  {"Arrow", "Ammunition"}});
    castFist(c, 3);
    return c;
}

// Wizard 5, Elf: Str 8, Dex 14, Con 12, Int 17, Wis 12, Cha 10; "[Wizard]
// Spell Focus Evocation", "[Wizard] Improved Magic Missile", a raven familiar
// and the Red Moon attunement. Spells "Magic Missile", "Sleep", "Mage Armour",
// "Burning Hands", "Fireball", "Hold Person"; 4/3/2 castings of levels 1-3.
// Quarterstaff in "Right hand", Robe on "Torso", Light crossbow. Fist 1d3.
inline cCreature castWizard()
{
    cCreature c = castBase("Ysolde", "Elf", "Humanoid", "Wizard", 5, 3, {8, 14, 12, 17, 12, 10}, 22);
    setBoth(c.baseAttackBonus(), 2);
    castFeats(c, {"[All] Weapon Group Proficiency Simple Weapons", "[Wizard] Spell Focus Evocation",
                  "[Wizard] Improved Magic Missile", "[Class] Familiar, Raven (+2 Initiative)",
                  "[Class] Attunement, Red Moon (+1 Evocation, -1 Alteration)"});
    castSpells(c, {"Magic Missile", "Sleep", "Mage Armour", "Burning Hands", "Fireball", "Hold Person"}, {4, 3, 2}, 5);
    castEquip(c, {{"Quarterstaff", "Right hand"}, {"Robe", "Torso"}, {"Light crossbow", "Ranged weapon"}});
    castFist(c, 3);
    return c;
}

// Cleric 3, Dwarf: Str 14, Dex 10, Con 16, Int 10, Wis 16, Cha 12; light and
// medium armour and shield proficiencies, the Healing and War domain powers,
// "[Cleric] Extra Turning"; "Turn Undead" 4 of 4 uses. Spells "Bless",
// "Cure Light Wounds", "Cure Moderate Wounds"; 3/2 castings. Heavy mace,
// Heavy shield, Chainmail. Fist 1d3.
inline cCreature castCleric()
{
    cCreature c = castBase("Brenna", "Dwarf", "Humanoid", "Cleric", 3, 3, {14, 10, 16, 10, 16, 12}, 27);
    setBoth(c.baseAttackBonus(), 2);
    castFeats(c, {"[All] Light Armour Proficiency", "[All] Medium Armour Proficiency",
                  "[All] Light Shield Proficiency", "[All] Heavy Shield Proficiency",
                  "[All] Weapon Group Proficiency Simple Weapons", "[Class] Domain Power Healing",
                  "[Class] Domain Power War", "[Cleric] Extra Turning"});
    castSpells(c, {"Bless", "Cure Light Wounds", "Cure Moderate Wounds"}, {3, 2}, 3);
    castAbilities(c, {{"Turn Undead", "None", {4, 4}}});
    castEquip(c, {{"Heavy mace", "Right hand"}, {"Heavy shield", "Left hand"}, {"Chainmail", "Torso"}});
    castFist(c, 3);
    return c;
}

// Monk 6, Human: Str 14, Dex 15, Con 12, Int 10, Wis 16, Cha 8; the Way Of The
// Heavens with "[All] Weapon Finesse" and "[Class] Greater Weapon Finesse",
// "[Monk] Extra Stunning Fist"; "Flurry Of Blows", "Stunning Fist" 6 of 6,
// "Monk Dodge Bonus" 1, "Ki Strike" 1. Robe on "Torso", nothing in the hands.
// Natural attack: the fist at the monk's level-6 damage, 1d10.
inline cCreature castMonk()
{
    cCreature c = castBase("Kesh", "Human", "Humanoid", "Monk", 6, 3, {14, 15, 12, 10, 16, 8}, 39);
    setBoth(c.baseAttackBonus(), 4);
    castFeats(c, {"[Class] Way Of The Heavens", "[All] Weapon Finesse", "[Class] Greater Weapon Finesse",
                  "[Monk] Extra Stunning Fist"});
    castAbilities(c, {{"Flurry Of Blows", "None", {2, 2, 2, 0, 0, 0}},
                      {"Stunning Fist", "None", {6, 6}},
                      {"Monk Dodge Bonus", "None", {1}},
                      {"Ki Strike", "None", {1}}});
    castEquip(c, {{"Robe", "Torso"}});
    c.addNaturalAttack("Primary", "Fist", "Melee", 1, 20, "None", "Bludgeoning", 1, 10, 0, "None", "", 0, 0, 0,
                       "None");
    return c;
}

// Rogue 5, Halfling (Small): Str 10, Dex 17, Con 12, Int 14, Wis 10, Cha 12;
// "[All] Two-Weapon Fighting", "[All] Weapon Finesse", "[Class] Evasion",
// "[Class] Tumble", "[Class] Bypass Enemy"; "Sneak Attack" 3d6. Short sword in
// "Right hand" and Dagger in "Left hand" (a light off-hand weapon), Leather,
// Shortbow. Fist 1d2.
inline cCreature castRogue()
{
    cCreature c = castBase("Pip", "Halfling", "Humanoid", "Rogue", 5, 2, {10, 17, 12, 14, 10, 12}, 28);
    setBoth(c.baseAttackBonus(), 3);
    castFeats(c, {"[All] Light Armour Proficiency", "[All] Weapon Group Proficiency Simple Weapons",
                  "[All] Weapon Group Proficiency Light Swords", "[All] Weapon Group Proficiency Bows",
                  "[All] Two-Weapon Fighting", "[All] Weapon Finesse", "[Class] Evasion", "[Class] Tumble",
                  "[Class] Bypass Enemy"});
    castAbilities(c, {{"Sneak Attack", "None", {6, 3}}});
    castEquip(c, {{"Short sword", "Right hand"},
                  {"Dagger", "Left hand"},
                  {"Leather", "Torso"},
                  {"Shortbow", "Ranged weapon"}});
    castFist(c, 2);
    return c;
}

// The game keeps one class per creature; a character of two callings is one
// of its hybrid classes. Mage Knight 6, Human, fighter and wizard in one: Str
// 15, Dex 12, Con 13, Int 15, Wis 10, Cha 10; medium armour and sword and axe
// proficiencies and "[Mage Knight] Spell Focus Wizard Evocation", but not
// "[All] Two-Weapon Fighting". Spells "Magic Missile", "Burning Hands",
// "Mage Armour"; 3/1 castings. Longsword in "Right hand" and Battleaxe (a
// one-handed, not light, weapon) in "Left hand", Chainmail. Fist 1d3.
inline cCreature castMultiClass()
{
    cCreature c = castBase("Corvin", "Human", "Humanoid", "Mage Knight", 6, 3, {15, 12, 13, 15, 10, 10}, 36);
    setBoth(c.baseAttackBonus(), 6);
    castFeats(c, {"[All] Light Armour Proficiency", "[All] Medium Armour Proficiency",
                  "[All] Weapon Group Proficiency One-Handed Swords", "[All] Weapon Group Proficiency Axes",
                  "[Mage Knight] Spell Focus Wizard Evocation"});
    castSpells(c, {"Magic Missile", "Burning Hands", "Mage Armour"}, {3, 1}, 6);
    castEquip(c, {{"Longsword", "Right hand"}, {"Battleaxe", "Left hand"}, {"Chainmail", "Torso"}});
    castFist(c, 3);
    return c;
}

// A young fire dragon, a monster without a class (its class text is its
// creature type "Dragon"), 10 hit dice, Large (2 x 2 squares): Str 21, Dex 10,
// Con 17, Int 12, Wis 13, Cha 12; natural armour 9; "[All] Multiattack",
// "[All] Improved Initiative". Natural attacks, in order: a primary bite (1
// attack, 2d6 piercing and 1d6 fire), secondary claws (2 attacks, 1d8
// slashing), secondary wings (2 attacks, 1d6 bludgeoning). Special abilities:
// "Breath Weapon" "Fire Damage" (a 30-foot cone of 6d10, standard action,
// once every 1d4 rounds, ready) and "Damage Reduction" 5/"Magic". Immune to fire.
inline cCreature castDragon()
{
    cCreature c = castBase("Young Fire Dragon", "Dragon", "Dragon", "Dragon", 10, 4, {21, 10, 17, 12, 13, 12}, 105);
    c.setBaseHitDice(10.0f);
    setBoth(c.baseAttackBonus(), 10);
    setBoth(c.naturalArmour(), 9);
    c.setChallengeRating(7.0f);
    c.setAllegiance("Attacks the PCs and their allies");
    castFeats(c, {"[All] Multiattack", "[All] Improved Initiative"});
    c.addNaturalAttack("Primary", "Bite", "Melee", 1, 20, "None", "Piercing", 2, 6, 0, "None", "Fire", 1, 6, 0,
                       "None");
    c.addNaturalAttack("Secondary", "Claw", "Melee", 2, 20, "None", "Slashing", 1, 8, 0, "None", "", 0, 0, 0,
                       "None");
    c.addNaturalAttack("Secondary", "Wing", "Melee", 2, 20, "None", "Bludgeoning", 1, 6, 0, "None", "", 0, 0, 0,
                       "None");
    castAbilities(c, {{"Breath Weapon", "Fire Damage", {0, 30, 10, 6, 2, 4, 1, 0, 0}},
                      {"Damage Reduction", "Magic", {5}}});
    if (cBytePair* fire = c.immunities().slotByName("Fire")) fire->base = fire->current = kImmunityImmune;
    return c;
}

// Fighter 6, Human, a two-weapon fighter: Str 14, Dex 15, Con 14, Int 10, Wis
// 12, Cha 8; base attack 6; light armour and sword proficiencies, "[All]
// Two-Weapon Fighting", "[All] Improved Two-Weapon Fighting", "[All] Improved
// Critical". Longsword in "Right hand", Short sword (light) in "Left hand",
// Leather on "Torso"; no ranged weapon. Fist 1d3.
inline cCreature castTwoWeaponFighter()
{
    cCreature c = castBase("Tamsin", "Human", "Humanoid", "Fighter", 6, 3, {14, 15, 14, 10, 12, 8}, 52);
    setBoth(c.baseAttackBonus(), 6);
    castFeats(c, {"[All] Light Armour Proficiency", "[All] Weapon Group Proficiency Simple Weapons",
                  "[All] Weapon Group Proficiency One-Handed Swords", "[All] Weapon Group Proficiency Light Swords",
                  "[All] Two-Weapon Fighting", "[All] Improved Two-Weapon Fighting", "[All] Improved Critical"});
    castEquip(c, {{"Longsword", "Right hand"}, {"Short sword", "Left hand"}, {"Leather", "Torso"}});
    castFist(c, 3);
    return c;
}

// A composite longbow as a module would list it: a "Longbow" of the "Bows"
// group, 1d8 piercing, critical 20 x3, 110 feet, with "+1 Enhancement".
inline cWeapon castCompositeLongbow()
{
    cWeapon w;
    w.setName("Composite longbow");
    w.setType("Longbow");
    w.setCategory("Ranged weapon");
    w.setGroup("Bows");
    w.setSlot("Ranged item (Bows)");
    w.setDamageType("Piercing");
    w.setDamageDiceOrMaxDex(1);
    w.setDieSizeOrArmourBonus(8);
    w.setCritMinOrCheckPenalty(20);
    w.setCritMultiplierOrSpellFailure(3);
    w.setRangeIncrement(110);
    w.setIconPath("Graphics/Weapons/Longbow.png");
    w.getEffects().push_back(cItemEffect("Weapon enchantment", "+1 Enhancement", "Generic", 0));
    return w;
}

// The record a monk's empty-handed attack is made with: a light weapon of
// 1d3 bludgeoning, critical 20 x2 (a monk's build reshapes it).
inline cWeapon castUnarmedStrike()
{
    cWeapon w;
    w.setName("Unarmed Strike");
    w.setType("Unarmed Strike");
    w.setCategory("Light weapon");
    w.setGroup("Simple weapons and natural weapons");
    w.setSlot("Weapon light");
    w.setDamageType("Bludgeoning");
    w.setDamageDiceOrMaxDex(1);
    w.setDieSizeOrArmourBonus(3);
    w.setCritMinOrCheckPenalty(20);
    w.setCritMultiplierOrSpellFailure(2);
    return w;
}

// Ranger 7, Elf, an archer: Str 14, Dex 18, Con 12, Int 10, Wis 14, Cha 10;
// base attack 7; "[All] Point Blank Shot", "[All] Rapid Shot", "[Ranger]
// Powerful Shot", "[All] Improved Critical" and the bow proficiency.
// "Composite longbow" (castCompositeLongbow) as "Ranged weapon" with 20
// Arrows, Leather, empty hands. Fist 1d3.
inline cCreature castArcher()
{
    cCreature c = castBase("Elowen", "Elf", "Humanoid", "Ranger", 7, 3, {14, 18, 12, 10, 14, 10}, 50);
    setBoth(c.baseAttackBonus(), 7);
    castFeats(c, {"[All] Light Armour Proficiency", "[All] Weapon Group Proficiency Bows", "[All] Point Blank Shot",
                  "[All] Rapid Shot", "[Ranger] Powerful Shot", "[All] Improved Critical"});
    castEquip(c, {{"Composite longbow", "Ranged weapon"}, {"Leather", "Torso"}, {"Arrow", "Ammunition"}});
    castFist(c, 3);
    return c;
}

// Monk 11, Human, for a flurry of blows: Str 12, Dex 16, Con 12, Int 10, Wis
// 16, Cha 8; base attack 8; "[All] Weapon Finesse", "[Class] Greater Weapon
// Finesse", "[All] Improved Critical"; "Flurry Of Blows" {4 attacks: +8, +8,
// +8, +3} (three at the first bonus), "Stunning Fist" 11 of 11. Robe, empty
// hands. Natural attack: the fist at the monk's level-11 damage, 2d6.
inline cCreature castFlurryMonk()
{
    cCreature c = castBase("Oren", "Human", "Humanoid", "Monk", 11, 3, {12, 16, 12, 10, 16, 8}, 70);
    setBoth(c.baseAttackBonus(), 8);
    castFeats(c, {"[All] Weapon Finesse", "[Class] Greater Weapon Finesse", "[All] Improved Critical"});
    castAbilities(c, {{"Flurry Of Blows", "None", {4, 8, 8, 8, 3, 0}}, {"Stunning Fist", "None", {11, 11}}});
    castEquip(c, {{"Robe", "Torso"}});
    c.addNaturalAttack("Primary", "Fist", "Melee", 1, 20, "None", "Bludgeoning", 2, 6, 0, "None", "", 0, 0, 0,
                       "None");
    return c;
}

// A lizardfolk warrior, a monster whose class text is its type "Humanoid", 2
// hit dice, Medium: Str 13, Dex 10, Con 13, Int 9, Wis 10, Cha 10; base
// attack 1; natural armour 5; "[All] Multiattack" and the simple weapons.
// Natural attacks, in order: primary claws (2 attacks, 1d4 slashing), a
// secondary bite (1 attack, 1d4 piercing). Club in "Right hand".
inline cCreature castLizardfolk()
{
    cCreature c = castBase("Sszarak", "Lizardfolk", "Humanoid", "Humanoid", 2, 3, {13, 10, 13, 9, 10, 10}, 11);
    setBoth(c.baseAttackBonus(), 1);
    setBoth(c.naturalArmour(), 5);
    castFeats(c, {"[All] Multiattack", "[All] Weapon Group Proficiency Simple Weapons"});
    c.addNaturalAttack("Primary", "Claw", "Melee", 2, 20, "None", "Slashing", 1, 4, 0, "None", "", 0, 0, 0, "None");
    c.addNaturalAttack("Secondary", "Bite", "Melee", 1, 20, "None", "Piercing", 1, 4, 0, "None", "", 0, 0, 0,
                       "None");
    castEquip(c, {{"Club", "Right hand"}});
    return c;
}

// Light armour as a module would list it, made "+2": the name carries the
// enhancement after "_" ("Elven leather_+2"), armour bonus 2, maximum
// Dexterity bonus 6, no check penalty, arcane spell failure 10 %, 15 pounds,
// with "+2 Enhancement".
inline cWeapon castElvenLeather()
{
    cWeapon w;
    w.setName("Elven leather_+2");
    w.setType("Leather");
    w.setCategory("Armour");
    w.setGroup("Light armour");
    w.setSlot("Torso item (Robes)");
    w.setDieSizeOrArmourBonus(2);
    w.setDamageDiceOrMaxDex(6);
    w.setCritMinOrCheckPenalty(0);
    w.setCritMultiplierOrSpellFailure(10);
    w.setWeight(15.0f);
    w.setIconPath("Graphics/Armour/Leather.png");
    w.getEffects().push_back(cItemEffect("Weapon enchantment", "+2 Enhancement", "Generic", 0));
    return w;
}

// A ring worn on a finger that gives a deflection bonus of 2 to Armour Class.
inline cItem castRingOfProtection()
{
    cItem ring;
    ring.setName("Ring of protection +2");
    ring.setKind("Wearable item");
    ring.setSlot("Finger item (Rings)");
    ring.setWeight(0.1f);
    ring.setIconPath("Graphics/Items/Ring.png");
    ring.getEffects().push_back(cItemEffect("Give bonus", "Armour Class", "Deflection", 2));
    return ring;
}

// Wizard 10, Human, a caster in magic armour with three spells running:
// Str 10, Dex 14, Con 14, Int 18, Wis 12, Cha 10; base attack 5; base saves
// Fortitude 3, Reflex 3, Willpower 7; 52 hit points; "[All] Light Armour
// Proficiency", simple weapons, "[All] Improved Initiative", "[All] Iron
// Will". Spells "Magic Missile", "Mage Armour", "Cat's Grace", "Bear's
// Endurance", "Fireball", "Stoneskin", "Cone Of Cold"; 4/4/3/3/2 castings of
// levels 1-5, caster level 10. Quarterstaff in "Right hand", "Elven
// leather_+2" (castElvenLeather) on "Torso", "Ring of protection +2"
// (castRingOfProtection) on "Right finger", Light crossbow with 20 "Crossbow
// Bolt". Running, cast by itself and lasting until the party rests: the
// condition "Mage Armour" 5, "Ability Increase" "Dexterity" 4 and
// "Ability Increase" "Constitution" 4, both "Enhancement". Fist 1d3.
inline cCreature castCaster10()
{
    cCreature c = castBase("Maelis", "Human", "Humanoid", "Wizard", 10, 3, {10, 14, 14, 18, 12, 10}, 52);
    setBoth(c.baseAttackBonus(), 5);
    setBoth(c.fortitude(), 3);
    setBoth(c.reflex(), 3);
    setBoth(c.willpower(), 7);
    castFeats(c, {"[All] Light Armour Proficiency", "[All] Weapon Group Proficiency Simple Weapons",
                  "[All] Improved Initiative", "[All] Iron Will"});
    castSpells(c, {"Magic Missile", "Mage Armour", "Cat's Grace", "Bear's Endurance", "Fireball", "Stoneskin",
                   "Cone Of Cold"},
               {4, 4, 3, 3, 2}, 10);
    castEquip(c, {{"Quarterstaff", "Right hand"},
                  {"Elven leather_+2", "Torso"},
                  {"Ring of protection +2", "Right finger"},
                  {"Light crossbow", "Ranged weapon"},
                  {"Crossbow Bolt", "Ammunition"}});
    castFist(c, 3);
    struct Running
    {
        const char* type;
        const char* name;
        int amount;
        const char* bonusType;
        const char* spell;
    };
    const Running running[] = {{"Condition", "Mage Armour", 5, "", "Mage Armour"},
                               {"Ability Increase", "Dexterity", 4, "Enhancement", "Cat's Grace"},
                               {"Ability Increase", "Constitution", 4, "Enhancement", "Bear's Endurance"}};
    for (const Running& r : running)
        c.addEffect(r.type, r.name, r.amount, r.bonusType, 2, 0, 0, "Spell", c.getTag(), r.spell, 0, 0, 10, "", 0, 0);
    return c;
}

// The first seven of the cast (castFighter to castDragon), in that order.
inline std::vector<cCreature> wholeCast()
{
    return {castFighter(), castWizard(), castCleric(), castMonk(), castRogue(), castMultiClass(), castDragon()};
}

}  // namespace creaturecast
