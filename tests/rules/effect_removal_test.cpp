// Removing magic effects: by entry, position, condition and at rest, with the
// end of control, energy resistances, bonus groups and condition flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "effect_test_support.h"

using namespace effecttest;

namespace {

// A creature with grouped effects:
//  0 Bonus AC 2 Deflection   1 EDR Fire 5   2 Condition Prone   3 Bonus AC 3 Deflection
//  4 EDR Fire 10             5 Bonus AC 1 Luck
cCreature groupedCreature()
{
    cCreature c;
    addPlain(c, "Bonus", "Armour Class", 2, "Deflection");
    addPlain(c, "Energy Damage Reduction", "Fire", 5, "Resistance");
    addPlain(c, "Condition", "Prone", 0, "", "Combat");
    addPlain(c, "Bonus", "Armour Class", 3, "Deflection");
    addPlain(c, "Energy Damage Reduction", "Fire", 10, "Resistance");
    addPlain(c, "Bonus", "Armour Class", 1, "Luck");
    c.buildBonusGroups(nullptr, false, "", false);
    return c;
}

// The groups as the positions, names and amounts of their members, the chosen
// one marked, in the order of the groups' texts (a removal keeps the order of
// the groups, a regrouping orders them by their first members).
std::string groupContents(const cCreature& c)
{
    std::vector<std::string> groups;
    for (const cEffectGroup& g : c.effectGroups())
    {
        std::string text = "(";
        for (int i = 0; i < g.count(); ++i)
            text += (i == g.mainSlot ? "*" : "") + std::to_string(g.indexAt(i)) + g.effectAt(i)->name +
                    std::to_string(g.effectAt(i)->amount) + " ";
        groups.push_back(text + ")");
    }
    std::sort(groups.begin(), groups.end());
    return std::accumulate(groups.begin(), groups.end(), std::string());
}

// Every group member and chosen member is the entry at its recorded position,
// inside the list; no group is empty; the fire resistance's source is an entry.
void expectGroupsInStep(const cCreature& c, const std::string& context)
{
    for (const cEffectGroup& g : c.effectGroups())
    {
        ASSERT_GT(g.count(), 0) << context;
        ASSERT_EQ(g.effects.size(), g.positions.size()) << context;
        for (int i = 0; i < g.count(); ++i)
        {
            ASSERT_GE(g.indexAt(i), 0) << context;
            ASSERT_LT(g.indexAt(i), c.effectCount()) << context;
            EXPECT_EQ(&c.effects()[g.indexAt(i)], g.effectAt(i)) << context;
        }
        if (g.mainEffect)
        {
            EXPECT_EQ(g.effectAt(g.mainSlot), g.mainEffect) << context;
        }
    }
    for (const cMagicEffect* source : c.energyResistances().sources)
        if (source)
        {
            EXPECT_GE(c.indexOfEffect(source), 0) << context;
        }
}

TEST(EffectRemoval, RemovingInEveryOrderKeepsTheGroupsAsARegroupingWouldMakeThem)
{
    // Six entries: every order of removal by position, by entry and by condition.
    std::vector<int> order(6);
    std::iota(order.begin(), order.end(), 0);
    int orders = 0;
    do
    {
        for (int way = 0; way < 3; ++way)
        {
            cCreature c = groupedCreature();
            std::vector<std::string> labels;  // where each original entry is now
            for (int i = 0; i < 6; ++i) labels.push_back(std::to_string(i));
            for (int original : order)
            {
                const int at = static_cast<int>(std::find(labels.begin(), labels.end(), std::to_string(original)) -
                                                labels.begin());
                const std::string context = "way " + std::to_string(way) + " removing " + std::to_string(original);
                if (way == 0)
                    ASSERT_TRUE(c.removeEffectAt(at)) << context;
                else if (way == 1)
                    ASSERT_TRUE(c.removeEffect(c.effectAt(at))) << context;
                else
                    ASSERT_TRUE(c.eraseEffectKeepingLinks(at)) << context;
                labels.erase(labels.begin() + at);
                expectGroupsInStep(c, context);
                cCreature regrouped = c;
                regrouped.buildBonusGroups(nullptr, false, "", false);
                EXPECT_EQ(groupContents(regrouped), groupContents(c)) << context;
            }
            EXPECT_TRUE(c.effectGroups().empty());
        }
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(720, orders);
}

TEST(EffectRemoval, PositionsAfterTheRemovedEntryMoveUp)
{
    cCreature c;
    for (int i = 0; i < 5; ++i) addPlain(c, "Bonus", "Attack Rolls", i + 1, "Morale");
    c.buildBonusGroups(nullptr, false, "", false);
    ASSERT_EQ(1u, c.effectGroups().size());
    c.removeEffectAt(2);
    const cEffectGroup& g = c.effectGroups()[0];
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2, 3}), g.positions);
    EXPECT_EQ(3, g.mainSlot);  // the 5 still counts, now at position 3
    EXPECT_EQ(5, g.mainEffect->amount);
}

TEST(EffectRemoval, OutsideTheListNothingChanges)
{
    cCreature c = groupedCreature();
    const std::string before = groupContents(c);
    cMagicEffect stranger;
    for (int position : {-1, 6, 100})
    {
        EXPECT_FALSE(c.removeEffectAt(position));
        EXPECT_FALSE(c.eraseEffectKeepingLinks(position));
    }
    EXPECT_FALSE(c.removeEffect(stranger));
    EXPECT_EQ(6, c.effectCount());
    EXPECT_EQ(before, groupContents(c));

    cCreature empty;
    EXPECT_FALSE(empty.removeEffectAt(0));
    EXPECT_FALSE(empty.removeEffect(stranger));
    EXPECT_EQ(0, empty.removeConditionEffects("Prone", "", "", ""));
    EXPECT_EQ(0, empty.removeEffectsUntilRest());
    empty.clearRecomputedEffects();
    EXPECT_EQ(0, empty.effectCount());
}

TEST(EffectRemoval, EnergyResistanceFollowsTheStrongestRemainingEntry)
{
    cCreature c = groupedCreature();
    c.energyResistances().fire().base = 0;
    c.energyResistances().fire().current = 10;
    c.energyResistances().sources[kEnergyFire] = &c.effects()[4];
    // Removing the 10 leaves the 5 granting the resistance.
    EXPECT_TRUE(c.removeEffectAt(4));
    EXPECT_EQ(&c.effects()[1], c.energyResistances().sources[kEnergyFire]);
    EXPECT_EQ(0, c.energyResistances().fire().base);
    EXPECT_EQ(5, c.energyResistances().fire().current);
    // Removing the last one ends it.
    EXPECT_TRUE(c.removeEffect(c.effects()[1]));
    EXPECT_EQ(nullptr, c.energyResistances().sources[kEnergyFire]);
    EXPECT_EQ(0, c.energyResistances().fire().current);
    // A source outside any group keeps designating its entry as others go.
    addPlain(c, "Energy Damage Reduction", "Acid", 5);
    const int acid = c.effectCount() - 1;
    c.energyResistances().sources[kEnergyAcid] = &c.effects()[acid];
    c.removeEffectAt(0);
    EXPECT_EQ(&c.effects()[acid - 1], c.energyResistances().sources[kEnergyAcid]);
}

class EndOfControl : public RecordingHooks
{
};

TEST_F(EndOfControl, FreedCreaturesReturnToTheirSide)
{
    cCreature c;
    c.setOriginalAllegiance("Attacks the PCs and their allies");
    c.setAllegiance("Party member");
    c.setSavedLeaderTag("ogre1");
    c.setLeaderTag("hero");
    addPlain(c, "Condition", "Dominated", 0, "", "Spell");
    addPlain(c, "Condition", "Dominated", 0, "", "Spell");
    c.setMapToken(fakeToken());
    ASSERT_EQ(1, c.isDominated());

    EXPECT_TRUE(c.removeEffectAt(0));
    EXPECT_EQ("Attacks the PCs and their allies", c.getAllegiance());
    EXPECT_EQ("ogre1", c.getLeaderTag());
    EXPECT_EQ(1, hookRecord().placementMarks);
    EXPECT_EQ(1, c.isDominated());  // the second entry still holds

    EXPECT_TRUE(c.removeEffectAt(0));  // the side does not change again
    EXPECT_EQ(1, hookRecord().placementMarks);
    EXPECT_EQ(0, c.isDominated());

    c.setAllegiance("Attacks the PCs and their allies");  // unchanged: no refresh
    EXPECT_EQ(1, hookRecord().placementMarks);
    c.setMapToken(nullptr);
    c.setAllegiance("Party member");  // off the map: no refresh
    EXPECT_EQ(1, hookRecord().placementMarks);
    EXPECT_EQ("Party member", c.getAllegiance());
}

TEST_F(EndOfControl, GrappleCheckRunsWhileTheCreatureStillCountsAsConfused)
{
    cCreature c;
    c.setMapToken(fakeToken());
    addPlain(c, "Condition", "Grappling", 0, "", "Combat", "ogre1");
    addPlain(c, "Condition", "Confusion", 0, "", "Spell");
    hookRecord().playing = true;
    EXPECT_TRUE(c.removeEffectAt(1));
    EXPECT_TRUE(hookRecord().confusedDuringCheck);
    EXPECT_EQ((std::vector<std::string>{"Grappling", "Confusion"}), hookRecord().breakPinSaw);
    EXPECT_EQ(0, c.isConfused());

    // Not while no module is played, and never for removal by entry.
    hookRecord() = HookRecord();
    addPlain(c, "Condition", "Confusion", 0, "", "Spell");
    c.removeEffectAt(1);
    hookRecord().playing = true;
    addPlain(c, "Condition", "Confusion", 0, "", "Spell");
    c.removeEffect(c.effects()[1]);
    EXPECT_TRUE(hookRecord().breakPinSaw.empty());
}

TEST_F(EndOfControl, AGrappleCheckThatEndsEarlierConditionsStillRemovesTheEntry)
{
    cCreature c;
    c.setMapToken(fakeToken());
    addPlain(c, "Condition", "Pinned", 0, "", "Combat", "ogre1");
    addPlain(c, "Condition", "Controlled", 0, "", "Spell");
    addPlain(c, "Condition", "Prone", 0, "", "Combat");
    hookRecord().playing = true;
    creatureTokenHooks().breakPin = [](cCreatureToken*, cCreature& creature) { creature.removeEffectAt(0); };
    EXPECT_TRUE(c.removeEffectAt(1));
    EXPECT_EQ((std::vector<std::string>{"Prone"}), effectNames(c));
}

TEST(EffectRemoval, MatchingConditionsGoTogether)
{
    struct Case
    {
        const char* what;
        const char* origin;
        const char* originator;
        const char* originSpell;
        std::vector<std::string> keptOriginators;
    };
    // Prone entries: origin Combat / originators "Ogre Chief", "ogre chief", "Goblin"; origin "" / "Ogre Chief";
    // origin Combat with the origin spell "Trip".
    const Case cases[] = {
        {"every Prone of the origin, whatever its originator", "Combat", "", "", {"Ogre Chief"}},
        {"an empty origin matches only an empty one", "", "", "", {"Ogre Chief", "ogre chief", "Goblin", "Ogre"}},
        // "OGRE CHIEF" and "Ogre Chief" both become "Ogre chief"; "ogre chief" keeps its small first letter.
        {"originators compare after normalising", "Combat", "OGRE CHIEF", "", {"ogre chief", "Goblin", "Ogre Chief", "Ogre"}},
        {"by origin spell", "Combat", "", "Trip", {"Ogre Chief", "ogre chief", "Goblin", "Ogre Chief"}},
    };
    for (const Case& k : cases)
    {
        cCreature c;
        addPlain(c, "Condition", "Prone", 0, "", "Combat", "Ogre Chief");
        addPlain(c, "Condition", "Prone", 0, "", "Combat", "ogre chief");
        addPlain(c, "Condition", "Prone", 0, "", "Combat", "Goblin");
        addPlain(c, "Condition", "Prone", 0, "", "", "Ogre Chief");
        addPlain(c, "Condition", "Prone", 0, "", "Combat", "Ogre", kDurationPermanent, "Trip");
        addPlain(c, "Bonus", "Prone", 0, "", "Combat", "Ogre");  // not a condition
        const int removed = c.removeConditionEffects("Prone", k.origin, k.originator, k.originSpell);
        std::vector<std::string> kept;
        for (const cMagicEffect& e : c.effects())
            if (e.type == "Condition") kept.push_back(e.originator);
        EXPECT_EQ(k.keptOriginators, kept) << k.what;
        EXPECT_EQ(5 - static_cast<int>(kept.size()), removed) << k.what;
        EXPECT_EQ(kept.empty() ? 0 : 1, c.isProne()) << k.what;
        EXPECT_EQ(6 - removed, c.effectCount()) << k.what;
    }
}

TEST(EffectRemoval, RestSweepsWhatLastsUntilTheRest)
{
    cCreature c;
    c.setOriginalAllegiance("Attacks the PCs and their allies");
    c.setAllegiance("Party member");
    addPlain(c, "Bonus", "Attack Rolls", 1, "Morale", "Spell", "", kDurationRounds);                 // Bless
    addPlain(c, "Condition", "Fatigued", 0, "", "Combat", "", kDurationRest);
    addPlain(c, "Condition", "Fatigued", 0, "", "Combat", "", kDurationPermanent);
    addPlain(c, "Bonus", "Armour Class", 1, "Armour", "Torso item", "", kDurationItem);
    addPlain(c, "Condition", "Dominated", 0, "", "Spell", "", kDurationCombat);
    addPlain(c, "Condition", "Slowed", 0, "", "Spell", "", kDurationCondition);
    c.buildBonusGroups(nullptr, false, "", false);
    EXPECT_EQ(3, c.removeEffectsUntilRest());
    EXPECT_EQ((std::vector<std::string>{"Fatigued", "Armour Class", "Slowed"}), effectNames(c));
    EXPECT_EQ(kDurationPermanent, c.effectAt(0).durationType);
    EXPECT_EQ("Attacks the PCs and their allies", c.getAllegiance());
    EXPECT_EQ(0, c.isDominated());
    EXPECT_EQ(1, c.isFatigued());
    expectGroupsInStep(c, "after the rest");
    EXPECT_EQ(0, c.removeEffectsUntilRest());
}

} // namespace
