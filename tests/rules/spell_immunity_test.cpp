// Whether a spell can affect a target, a caster's range in feet and spell
// focus, and the feat bonuses of an attack against certain creature types.
#include <gtest/gtest.h>

#include <functional>

#include "caster_cast.h"
#include "rules/spell_rules.h"

using namespace castercast;

namespace {

cSpell offensive(const std::string& name, int level, const std::string& energy = std::string())
{
    cSpell s = spell(name, level);
    s.setAiType("Single target damage");
    s.setDescriptor1(energy);
    return s;
}

void setImmunity(cCreature& c, const std::string& name, int level)
{
    c.immunities().slotByName(name)->current = static_cast<std::int8_t>(level);
}

struct ImmunityCase
{
    const char* label;
    std::function<void(cCreature& target, Game& game)> prepare;
    cSpell spell;
    bool immune;
    cFlaggedInt effect = cFlaggedInt();
};

}  // namespace

TEST(SpellImmunityTest, TheFirstRuleThatDecidesGivesTheAnswer)
{
    auto undeadInGlobe = [](cCreature& t, Game&) {
        t.setCreatureType("Undead");
        addCondition(t, "Globe Of Invulnerability", 9);
    };
    auto flying = [](cCreature& t, Game&) { t.setConditionFlagByName("Flying", 1); };
    auto globe3 = [](cCreature& t, Game&) { addCondition(t, "Globe Of Invulnerability", 3); };
    cSpell fireEffect = spell("Fire Touch", 2);
    fireEffect.setAiType("Single target damage");
    cSpellEffect burning;
    burning.setKind("Deal damage");
    burning.setDescriptor("Fire");
    fireEffect.getEffects().push_back(burning);
    cSpell mind = offensive("Charm Blast", 2);
    mind.setDescriptor2("Mind Affecting");

    const ImmunityCase cases[] = {
        {"cure on undead in a globe", undeadInGlobe, offensive("Cure Light Wounds", 1), false},
        {"undeath to death on the living", [](cCreature&, Game&) {}, spell("Undeath to Death", 6), true},
        {"undeath to death on undead", [](cCreature& t, Game&) { t.setCreatureType("Undead"); },
         spell("Undeath to Death", 6), false},
        {"flying over web", flying, spell("Web", 2), true},
        {"flying over grease", flying, spell("Grease", 1), true},
        {"flying in fog", flying, spell("Fog Cloud", 2), false},
        {"prone flyer in web", [](cCreature& t, Game&) {
             t.setConditionFlagByName("Flying", 1);
             t.setConditionFlagByName("Prone", 1);
         }, spell("Web", 2), false},
        {"globe stops its level", globe3, offensive("Lightning Bolt", 3), true},
        {"globe lets a higher level through", globe3, offensive("Ice Storm", 4), false},
        {"solid fog through the globe", globe3, offensive("Solid Fog", 3), false},
        {"reduce only stops for enemies", [](cCreature& t, Game& g) {
             addCondition(t, "Globe Of Invulnerability", 3);
             g.relation = "Allies";
         }, offensive("Reduce", 1), false},
        {"reduce on an enemy", globe3, offensive("Reduce", 1), true},
        {"banishing a summoned animal", [](cCreature& t, Game&) {
             t.setCreatureType("Animal");
             addCondition(t, "Summoned");
         }, spell("Banishment", 6), false},
        {"banishing a native humanoid", [](cCreature&, Game&) {}, spell("Banishment", 6), true},
        {"banishing an outsider", [](cCreature& t, Game&) { t.setCreatureType("Outsider"); },
         spell("Greater Banishment", 7), false},
        {"reversed fire stops the spell", [](cCreature& t, Game&) { setImmunity(t, "Fire", 5); },
         offensive("Fireball", 3, "Fire"), true},
        {"reversed fire does not stop an effect", [](cCreature& t, Game&) { setImmunity(t, "Fire", 5); },
         fireEffect, false, cFlaggedInt(true, 0)},
        {"fire immunity stops an effect", [](cCreature& t, Game&) { setImmunity(t, "Fire", 1); }, fireEffect,
         true, cFlaggedInt(true, 0)},
        {"an effect index past the effects", [](cCreature& t, Game&) { setImmunity(t, "Fire", 1); }, fireEffect,
         false, cFlaggedInt(true, 5)},
        {"psychic turmoil without points", [](cCreature&, Game&) {}, spell("Psychic Turmoil", 3), true},
        {"psychic turmoil with points", [](cCreature& t, Game&) { t.setPowerPoints(4); },
         spell("Psychic Turmoil", 3), false},
        {"mind blank", [](cCreature& t, Game&) { addCondition(t, "Mind Blank"); }, mind, true},
        {"prismatic spray on a map object", [](cCreature& t, Game&) { t.setMapObject(1); },
         spell("Prismatic Spray", 7), true},
        {"gaze attack on the immune", [](cCreature& t, Game&) { setImmunity(t, "Patterns And Gaze Attacks", 1); },
         spell("Gaze Attack", 1), true},
        {"breath weapon through a globe", globe3, offensive("Breath Weapon", 1), false},
        {"breath weapon as a gaze", [](cCreature& t, Game& g) {
             setImmunity(t, "Patterns And Gaze Attacks", 1);
             g.secondAbility = "Gaze Attack";
         }, spell("Breath Weapon Or Gaze Attack", 1), true},
        {"turn undead on an elemental", [](cCreature& t, Game&) { t.setCreatureType("Elemental"); },
         spell("Turn Undead", 1), true},
    };
    for (const ImmunityCase& c : cases) {
        Game game;
        cCreature caster = cleric();
        cCreature target = fighter();
        c.prepare(target, game);
        cSpell s = c.spell;
        EXPECT_EQ(c.immune, target.isImmuneToSpell(&game, caster, s, c.effect)) << c.label;
        if (!c.effect.isSet()) {
            EXPECT_EQ(!c.immune, target.isValidSpellTarget(&game, caster, s, false)) << c.label;
        }
    }
}

TEST(SpellImmunityTest, TurningFollowsTheTurningFeats)
{
    Game game;
    cSpell turn = spell("Turn Undead", 1);
    cCreature bishop = member("Bishop", 9, {"[Bishop] Improved Turning"});
    cCreature elemental = fighter();
    elemental.setCreatureType("Elemental");
    cCreature aberration = fighter();
    aberration.setCreatureType("Aberration");
    EXPECT_FALSE(elemental.isImmuneToSpell(&game, bishop, turn, cFlaggedInt()));
    EXPECT_TRUE(aberration.isImmuneToSpell(&game, bishop, turn, cFlaggedInt()));
    bishop.feats() = {"[Bishop] Greater Turning"};
    bishop.rebuildFeatIndex();
    EXPECT_FALSE(aberration.isImmuneToSpell(&game, bishop, turn, cFlaggedInt()));
    EXPECT_TRUE(elemental.isImmuneToSpell(&game, bishop, turn, cFlaggedInt()));
}

TEST(SpellImmunityTest, RangeInFeetGrowsWithTheRangeFeats)
{
    struct Case
    {
        std::vector<std::string> feats;
        const char* category;
        int feet;
    };
    const Case cases[] = {
        {{}, "", 0},
        {{}, "Personal", 0},
        {{}, "Touch", 8},
        {{}, "Close", 15},
        {{}, "Medium", 35},
        {{}, "Long", 60},
        {{}, "Sight", 0},
        {{"[All] Extend Spell Range II"}, "Close", 25},
        {{"[All] Extend Spell Range II"}, "Long", 70},
        {{"[All] Extend Spell Range II", "[All] Epic Spell Range"}, "Close", 35},
        {{"[All] Extend Spell Range II", "[All] Epic Spell Range"}, "Long", 80},
        {{"[All] Extend Spell Range I"}, "Touch", 8},
        {{"Extend Spell Range III"}, "Medium", 35},  // the feats are asked by their full text
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.feet, wizard(c.feats).spellRangeInFeet(c.category)) << c.category;
    EXPECT_EQ(15, fighter().spellRangeInFeet("Close"));
}

TEST(SpellImmunityTest, SpellFocusAddsMoonFocusAndEpicParts)
{
    struct Case
    {
        cCreature caster;
        const char* school;
        int bonus;
    };
    const std::vector<std::string> focus = {"Greater Spell Focus Wizard Necromancy", "[All] Epic Spell Focus"};
    auto attuned = [&](const char* moonFeat) {
        std::vector<std::string> feats = focus;
        feats.push_back(moonFeat);
        return wizard(feats);
    };
    const Case cases[] = {
        {fighter(), "Necromancy", 0},
        {wizard(focus), "Necromancy", 3},
        {wizard({"[Wizard] Spell Focus Evocation"}), "Evocation", 1},
        {wizard({"Spell Focus Evocation", "Greater Spell Focus Evocation"}), "Evocation", 2},
        {wizard({"[All] Epic Spell Focus"}), "Illusion", 1},
        {mageKnight({"[Mage Knight] Spell Focus Wizard Alteration"}), "Alteration", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bonus, c.caster.spellFocusBonus(c.school)) << c.school;

    // Attuned to the black moon the same caster gains one, to the white moon it loses one.
    EXPECT_EQ(4, attuned("[Class] Attunement, Black Moon Derorirev (+1 Necromancy, -1 Conjuration)")
                     .spellFocusBonus("Necromancy"));
    EXPECT_EQ(2, attuned("[Class] Attunement, White Moon Duzidi (+1 Conjuration, -1 Necromancy)")
                     .spellFocusBonus("Necromancy"));
    // No focus feat for evocation and a moon that leaves it alone: only the epic feat counts.
    EXPECT_EQ(1, attuned("[Class] Attunement, White Moon Duzidi (+1 Conjuration, -1 Necromancy)")
                     .spellFocusBonus("Evocation"));
}

TEST(SpellImmunityTest, HeroicWeaponAndTurningStrikeAddToHitAndDamage)
{
    struct Case
    {
        const char* label;
        std::vector<std::string> feats;
        const char* targetType;
        bool turning;  // turning strike, else heroic weapon
        const char* modifier;
        int attack;
        int damage;
    };
    const Case cases[] = {
        {"heroic weapon on a humanoid", {"[Paladin] Heroic Weapon"}, "Humanoid", false, nullptr, 0, 0},
        {"heroic weapon on a dragon", {"[Paladin] Heroic Weapon"}, "Dragon", false, "Feat (Heroic Weapon)", 1, 2},
        {"only the greater form", {"[Paladin] Heroic Weapon", "[Paladin] Greater Heroic Weapon"}, "Undead", false,
         "Feat (Greater Heroic Weapon)", 2, 4},
        {"turning strike on undead", {"[Bishop] Turning Strike"}, "Undead", true, "Feat (Turning Strike)", 1, 2},
        {"improved turning, aberration", {"[Bishop] Turning Strike", "[Bishop] Improved Turning"}, "Aberration", true,
         nullptr, 0, 0},
        {"greater turning, aberration", {"[Bishop] Turning Strike", "[Bishop] Greater Turning"}, "Aberration", true,
         "Feat (Turning Strike)", 1, 2},
        {"greater strike, outsider", {"[Bishop] Greater Turning Strike", "[Bishop] Improved Turning"}, "Outsider",
         true, "Feat (Greater Turning Strike)", 2, 4},
    };
    for (const Case& c : cases) {
        cCreature attacker = member("Bishop", 9, c.feats);
        cCreature target = fighter();
        target.setCreatureType(c.targetType);
        cAttackList list;
        list.attacker = &attacker;
        list.target = &target;
        cAttackEntry entry;
        if (c.turning)
            list.addTurningStrikeBonus(entry);
        else
            list.addHeroicWeaponBonus(entry);
        if (!c.modifier) {
            EXPECT_TRUE(entry.attackRollModifiers.entries.empty()) << c.label;
            EXPECT_TRUE(entry.damageModifiers.entries.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(1u, entry.attackRollModifiers.entries.size()) << c.label;
        ASSERT_EQ(1u, entry.damageModifiers.entries.size()) << c.label;
        EXPECT_TRUE(entry.attackCountModifiers.entries.empty()) << c.label;
        EXPECT_EQ(c.modifier, entry.attackRollModifiers.entries[0].name) << c.label;
        EXPECT_EQ(c.attack, entry.attackRollModifiers.entries[0].value) << c.label;
        EXPECT_EQ(c.damage, entry.damageModifiers.entries[0].value) << c.label;
        EXPECT_EQ("Generic", entry.damageModifiers.entries[0].extraText) << c.label;
    }

    // Without a target nothing is added.
    cCreature attacker = member("Paladin", 9, {"[Paladin] Heroic Weapon"});
    cAttackList list;
    list.attacker = &attacker;
    cAttackEntry entry;
    list.addHeroicWeaponBonus(entry);
    EXPECT_TRUE(entry.attackRollModifiers.entries.empty());
}
