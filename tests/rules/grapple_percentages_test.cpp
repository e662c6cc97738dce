// The computer opponent's grapple percentages: defaults by size, Strength and
// "[All] Improved Grapple", the swallowers' raise, and the keep-higher form.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/creature.h"
#include "rules/creature_cast.h"
#include "rules/creature_rules.h"
#include "support/fake_game_services.h"

namespace {

// The property as a number, -1 when missing.
int percent(const cCreature& c, const std::string& key)
{
    const cNamedValue* p = c.getProperty(key);
    return p ? getPropertyInt(c, key) : -1;
}

TEST(GrapplePercentagesTest, DefaultsKeepHigherValues)
{
    struct Case
    {
        const char* label;
        int size;
        int strength;
        bool feat;
        std::vector<const char*> abilities;
        std::vector<std::pair<const char*, const char*>> stored;
        int grapple;  // -1: missing
        int pin;
    };
    const Case cases[] = {
        {"large and strong", 4, 18, false, {}, {}, 20, 20},
        {"large and fair", 5, 13, false, {}, {}, 15, 15},
        {"large and weak", 4, 11, false, {}, {}, -1, -1},
        {"medium and strong", 3, 16, false, {}, {}, 10, 10},
        {"medium and fair", 3, 12, false, {}, {}, 5, 5},
        {"medium and weak", 3, 11, false, {}, {}, -1, -1},
        {"small, strong", 2, 18, false, {}, {}, -1, -1},
        {"feat, large and strong", 4, 12, true, {}, {}, 40, 40},
        {"feat, large and weak", 4, 11, true, {}, {}, 30, 30},
        {"feat, medium and strong", 3, 12, true, {}, {}, 30, 30},
        {"feat, medium and weak", 3, 11, true, {}, {}, 15, 15},
        {"low values are raised", 4, 18, false, {}, {{"Attempt grapple %", "3"}, {"Attempt pin %", "5"}}, 20, 20},
        {"a pin of 6 keeps step two out", 4, 18, false, {}, {{"Attempt pin %", "6"}}, -1, 6},
        {"an escape percentage keeps step two out", 4, 18, false, {"Swallow Whole"},
         {{"Escape grapple %", "10"}}, 50, -1},
        {"a swallower with rake", 2, 10, false, {"Swallow Whole", "Rake"}, {}, 80, -1},
        {"a swallower that constricts, over its default", 4, 18, false, {"Swallow Whole", "Constrict"}, {}, 80, 20},
        {"a higher value stays", 2, 10, false, {"Swallow Whole"}, {{"Attempt grapple %", "90"}}, 90, -1},
        {"rake alone gives nothing", 2, 10, false, {"Rake"}, {}, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        testsupport::FakeGameServices game;
        cCreature c = creaturecast::castBase("Grappler", "Beast", "Magical Beast", "Magical Beast", 4, k.size,
                                             {k.strength, 10, 12, 6, 10, 8}, 30);
        if (k.feat) creaturecast::castFeats(c, {"[All] Improved Grapple"});
        for (const char* ability : k.abilities) c.specialAbilities().add(ability, "None", {});
        for (const auto& property : k.stored) c.properties().push_back(cNamedValue{property.first, property.second});
        c.setGrappleAiPercentages(&game);
        EXPECT_EQ(percent(c, "Attempt grapple %"), k.grapple);
        EXPECT_EQ(percent(c, "Attempt pin %"), k.pin);
    }
}

TEST(GrapplePercentagesTest, AiPercentagesIncludeReadyVersusSpell)
{
    testsupport::FakeGameWithModuleSpells game;
    cCreature wizard = creaturecast::castBase("Mage", "Human", "Humanoid", "Wizard", 5, 3, {8, 14, 12, 17, 12, 10}, 20);
    wizard.spellSlots() = {cSpellSlotPair{1, 1}};
    wizard.specialAbilities().add("Swallow Whole", "None", {});
    wizard.setAiPercentages(&game);
    EXPECT_GT(getPropertyInt(wizard, "Ready versus spell %"), 0);
    EXPECT_EQ(getPropertyInt(wizard, "Attempt grapple %"), 50);
}

} // namespace
