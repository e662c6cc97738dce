// The action a spell takes for a creature: faster casting by feat, class
// feature and domain power, accelerated casting and the turn's free action.
#include <gtest/gtest.h>

#include "caster_cast.h"
#include "rules/spell_rules.h"

using namespace castercast;

namespace {

struct ActionCase
{
    const char* label;
    cCreature creature;
    const char* spellName;
    const char* ownTime;
    bool onMap;
    bool accelerated;
    bool freeActionUsed;
    const char* expected;
};

cCreature paladin(const std::vector<std::string>& feats) { return member("Paladin", 8, feats); }

}  // namespace

TEST(CastingActionTest, FeatsDomainsAccelerationAndTheFreeActionGiveTheAction)
{
    const std::vector<std::string> favourAndWar = {"[Paladin] Greater Favour", "[Class] Domain Power War"};
    const ActionCase cases[] = {
        {"no row, own time kept", fighter(), "Magic Missile", "Standard action", false, false, false,
         "Standard action"},
        {"paladin favour", paladin({"[Paladin] Greater Favour"}), "Enhance Weapon", "Standard action", false, false,
         false, "Move action"},
        {"favour and war", paladin(favourAndWar), "Enhance Weapon", "Standard action", false, false, false,
         "Move action"},
        {"and accelerated", paladin(favourAndWar), "Enhance Weapon", "Standard action", false, true, false,
         "Free action"},
        {"and free action used", paladin(favourAndWar), "Enhance Weapon", "Standard action", false, true, true,
         "Move action"},
        {"wild shape mastery, greater", member("Druid", 9, {"[Druid] Wild Shape Mastery"}),
         "Greater Scorpion Stinger", "Full-round action", false, false, false, "Free action"},
        {"wild shape mastery", member("Druid", 9, {"[Druid] Wild Shape Mastery"}), "Scorpion Stinger",
         "Full-round action", false, false, false, "Move action"},
        {"evade burst is free", member("Psionicist", 9, {"[Psionicist] Superior Psychometabolism"}), "Evade Burst",
         "Standard action", false, false, false, "Free action"},
        {"cell division moves", member("Psionicist", 9, {"[Psionicist] Superior Psychometabolism"}),
         "Cell Division", "Standard action", false, false, false, "Move action"},
        {"white wizard summon", wizard({"[Wizard] White Wizard Improved Summon"}), "Summon Elemental",
         "Full-round action", false, false, false, "Standard action"},
        {"white wizard summon accelerated", wizard({"[Wizard] White Wizard Improved Summon"}), "Summon Elemental",
         "Full-round action", false, true, false, "Move action"},
        {"free action already used", wizard(), "Feather Fall", "Free action", false, false, true, "Move action"},
        {"cleric curing on a map", cleric({"[Class] Domain Power Curing"}), "Cure Light Wounds (Cleric)",
         "Standard action", true, false, false, "Move action"},
        {"exact feat needs its prefix", wizard({"[Cleric] Greater Favour"}), "Enhance Weapon", "Standard action",
         false, false, false, "Standard action"},
        {"names are case-sensitive", bard({"[Bard] Fast Bard Spells I"}), "pipes of pain", "Standard action", false,
         false, false, "Standard action"},
        {"both spellings listed", bard({"[Bard] Fast Bard Spells I"}), "Pipes Of Pain", "Standard action", false,
         false, false, "Move action"},
        {"energy defence ending", cleric({"[Bishop] Improved Energy Defence"}),
         "Mass Greater Protection From Energy (Cleric)", "Standard action", false, false, false, "Move action"},
        {"mage knight stoneskin", mageKnight({"[Mage Knight] Greater Stoneskin"}), "Greater Stoneskin",
         "Standard action", false, false, false, "Move action"},
        {"life drain by full name", member("Death Knight", 9, {"[Death Knight] Swift Life Drain"}),
         "Life Drain (Death Knight)", "Standard action", true, false, false, "Free action"},
        {"an unknown time passes through", wizard(), "Odd", "Two rounds", false, true, false, "Two rounds"},
    };
    for (const ActionCase& c : cases) {
        cCreature creature = c.creature;
        if (c.onMap) creature.setMapToken(onMap());
        creature.setConditionFlagByName("Accelerated", c.accelerated ? 1 : 0);
        const cSpell s = spell(c.spellName, 3, c.ownTime);
        EXPECT_EQ(c.expected, creature.castingActionFor(s, c.freeActionUsed)) << c.label;
        EXPECT_EQ(c.expected, getSpellCastingTime(&s, &creature, c.freeActionUsed)) << c.label;
        EXPECT_EQ(c.ownTime, getSpellCastingTime(&s, nullptr, c.freeActionUsed)) << c.label;
    }
}

TEST(CastingActionTest, OffTheMapTheFullNameIsCompared)
{
    cCreature c = cleric({"[Class] Domain Power Curing"});
    cSpell s = spell("Cure Light Wounds (Cleric)", 1);
    EXPECT_EQ("Move action", c.castingActionFor(s, false));  // the row lists the ending too
    cSpell mass = spell("Mass Cure Light Wounds (Cleric)", 5);
    EXPECT_EQ("Standard action", c.castingActionFor(mass, false));
    c.setMapToken(onMap());
    EXPECT_EQ("Move action", c.castingActionFor(mass, false));
}
