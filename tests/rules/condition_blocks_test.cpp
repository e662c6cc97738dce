// The condition blocks of the conditions step: tables of condition flags and
// effects in, the effects the blocks append out; and a rerun after the
// recompute's clean-up gives the same list again.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_game_services.h"
#include "rules/creature.h"
#include "rules/weapon_table.h"
#include "creature_cast.h"

namespace {

using tSeeds = std::vector<std::pair<std::string, int>>;
using tLines = std::vector<std::string>;
using tBlock = std::function<void(cCreature&)>;

// A seed amount that sets the flag alone, without an entry of its name.
constexpr int kFlagOnly = INT_MIN;

// A "Condition" entry as a spell leaves it (it sets the flag of that name).
void seed(cCreature& c, const std::string& name, int amount)
{
    c.addEffect("Condition", name, amount, "", 2, 0, 0, "Spell", "Caster", "", 0, 0, 5, "", 0, 0);
}

void seedAll(cCreature& c, const tSeeds& seeds)
{
    for (const auto& s : seeds) {
        if (s.second == kFlagOnly)
            c.setConditionFlagByName(s.first, 1);
        else
            seed(c, s.first, s.second);
    }
}

std::string line(const cMagicEffect& e)
{
    return e.type + "|" + e.name + "|" + std::to_string(e.amount) + "|" + e.bonusType + "|" +
           std::to_string(e.helpTopic) + "|" + e.origin + "|" + e.originator;
}

tLines linesFrom(const cCreature& c, int from)
{
    tLines lines;
    for (int k = from; k < c.effectCount(); ++k) lines.push_back(line(c.effectAt(k)));
    return lines;
}

// Runs the block, then clears what the recompute clears and runs it again:
// both passes must leave the same effects.
tLines runBlock(cCreature& c, const tBlock& block)
{
    const int before = c.effectCount();
    block(c);
    const tLines first = linesFrom(c, before);
    c.clearRecomputedEffects();
    EXPECT_EQ(c.effectCount(), before);
    block(c);
    EXPECT_EQ(linesFrom(c, before), first) << "second pass differs";
    return first;
}

struct Case
{
    const char* label;
    tSeeds seeds;
    tLines expected;
};

void runCases(const std::function<cCreature()>& make, const tBlock& block, const std::vector<Case>& cases)
{
    for (const Case& k : cases) {
        cCreature c = make();
        seedAll(c, k.seeds);
        EXPECT_EQ(runBlock(c, block), k.expected) << k.label;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Enhancement, grapple, armour, ability and speed conditions.

namespace {

// A module whose weapon list holds the fighter's "Chainmail" with the given
// enhancement entry (none when empty).
struct cArmouredModule
{
    testsupport::FakeGameServices game;
    cWeaponTable weapons;

    explicit cArmouredModule(const std::string& enhancement, const std::string& category = "Armour")
    {
        cWeapon chainmail;
        chainmail.setName("Chainmail");
        chainmail.setType("Chainmail");
        chainmail.setCategory(category);
        chainmail.setGroup("Medium armour");
        if (!enhancement.empty())
            chainmail.getEffects().push_back(
                cItemEffect("Weapon enchantment", enhancement, "Enhancement", enhancement[1] - '0'));
        weapons.getRecords().push_back(chainmail);
        weapons.rebuildIndex();
        game.moduleTables.weapons = &weapons;
    }
};

std::string cond(const std::string& head, const std::string& originator)
{
    return head + "|Condition|" + originator;
}

}  // namespace

TEST(ConditionBlocksTest, EnhancementGrappleArmourAbilityAndSpeed)
{
    cArmouredModule module("+1 Enhancement");
    const tBlock block = [&](cCreature& c) {
        c.applyEnhancementGrappleArmourAbilityAndSpeedConditions(&module.game);
    };
    const std::vector<Case> cases = {
        {"nothing set", {}, {}},
        {"enhanced weapon: both bonuses carry 41003", {{"Enhanced Weapon", 2}},
         {cond("Bonus|Attack Rolls|2|Enhancement|41003", "Enhanced Weapon"),
          cond("Bonus|Damage Rolls|2|Enhancement|41003", "Enhanced Weapon")}},
        {"flag without its entry gives nothing", {{"Enhanced Weapon", kFlagOnly}, {"Mage Armour", kFlagOnly}}, {}},
        {"enhanced armour above +1 armour", {{"Enhanced Armour", 3}},
         {cond("Bonus|Armour Class|2|Enhancement|41005", "Enhanced Armour")}},
        {"enhanced armour not above the armour's", {{"Enhanced Armour", 1}}, {}},
        {"force shield", {{"Force Shield", 4}}, {cond("Bonus|Armour Class|4|Shield (Force)|41005", "Force Shield")}},
        {"constrictor arms 1", {{"Constrictor Arms", 1}},
         {cond("Bonus|Grapple Rolls|4|Generic|42170", "Constrictor Arms")}},
        {"constrictor arms 2", {{"Constrictor Arms", 2}},
         {cond("Bonus|Grapple Rolls|6|Generic|42170", "Constrictor Arms")}},
        {"constrictor arms 3", {{"Constrictor Arms", 3}},
         {cond("Bonus|Grapple Rolls|8|Generic|42170", "Constrictor Arms")}},
        {"constrictor arms out of range", {{"Constrictor Arms", 4}}, {}},
        {"constrictor arms 0", {{"Constrictor Arms", 0}}, {}},
        {"grip of iron", {{"Grip Of Iron", 5}}, {cond("Bonus|Grapple Rolls|5|Generic|42170", "Grip Of Iron")}},
        {"mage armour", {{"Mage Armour", 6}}, {cond("Bonus|Armour Class|6|Armour (Force)|131008", "Mage Armour")}},
        {"enfeeblement of 0 still reduces", {{"Enfeeblement", 0}},
         {cond("Ability Reduction|Strength|0|Magic|21070", "Enfeeblement")}},
        {"unholy plague", {{"Unholy Plague", 2}},
         {cond("Ability Reduction|Constitution|2|Magic|21090", "Unholy Plague")}},
        {"two disruptions, two penalties", {{"Disruption", 2}, {"Grip Of Iron", 1}, {"Disruption", 3}},
         {cond("Bonus|Grapple Rolls|1|Generic|42170", "Grip Of Iron"),
          cond("Penalty|Armour Class|2|Circumstance|132110", "Disruption"),
          cond("Penalty|Armour Class|3|Circumstance|132110", "Disruption")}},
        {"adrenalin rush, negative amount unchanged", {{"Adrenalin Rush", -1}},
         {cond("Bonus|Attack Rolls|-1|Generic|41003", "Adrenalin Rush")}},
        {"feat of strength and the six abilities in order",
         {{"Enhanced Charisma", 6}, {"Enhanced Wisdom", 5}, {"Enhanced Intelligence", 4},
          {"Enhanced Constitution", 3}, {"Enhanced Dexterity", 2}, {"Enhanced Strength", 1}, {"Feat Of Strength", 7}},
         {cond("Ability Increase|Strength|7|Divine|21070", "Feat Of Strength"),
          cond("Ability Increase|Strength|1|Enhancement|21070", "Enhanced Strength"),
          cond("Ability Increase|Dexterity|2|Enhancement|21080", "Enhanced Dexterity"),
          cond("Ability Increase|Constitution|3|Enhancement|21090", "Enhanced Constitution"),
          cond("Ability Increase|Intelligence|4|Enhancement|21100", "Enhanced Intelligence"),
          cond("Ability Increase|Wisdom|5|Enhancement|21110", "Enhanced Wisdom"),
          cond("Ability Increase|Charisma|6|Enhancement|21120", "Enhanced Charisma")}},
        {"longstrider needs only its flag", {{"Longstrider", kFlagOnly}},
         {cond("Bonus|Speed|10|Generic|41006", "Longstrider")}},
    };
    runCases(creaturecast::castFighter, block, cases);
}

TEST(ConditionBlocksTest, EnhancedArmourCountsOnlyWornArmourOrShield)
{
    struct ArmourCase
    {
        const char* label;
        std::string enhancement;
        std::string category;
        bool wearsIt;
        bool module;
        tLines expected;
    };
    const std::string plus3 = cond("Bonus|Armour Class|3|Enhancement|41005", "Enhanced Armour");
    const std::vector<ArmourCase> cases = {
        {"+3 armour", "+3 Enhancement", "Armour", true, true, {}},
        {"+5 armour", "+5 Enhancement", "Armour", true, true, {}},
        {"+2 shield on the torso", "+2 Enhancement", "Shield", true, true,
         {cond("Bonus|Armour Class|1|Enhancement|41005", "Enhanced Armour")}},
        {"plain armour", "", "Armour", true, true, {plus3}},
        {"torso item neither armour nor shield", "+2 Enhancement", "Clothing", true, true, {plus3}},
        {"no torso armour", "+2 Enhancement", "Armour", false, true, {plus3}},
        {"no module", "+2 Enhancement", "Armour", true, false, {plus3}},
    };
    for (const ArmourCase& k : cases) {
        cArmouredModule module(k.enhancement, k.category);
        cCreature c = creaturecast::castFighter();
        if (!k.wearsIt)
            for (cEquipmentEntry& e : c.equipment().entries)
                if (e.slotName == "Torso") e.itemName.clear();
        seed(c, "Enhanced Armour", 3);
        cGameServices* game = k.module ? &module.game : nullptr;
        EXPECT_EQ(runBlock(c, [&](cCreature& x) { x.applyEnhancementGrappleArmourAbilityAndSpeedConditions(game); }),
                  k.expected)
            << k.label;
    }
}

TEST(ConditionBlocksTest, EnhancementIconsWhereGiven)
{
    cCreature c = creaturecast::castWizard();
    seedAll(c, {{"Force Shield", 1}, {"Constrictor Arms", 1}, {"Mage Armour", 4}, {"Enfeeblement", 1},
                {"Unholy Plague", 1}, {"Disruption", 1}});
    const int before = c.effectCount();
    c.applyEnhancementGrappleArmourAbilityAndSpeedConditions(nullptr);
    std::vector<std::string> icons;
    for (int k = before; k < c.effectCount(); ++k) {
        icons.push_back(c.effectAt(k).icon);
        EXPECT_EQ(c.effectAt(k).durationType, 4);
    }
    EXPECT_EQ(icons, (std::vector<std::string>{"Graphics/EffectIcons/ForceShield.png",
                                               "Graphics/EffectIcons/GripOfIron.png",
                                               "Graphics/EffectIcons/MageArmour.png",
                                               "Graphics/EffectIcons/Enfeeblement.png",
                                               "Graphics/EffectIcons/Cursed.png", "Graphics/EffectIcons/Dying.png"}));
}
