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
        if (s.second != kFlagOnly) seed(c, s.first, s.second);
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

void setFlagsOnly(cCreature& c, const tSeeds& seeds)
{
    for (const auto& s : seeds)
        if (s.second == kFlagOnly) c.setConditionFlagByName(s.first, 1);
}

// Clears what the recompute clears and runs the block, twice: both passes
// must leave the same effects. The clean-up rebuilds the flags from the
// entries, so flags set without an entry are set again before each pass.
tLines runBlock(cCreature& c, const tBlock& block, const tSeeds& seeds = {})
{
    c.clearRecomputedEffects();
    setFlagsOnly(c, seeds);
    const int before = c.effectCount();
    block(c);
    const tLines first = linesFrom(c, before);
    c.clearRecomputedEffects();
    EXPECT_EQ(c.effectCount(), before);
    setFlagsOnly(c, seeds);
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
        EXPECT_EQ(runBlock(c, block, k.seeds), k.expected) << k.label;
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

// ---------------------------------------------------------------------------
// Defence conditions.

TEST(ConditionBlocksTest, DefenceConditions)
{
    const tBlock block = [](cCreature& c) { c.applyDefenceConditions(false, false); };
    const std::string ac = "Bonus|Armour Class|";
    const std::vector<Case> cases = {
        {"nothing set", {}, {}},
        {"shield of faith of 0 still gives", {{"Shield Of Faith", 0}},
         {cond(ac + "0|Deflection|41005", "Shield Of Faith")}},
        {"blink", {{"Blink", 2}},
         {cond(ac + "2|Generic|41005", "Blink"), cond("Bonus|Reflex Saving Throws|2|Generic|21140", "Blink")}},
        {"blink of 0", {{"Blink", 0}}, {}},
        {"foresight needs no entry", {{"Foresight", kFlagOnly}},
         {cond("Immunity|Flat Footed|0|Insight|131112", "Foresight"),
          cond("Immunity|Critical Hits|0|Insight|43020", "Foresight"),
          cond("Bonus|Initiative Checks|4|Insight|41007", "Foresight"), cond(ac + "4|Insight|41005", "Foresight"),
          cond("Bonus|Reflex Saving Throws|4|Insight|21140", "Foresight")}},
        {"precognition", {{"Precognition", 3}},
         {cond(ac + "3|Insight|41005", "Precognition"), cond("Bonus|Saving Throws|3|Insight|21140", "Precognition")}},
        {"omnidirectional eye", {{"Omnidirectional Eye", 1}},
         {cond("Immunity|Flanking|0|Generic|38120", "Omnidirectional Eye")}},
        {"protection from evil: good-aligned bonuses and mind control", {{"Protection From Evil", 2}},
         {cond(ac + "2|Good-Aligned|41005", "Protection From Evil"),
          cond("Bonus|Saving Throws|2|Good-Aligned|21140", "Protection From Evil"),
          cond("Immunity|Mind Control|0|Generic|38120", "Protection From Evil")}},
        {"two protections: two pairs, one immunity from the first listed",
         {{"Protection From Good", 2}, {"Protection From Evil", 1}},
         {cond(ac + "2|Evil-Aligned|41005", "Protection From Good"),
          cond("Bonus|Saving Throws|2|Evil-Aligned|21140", "Protection From Good"),
          cond(ac + "1|Good-Aligned|41005", "Protection From Evil"),
          cond("Bonus|Saving Throws|1|Good-Aligned|21140", "Protection From Evil"),
          cond("Immunity|Mind Control|0|Generic|38120", "Protection From Good")}},
        {"law, chaos and neutrality", {{"Protection From Law", 1}, {"Protection From Chaos", 2},
                                       {"Protection From Neutrality", 3}},
         {cond(ac + "1|Chaotic-Aligned|41005", "Protection From Law"),
          cond("Bonus|Saving Throws|1|Chaotic-Aligned|21140", "Protection From Law"),
          cond(ac + "2|Lawful-Aligned|41005", "Protection From Chaos"),
          cond("Bonus|Saving Throws|2|Lawful-Aligned|21140", "Protection From Chaos"),
          cond(ac + "3|Non-Neutral-Aligned|41005", "Protection From Neutrality"),
          cond("Bonus|Saving Throws|3|Non-Neutral-Aligned|21140", "Protection From Neutrality"),
          cond("Immunity|Mind Control|0|Generic|38120", "Protection From Law")}},
        {"protection flag alone: no entry, nothing", {{"Protection From Evil", kFlagOnly}}, {}},
        {"charge", {{"Lowered AC From Charge", 0}},
         {cond("Penalty|Armour Class|2|Circumstance|42150", "Lowered AC From Charge")}},
        {"careful shot", {{"Lowered AC From Careful Shot", 3}},
         {cond("Penalty|Armour Class|3|Circumstance|38330", "Lowered AC From Careful Shot")}},
        {"careful shot of 0", {{"Lowered AC From Careful Shot", 0}}, {}},
        {"critical shot", {{"Lowered AC From Critical Shot", 2}},
         {cond("Penalty|Armour Class|2|Circumstance|38340", "Lowered AC From Critical Shot")}},
        {"critical shot below 0", {{"Lowered AC From Critical Shot", -2}}, {}},
        {"shattermantle entries sum", {{"Shattermantle", 3}, {"Shattermantle", 4}},
         {cond("Penalty|Spell Resistance|7|Generic|43412", "Shattermantle")}},
        {"shattermantle summing to 0", {{"Shattermantle", 3}, {"Shattermantle", -3}}, {}},
        {"silenced", {{"Silenced", kFlagOnly}},
         {cond("Immunity|Sonic|0|Generic|38120", "Silenced"),
          cond("Immunity|Language Dependent Effects|0|Generic|38120", "Silenced")}},
        {"sleeping", {{"Sleeping", 1}}, {cond("Immunity|Patterns And Gaze Attacks|0|Generic|38120", "Sleeping")}},
        {"sleeping flag alone", {{"Sleeping", kFlagOnly}}, {}},
        {"limping", {{"Limping", kFlagOnly}},
         {cond("Ability Reduction|Dexterity|4|Generic|21080", "Limping"),
          cond("Condition|Move At Half Speed|0|Generic|41006", "Limping"),
          cond("Condition|Cannot Charge|0|Generic|42150", "Limping"),
          cond("Condition|No Five Foot Step|0|Generic|42100", "Limping")}},
        {"interposing hand", {{"Interposing Hand", kFlagOnly}},
         {cond("Penalty|Attack Rolls|4|Generic|41003", "Interposing Hand")}},
    };
    runCases(creaturecast::castCleric, block, cases);
}

TEST(ConditionBlocksTest, DefenceEdgeCases)
{
    // Denied its Dexterity bonus three ways: foresight keeps its immunities and
    // initiative, precognition gives nothing.
    const tLines foresightOnly = {cond("Immunity|Flat Footed|0|Insight|131112", "Foresight"),
                                  cond("Immunity|Critical Hits|0|Insight|43020", "Foresight"),
                                  cond("Bonus|Initiative Checks|4|Insight|41007", "Foresight")};
    for (int way = 0; way < 3; ++way) {
        cCreature c = creaturecast::castCleric();
        const tSeeds seeds = {{"Foresight", kFlagOnly}, {"Precognition", 3}};
        seedAll(c, seeds);
        if (way == 2) c.setDexBonusNegated(1);
        EXPECT_EQ(runBlock(c, [&](cCreature& x) { x.applyDefenceConditions(way == 0, way == 1); }, seeds),
                  foresightOnly)
            << way;
    }

    // An alignment protection entry of any type counts for the bonuses
    // without its flag; the immunity needs the flag and a "Condition" entry.
    cCreature c = creaturecast::castCleric();
    c.addEffect("Bonus", "Protection From Evil", 2, "", 2, 0, 0, "Item", "Amulet", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(runBlock(c, [](cCreature& x) { x.applyDefenceConditions(false, false); }),
              (tLines{cond("Bonus|Armour Class|2|Good-Aligned|41005", "Protection From Evil"),
                      cond("Bonus|Saving Throws|2|Good-Aligned|21140", "Protection From Evil")}));
    EXPECT_EQ(runBlock(c, [](cCreature& x) { x.applyDefenceConditions(false, false); },
                       {{"Protection From Evil", kFlagOnly}}).size(),
              2u);

    // "Steady Charge" under any tag cancels the charge penalty.
    for (const char* feat : {"[Fighter] Steady Charge", "[All] Steady Charge"}) {
        cCreature charger = creaturecast::castFighter();
        charger.addFeat(feat, true);
        seed(charger, "Lowered AC From Charge", 0);
        EXPECT_TRUE(runBlock(charger, [](cCreature& x) { x.applyDefenceConditions(false, false); }).empty()) << feat;
    }
}

// ---------------------------------------------------------------------------
// Sight, ward and concealment conditions.

namespace {

tLines blindnessEffects(const std::string& originator, const std::string& movement)
{
    tLines lines = {cond("Immunity|Patterns And Gaze Attacks|0|Generic|38120", originator),
                    cond("Penalty|Armour Class|2|Generic|41005", originator),
                    cond("Condition|Cannot Charge|0|Generic|42150", originator),
                    cond("Condition|Cannot Inflict AOOs|0|Generic|41009", originator),
                    cond("Condition|No Five Foot Step|0|Generic|42100", originator),
                    cond("Condition|Opponents Have Concealement 50%|0|Generic|41015", originator),
                    cond("Condition|Ranged Attacks May Hit Adjacent|0|Generic|131016", originator)};
    if (!movement.empty()) lines.push_back(cond("Condition|" + movement + "|0|Generic|41006", originator));
    return lines;
}

tLines blindSenses(const std::string& origin, const std::string& originator)
{
    tLines lines;
    for (const char* name : {"Blindness", "Darkness", "Patterns And Gaze Attacks"})
        lines.push_back(std::string("Immunity|") + name + "|0|Generic|38120|" + origin + "|" + originator);
    return lines;
}

tLines joined(tLines a, const tLines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(ConditionBlocksTest, SightWardAndConcealment)
{
    const tBlock block = [](cCreature& c) { c.applySightWardAndConcealmentConditions(); };
    const std::string criticals = cond("Immunity|Critical Hits|0|Generic|43640", "Fortification");
    const auto immune = [](const std::string& name, const std::string& originator) {
        return cond("Immunity|" + name + "|0|Generic|38120", originator);
    };
    const std::vector<Case> cases = {
        {"nothing set", {}, {}},
        {"darkness alone: no movement condition", {{"Darkness", 1}}, blindnessEffects("Darkness", "")},
        {"blinded", {{"Blinded", 1}}, blindnessEffects("Blinded", "Move At Half Speed")},
        {"darkness listed first names every effect", {{"Darkness", 1}, {"Blinded", 1}},
         blindnessEffects("Darkness", "Move At Half Speed")},
        {"blinded flag without its entry", {{"Blinded", kFlagOnly}}, {}},
        {"full fortification only at exactly 100",
         {{"Fortification", 100}, {"Fortification", 99}, {"Fortification", 101}, {"Fortification", 100}},
         {criticals, criticals}},
        {"fortification of 75", {{"Fortification", 75}}, {}},
        {"death ward", {{"Death Ward", kFlagOnly}},
         {immune("Death Effects", "Death Ward"), immune("Negative Levels", "Death Ward"),
          immune("Negative Energy", "Death Ward")}},
        {"protection from ability loss", {{"Protection From Ability Loss", kFlagOnly}},
         {immune("Ability Damage", "Protection From Ability Loss"),
          immune("Ability Drain", "Protection From Ability Loss")}},
        {"blur, displacement and wind wall", {{"Wind Wall", kFlagOnly}, {"Displacement", kFlagOnly},
                                              {"Blur", kFlagOnly}},
         {cond("Condition|Concealment|20|Magic|41015", "Blur"),
          cond("Condition|Concealment|50|Magic|41015", "Displacement"),
          cond("Condition|Concealment Versus Ranged Attacks|50|Generic|41015", "Wind Wall")}},
        {"freedom of movement", {{"Freedom Of Movement", kFlagOnly}},
         {immune("Paralysis", "Freedom Of Movement"), immune("Hampering", "Freedom Of Movement"),
          immune("Slowing", "Freedom Of Movement")}},
        {"senses and wards in order",
         {{"Blindness Ward", kFlagOnly}, {"Darkvision", kFlagOnly}, {"True Seeing", kFlagOnly},
          {"Psionic Eye", kFlagOnly}, {"Arcane Eye", kFlagOnly}},
         {immune("Blindness", "Arcane Eye"), immune("Blindness", "Psionic Eye"), immune("Darkness", "True Seeing"),
          immune("Darkness", "Darkvision"), immune("Blindness", "Blindness Ward")}},
        {"blindsight flag", {{"Blindsight", kFlagOnly}}, blindSenses("Condition", "Blindsight")},
    };
    runCases(creaturecast::castRogue, block, cases);
}

TEST(ConditionBlocksTest, SightFromFeatsAndBaseVision)
{
    const tBlock block = [](cCreature& c) { c.applySightWardAndConcealmentConditions(); };

    cCreature fighter = creaturecast::castFighter();
    fighter.addFeat("[All] Blind-Fight", true);
    seed(fighter, "Blinded", 1);
    EXPECT_EQ(runBlock(fighter, block), blindnessEffects("Blinded", "Move At Three Quarters Speed"));

    struct VisionCase
    {
        const char* base;
        const char* current;
        tSeeds seeds;
        tLines expected;
    };
    const auto racial = [](const std::string& name, const std::string& vision) {
        return "Immunity|" + name + "|0|Generic|38120|Racial power|" + vision;
    };
    const std::vector<VisionCase> cases = {
        {"Normal", "Darkvision", {}, {}},
        {"Darkvision", "Normal", {}, {racial("Darkness", "Darkvision")}},
        {"True Seeing", "Normal", {}, {racial("Darkness", "True Seeing")}},
        {"Blindsight", "Blindsight", {{"Blinded", 1}},
         joined(blindnessEffects("Blinded", "Move At Half Speed"), blindSenses("Racial power", "Blindsight"))},
        {"Blindsight", "Normal", {{"Blindsight", kFlagOnly}},
         joined(blindSenses("Condition", "Blindsight"), blindSenses("Racial power", "Blindsight"))},
    };
    for (const VisionCase& k : cases) {
        cCreature c = creaturecast::castLizardfolk();
        c.vision().base = k.base;
        c.vision().current = k.current;
        seedAll(c, k.seeds);
        EXPECT_EQ(runBlock(c, block, k.seeds), k.expected) << k.base;
    }
}

TEST(ConditionBlocksTest, ConcealmentIsPermanentWithItsSpell)
{
    cCreature c = creaturecast::castRogue();
    for (const char* flag : {"Blur", "Displacement", "Wind Wall", "Death Ward"}) c.setConditionFlagByName(flag, 1);
    c.applySightWardAndConcealmentConditions();
    struct Expected { const char* originSpell; int duration; const char* icon; };
    const Expected expected[] = {
        {"", 4, "Graphics/EffectIcons/Dying.png"},
        {"", 4, "Graphics/EffectIcons/Dying.png"},
        {"", 4, "Graphics/EffectIcons/Dying.png"},
        {"Blur", 5, "Graphics/EffectIcons/Concealment.png"},
        {"Displacement", 5, "Graphics/EffectIcons/Concealment.png"},
        {"", 5, "Graphics/EffectIcons/Concealment.png"},
    };
    ASSERT_EQ(c.effectCount(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(c.effectAt(k).originSpell, expected[k].originSpell) << k;
        EXPECT_EQ(c.effectAt(k).durationType, expected[k].duration) << k;
        EXPECT_EQ(c.effectAt(k).icon, expected[k].icon) << k;
    }
    // The concealment conditions set their own flags.
    EXPECT_NE(c.hasConditionByName("Concealment"), 0);
    EXPECT_NE(c.hasConditionByName("Concealment Versus Ranged Attacks"), 0);
}
