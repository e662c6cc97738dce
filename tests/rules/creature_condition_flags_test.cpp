#include <gtest/gtest.h>

#include <set>

#include "rules/creature.h"

namespace {

void setFlag(cCreature& c, const std::string& name)
{
    creatureFlagSetterTable().at(name)(c, 1);
}

} // namespace

TEST(CreatureConditionFlags, EveryNameReachesExactlyItsOwnFlag)
{
    const cCreatureFlagSetterTable& setters = creatureFlagSetterTable();
    const cCreatureFlagGetterTable& getters = creatureFlagGetterTable();
    ASSERT_EQ(292u, setters.size());
    ASSERT_EQ(292u, getters.size());
    std::set<std::string> names;
    for (int position = 0; position < kConditionFlagCount; ++position)
    {
        const std::string name = conditionFlagName(position);
        names.insert(name);
        EXPECT_EQ(position, conditionFlagPosition(name));
        cCreature c;
        setters.at(name)(c, 1);
        for (int other = 0; other < kConditionFlagCount; ++other)
            ASSERT_EQ(other == position ? 1 : 0, c.conditionFlagAt(other)) << name;
        EXPECT_EQ(1, getters.at(name)(c)) << name;
        setters.at(name)(c, 0);
        EXPECT_EQ(0, getters.at(name)(c)) << name;
    }
    EXPECT_EQ(292u, names.size());
    EXPECT_EQ(nullptr, conditionFlagName(292));
}

TEST(CreatureConditionFlags, NamesAreExact)
{
    EXPECT_EQ(2, conditionFlagPosition("Mage Armour"));
    EXPECT_EQ(-1, conditionFlagPosition("mage armour"));
    EXPECT_EQ(-1, conditionFlagPosition("Mage Armor"));
    EXPECT_EQ(-1, conditionFlagPosition("Sonic Shield"));
    EXPECT_EQ(-1, conditionFlagPosition("Nonproficiency (Left Hand Item)"));
    EXPECT_EQ(291, conditionFlagPosition("Nonproficiency (Ranged Item)"));
}

TEST(CreatureConditionFlags, BuildersFillEmptyTablesAndKeepExistingEntries)
{
    cCreatureFlagSetterTable setters;
    setters.insert({"Prone", cCreatureFlagSetter{kCondDead}});
    effectNameSetterTableInit(setters);
    EXPECT_EQ(292u, setters.size());
    EXPECT_EQ(kCondDead, setters.at("Prone").position);
    cCreatureFlagGetterTable getters;
    effectNameTableInit(getters);
    EXPECT_EQ(292u, getters.size());
}

TEST(CreatureConditionFlags, NamedReadersFollowTheirFlags)
{
    cCreature c;
    setFlag(c, "Aligned Weapon (Good)");
    setFlag(c, "Prayer [Enemy]");
    setFlag(c, "Confusion");
    setFlag(c, "Baleful Polymorph");
    setFlag(c, "Damaged While Casting");
    EXPECT_EQ(1, c.isAlignedWeaponGood());
    EXPECT_EQ(1, c.isPrayerEnemy());
    EXPECT_EQ(1, c.isConfused());
    EXPECT_EQ(1, c.isBalefulPolymorphed());
    EXPECT_EQ(1, c.damagedWhileCasting());
    EXPECT_EQ(0, c.isInvisible());
    creatureFlagSetterTable().at("Grappling")(c, 5);
    EXPECT_EQ(1, c.isGrapplingNonZero());
    c.clearConditionFlags();
    EXPECT_EQ(0, c.isAlignedWeaponGood());
}

TEST(CreatureConditionFlags, CombinedTests)
{
    struct Case
    {
        const char* flag;
        bool cannotActWithHolds, cannotActWithout, cannotMoveOrAct, helpless, breakEnchantment, contingency;
    };
    const Case cases[] = {
        {"Pinned", true, false, false, false, false, false},
        {"Swallowed Whole", true, false, true, false, false, false},
        {"Prone", false, false, true, false, false, false},
        {"Dead", false, false, true, false, false, false},
        {"Mute", false, false, false, false, false, true},
        {"Sleeping", true, true, true, true, false, true},
        {"Stunned", true, true, true, false, true, true},
        {"Petrified", false, false, true, true, false, false},
    };
    for (const Case& k : cases)
    {
        cCreature c;
        setFlag(c, k.flag);
        EXPECT_EQ(k.cannotActWithHolds, c.cannotAct(true)) << k.flag;
        EXPECT_EQ(k.cannotActWithout, c.cannotAct(false)) << k.flag;
        EXPECT_EQ(k.cannotMoveOrAct, c.cannotMoveOrAct()) << k.flag;
        EXPECT_EQ(k.helpless, c.isHelpless()) << k.flag;
        EXPECT_EQ(k.breakEnchantment, c.hasBreakEnchantmentCondition()) << k.flag;
        EXPECT_EQ(k.contingency, c.hasContingencyBreakEnchantmentCondition()) << k.flag;
    }
    cCreature q;
    setFlag(q, "Quicksand");
    EXPECT_TRUE(q.isStuckOrInQuicksand());
    cCreature b;
    setFlag(b, "Bleeding");
    EXPECT_TRUE(b.isUnconsciousDyingOrBleeding());
}

TEST(CreatureConditionFlags, ByNameOperationsKeepFlagsAndEffectsInStep)
{
    cCreature c;
    c.addEffect("Condition", "Prone", 0, "None", 4, 0, 0, "Condition", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(1, c.hasConditionByName("Prone"));
    c.rebuildConditionFlags();
    EXPECT_EQ(1, c.isProne());
    c.addEffect("Condition", "Surrounded", 0, "None", 4, 0, 0, "Condition", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(1, c.hasConditionByName("Surrounded"));
    c.setConditionFlagByName("Prone", 0);
    EXPECT_EQ(0, c.hasConditionByName("Prone")); // the flag answers once it exists
    c.setConditionFlagByName("Surrounded", 1);   // no flag: nothing happens
    c.clearConditionFlags();
    EXPECT_EQ(2u, c.effects().size()); // clearing the flags leaves the effects
    c.rebuildConditionFlags();
    EXPECT_EQ(1, c.isProne());
    EXPECT_EQ(0, c.hasConditionByName(""));
    cCreature empty;
    EXPECT_EQ(0, empty.hasConditionByName("Prone"));
}

TEST(CreatureConditionFlags, NewEffectsGetTheMarkWhileMarkingIsOn)
{
    cCreature c;
    c.setStartOfTurnDone(1, false);
    c.addEffect("Bonus", "Attack Rolls", 2, "Generic", 0, 3, 3, "Spell", "", "", 0, 0, 0, "", 0, 0);
    c.addEffect("Bonus", "Armour Class", 2, "Generic", 0, 3, 3, "Spell", "", "", 0, 0, 0, "", 0, 0, false);
    EXPECT_EQ(1, c.effectAt(0).marks[cMagicEffect::kMarkNew]);
    EXPECT_EQ(0, c.effectAt(1).marks[cMagicEffect::kMarkNew]);
    EXPECT_EQ("Graphics/EffectIcons/Upgrade.png", c.effectAt(0).icon); // a bonus without an icon of its own
    c.setStartOfTurnDone(0, true);
    EXPECT_EQ(0, c.effectAt(0).marks[cMagicEffect::kMarkNew]);
}
