#include "rules/class_level_features.h"

#include <algorithm>

#include "rules/game_services.h"
#include "rules/class_ability_uses.h"
#include "rules/class_choices.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/rule_records.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"

namespace {

void setImmunity(cCreature& creature, const char* name)
{
    if (cBytePair* slot = creature.immunities().slotByName(name)) slot->bytePairSetFirst(1);
}

void addToBoth(cBytePair& pair, int amount)
{
    pair.bytePairAddToFirst(amount);
    pair.bytePairAddToSecond(amount);
}

// The aura of codes 50/58 and 118/122: stronger with the feat that improves it.
void grantAura(cCreature& creature, const char* aura, int points, int radius, const char* improvingFeat,
               int improvedPoints, int improvedRadius)
{
    cSpecialAbilityList& list = creature.specialAbilities();
    list.setAura(aura, points, radius);
    if (creature.hasFeat(improvingFeat, false, true)) list.setAura(aura, improvedPoints, improvedRadius);
}

}  // namespace

void applyClassLevelFeatures(cCreature& c, const std::vector<std::int32_t>& row, const cSpellList* spells,
                             const cRulesData* rules)
{
    cGameServices* game = c.getApplication();
    cSpecialAbilityList& sa = c.specialAbilities();
    const int level = c.classLevel().base;
    const auto has = [&row](int code) { return std::find(row.begin(), row.end(), code) != row.end(); };
    const auto feat = [&c](const char* name) { c.addFeat(name, true); };

    // Swashbucklers follow their class level, not the row.
    const bool swashbuckler =
        c.getClassName() == "Rogue" && c.hasFeat("[Class] Rogue Specialisation Swashbuckler") != 0;
    if (swashbuckler) {
        const int dice = level >= 19 ? 5 : level >= 15 ? 4 : level >= 11 ? 3 : level >= 7 ? 2 : level >= 3 ? 1 : 0;
        if (dice > 0) sa.setSneakAttackDice(dice, false);
        if (level >= 5) feat("[Class] Precise Swing");
        if (level >= 9) feat("[Class] Death Blow");
    }

    if (has(8)) feat("[Class] Fast Movement");
    {
        const int codes[] = {9, 12, 16, 20, 23, 31, 32};
        for (int k = 0; k < 7; ++k)
            if (has(codes[k])) setRageUses(sa, game, k + 1, false);
    }
    if (has(10)) feat("[Class] Uncanny Dodge");
    if (has(11)) {
        feat("[Class] Improved Uncanny Dodge");
        setImmunity(c, "Flanking");
    }
    if (has(13)) {
        feat("[Class] Indomitable Will");
        c.willpower().bytePairAddToFirst(2);
    }
    {
        const int codes[] = {14, 17, 19, 22, 24, 25, 26, 27, 28, 29};
        for (int k = 0; k < 10; ++k)
            if (has(codes[k])) sa.setDamageReduction(k + 1, "-", false);
    }
    if (has(18)) sa.setRageBonus(6);
    if (has(21)) sa.setRageTireless();
    if (has(30)) sa.setRageBonus(8);
    if (has(35)) feat("[All] Die Hard");
    if (has(37)) {
        feat("[Class] Bard Spells");
        if (spells) c.learnBardSpells(*spells);
    }
    if (has(36)) {
        sa.setBardSongsUses(1, false);
        refreshBardSongs(sa, game, false);
        if (spells) c.learnBardSpells(*spells);
    }
    if (has(39)) sa.setBardSongBonus(2);
    if (has(40)) sa.setBardSongBonus(3);
    if (has(38)) sa.setBardSongsFast();
    if (has(125)) c.computePowerPoints(false);
    if (has(47)) sa.setTurnUndeadUses(c.applyTurningAndDomainPowers(false, 0, false), false);
    {
        const int codes[] = {48, 53, 57, 61, 65};
        for (int k = 0; k < 5; ++k) {
            if (!has(codes[k])) continue;
            setSmiteUses(sa, game, k + 1, false, true, false);
            setPropertyOverwrite(c, "Use smite %", "100");
        }
    }
    if (!swashbuckler) {
        const int codes[] = {49, 54, 56, 59, 62, 64, 143, 144, 145, 146};
        for (int k = 0; k < 10; ++k)
            if (has(codes[k])) sa.setSneakAttackDice(k + 1, false);
    }
    if (has(50))
        grantAura(c, "Penalty To AC And Saving Throws Of Enemies", 1, 10, "Aura Of Terror", 2, 15);
    if (has(58))
        grantAura(c, "Penalty To AC And Saving Throws Of Enemies", 2, 10, "Aura Of Terror", 3, 15);
    if (has(51)) setDeathKnightLifeDrain(sa, game, false);
    if (has(52)) {
        feat("[Class] Conviction");
        c.fortitude().bytePairAddToFirst(1);
        c.willpower().bytePairAddToFirst(1);
        c.reflex().bytePairAddToFirst(1);
        const int intelligence = c.intelligence().base;
        if (intelligence > 10) {
            c.maxHitPoints().base += intelligence - 10;
            c.maxHitPoints().current = c.maxHitPoints().base;
            c.healOrHarm(c.maxHitPoints().base, true);
        }
    }
    if (has(55)) {
        feat("[Class] Swiftness");
        c.speed().base += 5;
    }
    if (has(60)) {
        feat("[Class] Improved Swiftness");
        c.speed().base += 5;
    }
    if (has(63)) {
        feat("[Class] Greater Swiftness");
        c.speed().base += 5;
    }
    if (has(68)) {
        const std::string alignment = c.getAlignment();
        if (alignment == "Lawful Good" || alignment == "Chaotic Good") c.setAlignment("Neutral Good");
        if (alignment == "Lawful Evil" || alignment == "Chaotic Evil") c.setAlignment("Neutral Evil");
    }
    if (has(70)) feat("[Class] +1 Natural Armour Enhancement");
    if (has(71)) feat("[Class] +2 Natural Armour Enhancement");
    if (has(72)) feat("[Class] +3 Natural Armour Enhancement");
    if (has(73)) feat("[Class] +4 Natural Armour Enhancement");
    if (has(76)) c.grantAllWeaponGroups();
    if (has(77)) feat("[Class] Armour Mastery");
    if (has(78)) {
        for (const char* name : {"[All] Cleave", "[All] Great Cleave", "[All] Improved Trip", "[All] Improved Grapple",
                                 "[All] Improved Disarm", "[All] Improved Bull Rush"})
            feat(name);
    }
    if (has(80)) addToBoth(c.strength(), 1);
    if (has(82)) addToBoth(c.dexterity(), 1);
    if (has(83)) {
        c.addToAbilityScore("Constitution", 1, true);
        c.constitution().bytePairAddToSecond(1);
    }
    {
        const int codes[] = {79, 81, 84, 85, 86, 87};
        for (int k = 0; k < 6; ++k)
            if (has(codes[k])) sa.setBlindingStrikeUses(k + 1, false);
    }
    if (has(90)) sa.setFlurryOfBlowsByLevel();
    if (has(92)) feat("[All] Multiattack");
    if (has(91)) sa.setMonkDodgeBonus();
    if (has(93)) sa.setKiStrike();
    if (has(94)) sa.setMonkSpeedBonus();
    if (has(95) && rules) c.setMonkUnarmedDamage(*rules);
    if (has(96)) feat("[Class] Sleeper Hold");
    if (has(103)) feat("[Class] Improved Sleeper Hold");
    if (has(97)) feat("[Class] Tumble");
    if (has(106)) feat("[Class] Evasion");
    {
        const int codes[] = {98, 102, 107, 111, 114};
        for (int k = 0; k < 5; ++k)
            if (has(codes[k])) sa.setStunningFistUses(k + 1, false);
    }
    if (has(99)) {
        setImmunity(c, "Ability Damage");
        setImmunity(c, "Ability Drain");
    }
    if (has(100)) feat("[Class] Deflect Arrows");
    if (has(101)) sa.setMonkGrappleBonus(2);
    if (has(110)) sa.setMonkGrappleBonus(4);
    const bool emptyBody = c.hasFeat("Improved Empty Body", false, true) != 0;
    if (has(104)) sa.setConcealment(emptyBody ? 20 : 10);
    if (has(112)) sa.setConcealment(emptyBody ? 30 : 20);
    if (has(105)) sa.setTigersLeap(6, 1, 0);
    if (has(109)) sa.setTigersLeap(6, 2, 0);
    if (has(113)) sa.setTigersLeap(6, 3, 0);
    if (has(108)) sa.setSpellResistanceForMonk();
    if (has(115)) c.setAlignment("Lawful Good");
    {
        const int codes[] = {116, 120, 121, 123, 124};
        for (int k = 0; k < 5; ++k) {
            if (!has(codes[k])) continue;
            setSmiteUses(sa, game, k + 1, false, true, true);
            setPropertyOverwrite(c, "Use smite %", "100");
        }
    }
    if (has(117)) {
        feat("[Class] Divine Grace");
        const int bonus = std::min(4, std::max(1, c.charisma().base / 2 - 5));
        c.fortitude().bytePairAddToFirst(bonus);
        c.willpower().bytePairAddToFirst(bonus);
        c.reflex().bytePairAddToFirst(bonus);
    }
    if (has(118)) {
        sa.setAura("Bonus To Willpower Saving Throws Of Allies", 1, 10);
        setImmunity(c, "Fear");
        if (c.hasFeat("Blessed Aura Of Courage", false, true))
            sa.setAura("Bonus To Willpower Saving Throws Of Allies", 1, 15);
    }
    if (has(122))
        grantAura(c, "Bonus To Willpower Saving Throws Of Allies", 2, 10, "Blessed Aura Of Courage", 2, 15);
    if (has(119)) sa.setHolyShield(4);
    if (has(126)) feat("[All] Precise Shot");
    if (has(135)) feat("[All] Improved Precise Shot");
    if (has(128)) {
        sa.setCarefulShot(3);
        setPropertyOverwrite(c, "Use careful shot %", "10");
    }
    if (has(132)) {
        sa.setCarefulShot(2);
        setPropertyOverwrite(c, "Use careful shot %", "20");
    }
    if (has(130)) {
        sa.setCriticalShot(3);
        setPropertyOverwrite(c, "Use critical shot %", "10");
    }
    if (has(134)) {
        sa.setCriticalShot(2);
        setPropertyOverwrite(c, "Use critical shot %", "10");
    }
    {
        const int codes[] = {129, 133, 136, 137};
        for (int k = 0; k < 4; ++k)
            if (has(codes[k])) sa.setArcheryBonus(k + 1);
    }
    if (has(139)) sa.setEscapeArtist(2);
    if (has(140)) sa.setSneakAttackImproved();
    if (has(141)) feat("[Class] Bypass Enemy");
    if (has(142)) sa.setCripplingStrike(2);
    if (has(147)) {
        feat("[All] Weapon Group Proficiency One-Handed Swords");
        feat("[All] Weapon Group Proficiency Two-Handed Swords");
    }
    if (has(148)) {
        for (const char* name : {"[All] Armour Reflex", "[All] Improved Armour Reflex", "[Class] Samurai Armour"})
            feat(name);
    }
    if (has(149)) {
        for (const char* name : {"[All] Whirlwind Attack", "[All] Iron Will", "[All] Blind-Fight"}) feat(name);
    }
    {
        const int codes[] = {150, 151, 153, 154, 156, 157, 159, 160};
        for (int k = 0; k < 8; ++k)
            if (has(codes[k])) sa.setSamuraiSwordStyle(k + 1);
    }
    if (has(152)) sa.setSamuraiSingleWeaponDice(1);
    if (has(155)) sa.setSamuraiSingleWeaponDice(2);
    if (has(158)) feat("[Class] Samurai Single Weapon Crippling Strike");
    if (has(161)) feat("[Class] Wizard And Cleric Spell Mastery");
    if (has(166)) sa.setSpellResistanceForWizard();
}

void applyLevelUpClassFeatures(cCreature& creature, cGameServices* game, std::int32_t* bonusFeatPicks,
                               std::uint8_t* domainChoice, std::uint8_t* spiritAnimalChoice, const cRulesData* rules)
{
    if (!rules && game) rules = &game->getRulesData();
    if (!rules || !rules->isClassName(creature.getClassName())) return;
    cSpecialAbilityList& sa = creature.specialAbilities();
    const std::string& className = creature.getClassName();
    const int level = creature.classLevel().base;

    if (className == "Cleric" || className == "Bishop") sa.setTurnUndeadUses(creature.applyTurningAndDomainPowers(true, 0, false), false);
    if (className == "Monk") refreshMonkWay(sa, false);
    if (className == "Bard") refreshBardSongs(sa, game, false);
    if (className == "Death Knight" && sa.findSpellLikeAbility("Life Drain (Death Knight)"))
        setDeathKnightLifeDrain(sa, game, false);
    if (className == "Monk" && sa.find("Spell Resistance")) sa.setSpellResistanceForMonk();
    if (className == "Wizard" && sa.find("Spell Resistance")) sa.setSpellResistanceForWizard();
    if (className == "Barbarian")
        sa.setSpiritAnimalDraws(creature.updateSpiritAnimalPowers(true, 0, false), false);

    const cClassDescription* description = rules->findClassEntry(className);
    const tFeatureCodeList* row = description ? description->levelFeatureList(level) : nullptr;
    if (className == "Rogue" && creature.hasFeat("[Class] Rogue Specialisation Swashbuckler") &&
        (level == 14 || level == 18) && bonusFeatPicks)
        *bonusFeatPicks += 1;
    if (!row) return;
    const auto has = [row](int code) { return cClassDescription::listHasCode(*row, code); };
    if (bonusFeatPicks) {
        if (has(15)) *bonusFeatPicks += 1;
        if (has(75)) *bonusFeatPicks += 2;
    }
    if (domainChoice && (has(41) || has(42) || has(43) || has(44))) *domainChoice = 1;
    if (spiritAnimalChoice && has(34)) *spiritAnimalChoice = 1;
    // Bard spells are learnt from the current module's spell list.
    applyClassLevelFeatures(creature, *row, currentModuleTables(game).spells, rules);
}
