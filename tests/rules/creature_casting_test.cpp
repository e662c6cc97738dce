// The casting checks asked about real creatures and spells in a game without
// a battle, spell and potion uses prepared from the creature's own list and
// the activation list, and the self-healing choice.
#include <gtest/gtest.h>

#include <functional>

#include "caster_cast.h"
#include "rules/creature_casting_queries.h"

using namespace castercast;

namespace {

cSpecialAbility ability(const std::string& name, const std::string& detail, std::vector<std::int8_t> data)
{
    return cSpecialAbility{name, detail, std::move(data)};
}

// A module with a few spells, armour and potions; the caster stands on its map.
struct CastingGame : Game
{
    CastingGame()
    {
        cSpell missile = spell("Magic Missile", 1);
        missile.setVerbal(true);
        missile.setSomatic(true);
        missile.setMayBeSilenced(true);
        addSpell(missile);
        cSpell pricey = spell("Stoneskin", 1);
        pricey.setGoldCost(250);
        addSpell(pricey);
        addSpell(spell("Protection from Energy", 3));
        for (const char* cure : {"Cure Light Wounds", "Cure Moderate Wounds", "Heal"}) {
            cSpell s = spell(cure, cure == std::string("Heal") ? 6 : cure == std::string("Cure Light Wounds") ? 1 : 2);
            s.setCasterClass("Cleric");
            addSpell(s);
        }
        addWeapon("Chainmail", "Chainmail", "Armour", "Medium armour", "Torso item (Robes)");
        addWeapon("Leather armour", "Leather", "Armour", "Light armour", "Torso item (Robes)");
        addWeapon("Full plate", "Full plate", "Armour", "Heavy armour", "Torso item (Robes)");
        addItem("Potion of Greater Protection from Fire", "Potion", "Backpack-only item");
        addItem("Scroll of Magic Missile", "Scroll", "Backpack-only item");
    }
};

cCreature withSlot(cCreature c, int remaining)
{
    c.spellSlots().assign(3, cSpellSlotPair{2, static_cast<std::int8_t>(remaining)});
    return c;
}

cCreature singingBard(int usesLeft, const std::vector<std::string>& feats = {})
{
    cCreature c = bard(feats);
    c.specialAbilities().abilities.push_back(ability("Bard Songs", "", {3, static_cast<std::int8_t>(usesLeft), 1}));
    return c;
}

}  // namespace

TEST(CreatureCastingTest, CanCastNowReadsTheCreatureTheSpellAndTheGame)
{
    struct Case
    {
        const char* label;
        cCreature caster;
        const char* spellName;
        std::function<void(cCreature&, CastingGame&)> prepare;
        const char* reason;  // null: allowed
    };
    auto wear = [](const char* armour) {
        return [armour](cCreature& c, CastingGame&) { c.equipment().entries.push_back(carried(armour, "Torso")); };
    };
    auto nothing = [](cCreature&, CastingGame&) {};
    const Case cases[] = {
        {"wizard with a slot", withSlot(wizard(), 1), "Magic Missile", nothing, nullptr},
        {"wizard without one", withSlot(wizard(), 0), "Magic Missile", nothing, "Spell slots exhausted"},
        {"fighter casts nothing", fighter(), "Magic Missile", nothing, "Spell level too high"},
        {"no game launched", withSlot(wizard(), 1), "Magic Missile",
         [](cCreature&, CastingGame& g) { g.launched = false; }, "Please launch a game first"},
        {"the editor needs no game", withSlot(wizard(), 1), "Magic Missile",
         [](cCreature&, CastingGame& g) {
             g.launched = false;
             g.mode = "Editor";
         },
         nullptr},
        {"stunned", withSlot(cleric(), 1), "Cure Light Wounds",
         [](cCreature& c, CastingGame&) { addCondition(c, "Stunned"); }, "Stunned"},
        {"nauseated", withSlot(cleric(), 1), "Cure Light Wounds",
         [](cCreature& c, CastingGame&) { addCondition(c, "Nauseated"); }, "Nauseated"},
        {"not in the party", withSlot(wizard(), 1), "Magic Missile",
         [](cCreature& c, CastingGame&) { c.setAllegiance("Allied and does not fight"); }, "Not a party member"},
        {"bard in medium armour", singingBard(2), "Magic Missile", wear("Chainmail"),
         "Not while wearing Medium Armour"},
        {"bard in heavy armour", singingBard(2), "Magic Missile", wear("Full plate"),
         "Not while wearing Heavy Armour"},
        {"armoured musician", singingBard(2, {"[Bard] Armoured Musician"}), "Magic Missile", wear("Full plate"),
         nullptr},
        {"bard out of songs", singingBard(0), "Magic Missile", nothing, "Bard uses exhausted"},
        {"wizard in heavy armour", withSlot(wizard(), 1), "Magic Missile", wear("Full plate"), nullptr},
        {"druid in metal", withSlot(member("Druid", 7), 1), "Cure Light Wounds",
         [](cCreature& c, CastingGame& g) {
             c.specialAbilities().abilities.push_back(ability("Cannot Cast Spells In Metal Armour", "", {}));
             c.equipment().entries.push_back(carried("Chainmail", "Torso"));
             (void)g;
         },
         "Not while wearing Metal Armour"},
        {"druid in leather", withSlot(member("Druid", 7), 1), "Cure Light Wounds",
         [](cCreature& c, CastingGame&) {
             c.specialAbilities().abilities.push_back(ability("Cannot Cast Spells In Metal Armour", "", {}));
             c.equipment().entries.push_back(carried("Leather armour", "Torso"));
         },
         nullptr},
        {"too little gold", withSlot(mageKnight(), 1), "Stoneskin",
         [](cCreature&, CastingGame& g) { g.gold = 100; }, "Insufficient gold"},
    };
    for (const Case& c : cases) {
        CastingGame game;
        cCreature caster = c.caster;
        game.place(caster);
        c.prepare(caster, game);
        cSpell* s = findSpellByName(game.spells, c.spellName);
        ASSERT_NE(nullptr, s) << c.label;
        std::string reason = "untouched";
        const bool refused =
            cannotCastNow(*s, caster, &game, "", false, false, 0, &reason, false, false, false, false);
        EXPECT_EQ(c.reason != nullptr, refused) << c.label;
        EXPECT_EQ(c.reason ? c.reason : "untouched", reason) << c.label;
    }
}

TEST(CreatureCastingTest, PreparedUsesApplySilentByItselfOnlyToOwnSpells)
{
    CastingGame game;
    cCreature c = withSlot(wizard({"[All] Metamagic Silent"}), 1);
    c.addSpell("Magic Missile");
    game.place(c);
    addCondition(c, "Silenced");
    game.addItem("Wand case", "Container", "Backpack-only item");
    game.offer("Magic Missile", "Scroll of Magic Missile");

    std::string metamagic;
    cSpellUseResult result;
    std::string reason;
    EXPECT_TRUE(prepareSpellUse(c, &game, "Magic Missile", false, false, true, &reason, "", "", false, metamagic,
                                nullptr, false, false, false, &result));
    EXPECT_EQ(kMetamagicSilent, result.automaticMetamagic);
    ASSERT_NE(nullptr, result.spell);
    EXPECT_EQ("Magic Missile", result.spell->getFullName());
    game.spells.getSpells().front().setMayBeSilenced(false);  // the spell must permit the metamagic applied
    EXPECT_FALSE(prepareSpellUse(c, &game, "Magic Missile", false, false, true, &reason, "", "", false, metamagic,
                                 nullptr, false, false, false, &result));
    EXPECT_EQ("Cannot be Silenced", reason);
    game.spells.getSpells().front().setMayBeSilenced(true);

    metamagic = "Maximise";
    EXPECT_FALSE(prepareSpellUse(c, &game, "Magic Missile", false, false, true, &reason, "", "", false, metamagic,
                                 nullptr, false, false, false, &result));
    EXPECT_EQ("Metamagic Maximise", metamagic);
    EXPECT_EQ("Silenced", reason);

    // The same spell from a scroll gets no automatic metamagic.
    cCreature reader = withSlot(wizard({"[All] Metamagic Silent"}), 1);
    game.place(reader);
    addCondition(reader, "Silenced");
    metamagic.clear();
    EXPECT_FALSE(prepareSpellUse(reader, &game, "Magic Missile", false, false, true, &reason, "", "", false,
                                 metamagic, nullptr, false, false, false, &result));
}

TEST(CreatureCastingTest, PotionsFollowTheirParameterAndTheirDrinker)
{
    CastingGame game;
    game.offer("Protection from Energy", "Potion of Greater Protection from Fire");
    cCreature c = fighter();  // no slots and no spell level: a potion ignores both
    game.place(c);
    cCreature other = wizard();
    struct Case
    {
        const char* parameter;
        cCreature* carrier;
        bool noPotions;
        bool usable;
    };
    const Case cases[] = {
        {"Cold", nullptr, false, false},
        {"Fire", nullptr, false, true},
        {"", nullptr, false, true},
        {"", &c, false, true},
        {"", &other, false, false},
        {"", nullptr, true, false},
    };
    for (const Case& k : cases) {
        std::string metamagic;
        cSpellUseResult result;
        EXPECT_EQ(k.usable, prepareSpellUse(c, &game, "Protection from Energy", false, false, true, nullptr,
                                            k.parameter, "", false, metamagic, k.carrier, false, false, k.noPotions,
                                            &result))
            << k.parameter;
        if (k.usable) {
            EXPECT_TRUE(result.potionUsed);
            EXPECT_EQ("Fire", result.potionParameter);
        }
    }
}

TEST(CreatureCastingTest, NamedSpellsOutsideTheModuleCannotBeUsed)
{
    CastingGame game;
    cCreature c = withSlot(wizard(), 1);
    c.addSpell("Magic Missile");
    c.addSpell("Forgotten Spell");
    game.place(c);
    std::string range;
    EXPECT_FALSE(cannotUseNamedSpell("Magic Missile", c, &game, "", true, false, &range, false));
    EXPECT_EQ("Close", range);
    range = "kept";
    EXPECT_TRUE(cannotUseNamedSpell("Forgotten Spell", c, &game, "", true, false, &range, false));
    EXPECT_EQ("kept", range);
    EXPECT_TRUE(cannotUseNamedSpell("Never Known", c, &game, "", true, false, &range, true));
    EXPECT_TRUE(cannotUseNamedSpell("Magic Missile", c, nullptr, "", true, false, &range, false));

    // An empty activation list answers "none" for any position.
    cCreatureCastingQueries queries(c, &game);
    EXPECT_EQ(nullptr, queries.activationEntry(0).record);
    EXPECT_EQ(nullptr, queries.activationEntry(-1).record);
}

TEST(CreatureCastingTest, SelfHealingTriesTheCuresThenTheLifeDrain)
{
    struct Case
    {
        const char* label;
        cCreature creature;
        std::vector<std::string> spells;
        bool onMap;
        bool heals;
    };
    cCreature deathKnight = member("Death Knight", 9);
    deathKnight.specialAbilities().abilities.push_back(
        ability("Spell Like Ability", "Life Drain (Death Knight)", {2, 1, 0, 2}));
    const Case cases[] = {
        {"cleric with a slot", withSlot(cleric(), 1), {"Cure Light Wounds"}, true, true},
        {"cleric without a slot", withSlot(cleric(), 0), {"Cure Light Wounds"}, true, false},
        {"bard sings instead", singingBard(2), {"Cure Light Wounds", "Cure Moderate Wounds"}, true, true},
        {"bard out of songs", singingBard(0), {"Cure Moderate Wounds"}, true, false},
        {"off the map", withSlot(cleric(), 2), {"Heal", "Cure Light Wounds"}, false, false},
        {"death knight drains", deathKnight, {}, false, true},
        {"fighter", fighter(), {}, true, false},
    };
    for (const Case& c : cases) {
        CastingGame game;
        cCreature creature = c.creature;
        for (const std::string& s : c.spells) creature.addSpell(s);
        if (c.onMap) game.place(creature);
        EXPECT_EQ(c.heals, creature.canHealItselfNow()) << c.label;
    }
}

TEST(CreatureCastingTest, AShieldBesideAWeaponCanLeaveNoHandForGestures)
{
    struct Case
    {
        const char* label;
        cCreature creature;
        const char* weapon;  // in the right hand, "" for none
        const char* shield;
        bool onMap;
        bool freeHand;
    };
    cCreature armed = withSlot(cleric(), 1);
    armed.specialAbilities().abilities.push_back(ability("Additional Pairs Of Arms", "", {1}));
    const Case cases[] = {
        {"cleric, sword and heavy shield", cleric(), "Longsword", "Heavy shield", true, false},
        {"cleric, sword and light shield", cleric(), "Longsword", "Light shield", true, true},
        {"cleric, heavy shield only", cleric(), "", "Heavy shield", true, true},
        {"divine shield", member("Paladin", 8, {"[Paladin] Divine Shield"}), "Longsword", "Tower shield", true, true},
        {"bard, heavy shield", bard(), "Longsword", "Heavy shield", true, true},
        {"bard, tower shield", bard(), "Longsword", "Tower shield", true, false},
        {"second pair of arms", armed, "Longsword", "Tower shield", true, true},
        {"off the map", cleric(), "Longsword", "Tower shield", false, true},
    };
    for (const Case& c : cases) {
        CastingGame game;
        game.addWeapon("Longsword", "Longsword", "One-handed weapon", "One-handed swords", "Weapon one-handed");
        for (const char* shield : {"Light shield", "Heavy shield", "Tower shield"})
            game.addWeapon(shield, shield, "Shield", std::string(shield) + "s", "Left-hand item (Shields)");
        cCreature creature = c.creature;
        if (*c.weapon) creature.equipment().entries.push_back(carried(c.weapon, "Right hand"));
        creature.equipment().entries.push_back(carried(c.shield, "Left hand"));
        if (c.onMap) game.place(creature);
        EXPECT_EQ(c.freeHand, creature.shieldAllowsSpell("Magic Missile")) << c.label;
    }

    // A gesture without a free hand is refused in and out of combat.
    CastingGame game;
    game.addWeapon("Longsword", "Longsword", "One-handed weapon", "One-handed swords", "Weapon one-handed");
    game.addWeapon("Heavy shield", "Heavy shield", "Shield", "Heavy shields", "Left-hand item (Shields)");
    cCreature caster = withSlot(mageKnight(), 1);
    caster.equipment().entries.push_back(carried("Longsword", "Right hand"));
    caster.equipment().entries.push_back(carried("Heavy shield", "Left hand"));
    game.place(caster);
    std::string reason;
    EXPECT_TRUE(cannotCastNow(*findSpellByName(game.spells, "Magic Missile"), caster, &game, "", false, false, 0,
                              &reason, false, false, false, false));
    EXPECT_EQ("No free hand", reason);
}
