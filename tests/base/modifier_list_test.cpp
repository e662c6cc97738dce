#include "base/modifier_list.h"

#include <gtest/gtest.h>

namespace {

cModifierList listOf(std::initializer_list<int32_t> values)
{
    cModifierList list;
    int i = 0;
    for (int32_t v : values) addModifier(list, "M" + std::to_string(i++), v, 0, "");
    return list;
}

}  // namespace

TEST(ModifierList, TotalsAndSignedTexts)
{
    cModifierList empty;
    EXPECT_EQ(getModifierTotalText(empty), "");
    recomputeModifierTotal(empty);
    EXPECT_EQ(empty.total, 0);
    EXPECT_EQ(getModifierTotalText(empty), "+00");

    cModifierList list = listOf({5, -3, 12});
    EXPECT_EQ(list.total, 0) << "adding does not touch the total";
    EXPECT_EQ(getModifierTotal(list, true), 14);
    EXPECT_EQ(getModifierTotalText(list), "+14");
    EXPECT_EQ(getModifierValueText(getModifierAt(list, 0)), "+05");
    EXPECT_EQ(getModifierValueText(getModifierAt(list, 1)), "-03");
    EXPECT_EQ(getModifierValueText(getModifierAt(list, 2)), "+12");
    setModifierTotal(list, 123);
    EXPECT_EQ(getModifierTotalText(list), "+123");
    EXPECT_EQ(getModifierTotal(list, false), 123);

    EXPECT_EQ(sumModifierValuesFrom(list, 1), 9);
    EXPECT_EQ(sumModifierValuesFrom(list, 3), 0);
    EXPECT_EQ(sumModifierValuesFrom(list, 99), 0);
    EXPECT_EQ(list.getTotalFrom(0), 14);
}

TEST(ModifierList, RemovingKeepsOrderAndTakesOnlyTheFirstMatch)
{
    cModifierList list;
    addModifier(list, "Dodge", 1);
    addModifier(list, "Armour", 4);
    addModifier(list, "Dodge", 2);
    removeModifierByName(list, "Dodge");
    ASSERT_EQ(countModifiers(list), 2);
    EXPECT_EQ(getModifierName(getModifierAt(list, 0)), "Armour");
    EXPECT_EQ(getModifierValue(getModifierAt(list, 1)), 2);

    cModifier stranger;
    removeModifier(list, &stranger);
    EXPECT_EQ(countModifiers(list), 2);
    removeModifier(list, &getModifierAt(list, 0));
    ASSERT_EQ(countModifiers(list), 1);
    EXPECT_EQ(getModifierName(getModifierAt(list, 0)), "Dodge");
}

TEST(ModifierList, FindByPrefixMatchesExactlyOrByLongerPrefix)
{
    cModifierList list;
    addModifier(list, "Feat (dodge)", 9);
    addModifier(list, "Feat (Dodge) extra", 2);
    addModifier(list, "Feat (Dodge)", 1);
    const cModifier* exact = findModifierByPrefix(list, "Feat (Dodge)", false);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->value, 1);
    const cModifier* prefixed = findModifierByPrefix(list, "Feat (Dodge)", true);
    ASSERT_NE(prefixed, nullptr);
    EXPECT_EQ(prefixed->value, 2) << "the first match in list order wins";
    EXPECT_EQ(findModifierByPrefix(list, "Feat (DODGE)", true), nullptr);
}

TEST(ModifierList, ArmourShieldAndNaturalArmourSums)
{
    cModifierList list;
    addModifier(list, "Armour", 4);
    addModifier(list, "Torso item (Chain Shirt)", 3);
    addModifier(list, "Mage Armour", 4, 0, "Armour (Force)");
    addModifier(list, "Bracers", 1, 0, "Armour");
    addModifier(list, "Shield", 2);
    addModifier(list, "Left hand item (Buckler)", 1);
    addModifier(list, "Shield spell", 4, 0, "Shield (Force)");
    addModifier(list, "Feat ([All] Two-Weapon Defence)", 1);
    addModifier(list, "Hide", 3, 0, "Natural Armour");
    addModifier(list, "Barkskin", 2, 0, "Natural Armour Enhancement");
    addModifier(list, "Dexterity", 2, 0, "");

    const std::string shirt = "Chain Shirt", buckler = "Buckler";
    EXPECT_EQ(sumArmourModifiers(list, nullptr), 9);
    EXPECT_EQ(sumArmourModifiers(list, &shirt), 12);
    EXPECT_EQ(sumShieldModifiers(list, nullptr), 7);
    EXPECT_EQ(sumShieldModifiers(list, &buckler), 8);
    EXPECT_EQ(sumNaturalArmour(list), 5);
    EXPECT_EQ(findPenaltyByExtraText(list, "Armour"), nullptr);
    ASSERT_NE(findBonusByExtraText(list, "Armour"), nullptr);
    EXPECT_EQ(findModifierByExtraText(list, "Natural Armour")->name, "Hide");
}

TEST(ModifierList, ContainsModifierAndAuraOfDread)
{
    cModifierList list;
    addModifier(list, "Aura of fear", -2);
    EXPECT_TRUE(containsModifier(list, "Class power (Aura Of Dread)"));
    EXPECT_TRUE(containsModifier(list, "of fe"));
    getModifierAt(list, 0).value = 2;
    EXPECT_FALSE(containsModifier(list, "Class power (Aura Of Dread)"));
    addModifier(list, "Class power (Aura Of Dread) II", 2);
    EXPECT_TRUE(containsModifier(list, "Class power (Aura Of Dread)"));
}

TEST(ModifierList, CopyingAndDieRoll)
{
    cModifierList list = listOf({3});
    addModifier(list, "D20 Roll Result", 17);
    setModifierListName(list, "Attack roll");
    setModifierListHelpTopic(list, 21100);
    recomputeModifierTotal(list);
    EXPECT_EQ(getDieRollValue(list), 17);
    EXPECT_EQ(getDieRollValue(cModifierList()), 0);

    copyModifierList(list, list);
    EXPECT_EQ(countModifiers(list), 2);
    EXPECT_EQ(getModifierTotalText(list), "+20");

    cModifierList copy;
    copyModifierList(copy, list);
    EXPECT_EQ(getModifierListName(copy), "Attack roll");
    EXPECT_EQ(getModifierListHelpTopic(copy), 21100);
    EXPECT_EQ(copy.total, 20);

    appendModifierList(copy, copy);
    EXPECT_EQ(countModifiers(copy), 4);
    EXPECT_EQ(copy.total, 20) << "appending does not touch the total";
    destroyModifierEntries(copy);
    EXPECT_EQ(countModifiers(copy), 0);
    EXPECT_EQ(getModifierListName(copy), "Attack roll");
    clearModifierList(copy);
    EXPECT_EQ(getModifierListName(copy), "");
    EXPECT_EQ(getModifierTotalText(copy), "");

    // An index out of range never reaches outside the list.
    EXPECT_EQ(getModifierAt(copy, 5).value, 0);
}
