// The size step: the breakdown rows add up to the clamped current size, a
// change of size brings its Strength and Dexterity effects, and the current
// size its bonus or penalty on attack rolls and armour class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/creature_condition_flags.h"
#include "rules_data_fixture.h"

namespace {

class CreatureSizeTest : public FilledRulesDataTest
{
protected:
    // A creature of that base size with the size conditions (flag and effect;
    // "Expansion" with the amount given).
    static cCreature sized(int base, const std::vector<std::string>& conditions, int expansion = 0,
                           bool constructTransformation = false)
    {
        cCreature c;
        c.setName("Ogg");
        c.sizeCategory().base = static_cast<std::int8_t>(base);
        c.sizeCategory().current = static_cast<std::int8_t>(base);
        for (const std::string& name : conditions) {
            cMagicEffect effect;
            effect.type = "Condition";
            effect.name = name;
            effect.amount = name == "Expansion" ? expansion : 0;
            c.addEffect(effect);
        }
        if (constructTransformation) c.feats().push_back("[Class] Construct Transformation");
        return c;
    }

    static std::vector<std::string> rows(const cCreature& c)
    {
        std::vector<std::string> out;
        for (const cModifier& row : c.sizeBreakdown().entries)
            out.push_back(row.name + " " + std::to_string(row.value));
        return out;
    }

    // The effects the step added (after the creature's own conditions).
    static std::vector<std::string> added(const cCreature& c, std::size_t own)
    {
        std::vector<std::string> out;
        for (std::size_t i = own; i < c.effects().size(); ++i) {
            const cMagicEffect& e = c.effects()[i];
            out.push_back(e.type + "/" + e.name + "/" + std::to_string(e.amount) + "/" + e.bonusType + "/" +
                          e.origin + "/" + e.originator);
        }
        return out;
    }
};

TEST_F(CreatureSizeTest, SizeChangesAndTheirEffects)
{
    using tTexts = std::vector<std::string>;
    const struct {
        int base;
        tTexts conditions;
        int expansion;
        bool construct;
        int size;
        tTexts rows;
        tTexts effects;
    } cases[] = {
        {3, {}, 0, false, 3, {"Base Size 3"}, {}},
        {3, {"Enlarged"}, 0, false, 4, {"Base Size 3", "Enlarged 1"},
         {"Ability Increase/Strength/2/Size/Condition/Enlarged",
          "Ability Reduction/Dexterity/2/Size/Condition/Enlarged",
          "Penalty/Attack Rolls/1/Size/Creature size/Large", "Penalty/Armour Class/1/Size/Creature size/Large"}},
        {2, {"Reduced"}, 0, false, 1, {"Base Size 2", "Reduced -1"},
         {"Ability Reduction/Strength/2/Enhancement/Condition/Reduced",
          "Ability Increase/Dexterity/2/Size/Condition/Reduced", "Bonus/Attack Rolls/2/Size/Creature size/Tiny",
          "Bonus/Armour Class/2/Size/Creature size/Tiny"}},
        {3, {"Enlarged", "Reduced"}, 0, false, 3, {"Base Size 3", "Enlarged 1", "Reduced -1"}, {}},
        {7, {"Righteous Might"}, 0, false, 7, {"Base Size 7", "Righteous Might 1", "Maximum Size 7 (Colossal) -1"},
         {"Penalty/Attack Rolls/8/Size/Creature size/Colossal", "Penalty/Armour Class/8/Size/Creature size/Colossal"}},
        {1, {"Reduced"}, 0, false, 1, {"Base Size 1", "Reduced -1", "Minimum Size 1 (Tiny) 1"},
         {"Bonus/Attack Rolls/2/Size/Creature size/Tiny", "Bonus/Armour Class/2/Size/Creature size/Tiny"}},
        {3, {"Expansion"}, 2, false, 5, {"Base Size 3", "Expansion 2"},
         {"Ability Increase/Strength/4/Size/Condition/Expansion",
          "Ability Reduction/Dexterity/4/Size/Condition/Expansion",
          "Penalty/Attack Rolls/2/Size/Creature size/Huge", "Penalty/Armour Class/2/Size/Creature size/Huge"}},
        {3, {"Enlarged"}, 0, true, 5, {"Base Size 3", "Construct Transformation 1", "Enlarged 1"},
         {"Ability Increase/Strength/4/Size/Condition/Enlarged",
          "Ability Reduction/Dexterity/4/Size/Condition/Enlarged",
          "Penalty/Attack Rolls/2/Size/Creature size/Huge", "Penalty/Armour Class/2/Size/Creature size/Huge"}},
        // Expansion wins over Enlarged; its amount is read as a signed byte.
        {3, {"Enlarged", "Expansion"}, 255, false, 2, {"Base Size 3", "Expansion -1"},
         {"Ability Reduction/Strength/2/Enhancement/Condition/Expansion",
          "Ability Increase/Dexterity/2/Size/Condition/Expansion", "Bonus/Attack Rolls/1/Size/Creature size/Small",
          "Bonus/Armour Class/1/Size/Creature size/Small"}},
        // A base size read from a damaged file is still clamped into the table.
        {100, {}, 0, false, 7, {"Base Size 100", "Maximum Size 7 (Colossal) -93"},
         {"Ability Reduction/Strength/186/Enhancement/Condition/", "Ability Increase/Dexterity/186/Size/Condition/",
          "Penalty/Attack Rolls/8/Size/Creature size/Colossal", "Penalty/Armour Class/8/Size/Creature size/Colossal"}},
    };
    for (const auto& c : cases) {
        cCreature creature = sized(c.base, c.conditions, c.expansion, c.construct);
        const std::size_t own = creature.effects().size();
        creature.applySize(*rules);
        const std::string label = std::to_string(c.base) + " " + ::testing::PrintToString(c.conditions);
        EXPECT_EQ(c.size, creature.sizeCategory().current) << label;
        EXPECT_EQ(c.rows, rows(creature)) << label;
        EXPECT_EQ(c.size, getModifierTotal(creature.sizeBreakdown(), true)) << label;
        EXPECT_EQ(c.effects, added(creature, own)) << label;
        EXPECT_EQ("Size (Ogg)", creature.sizeBreakdown().name);
    }
}

TEST_F(CreatureSizeTest, EffectsLastAsTheirConditionAndTheSizePermanently)
{
    cCreature c = sized(3, {"Enlarged"});
    c.applySize(*rules);
    ASSERT_EQ(5u, c.effects().size());
    EXPECT_EQ(kDurationCondition, c.effectAt(1).durationType);
    EXPECT_EQ(21070, c.effectAt(1).helpTopic);
    EXPECT_EQ(21080, c.effectAt(2).helpTopic);
    EXPECT_EQ(kDurationPermanent, c.effectAt(3).durationType);
    EXPECT_EQ(41003, c.effectAt(3).helpTopic);
    EXPECT_EQ(41005, c.effectAt(4).helpTopic);
}

TEST_F(CreatureSizeTest, FormerSizeConditionsAreRemoved)
{
    cCreature c = sized(3, {});
    cMagicEffect old;
    old.type = "Condition";
    old.name = "Attack Rolls";
    old.origin = "Creature size";
    c.addEffect(old);
    old.name = "Armour Class";
    c.addEffect(old);
    old.origin = "Spell";
    old.bonusType = "Size";
    old.amount = 2;
    c.addEffect(old);  // another origin stays
    // A bonus group holding the effect that stays follows it to its new place.
    cEffectGroup group;
    group.positions = {2};
    group.effects = {&c.effectAt(2)};
    group.mainEffect = &c.effectAt(2);
    c.effectGroups().push_back(group);
    c.applySize(*rules);
    ASSERT_EQ(1u, c.effects().size());
    EXPECT_EQ("Spell", c.effectAt(0).origin);
    ASSERT_EQ(1u, c.effectGroups().size());
    ASSERT_EQ(1u, c.effectGroups()[0].positions.size());
    EXPECT_EQ(0, c.effectGroups()[0].positions[0]);
    EXPECT_EQ(&c.effectAt(0), c.effectGroups()[0].effects[0]);
}

TEST_F(CreatureSizeTest, ExpansionFlagWithoutItsEffectFallsThrough)
{
    cCreature c = sized(3, {"Righteous Might"});
    creatureSetConditionFlagAt(c, kCondExpansion, 1);
    c.applySize(*rules);
    EXPECT_EQ(4, c.sizeCategory().current);
    EXPECT_EQ((std::vector<std::string>{"Base Size 3", "Righteous Might 1"}), rows(c));
}

}  // namespace
