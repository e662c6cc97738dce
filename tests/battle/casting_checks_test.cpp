// Whether a creature can cast now, and the preparation of spell and potion
// uses, against a caster and screens described field by field and the real
// battle state: its turn record, combatants and pending action.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_casting_queries.h"
#include "battle/battle_state.h"
#include "rules/activable_entry.h"
#include "rules/casting_checks.h"
#include "rules/creature.h"
#include "rules/potion_table.h"
#include "rules/spell.h"

namespace {

// A caster, its spell and the screens around it, with the battle state the
// rules read. Defaults: a Wizard in the party, a game launched, combat off, a
// first-level verbal and somatic spell with a slot left, every metamagic
// permitted.
struct FakeCasting : cSpellUseQueries
{
    FakeCasting()
    {
        selfCreature.setTag(tag);
        otherCreature.setTag("Orc");
        moduleSpell.setName("Magic Missile");
    }
    FakeCasting(const FakeCasting& o) : cSpellUseQueries(), battleQueries(battle) { copyFieldsFrom(o); }
    FakeCasting& operator=(const FakeCasting& o)
    {
        copyFieldsFrom(o);
        return *this;
    }

    // spell
    std::string fullName = "Magic Missile";
    std::string casterClass = "Wizard";
    bool summoning = false;
    bool verbal = true;
    bool somatic = true;
    std::set<std::int32_t> forbiddenMetamagic;
    std::int32_t storedLevel = 1;
    std::int32_t metamagicLevelStep = 1;
    std::int32_t minimumCasterLevel = 1;
    std::string castingAction = "Standard action";
    std::int32_t goldCost = 0;
    std::int32_t xpCost = 0;
    bool combatOnly = false;
    // caster
    std::string tag = "Wizard1";
    std::string allegiance = "Party member";
    std::string className = "Wizard";
    std::set<std::string> flags;
    std::vector<std::string> conditionEffects;  // names of "Condition" effects, in list order
    std::string blockingEffect;
    std::string blockingEffectWithoutNausea;   // what blocks when nausea is not allowed
    std::set<std::string> feats;
    bool mediumArmour = false, heavyArmour = false, metalArmour = false;
    std::map<std::string, std::vector<std::int32_t>> specialAbilities;
    std::int32_t maxSpellLevel = 9;
    std::int32_t level = 10;
    std::int32_t powerPoints = 20;
    std::set<std::int32_t> emptySlotLevels;
    float hitDice = 5.5f;
    std::int32_t levelAdjustment = 0;
    std::int32_t experience = 10000;
    bool freeHand = true;
    // screens
    bool editorMode = false;
    bool gameLaunched = true;
    std::int32_t gold = 1000;
    // spell uses
    std::map<std::string, cSpellSource> sources;  // by asked name
    std::vector<cActivationFacts> activations;
    std::set<std::string> moduleSpells = {"Magic Missile"};
    bool targetsSelf = true;
    std::set<std::string> validOptions = {"", "None"};
    std::string rangeCategory = "Medium";
    std::string wandSpell;
    std::string lastParameter;
    bool selected = false;
    // the creatures and the battle
    cCreature selfCreature;
    cCreature otherCreature;
    cCreature summoned;
    cSpell moduleSpell;
    cBattleState battle;
    cBattleCastingQueries battleQueries{battle};

    void copyFieldsFrom(const FakeCasting& o)
    {
        fullName = o.fullName; casterClass = o.casterClass; summoning = o.summoning; verbal = o.verbal;
        somatic = o.somatic; forbiddenMetamagic = o.forbiddenMetamagic; storedLevel = o.storedLevel;
        metamagicLevelStep = o.metamagicLevelStep; minimumCasterLevel = o.minimumCasterLevel;
        castingAction = o.castingAction; goldCost = o.goldCost; xpCost = o.xpCost; combatOnly = o.combatOnly;
        tag = o.tag; allegiance = o.allegiance; className = o.className; flags = o.flags;
        conditionEffects = o.conditionEffects; blockingEffect = o.blockingEffect;
        blockingEffectWithoutNausea = o.blockingEffectWithoutNausea; feats = o.feats;
        mediumArmour = o.mediumArmour; heavyArmour = o.heavyArmour; metalArmour = o.metalArmour;
        specialAbilities = o.specialAbilities; maxSpellLevel = o.maxSpellLevel; level = o.level;
        powerPoints = o.powerPoints; emptySlotLevels = o.emptySlotLevels; hitDice = o.hitDice;
        levelAdjustment = o.levelAdjustment; experience = o.experience; freeHand = o.freeHand;
        editorMode = o.editorMode; gameLaunched = o.gameLaunched; gold = o.gold; sources = o.sources;
        activations = o.activations; moduleSpells = o.moduleSpells; targetsSelf = o.targetsSelf;
        validOptions = o.validOptions; rangeCategory = o.rangeCategory; wandSpell = o.wandSpell;
        selfCreature.setTag(tag);
        otherCreature.setTag("Orc");
        moduleSpell.setName(fullName);
    }

    cSpell* spellHandle() { return &moduleSpell; }
    cCreature* self() { return &selfCreature; }
    cCreature* other() { return &otherCreature; }

    std::string spellFullName() const override { return fullName; }
    std::string spellCasterClass() const override { return casterClass; }
    bool spellIsSummoning() const override { return summoning; }
    bool spellHasVerbalComponent(const std::string& m) const override
    {
        return verbal && casterClass != "Psionicist" && m != "Silent" && m != "Metamagic Silent";
    }
    bool spellHasSomaticComponent(const std::string& m) const override
    {
        return somatic && casterClass != "Psionicist" && m != "Still" && m != "Metamagic Still";
    }
    bool spellAllowsMetamagic(std::int32_t code) const override { return !forbiddenMetamagic.count(code); }
    std::int32_t spellStoredLevel() const override { return storedLevel; }
    std::int32_t spellLevelFor(const std::string& m) const override
    {
        return storedLevel + (metamagicCode(m) != kMetamagicNone ? metamagicLevelStep : 0);
    }
    std::int32_t spellMinimumCasterLevel() const override { return minimumCasterLevel; }
    std::string spellCastingAction(bool) const override { return castingAction; }
    std::int32_t spellGoldCost() const override { return goldCost; }
    std::int32_t spellXpCost() const override { return xpCost; }
    bool spellIsCombatOnly() const override { return combatOnly; }

    std::string casterTag() const override { return tag; }
    std::string casterAllegiance() const override { return allegiance; }
    std::string casterClassName() const override { return className; }
    bool casterHasConditionFlag(const std::string& f) const override { return flags.count(f) != 0; }
    std::string casterConditionEffect(const char* const* names, int count) const override
    {
        for (const std::string& effect : conditionEffects)
            for (int i = 0; i < count; ++i)
                if (effect == names[i]) return effect;
        return std::string();
    }
    std::string casterActionBlockingEffect(bool nauseaAllowed) const override
    {
        return nauseaAllowed ? blockingEffect : (blockingEffect.empty() ? blockingEffectWithoutNausea : blockingEffect);
    }
    bool casterHasFeat(const std::string& f) const override { return feats.count(f) != 0; }
    bool casterHasFeatTitle(const std::string& title) const override
    {
        for (const std::string& f : feats) {
            const auto close = f.find("] ");
            if ((close == std::string::npos ? f : f.substr(close + 2)) == title) return true;
        }
        return false;
    }
    bool casterWearsMediumArmour() const override { return mediumArmour; }
    bool casterWearsHeavyArmour() const override { return heavyArmour; }
    bool casterWearsMetalArmour() const override { return metalArmour; }
    bool casterHasSpecialAbility(const std::string& n) const override { return specialAbilities.count(n) != 0; }
    bool casterSpecialAbilityByte(const std::string& n, int i, std::int32_t* v) const override
    {
        const auto found = specialAbilities.find(n);
        if (found == specialAbilities.end() || i >= static_cast<int>(found->second.size())) return false;
        *v = found->second[static_cast<std::size_t>(i)];
        return true;
    }
    std::int32_t casterMaxSpellLevel() const override { return maxSpellLevel; }
    std::int32_t casterLevel() const override { return level; }
    std::int32_t casterPowerPoints() const override { return powerPoints; }
    bool casterHasSpellSlot(std::int32_t l) const override { return l > 0 && !emptySlotLevels.count(l); }
    float casterHitDice() const override { return hitDice; }
    std::int32_t casterLevelAdjustment() const override { return levelAdjustment; }
    std::int32_t casterExperience() const override { return experience; }
    bool casterHasFreeHandToCast(const std::string&) const override { return freeHand; }

    bool isEditorMode() const override { return editorMode; }
    bool isGameLaunched() const override { return gameLaunched; }
    std::int32_t partyGold() const override { return gold; }

    cCreature* caster() const override { return const_cast<cCreature*>(&selfCreature); }
    cSpellSource findSpellSource(const std::string& name, bool searchList, const std::string&) const override
    {
        const auto found = sources.find(name);
        if (found == sources.end()) return cSpellSource();
        if (found->second.fromActivationList && !searchList) return cSpellSource();
        return found->second;
    }
    cActivationFacts activationEntry(std::int32_t index) const override
    {
        return activations.at(static_cast<std::size_t>(index));
    }
    cSpell* selectModuleSpell(const std::string& name) override
    {
        selected = moduleSpells.count(name) != 0;
        if (selected) moduleSpell.setName(name);
        return selected ? spellHandle() : nullptr;
    }
    bool spellCanTargetCaster() const override { return targetsSelf; }
    bool spellAcceptsOption(const std::string& option) const override { return validOptions.count(option) != 0; }
    std::string spellRangeCategory() const override { return rangeCategory; }
    std::int32_t spellMaxCastingLevel() const override { return 7; }
    std::string rightHandWandSpell() const override { return wandSpell; }

    // Helpers for the tests.
    void addOwnSpell(const std::string& name) { sources[name] = {true, name, false, 0}; }
    void addActivation(const std::string& name, const cActivationFacts& facts)
    {
        sources[name] = {true, name, true, static_cast<std::int32_t>(activations.size())};
        activations.push_back(facts);
    }
    void silence()
    {
        flags.insert("Silenced");
        conditionEffects.push_back("Silenced");
    }
    void hold()
    {
        flags.insert("Held");
        conditionEffects.push_back("Held");
    }
    // A fight of the caster (acting) and an orc, each with their turn's
    // actions all still available.
    void startCombat()
    {
        selfCreature.setTag(tag);
        battle.setInCombat(true);
        battle.getCombatants() = {cCombatant(tag, &selfCreature), cCombatant("Orc", &otherCreature)};
        actOn(0);
    }
    void actOn(std::int32_t combatant)
    {
        cTurnState& turn = battle.getCurrentAction();
        turn.setActingCombatant(cFlaggedInt(true, combatant));
        turn.setFullRoundAction(true);
        turn.setStandardAction(true);
        turn.setMoveAction(true);
    }
    // A creature among the combatants carrying a "Summoned" condition from the summoner.
    void summonedBy(const std::string& summoner)
    {
        cMagicEffect effect;
        effect.type = "Condition";
        effect.name = "Summoned";
        effect.originator = summoner;
        summoned.effects().push_back(effect);
        battle.getCombatants().push_back(cCombatant("Summoned", &summoned));
    }
    cTurnState& turn() { return battle.getCurrentAction(); }
};

// cannotCastNow with the arguments the character sheet uses.
bool refused(const FakeCasting& f, std::string* reason, const std::string& metamagic = "None",
             std::int32_t knownLevel = 0, bool anyAllegiance = false, bool underWay = false)
{
    return cannotCastNow(f, f.battleQueries, metamagic, anyAllegiance, underWay, knownLevel, reason, false, false,
                         false, false);
}

std::string refusal(const FakeCasting& f, const std::string& metamagic = "None", std::int32_t knownLevel = 0,
                    bool anyAllegiance = false, bool underWay = false)
{
    std::string reason = "<untouched>";
    const bool answer = refused(f, &reason, metamagic, knownLevel, anyAllegiance, underWay);
    return answer ? reason : (reason == "<untouched>" ? "" : "allowed but wrote " + reason);
}

}  // namespace

TEST(MetamagicNames, ShortAndLongForms)
{
    EXPECT_EQ(metamagicCode("Maximise"), kMetamagicMaximise);
    EXPECT_EQ(metamagicCode("Metamagic Empower"), kMetamagicEmpower);
    EXPECT_EQ(metamagicCode("Widen"), kMetamagicWiden);
    EXPECT_EQ(metamagicCode("Metamagic Silent"), kMetamagicSilent);
    EXPECT_EQ(metamagicCode("Still"), kMetamagicStill);
    EXPECT_EQ(metamagicCode("None"), kMetamagicNone);
    EXPECT_EQ(metamagicCode(""), kMetamagicNone);
    EXPECT_EQ(metamagicCode("maximise"), kMetamagicNone);
    EXPECT_EQ(longMetamagicName("Empower"), "Metamagic Empower");
    EXPECT_EQ(longMetamagicName("Metamagic Still"), "Metamagic Still");
    EXPECT_EQ(longMetamagicName("None"), "None");
    EXPECT_EQ(metamagicNameForCode(kMetamagicWiden), "Metamagic Widen");
    EXPECT_EQ(metamagicNameForCode(4), "");
}

TEST(PotionTable, ParametersByItemName)
{
    EXPECT_EQ(potionParameter("Potion of Strength"), "Strength");
    EXPECT_EQ(potionParameter("Potion of Greater Protection from Fire"), "Fire");
    EXPECT_EQ(potionParameter("Potion of Greater Sonic Protection"), "Sonic");
    EXPECT_EQ(potionParameter("Potion of Healing"), "");
    EXPECT_EQ(potionParameter("potion of strength"), "");
    EXPECT_TRUE(isPotionKind("Potion"));
    EXPECT_TRUE(isPotionKind("Consumable item"));
    EXPECT_FALSE(isPotionKind("Magic scroll"));
}

TEST(CannotCastNow, AllowedLeavesTheReasonUntouched)
{
    FakeCasting f;
    EXPECT_EQ(refusal(f), "");
    EXPECT_FALSE(refused(f, nullptr));
    f.startCombat();
    EXPECT_EQ(refusal(f), "");
}

TEST(CannotCastNow, RefusalsOneByOne)
{
    struct Case {
        const char* what;
        void (*setUp)(FakeCasting&);
        const char* reason;
    };
    const Case cases[] = {
        {"stunned", [](FakeCasting& f) { f.blockingEffect = "Stunned"; }, "Stunned"},
        {"pinned with its effect",
         [](FakeCasting& f) { f.flags.insert("Pinned"); f.conditionEffects.push_back("Pinned"); }, "Pinned"},
        {"outside the party", [](FakeCasting& f) { f.allegiance = "Allied and does not fight"; }, "Not a party member"},
        {"bard in medium armour",
         [](FakeCasting& f) { f.className = "Bard"; f.mediumArmour = true; }, "Not while wearing Medium Armour"},
        {"bard in heavy armour",
         [](FakeCasting& f) { f.className = "Bard"; f.heavyArmour = true; }, "Not while wearing Heavy Armour"},
        {"metal armour",
         [](FakeCasting& f) { f.specialAbilities["Cannot Cast Spells In Metal Armour"]; f.metalArmour = true; },
         "Not while wearing Metal Armour"},
        {"no game", [](FakeCasting& f) { f.gameLaunched = false; }, "Please launch a game first"},
        {"summon limit",
         [](FakeCasting& f) { f.summoning = true; f.summonedBy("Wizard1"); }, "A creature has already been summoned"},
        {"combat only", [](FakeCasting& f) { f.combatOnly = true; }, "Available during combat only"},
        {"not acting", [](FakeCasting& f) { f.startCombat(); f.actOn(1); }, "Not the acting character"},
        {"nobody acting",
         [](FakeCasting& f) { f.startCombat(); f.turn().getActingCombatantRef().reset(); }, "Not the acting character"},
        {"no standard action", [](FakeCasting& f) { f.startCombat(); f.turn().setStandardAction(false); }, "Standard action unavailable"},
        {"no full round",
         [](FakeCasting& f) { f.startCombat(); f.castingAction = "Full-round action"; f.turn().setFullRoundAction(false); },
         "Full-round action unavailable"},
        {"no move action",
         [](FakeCasting& f) { f.startCombat(); f.castingAction = "Move action"; f.turn().setMoveAction(false); }, "Move action unavailable"},
        {"free action after the spirit bull rush",
         [](FakeCasting& f) { f.startCombat(); f.castingAction = "Free action"; f.turn().setSpiritBullRushUsed(true); f.turn().setMoveAction(false); },
         "Move action unavailable"},
        {"silenced in combat", [](FakeCasting& f) { f.startCombat(); f.silence(); }, "Silenced"},
        {"held in combat", [](FakeCasting& f) { f.startCombat(); f.hold(); }, "Held"},
        {"level too high", [](FakeCasting& f) { f.maxSpellLevel = 0; }, "Spell level too high"},
        {"no slot", [](FakeCasting& f) { f.emptySlotLevels.insert(1); }, "Spell slots exhausted"},
        {"bard without songs", [](FakeCasting& f) { f.className = "Bard"; }, "Bard uses exhausted"},
        {"bard songs used up",
         [](FakeCasting& f) { f.className = "Bard"; f.specialAbilities["Bard Songs"] = {3, 0}; }, "Bard uses exhausted"},
        {"bard songs without a uses byte",
         [](FakeCasting& f) { f.className = "Bard"; f.specialAbilities["Bard Songs"] = {3}; }, "Bard uses exhausted"},
        {"gold", [](FakeCasting& f) { f.goldCost = 1500; }, "Insufficient gold"},
        {"experience", [](FakeCasting& f) { f.xpCost = 100; f.experience = 10050; }, "Insufficient experience points"},
        {"no free hand", [](FakeCasting& f) { f.freeHand = false; }, "No free hand"},
    };
    for (const Case& c : cases) {
        FakeCasting f;
        c.setUp(f);
        EXPECT_EQ(refusal(f), c.reason) << c.what;
    }
}

TEST(CannotCastNow, OrderOfTheRefusals)
{
    // A stunned caster that has already summoned is told about the summoning.
    FakeCasting stunned;
    stunned.blockingEffect = "Stunned";
    stunned.summoning = true;
    stunned.summonedBy("Wizard1");
    EXPECT_EQ(refusal(stunned), "A creature has already been summoned");

    // Allegiance is tested before the block, and any allegiance lifts it.
    FakeCasting outsider;
    outsider.allegiance = "Allied and does not fight";
    outsider.blockingEffect = "Stunned";
    EXPECT_EQ(refusal(outsider), "Not a party member");
    EXPECT_EQ(refusal(outsider, "None", 0, true), "Stunned");
    outsider.blockingEffect.clear();
    EXPECT_EQ(refusal(outsider, "None", 0, true), "");

    // Level and price failures go on: the later message wins, and the free
    // hand test replaces both.
    FakeCasting poor;
    poor.maxSpellLevel = 0;
    poor.goldCost = 5000;
    EXPECT_EQ(refusal(poor), "Insufficient gold");
    poor.freeHand = false;
    EXPECT_EQ(refusal(poor), "No free hand");

    // A metamagic the spell forbids is only reported when all else passes.
    FakeCasting empowered;
    empowered.forbiddenMetamagic = {kMetamagicEmpower};
    EXPECT_EQ(refusal(empowered, "Empower"), "Cannot be Empowered");
    empowered.emptySlotLevels.insert(2);
    EXPECT_EQ(refusal(empowered, "Metamagic Empower"), "Spell slots exhausted");
}

TEST(CannotCastNow, PinnedFlagAloneDoesNotBlock)
{
    FakeCasting f;
    f.flags.insert("Pinned");
    EXPECT_EQ(refusal(f), "");
    f.conditionEffects.push_back("Pinned");
    f.casterClass = "Psionicist";  // powers are not held back by a pin
    EXPECT_EQ(refusal(f), "");
}

TEST(CannotCastNow, ArmourRules)
{
    FakeCasting bard;
    bard.className = "Bard";
    bard.specialAbilities["Bard Songs"] = {3, 2, 1};
    bard.heavyArmour = true;
    EXPECT_EQ(refusal(bard), "Not while wearing Heavy Armour");
    bard.feats.insert("[Bard] Armoured Musician");
    EXPECT_EQ(refusal(bard), "");

    FakeCasting wizard;
    wizard.heavyArmour = true;
    wizard.metalArmour = true;
    EXPECT_EQ(refusal(wizard), "");
}

TEST(CannotCastNow, OutOfCombatSkipsTheTurnTests)
{
    FakeCasting f;
    f.startCombat();
    f.actOn(1);
    f.turn().setStandardAction(false);
    f.battle.setInCombat(false);
    f.silence();
    EXPECT_EQ(refusal(f), "");
    f.freeHand = false;
    EXPECT_EQ(refusal(f), "No free hand");
}

TEST(CannotCastNow, ComponentRefusalWithoutAnEffectKeepsTheReason)
{
    FakeCasting f;
    f.startCombat();
    f.flags.insert("Mute");  // the flag without its effect
    EXPECT_EQ(refusal(f), "<untouched>");
    EXPECT_EQ(refusal(f, "Silent"), "");  // Silent takes the verbal component away
}

TEST(CannotCastNow, IgnoreFlagsAndUnderWay)
{
    FakeCasting f;
    f.startCombat();
    f.turn().setStandardAction(false);
    f.emptySlotLevels.insert(1);
    f.goldCost = 5000;
    std::string reason;
    EXPECT_TRUE(cannotCastNow(f, f.battleQueries, "", false, false, 0, &reason, true, true, false, false));
    EXPECT_EQ(reason, "Insufficient gold");
    EXPECT_FALSE(cannotCastNow(f, f.battleQueries, "", false, false, 0, &reason, true, true, true, false));

    // A spell under way skips actions, level, price and the free hand, but not
    // blocks, armour, bound hands or the metamagic permission.
    f.freeHand = false;
    EXPECT_EQ(refusal(f, "None", 0, false, true), "");
    f.forbiddenMetamagic = {kMetamagicMaximise};
    EXPECT_EQ(refusal(f, "Maximise", 0, false, true), "Cannot be Maximised");
    f.forbiddenMetamagic.clear();
    f.hold();
    EXPECT_EQ(refusal(f, "None", 0, false, true), "Held");
}

TEST(CannotCastNow, PriceOnlyForPartyMembers)
{
    FakeCasting f;
    f.allegiance = "Allied and helps PCs fight under player control";
    f.goldCost = 5000;
    f.xpCost = 100000;
    EXPECT_EQ(refusal(f), "");

    // Experience is paid only from above the current level's threshold:
    // 5.5 hit dice, level 5, threshold 500 * 5 * 4 = 10000.
    FakeCasting member;
    member.xpCost = 50;
    member.experience = 10050;
    EXPECT_EQ(refusal(member), "");
    member.levelAdjustment = 1;  // level 4, threshold 6000
    member.xpCost = 4050;
    EXPECT_EQ(refusal(member), "");
    member.xpCost = 4051;
    EXPECT_EQ(refusal(member), "Insufficient experience points");
}

TEST(CannotCastNow, KnownLevelAndMetamagicRaiseTheLevel)
{
    FakeCasting f;
    f.maxSpellLevel = 1;
    EXPECT_EQ(refusal(f), "");
    EXPECT_EQ(refusal(f, "Maximise"), "Spell level too high");
    EXPECT_EQ(refusal(f, "None", 2), "Spell level too high");
    f.emptySlotLevels.insert(1);
    f.maxSpellLevel = 3;
    EXPECT_EQ(refusal(f, "None", 3), "");
}

TEST(CannotCastNow, PsionicPowers)
{
    FakeCasting f;
    f.casterClass = "Psionicist";
    f.className = "Psionicist";
    f.storedLevel = 3;
    f.minimumCasterLevel = 5;
    f.level = 6;
    f.powerPoints = 5;
    EXPECT_EQ(refusal(f), "");
    f.forbiddenMetamagic = {kMetamagicEmpower};
    EXPECT_EQ(refusal(f, "Empower"), "");  // never refused for metamagic

    struct Case { void (*setUp)(FakeCasting&); std::int32_t knownLevel; const char* reason; };
    const Case cases[] = {
        {[](FakeCasting& p) { p.maxSpellLevel = 2; }, 0, "Power level too high"},
        {[](FakeCasting& p) { p.level = 4; }, 0, "Power cost exceeds manifester's level"},
        {[](FakeCasting& p) { p.powerPoints = 4; }, 0, "Insufficient power points"},
        {[](FakeCasting&) {}, 7, "Power cost exceeds manifester's level"},
        {[](FakeCasting& p) { p.powerPoints = 0; p.minimumCasterLevel = 0; }, 0, "Insufficient power points"},
    };
    for (const Case& c : cases) {
        FakeCasting p = f;
        p.forbiddenMetamagic.clear();
        c.setUp(p);
        EXPECT_EQ(refusal(p, "None", c.knownLevel), c.reason);
    }

    // Powers have no components: a mute, held psionicist manifests in combat.
    FakeCasting bound = f;
    bound.startCombat();
    bound.silence();
    bound.hold();
    EXPECT_EQ(refusal(bound), "");
}

// ---- prepareSpellUse ------------------------------------------------------

namespace {

bool prepare(FakeCasting& f, const std::string& name, std::string& metamagic, cSpellUseResult* result,
             std::string* reason = nullptr, bool commit = false, const std::string& parameter = "",
             cCreature* carrier = nullptr, bool noPotions = false, bool searchList = true)
{
    return prepareSpellUse(f, f.battleQueries, name, commit, false, searchList, reason, parameter, "Context", false,
                           metamagic, carrier, false, false, noPotions, result);
}

cActivationFacts potion(const std::string& itemName)
{
    cActivationFacts facts;
    facts.isPotion = true;
    facts.itemName = itemName;
    return facts;
}

}  // namespace

TEST(PrepareSpellUse, OwnSpellAndRewrittenMetamagic)
{
    FakeCasting f;
    f.addOwnSpell("Magic Missile");
    std::string metamagic = "Empower";
    cSpellUseResult result;
    EXPECT_TRUE(prepare(f, "Magic Missile", metamagic, &result));
    EXPECT_EQ(metamagic, "Metamagic Empower");
    EXPECT_EQ(result.spell, f.spellHandle());
    EXPECT_FALSE(result.potionUsed);
    EXPECT_EQ(result.automaticMetamagic, kMetamagicNone);
    // Without commit nothing is written into the battle.
    EXPECT_EQ(f.battle.getSpellUseRecord().getSpell(), nullptr);
    EXPECT_EQ(f.battle.getGameState(), 0);

    std::string none;
    EXPECT_FALSE(prepare(f, "Fireball", none, &result));
    EXPECT_EQ(result.spell, nullptr);

    f.addOwnSpell("Lost Spell");  // known but not in the module
    EXPECT_FALSE(prepare(f, "Lost Spell", none, &result));

    f.targetsSelf = false;
    EXPECT_FALSE(prepareSpellUse(f, f.battleQueries, "Magic Missile", false, true, true, nullptr, "", "", false, none,
                                 nullptr, false, false, false, &result));
}

TEST(PrepareSpellUse, AutomaticSilentForOwnSpellsOnly)
{
    FakeCasting f;
    f.silence();
    f.feats.insert("[All] Metamagic Silent");
    f.addOwnSpell("Magic Missile");
    std::string metamagic;
    cSpellUseResult result;
    EXPECT_TRUE(prepare(f, "Magic Missile", metamagic, &result));
    EXPECT_EQ(result.automaticMetamagic, kMetamagicSilent);

    // Asking for Maximise on the same spell is refused with the silencing effect.
    std::string reason;
    metamagic = "Maximise";
    EXPECT_FALSE(prepare(f, "Magic Missile", metamagic, &result, &reason));
    EXPECT_EQ(reason, "Silenced");
    metamagic = "Silent";
    EXPECT_TRUE(prepare(f, "Magic Missile", metamagic, &result));

    // The same spell from a scroll is refused.
    FakeCasting scroll = f;
    scroll.sources.clear();
    cActivationFacts facts;
    facts.itemName = "Scroll of Magic Missile";
    scroll.addActivation("Magic Missile", facts);
    metamagic.clear();
    EXPECT_FALSE(prepare(scroll, "Magic Missile", metamagic, &result));
    EXPECT_EQ(result.automaticMetamagic, kMetamagicNone);
}

TEST(PrepareSpellUse, AutomaticStillAndBothComponentsBound)
{
    FakeCasting f;
    f.hold();
    f.verbal = false;
    f.feats.insert("[All] Metamagic Still");
    f.addOwnSpell("Magic Missile");
    std::string metamagic;
    cSpellUseResult result;
    EXPECT_TRUE(prepare(f, "Magic Missile", metamagic, &result));
    EXPECT_EQ(result.automaticMetamagic, kMetamagicStill);

    // No free hand counts like bound hands, but then no effect name is written.
    FakeCasting shield;
    shield.verbal = false;
    shield.freeHand = false;
    shield.addOwnSpell("Magic Missile");
    std::string reason = "kept";
    EXPECT_FALSE(prepare(shield, "Magic Missile", metamagic, &result, &reason));
    EXPECT_EQ(reason, "kept");

    // Mute and held: both metamagics would be needed, even with both feats.
    FakeCasting both;
    both.silence();
    both.hold();
    both.feats = {"[All] Metamagic Silent", "[All] Metamagic Still"};
    both.addOwnSpell("Magic Missile");
    EXPECT_FALSE(prepare(both, "Magic Missile", metamagic, &result, &reason));
    EXPECT_EQ(reason, "Silenced");
}

TEST(PrepareSpellUse, Potions)
{
    FakeCasting f;
    f.moduleSpells.insert("Greater Protection from Energy");
    f.addActivation("Greater Protection from Energy", potion("Potion of Greater Protection from Fire"));
    // A potion ignores actions, level, slots, price and nausea.
    f.startCombat();
    f.turn().setStandardAction(false);
    f.maxSpellLevel = 0;
    f.blockingEffectWithoutNausea = "Nauseated";

    std::string metamagic;
    cSpellUseResult result;
    EXPECT_FALSE(prepare(f, "Greater Protection from Energy", metamagic, &result, nullptr, false, "Cold"));
    EXPECT_TRUE(result.potionUsed);
    EXPECT_TRUE(prepare(f, "Greater Protection from Energy", metamagic, &result, nullptr, false, "Fire"));
    EXPECT_TRUE(result.potionUsed);
    EXPECT_EQ(result.potionParameter, "Fire");
    EXPECT_TRUE(prepare(f, "Greater Protection from Energy", metamagic, &result));
    EXPECT_EQ(result.potionParameter, "Fire");

    EXPECT_FALSE(prepare(f, "Greater Protection from Energy", metamagic, &result, nullptr, false, "", nullptr, true));
    EXPECT_FALSE(prepare(f, "Greater Protection from Energy", metamagic, &result, nullptr, false, "", f.other()));
    EXPECT_TRUE(prepare(f, "Greater Protection from Energy", metamagic, &result, nullptr, false, "", f.self()));
}

TEST(PrepareSpellUse, CommitOwnSpellWritesThePendingAction)
{
    FakeCasting f;
    f.addOwnSpell("Magic Missile");
    f.validOptions.insert("Fire");
    f.battle.setPendingMetamagic(kMetamagicMaximise);
    std::string metamagic = "Empower";
    cSpellUseResult result;
    ASSERT_TRUE(prepare(f, "Magic Missile", metamagic, &result, nullptr, true, "Fire"));

    const cPendingAction& pending = f.battle.getSpellUseRecord();
    EXPECT_EQ(pending.getSpell(), f.spellHandle());
    EXPECT_EQ(pending.getSpellName(), "Magic Missile");
    EXPECT_EQ(pending.getCastingOption(false), "Fire");
    EXPECT_EQ(pending.getAiPlanText(), "Context");
    EXPECT_EQ(pending.getSpellLevel(), 2);  // from the metamagic pending before the commit
    EXPECT_EQ(pending.getMetamagic(), kMetamagicEmpower);
    EXPECT_FALSE(pending.getActivationIndex().isSet());
    EXPECT_EQ(pending.getCaster(), nullptr);
    EXPECT_EQ(f.battle.getActiveCreature(), f.self());
    EXPECT_FALSE(f.turn().isItemActivation());
    EXPECT_FALSE(f.turn().isWandActivation());
    EXPECT_EQ(f.turn().getAbilityText(), "");
    EXPECT_EQ(f.battle.getTargetingMode(), 11);
    EXPECT_EQ(f.battle.getGameState(), 3);

    // An option the spell does not take is dropped; without a metamagic in
    // force the pending code stays.
    std::string none;
    ASSERT_TRUE(prepare(f, "Magic Missile", none, &result, nullptr, true, "Acid"));
    EXPECT_EQ(pending.getCastingOption(false), "");
    EXPECT_EQ(pending.getMetamagic(), kMetamagicEmpower);
}

TEST(PrepareSpellUse, CommitWandAndItemActivations)
{
    FakeCasting f;
    f.startCombat();
    f.moduleSpells = {"Lightning Bolt", "Fly"};
    cSpecialAbility wandPower{"Wand Power", "", {}};
    cSpecialAbility spellLike{"Spell Like Ability", "Fly", {}};
    cEquipmentEntry wandSlot, ringSlot;
    cActivableEntry wandEntry, ringEntry;
    wandEntry.setLabel("Wand of Lightning Bolt");
    wandEntry.setSpecialAbility(&wandPower);
    wandEntry.setEquipmentEntry(&wandSlot);
    ringEntry.setLabel("Ring of Flying");
    ringEntry.setSpecialAbility(&spellLike);
    ringEntry.setEquipmentEntry(&ringSlot);

    cActivationFacts wand;
    wand.isWand = true;
    wand.isInRightHand = true;
    wand.metamagic = "Metamagic Widen";
    wand.usesCreatureAsOrigin = true;
    wand.record = &wandEntry;
    f.addActivation("Lightning Bolt", wand);
    cActivationFacts ring;
    ring.itemName = "Ring of Flying";
    ring.specialAbilityName = "Spell Like Ability";
    ring.record = &ringEntry;
    f.addActivation("Fly", ring);
    f.wandSpell = "Lightning Bolt";

    cPendingAction& pending = f.battle.getSpellUseRecord();
    std::string metamagic;
    cSpellUseResult result;
    ASSERT_TRUE(prepare(f, "Lightning Bolt", metamagic, &result, nullptr, true, "", f.self()));
    EXPECT_TRUE(f.turn().isWandActivation());
    EXPECT_FALSE(f.turn().isItemActivation());
    EXPECT_EQ(f.turn().getAbilityText(), "");
    EXPECT_EQ(pending.getActivationIndex().value, 0);
    EXPECT_TRUE(pending.getActivationIndex().isSet());
    EXPECT_EQ(pending.getCastingOption(false), "Metamagic Widen");
    EXPECT_EQ(pending.getCaster(), f.self());
    EXPECT_EQ(pending.getSecondAbility(), &wandPower);
    EXPECT_EQ(pending.getSourceItem(), &wandSlot);
    EXPECT_EQ(pending.getSpecialAbility(), nullptr);
    EXPECT_EQ(f.battle.getActingCombatant()->getStoredActivation().getLabel(), "Wand of Lightning Bolt");

    pending.resetSpellUseRecord();
    ASSERT_TRUE(prepare(f, "Fly", metamagic, &result, nullptr, true));
    EXPECT_TRUE(f.turn().isItemActivation());
    EXPECT_FALSE(f.turn().isWandActivation());
    EXPECT_EQ(f.turn().getAbilityText(), "Fly");
    EXPECT_EQ(pending.getActivationIndex().value, 1);
    EXPECT_EQ(pending.getSpecialAbility(), &spellLike);
    EXPECT_EQ(pending.getCastingOption(false), "");
    EXPECT_EQ(pending.getCaster(), nullptr);
    EXPECT_EQ(f.battle.getActingCombatant()->getStoredActivation().getLabel(), "Ring of Flying");

    // With a metamagic in force the wand in hand does not count as the source.
    metamagic = "Maximise";
    ASSERT_TRUE(prepare(f, "Lightning Bolt", metamagic, &result, nullptr, true));
    EXPECT_TRUE(f.turn().isItemActivation());
    EXPECT_FALSE(f.turn().isWandActivation());
    EXPECT_EQ(pending.getMetamagic(), kMetamagicMaximise);
}

TEST(PrepareSpellUse, CommitPsionicPowerRecordsTheSlotLevel)
{
    FakeCasting f;
    f.casterClass = "Psionicist";
    f.className = "Psionicist";
    f.addOwnSpell("Magic Missile");
    std::string metamagic;
    cSpellUseResult result;
    ASSERT_TRUE(prepare(f, "Magic Missile", metamagic, &result, nullptr, true));
    EXPECT_EQ(f.battle.getSpellUseRecord().getSlotLevel(), 7);
}

TEST(CannotUseNamedSpell, SourceRangeAndRefusal)
{
    FakeCasting f;
    std::string range = "unchanged";
    EXPECT_TRUE(cannotUseNamedSpell(f, f.battleQueries, "Magic Missile", "", false, false, &range, true));
    EXPECT_EQ(range, "unchanged");

    f.addOwnSpell("Magic Missile");
    EXPECT_FALSE(cannotUseNamedSpell(f, f.battleQueries, "Magic Missile", "", false, false, &range, true));
    EXPECT_EQ(range, "Medium");

    f.emptySlotLevels.insert(1);
    EXPECT_TRUE(cannotUseNamedSpell(f, f.battleQueries, "Magic Missile", "", false, false, nullptr, true));

    f.emptySlotLevels.clear();
    f.moduleSpells.clear();
    EXPECT_TRUE(cannotUseNamedSpell(f, f.battleQueries, "Magic Missile", "", false, false, &range, true));
}
