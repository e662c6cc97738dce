// Where a creature finds a spell by name, adding spells, joining a
// controller's side, ranged attacks and the fire spells that burn a web away.
#include <gtest/gtest.h>

#include "caster_cast.h"
#include "rules/creature_token_hooks.h"

using namespace castercast;

namespace {

struct Found
{
    bool found = false;
    std::string name;
    bool fromList = false;
    std::int32_t position = -1;
};

Found find(cCreature& c, const std::string& name, bool base, bool lower, bool searchList = false,
           cGameServices* game = nullptr, const std::string& parameter = std::string())
{
    Found f;
    f.name = "stale";
    f.fromList = true;
    f.found = c.findSpellSource(name, base, lower, &f.name, searchList, &f.fromList, &f.position, game, parameter);
    return f;
}

// A game offering two protection potions, an unlisted potion and a scroll.
struct PotionGame : Game
{
    PotionGame()
    {
        addSpell(spell("Protection from Energy", 3));
        addSpell(spell("Cure Light Wounds", 1));
        addSpell(spell("Fireball", 3));
        addItem("Potion of Protection from Fire", "Potion", "Backpack-only item");
        addItem("Potion of Protection from Cold", "Consumable item", "Backpack-only item");
        addItem("Potion of Mending", "Potion", "Backpack-only item");
        addItem("Scroll of Fireball", "Scroll", "Backpack-only item");
        offer("Protection from Energy", "Potion of Protection from Fire");
        offer("Protection from Energy", "Potion of Protection from Cold");
        offer("Cure Light Wounds", "Potion of Mending");
        offer("Fireball", "Scroll of Fireball");
    }
};

}  // namespace

TEST(SpellSourcesTest, OwnListByExactLowerCaseAndBaseName)
{
    Game game;
    cCreature c = cleric();
    c.addSpell("Cure Light Wounds (Cleric)");
    game.place(c);
    struct Case
    {
        const char* name;
        bool base;
        bool lower;
        bool found;
    };
    const Case cases[] = {
        {"Cure Light Wounds (Cleric)", false, false, true},
        {"Cure Light Wounds", true, false, true},
        {"Cure Light Wounds", false, false, false},
        {"cure light wounds (cleric)", false, true, true},
        {"cure light wounds (cleric)", false, false, false},
        {"cure light wounds", true, true, true},
        {"cure light wounds", true, false, false},
        {"Cure Light Wounds (Druid)", true, false, true},
        {"Heal", true, true, false},
        {"", true, true, false},
    };
    for (const Case& k : cases) {
        const Found f = find(c, k.name, k.base, k.lower);
        EXPECT_EQ(k.found, f.found) << k.name;
        EXPECT_EQ(k.found ? "Cure Light Wounds (Cleric)" : "", f.name) << k.name;
        EXPECT_FALSE(f.fromList) << k.name;
        EXPECT_EQ(0, f.position) << k.name;
    }

    // Off the map and without a game the asked name is not cut: it is still
    // looked up among the base names of the list.
    cCreature away = cleric();
    away.addSpell("Cure Light Wounds (Cleric)");
    EXPECT_TRUE(find(away, "Cure Light Wounds", true, false).found);
    EXPECT_FALSE(find(away, "Cure Light Wounds (Druid)", true, false).found);
    EXPECT_TRUE(find(away, "Cure Light Wounds (Druid)", true, false, false, &game).found);
}

TEST(SpellSourcesTest, EmptyListsAndStaleIndexesAnswerSafely)
{
    PotionGame game;
    cCreature c = wizard();
    EXPECT_FALSE(find(c, "Fireball", true, true, true, &game).found);  // off the map: no activation list
    game.place(c);
    game.activations.clear();
    EXPECT_FALSE(find(c, "Fireball", true, true, true, &game).found);  // both lists empty

    // A list changed behind the indexes' back is indexed again before the search.
    c.spells().push_back("Fireball");
    const Found f = find(c, "fireball", false, true);
    EXPECT_TRUE(f.found);
    EXPECT_EQ("Fireball", f.name);
    // Renamed in place (same count): the index is not trusted for the old name.
    c.spells()[0] = "Ice Storm";
    EXPECT_FALSE(find(c, "Fireball", true, true).found);
    EXPECT_EQ("Ice Storm", find(c, "Ice Storm", false, false).name);
    c.spells().clear();
    EXPECT_FALSE(find(c, "Fireball", true, true).found);
}

TEST(SpellSourcesTest, ActivationListCandidatesAndPotionParameters)
{
    PotionGame game;
    cCreature c = bard();
    game.place(c);

    Found f = find(c, "Protection from Energy", true, true, true, &game, "Cold");
    EXPECT_TRUE(f.found);
    EXPECT_TRUE(f.fromList);
    EXPECT_EQ(1, f.position);  // the fire potion is passed over
    f = find(c, "Protection from Energy", true, true, true, &game, "");
    EXPECT_EQ(0, f.position);
    f = find(c, "Protection from Energy", true, true, true, &game, "Acid");
    EXPECT_FALSE(f.found);
    f = find(c, "Cure Light Wounds", true, true, true, &game, "Cold");  // a potion outside the table stays
    EXPECT_EQ(2, f.position);
    f = find(c, "fireball", false, true, true, &game);
    EXPECT_EQ("Fireball", f.name);
    EXPECT_EQ(3, f.position);
    EXPECT_FALSE(find(c, "Fireball", true, true, false, &game).found);  // only when asked

    // Its own list comes first, base names after every exact candidate.
    c.addSpell("Fireball");
    f = find(c, "Fireball", true, true, true, &game);
    EXPECT_TRUE(f.found);
    EXPECT_FALSE(f.fromList);
    f = find(c, "Cure Light Wounds (Bard)", true, false, true, &game);
    EXPECT_TRUE(f.fromList);
    EXPECT_EQ("Cure Light Wounds", f.name);

    // The list was last filled for someone else: its candidates still count.
    cCreature other = wizard();
    game.activations.setOwner(&other);
    EXPECT_TRUE(find(c, "Cure Light Wounds", false, false, true, &game).found);
}

TEST(SpellSourcesTest, AddSpellIsAnExactTestOfTheOwnList)
{
    cCreature c = bard();
    c.addSpell("Cure Light Wounds");
    c.addSpell("Cure Light Wounds");
    EXPECT_EQ(1u, c.spells().size());
    c.addSpell("cure light wounds");
    EXPECT_EQ(2u, c.spells().size());
    const Found f = find(c, "cure light wounds", false, false);
    EXPECT_EQ("cure light wounds", f.name);
}

TEST(SpellSourcesTest, JoiningTheSideOfAController)
{
    static int marks = 0;
    marks = 0;
    cCreatureTokenHooks saved = creatureTokenHooks();
    creatureTokenHooks().markPlacementChanged = [](cCreatureToken*) { ++marks; };

    cCreature controller = wizard();
    controller.setAllegiance("Attacks the PCs and their allies");
    cCreature c = fighter();
    c.setLeaderTag("Old leader");
    c.setMapToken(onMap());
    c.joinSideOf(&controller);
    EXPECT_EQ("Wizard tag", controller.getLeaderTag());
    EXPECT_EQ("Wizard tag", c.getLeaderTag());
    EXPECT_EQ("Old leader", c.getSavedLeaderTag());
    EXPECT_EQ("Attacks the PCs and their allies", c.getAllegiance());
    EXPECT_EQ(1, marks);

    cCreature follower = bard();
    controller.setLeaderTag("Boss");
    follower.joinSideOf(&controller);
    EXPECT_EQ("Boss", follower.getLeaderTag());
    EXPECT_EQ(1, marks);  // off the map
    c.joinSideOf(nullptr);
    EXPECT_EQ("Wizard tag", c.getLeaderTag());
    creatureTokenHooks() = saved;
}

TEST(SpellSourcesTest, RangedAttacksNeedAnEntryAndFittingAmmunition)
{
    Game game;
    game.addWeapon("Longbow", "Longbow", "Ranged weapon", "Bows", "Ranged item (Bows)");
    game.addItem("Arrows", "Arrow", "Ammunition item");
    game.addItem("Crossbow Bolts", "Crossbow bolt", "Ammunition item");
    cCreature c = fighter();
    EXPECT_FALSE(c.canAttackAtRange());  // off the map, empty attack list
    game.place(c);
    EXPECT_FALSE(c.canAttackAtRange());
    cAttackEntry melee;
    melee.name = "Right Hand Weapon";
    c.attackList().entries.push_back(melee);
    EXPECT_FALSE(c.canAttackAtRange());
    cAttackEntry ranged;
    ranged.name = "Ranged Weapon";
    c.attackList().entries.push_back(ranged);
    EXPECT_TRUE(c.canAttackAtRange());  // no ranged weapon worn: a thrown or natural attack
    c.equipment().entries.push_back(carried("Longbow", "Ranged weapon"));
    EXPECT_FALSE(c.canAttackAtRange());  // no ammunition
    c.equipment().entries.push_back(carried("Crossbow Bolts", "Ammunition"));
    EXPECT_FALSE(c.canAttackAtRange());
    c.equipment().entries.back().itemName = "Arrows";
    EXPECT_TRUE(c.canAttackAtRange());
}

TEST(SpellSourcesTest, FireSpellsOfALevelAndShape)
{
    Game game;
    auto fire = [](const char* name, int level, const char* target) {
        cSpell s = withEffect(spell(name, level), "Deal damage", "Damage fire");
        s.setTarget(target);
        return s;
    };
    game.addSpell(fire("Burning Hands", 1, "Cone"));
    game.addSpell(fire("Fire Line", 3, "Line"));
    game.addSpell(fire("Flame Disc", 3, "Disc"));
    game.addSpell(fire("Fireball", 3, "Burst"));
    cSpell cold = withEffect(spell("Cone of Cold", 3), "Deal damage", "Damage cold");
    cold.setTarget("Cone");
    game.addSpell(cold);

    cCreature c = mageKnight();
    for (const char* name : {"Burning Hands", "Fire Line", "Flame Disc", "Fireball", "Cone of Cold", "Not In Module"})
        c.addSpell(name);
    std::vector<std::string> names = {"left over"};
    EXPECT_FALSE(c.listFireAreaSpells(names, false, 3, false, false));  // off the map
    EXPECT_TRUE(names.empty());

    game.place(c);
    EXPECT_TRUE(c.listFireAreaSpells(names, false, 3, false, false));
    EXPECT_EQ((std::vector<std::string>{"Fire Line", "Flame Disc"}), names);
    EXPECT_TRUE(c.listFireAreaSpells(names, false, 3, true, false));
    EXPECT_EQ((std::vector<std::string>{"Fire Line"}), names);
    EXPECT_TRUE(c.listFireAreaSpells(names, false, 3, false, true));
    EXPECT_EQ((std::vector<std::string>{"Flame Disc"}), names);
    EXPECT_TRUE(c.listFireAreaSpells(names, false, 1, false, false));
    EXPECT_EQ((std::vector<std::string>{"Burning Hands"}), names);

    // What the activation list offers is asked with "Fire" whatever it deals.
    game.offer("Cone of Cold");
    game.offer("Fireball");
    EXPECT_TRUE(c.listFireAreaSpells(names, true, 3, true, false));
    EXPECT_EQ((std::vector<std::string>{"Cone of Cold", "Fire Line"}), names);

    cCreature none = fighter();
    game.place(none);
    EXPECT_FALSE(none.listFireAreaSpells(names, false, 3, false, false));
}
