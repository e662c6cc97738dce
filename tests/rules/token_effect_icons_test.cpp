// Which of a creature's effects its map token shows as icons: conditions
// with a picture put on it and damage reductions, at most twelve, without
// the rules' bookkeeping conditions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/creature.h"

namespace {

struct cEffectRow
{
    const char* type;
    const char* name;
    const char* origin;
    const char* originator;
    const char* originSpell;
    const char* icon;
};

cCreature withEffects(const std::vector<cEffectRow>& rows)
{
    cCreature c;
    for (const cEffectRow& row : rows) {
        cMagicEffect e;
        e.type = row.type;
        e.name = row.name;
        e.origin = row.origin;
        e.originator = row.originator;
        e.originSpell = row.originSpell;
        c.addEffect(e);
        c.effectAt(c.effectCount() - 1).icon = row.icon;  // the adder may put a default picture in
    }
    return c;
}

const char* const kPicture = "Graphics/EffectIcons/Stunned.png";

TEST(TokenEffectIconsTest, ChoiceByKindOriginAndName)
{
    struct Case
    {
        const char* label;
        std::vector<cEffectRow> effects;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"two stuns from two spells give one icon",
         {{"Condition", "Stunned", "Spell", "a", "Hold", kPicture}, {"Condition", "Stunned", "Spell", "b", "Daze", kPicture}},
         {0}},
        {"a condition caused by a condition shows nothing; one from a spell does",
         {{"Condition", "Prone", "Condition", "Tripped", "", kPicture}, {"Condition", "Prone", "Spell", "x", "", kPicture}},
         {1}},
        {"damage reductions are never merged, but Biofeedback's shows nothing",
         {{"Damage Reduction", "-", "Spell", "x", "Biofeedback", kPicture},
          {"Damage Reduction", "-", "Spell", "x", "Stoneskin", kPicture},
          {"Energy Damage Reduction", "Fire", "Spell", "Form Of Doom", "", kPicture},
          {"Damage Reduction", "-", "Spell", "y", "Stoneskin", kPicture},
          {"Damage Reduction", "-", "Spell", "y", "Stoneskin", ""}},
         {1, 3}},
        {"feats, bonuses, bookkeeping conditions and conditions without a picture show nothing",
         {{"Condition", "Stunned", "Feat", "x", "", kPicture},
          {"Bonus", "Armour Class", "Spell", "x", "", kPicture},
          {"Condition", "No Dexterity Bonus To AC", "Spell", "x", "", kPicture},
          {"Condition", "Burdened", "Spell", "x", "", kPicture},
          {"Condition", "Dying", "Spell", "x", "", kPicture},
          {"Condition", "Blinded", "Spell", "x", "", ""},
          {"Condition", "Blinded", "Spell", "x", "", kPicture}},
         {6}},
    };
    for (const Case& k : cases) {
        const cCreature c = withEffects(k.effects);
        EXPECT_EQ(c.effectsShownAsIcons(), k.shown) << k.label;
    }
}

TEST(TokenEffectIconsTest, AtMostTwelveInListOrder)
{
    std::vector<std::string> names;
    std::vector<cEffectRow> rows;
    for (int i = 0; i < 15; ++i) names.push_back("Cursed " + std::to_string(i));
    for (const std::string& name : names) rows.push_back({"Condition", name.c_str(), "Spell", "x", "", kPicture});
    const cCreature c = withEffects(rows);
    EXPECT_EQ(c.effectsShownAsIcons(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(TokenEffectIconsTest, WithoutTokenNothingHappens)
{
    cCreature c = withEffects({{"Condition", "Stunned", "Spell", "x", "", kPicture}});
    c.maxHitPoints().base = 12;
    c.refreshEffectIcons();
    EXPECT_EQ(c.maxHitPoints().current, 0);  // not even recomputed
}

} // namespace
