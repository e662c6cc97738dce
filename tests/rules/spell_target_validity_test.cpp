// Whether a spell may take a creature as its target, in casting mode (the
// rules alone) and in advisory mode (wasted choices rejected too).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "caster_cast.h"
#include "fake_battle_queries.h"

using namespace castercast;

namespace {

// The battle around the pending action: its metamagic, the targets chosen
// so far and the creatures standing in silence.
class PendingBattle : public testsupport::FakeBattleQueries
{
public:
    std::int32_t pendingMetamagic() const override { return metamagic; }
    std::vector<std::string> pendingTargetTags() const override { return chosen; }
    bool footprintHasSquareEffect(const cCreature& creature, const std::string& name, std::int32_t*) override
    {
        return name == "Silence" && creature.getTag() == silenced;
    }
    std::int32_t metamagic = 0;
    std::vector<std::string> chosen;
    std::string silenced;
};

class BattleGame : public Game
{
public:
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &battle; }
    PendingBattle battle;
};

// A spell aimed at chosen creatures.
cSpell aimed(const std::string& name, const std::string& aiType = "Single target damage")
{
    cSpell s = spell(name, 3);
    s.setTarget("One or more creatures");
    s.setAiType(aiType);
    return s;
}
cSpell alliesOnly(const std::string& name)
{
    cSpell s = aimed(name, "Single target boost");
    s.setAlliesOnly(true);
    return s;
}
cSpell withLevel(cSpell s, int level)
{
    s.setLevel(level);
    return s;
}

void hurt(cCreature& c, int hitPoints, int maximum)
{
    c.maxHitPoints().base = c.maxHitPoints().current = maximum;
    c.setHitPoints(hitPoints);
}

void wear(BattleGame& game, cCreature& c, const std::string& item, const std::string& slot)
{
    c.equipment().entries.push_back(carried(item, slot));
    game.addWeapon(item, "Armour", slot == "Torso" ? "Armour" : "Shield", "", slot);
}

using tPrepare = std::function<void(cCreature& target, BattleGame& game)>;

struct TargetCase
{
    const char* label;
    cSpell spell;
    tPrepare prepare;
    bool casting;   // answer in casting mode
    bool advisory;  // answer in advisory mode
};

void none(cCreature&, BattleGame&) {}
void ally(cCreature&, BattleGame& g) { g.relation = "Allies"; }
tPrepare allyWith(const tPrepare& more)
{
    return [more](cCreature& t, BattleGame& g) {
        g.relation = "Allies";
        more(t, g);
    };
}

}  // namespace

TEST(SpellTargetValidityTest, CasesInBothModes)
{
    cSpell burstStun = aimed("Power Word Stun");
    burstStun.setTarget("Burst");
    cSpell fireProtection = alliesOnly("Protection from Energy");
    cSpell distinct = aimed("Scorching Ray");
    distinct.setSameTargetOnce(true);
    distinct.setTimesRepeated("3");
    cSpell distinctOnce = distinct;
    distinctOnce.setTimesRepeated("1");
    cSpell sonic = aimed("Sound Burst");
    sonic.setDescriptor1("Sonic");
    cSpell harmOnUndead = aimed("Harm");
    cSpell energyShield = alliesOnly("Energy Shield");
    cSpell living = aimed("Slay Living");
    living.setDescriptor2("Living Creatures");
    cSpell holdPerson = withEffect(aimed("Hold Person", "Single target weaken"), "Give condition",
                                   "Condition paralysed to humanoid [Held]");
    cSpell dominate = withEffect(aimed("Dominate Monster", "Single target weaken"), "Give condition",
                                 "Condition dominated");
    cSpell controlBody = withEffect(aimed("Control Body", "Single target weaken"), "Give condition",
                                    "Condition dominated");
    cSpell enemiesOnly = aimed("Bane", "Single target weaken");
    enemiesOnly.setEnemiesOnly(true);

    const TargetCase cases[] = {
        // The target kind: anything but chosen creatures is accepted.
        {"a burst whatever its name", burstStun, [](cCreature& t, BattleGame&) { hurt(t, 500, 500); }, true, true},
        // Remedies among allies-only spells.
        {"remove fear on a fearless ally", alliesOnly("Remove Fear"), ally, false, false},
        {"remove fear on a shaken ally", alliesOnly("Remove Fear"),
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Shaken"); }), true, true},
        {"freedom for a held ally", alliesOnly("Freedom"),
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Held"); }), true, true},
        {"purification without ability loss", alliesOnly("Purification"), ally, false, false},
        {"allies-only on an enemy", alliesOnly("Bless"), none, false, false},
        // The globe of invulnerability.
        {"globe 4 stops a level 4 spell", withLevel(aimed("Ice Storm"), 4),
         [](cCreature& t, BattleGame&) { addCondition(t, "Globe Of Invulnerability", 4); }, false, false},
        {"globe 4 lets a level 5 spell by", withLevel(aimed("Cone Blast"), 5),
         [](cCreature& t, BattleGame&) { addCondition(t, "Globe Of Invulnerability", 4); }, true, true},
        {"web through the globe", withLevel(aimed("Web"), 2),
         [](cCreature& t, BattleGame&) { addCondition(t, "Globe Of Invulnerability", 4); }, true, true},
        {"reduce on an ally ignores the globe", withLevel(aimed("Reduce"), 1),
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Globe Of Invulnerability", 4); }), true, false},
        // Cures without the allies-only flag.
        {"cure on an unhurt ally", aimed("Cure Light Wounds", "Single target cure"), ally, false, false},
        {"cure on an unconscious unhurt ally", aimed("Cure Light Wounds", "Single target cure"),
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Unconscious"); }), true, true},
        {"allies-only cure on an unhurt ally", alliesOnly("Cure Light Wounds"), ally, true, true},
        {"heal on a dazed unhurt ally", aimed("Heal", "Single target cure"),
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Dazed"); }), true, true},
        {"heal on a well unhurt ally", aimed("Heal", "Single target cure"), ally, false, false},
        {"maximised cure on a hurt ally", aimed("Cure Light Wounds", "Single target cure"),
         allyWith([](cCreature& t, BattleGame& g) {
             hurt(t, 5, 40);
             g.battle.metamagic = 1;
         }),
         true, false},
        {"empowered inflict on an enemy", aimed("Inflict Light Wounds"),
         [](cCreature&, BattleGame& g) { g.battle.metamagic = 2; }, true, false},
        {"cure on a hurt undead enemy", aimed("Cure Light Wounds", "Single target cure"),
         [](cCreature& t, BattleGame&) {
             t.setCreatureType("Undead");
             hurt(t, 5, 40);
         },
         true, true},
        {"cure on a hurt undead ally", aimed("Cure Light Wounds", "Single target cure"),
         allyWith([](cCreature& t, BattleGame&) {
             t.setCreatureType("Undead");
             hurt(t, 5, 40);
         }),
         true, false},
        // Inflict spells.
        {"harm on an enemy at 1 hit point", aimed("Harm"), [](cCreature& t, BattleGame&) { hurt(t, 1, 40); }, true,
         false},
        {"harm on a hurt undead ally", harmOnUndead,
         allyWith([](cCreature& t, BattleGame&) {
             t.setCreatureType("Undead");
             hurt(t, 10, 40);
         }),
         true, true},
        {"inflict on an unhurt undead", aimed("Inflict Light Wounds"),
         allyWith([](cCreature& t, BattleGame&) { t.setCreatureType("Undead"); }), false, false},
        {"inflict on a living ally", aimed("Inflict Light Wounds"), ally, true, false},
        // Power words by current hit points.
        {"power word stun at 150", aimed("Power Word Stun"), [](cCreature& t, BattleGame&) { hurt(t, 150, 150); },
         true, true},
        {"power word stun at 151", aimed("Power Word Stun"), [](cCreature& t, BattleGame&) { hurt(t, 151, 151); },
         false, false},
        // Protection from energy against what the target already resists.
        {"fire protection at resistance 15", fireProtection,
         allyWith([](cCreature& t, BattleGame& g) {
             g.pendingOption = "Fire";
             t.energyResistances().fire().current = 15;
         }),
         true, false},
        {"fire protection at resistance 14", fireProtection,
         allyWith([](cCreature& t, BattleGame& g) {
             g.pendingOption = "Fire";
             t.energyResistances().fire().current = 14;
         }),
         true, true},
        // Distinct targets.
        {"a second choice of the same target", distinct,
         [](cCreature& t, BattleGame& g) { g.battle.chosen = {"Other", t.getTag()}; }, false, false},
        {"the same target of a one-target spell", distinctOnce,
         [](cCreature& t, BattleGame& g) { g.battle.chosen = {t.getTag()}; }, true, true},
        {"a new target", distinct, [](cCreature&, BattleGame& g) { g.battle.chosen = {"Other"}; }, true, true},
        // Energies, descriptors and auras.
        {"sonic into silence", sonic, [](cCreature& t, BattleGame& g) { g.battle.silenced = t.getTag(); }, false,
         false},
        {"sonic elsewhere", sonic, none, true, true},
        {"living creatures spell on a construct", living,
         [](cCreature& t, BattleGame&) { t.setCreatureType("Construct"); }, false, false},
        {"energy shield over a fire shield", energyShield,
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Fire Shield"); }), true, false},
        {"energy shield over a fire armour", energyShield,
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Fire Armour"); }), false, false},
        {"magic missile on a force shield", aimed("Magic Missile"),
         [](cCreature& t, BattleGame&) { addCondition(t, "Force Shield"); }, false, false},
        // Conditions bound to creature types.
        {"hold person on an animal", holdPerson, [](cCreature& t, BattleGame&) { t.setCreatureType("Animal"); },
         false, false},
        {"hold person on a humanoid", holdPerson, none, true, true},
        {"dominate an undead", dominate, [](cCreature& t, BattleGame&) { t.setCreatureType("Undead"); }, false,
         false},
        {"control body on an undead", controlBody, [](cCreature& t, BattleGame&) { t.setCreatureType("Undead"); },
         true, true},
        {"weakening a held enemy", holdPerson, [](cCreature& t, BattleGame&) { addCondition(t, "Held"); }, true,
         false},
        {"an enemies-only spell at an ally", enemiesOnly, ally, false, false},
        {"an ordinary spell at an ally", aimed("Slow", "Single target weaken"), ally, true, false},
        // Wasted buffs and equipment.
        {"stoneskin over stoneskin", alliesOnly("Stoneskin Touch"),
         allyWith([](cCreature& t, BattleGame&) {
             cMagicEffect reduction;
             reduction.type = "Damage Reduction";
             reduction.name = "Magic AND Adamantine";
             reduction.amount = 10;
             t.addEffect(reduction);
         }),
         true, false},
        {"enlarge an enlarged ally", alliesOnly("Enlarge"),
         allyWith([](cCreature& t, BattleGame&) { addCondition(t, "Enlarged"); }), true, false},
        {"true seeing on true sight", alliesOnly("True Seeing"),
         allyWith([](cCreature& t, BattleGame&) { t.vision().current = "True Seeing"; }), true, false},
        {"regeneration on an object", alliesOnly("Regeneration"),
         allyWith([](cCreature& t, BattleGame&) { t.setMapObject(1); }), false, false},
        {"lower resistance on none", aimed("Lower Spell and Power Resistance"), none, false, false},
        {"lower resistance already lowered", aimed("Lower Spell and Power Resistance"),
         [](cCreature& t, BattleGame&) {
             t.spellResistance().current = 20;
             addCondition(t, "Lowered SR");
         },
         true, false},
        {"disrupt armour on the unarmoured", aimed("Disrupt Armour", "Single target weaken"), none, true, false},
        {"disrupt armour on chainmail", aimed("Disrupt Armour", "Single target weaken"),
         [](cCreature& t, BattleGame& g) { wear(g, t, "Chainmail", "Torso"); }, true, true},
        {"disrupt armour on a shield", aimed("Disrupt Armour", "Single target weaken"),
         [](cCreature& t, BattleGame& g) { wear(g, t, "Heavy shield", "Left hand"); }, true, true},
    };
    for (const TargetCase& c : cases) {
        for (bool casting : {true, false}) {
            BattleGame game;
            cCreature caster = cleric();
            cCreature target = fighter();
            hurt(target, 40, 40);
            c.prepare(target, game);
            cSpell s = c.spell;
            EXPECT_EQ(casting ? c.casting : c.advisory, target.isValidSpellTarget(&game, caster, s, casting))
                << c.label << (casting ? " (casting)" : " (advisory)");
        }
    }
}

TEST(SpellTargetValidityTest, SuppressSwordNeedsAnEnhancedItem)
{
    for (bool enhanced : {false, true}) {
        BattleGame game;
        cCreature caster = cleric();
        cCreature target = fighter();
        target.equipment().entries.push_back(carried("Longsword", "Right hand"));
        cWeapon& sword = game.addWeapon("Longsword", "Weapon", "One-handed", "One-Handed Swords", "Hand");
        if (enhanced) {
            cItemEffect plus;
            plus.setKind("Weapon enchantment");
            plus.setData("+1 Enhancement");
            sword.getEffects().push_back(plus);
        }
        cSpell s = aimed("Suppress Sword", "Single target weaken");
        EXPECT_EQ(enhanced, target.isValidSpellTarget(&game, caster, s, false)) << enhanced;
        EXPECT_TRUE(target.isValidSpellTarget(&game, caster, s, true)) << enhanced;
    }
}
