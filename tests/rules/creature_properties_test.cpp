// Named creature properties: the three write forms, reads, and the AI settings
// that follow from them.
#include <gtest/gtest.h>

#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/creature_rules.h"
#include "creature_of_class.h"

TEST(CreatureProperties, WriteFormsOnATableOfCases)
{
    struct
    {
        const char* stored;  // null: key missing
        const char* value;
        bool overwrite, raiseOnly;
        const char* expected;
    } cases[] = {
        {"45", "30", false, true, "45"}, {"45", "60", false, true, "60"}, {nullptr, "30", false, true, "30"},
        {"45", "60", false, false, "45"}, {"45", "", true, false, ""},   {"abc", "5", true, true, "5"},
        {"45", "45", true, true, "45"},
    };
    for (const auto& k : cases)
    {
        cCreature c;
        if (k.stored) c.properties().push_back({"Use charge %", k.stored});
        setProperty(c, "Use charge %", k.value, k.overwrite, k.raiseOnly);
        ASSERT_EQ(c.properties().size(), 1u);
        EXPECT_EQ(getPropertyValue(c, "Use charge %"), k.expected) << k.value;
    }
    cCreature c;
    setPropertyOverwrite(c, "Sound the alarm", "");
    EXPECT_NE(c.getProperty("Sound the alarm"), nullptr);
    EXPECT_FALSE(getPropertyBool(c, "Sound the alarm"));
    EXPECT_EQ(getPropertyValue(c, "Missing"), "");
    EXPECT_EQ(getPropertyInt(c, "Missing"), 0);
    removeProperty(c, "Missing");
    EXPECT_EQ(aiSettingKeys().size(), 75u);
}

TEST(CreatureProperties, RepeatedKeysAndLastVisitedPages)
{
    cCreature c;
    c.properties() = {{"Last Page Visited Arcane", "1;2"}, {"Attempt pin %", "5"}, {"Attempt pin %", "7"},
                      {"Last Page Visited Arcane", "3"}, {"Last Magic Tab Visited", "2"}};
    EXPECT_EQ(getPropertyInt(c, "Attempt pin %"), 5);
    removeProperty(c, "Attempt pin %");
    EXPECT_EQ(getPropertyInt(c, "Attempt pin %"), 7);
    cCreatureList list;
    list.relinkReferences(c, nullptr, true, nullptr, 0);
    clearLastVisitedPages(list);
    ASSERT_EQ(list.at(0)->properties().size(), 2u);
    EXPECT_EQ(list.at(0)->properties()[1].key, "Last Magic Tab Visited");

    std::vector<cNamedValue> empty;
    settleDuplicateProperties(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(CreatureProperties, MeleeAndPureCasters)
{
    const char* values[][2] = {{"1", "1"}, {"Yes", "1"}, {"yes", "1"}, {"YES", "0"}, {"true", "0"}};
    for (const auto& v : values)
    {
        cCreature wizard = ofClass("Wizard", 5);
        setPropertyOverwrite(wizard, "Melee caster", v[0]);
        EXPECT_EQ(isMeleeCaster(wizard), v[1][0] == '1') << v[0];
        EXPECT_EQ(isPureCaster(wizard), v[1][0] == '0') << v[0];
    }
    EXPECT_FALSE(isPureCaster(ofClass("Bard", 5)));
}

TEST(CreatureProperties, CasterGrappleDefaults)
{
    cCreature noSlots = ofClass("Wizard", 5);
    applyCasterGrappleDefaults(noSlots, "Pure Caster");
    EXPECT_EQ(noSlots.getProperty("Escape grapple %"), nullptr);
    setPropertyOverwrite(noSlots, "Escape grapple %", "25");
    applyCasterGrappleDefaults(noSlots, "Pure Caster");
    EXPECT_EQ(getPropertyValue(noSlots, "Attempt grapple %"), "0");
    EXPECT_EQ(getPropertyValue(noSlots, "Attempt pin %"), "0");

    cCreature caster = ofClass("Cleric", 5);
    caster.spellSlots().resize(2);
    setPropertyOverwrite(caster, "Escape grapple %", "60");
    applyCasterGrappleDefaults(caster, "Hybrid Caster");
    EXPECT_EQ(getPropertyValue(caster, "Escape grapple %"), "60");
    applyCasterGrappleDefaults(caster, "Pure Caster");
    EXPECT_EQ(getPropertyValue(caster, "Escape grapple %"), "90");

    cCreature zeroText = ofClass("Fighter", 1);
    setPropertyOverwrite(zeroText, "Escape grapple %", "00");
    setPropertyOverwrite(zeroText, "Attempt grapple %", "40");
    applyCasterGrappleDefaults(zeroText, "Melee");
    EXPECT_EQ(getPropertyValue(zeroText, "Attempt grapple %"), "0");
    setPropertyOverwrite(zeroText, "Escape grapple %", "0");
    setPropertyOverwrite(zeroText, "Attempt grapple %", "40");
    applyCasterGrappleDefaults(zeroText, "Melee");
    EXPECT_EQ(getPropertyValue(zeroText, "Attempt grapple %"), "40");
}
