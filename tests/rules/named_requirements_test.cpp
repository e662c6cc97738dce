// The named requirements module scripts test a party member against.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/game_options.h"
#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/item_table.h"
#include "support/fake_game_services.h"

using creaturecast::setBoth;

namespace {

// A game with its options and the item table of the module being played.
class RequirementGame : public testsupport::FakeGameServices
{
public:
    RequirementGame()
    {
        cItem lute;
        lute.setName("Lute");
        lute.setSlot("Arms item (Bardic)");
        items.getRecords().push_back(lute);
        items.rebuildIndex();
    }
    const cGameOptions* getGameOptions() const override { return &options; }
    cModuleTables getPlayedModuleTables() override
    {
        cModuleTables tables;
        tables.items = &items;
        return tables;
    }

    cGameOptions options;
    cItemTable items;
};

using tSetup = std::function<void(cCreature&)>;

tSetup cls(const char* name) { return [=](cCreature& c) { c.setClassName(name); }; }
tSetup race(const char* name) { return [=](cCreature& c) { c.setRace(name); }; }
tSetup feat(const std::string& name) { return [=](cCreature& c) { c.addFeat(name, false); }; }
tSetup subrace(const std::string& name) { return feat("[Subrace]" + name); }
tSetup alignment(const char* name) { return [=](cCreature& c) { c.setAlignment(name); }; }
tSetup vision(const char* base, const char* current)
{
    return [=](cCreature& c) {
        c.vision().base = base;
        c.vision().current = current;
    };
}
tSetup size(int base, int current)
{
    return [=](cCreature& c) {
        c.sizeCategory().base = static_cast<std::int8_t>(base);
        c.sizeCategory().current = static_cast<std::int8_t>(current);
    };
}
tSetup strength(int base, int current)
{
    return [=](cCreature& c) {
        c.strength().base = static_cast<std::int8_t>(base);
        c.strength().current = static_cast<std::int8_t>(current);
    };
}
tSetup dexterity(int score) { return [=](cCreature& c) { setBoth(c.dexterity(), score); }; }
tSetup carries(const char* item, const char* slot)
{
    return [=](cCreature& c) { c.equipment().entries.push_back(cEquipmentEntry{item, 0, slot, 0, 0, {}}); };
}

cCreature build(const std::vector<tSetup>& setup)
{
    cCreature c;
    c.setTag("Tag1");
    c.setClassName("Commoner");
    c.setRace("Human");
    c.setAlignment("True Neutral");
    c.setCreatureType("Humanoid");
    setBoth(c.sizeCategory(), 3);
    for (cBytePair* score : {&c.strength(), &c.dexterity(), &c.constitution(), &c.intelligence(), &c.wisdom(),
                             &c.charisma()})
        setBoth(*score, 10);
    c.vision().base = c.vision().current = "Normal";
    for (const tSetup& step : setup) step(c);
    return c;
}

struct Case
{
    std::vector<tSetup> setup;
    const char* requirement;
    bool met;
};

void check(const std::vector<Case>& cases, cGameServices* game)
{
    for (const Case& k : cases) {
        const cCreature c = build(k.setup);
        std::string tag = "stale";
        EXPECT_EQ(c.meetsRequirement(game, k.requirement, &tag), k.met) << k.requirement;
        EXPECT_EQ(tag, k.met ? "Tag1" : "") << k.requirement;
    }
}

}  // namespace

TEST(NamedRequirementsTest, SkillsClassesRacesAndTheirSources)
{
    RequirementGame game;
    check({
              {{cls("Rogue")}, "Warrior", false},
              {{cls("Rogue")}, "Streetwise", true},
              {{cls("Rogue")}, "Rogue Open Lock", false},
              {{cls("Rogue"), carries("Thieves' Tools", "Backpack")}, "Rogue Open Lock", true},
              {{cls("Bard")}, "Bard Perform", false},
              {{cls("Bard"), carries("Lute", "Arms")}, "Bard Perform", true},
              {{cls("Druid")}, "Healer", true},
              {{feat("[Class] Domain Power Healing")}, "Medicine", true},
              {{feat("[All] Healing Mastery")}, "Healing", true},
              {{size(4, 4), strength(19, 19)}, "Strength", true},
              {{strength(19, 22)}, "Strength", false},
              {{strength(19, 24)}, "Heroic Strength", true},
              {{strength(24, 23)}, "Heroic Strength", false},
              {{size(2, 3)}, "Small Size", true},
              {{size(3, 2)}, "Small Size", false},
              {{feat("[Class] Familiar, Owl (+2 Willpower)")}, "Search", true},
              {{feat("[Class] Familiar, Owl (+2 Willpower)")}, "Low-Light Vision", true},
              {{subrace("Half-Elf")}, "Search", true},
              {{vision("Darkvision", "Blinded")}, "Darkness Vision", false},
              {{vision("Normal", "True Seeing")}, "Darkness Vision", true},
              {{vision("Normal", "Blindsight")}, "Blindsight Ability", true},
              {{cls("Paladin"), alignment("True Neutral")}, "Divine Champion of Good", true},
              {{cls("Cleric"), alignment("True Neutral")}, "Divine Champion of Good", false},
              {{cls("Cleric"), alignment("Neutral Good")}, "Divine Champion of Good", true},
              {{cls("Bishop"), alignment("Chaotic Evil")}, "Divine Champion of Evil", true},
              {{feat("[All] Weapon Group Proficiency Bows")}, "Archery", false},
              {{feat("[All] Weapon Group Proficiency Bows"), cls("Ranger")}, "Archery", true},
              {{feat("[All] Weapon Group Proficiency Bows"), dexterity(20)}, "Archery", true},
              {{cls("Ranger")}, "Archery", false},
              {{dexterity(20)}, "Acrobatics", true},
              {{subrace("Lightfoot Halfling")}, "Acrobatics", true},
              {{subrace("Ice Drake")}, "Ice", true},
              {{cls("Druid"), feat("[Class] Elemental Sphere, Water")}, "Ice", true},
              {{cls("Druid"), feat("[Class] Elemental Sphere, Fire")}, "Fire", true},
              {{cls("Druid"), feat("[Class] Elemental Sphere, Fire")}, "Fire Sphere", true},
              {{feat("[Wizard] Fire Magic")}, "Fire", true},
              {{feat("[Class] Domain Power Luck")}, "Gambling", true},
              {{feat("[Class] Domain Power Metal")}, "Weapons", true},
              {{race("Half-Giant")}, "Half Giant", true},
              {{race("Half-Giant")}, "Half-Giant", true},
              {{race("Half-Giant")}, "Strength", true},
              {{race("Elf")}, "Elf Search", true},
          },
          &game);
}

TEST(NamedRequirementsTest, ExpandedClassSkillsAddTheirClasses)
{
    struct Grant { const char* cls; const char* requirement; };
    const Grant grants[] = {{"Rogue", "Warrior"},     {"Bard", "Nature"},     {"Bishop", "Healer"},
                            {"Psionicist", "Arcana"}, {"Wizard", "Religion"}, {"Gladiator", "Assassin"},
                            {"Psychic Healer", "Psionics"}, {"Mage Knight", "Streetwise"}, {"Monk", "Honour"}};
    RequirementGame game;
    for (const Grant& g : grants) {
        const cCreature c = build({cls(g.cls)});
        game.options.expandedClassSkills = 0;
        EXPECT_FALSE(c.meetsRequirement(&game, g.requirement)) << g.cls << " " << g.requirement;
        EXPECT_FALSE(c.meetsRequirement(nullptr, g.requirement)) << g.cls << " " << g.requirement;
        game.options.expandedClassSkills = 1;
        EXPECT_TRUE(c.meetsRequirement(&game, g.requirement)) << g.cls << " " << g.requirement;
    }
    // Without a game the option is off and no bardic item is found.
    const cCreature bard = build({cls("Bard"), carries("Lute", "Arms")});
    EXPECT_FALSE(bard.meetsRequirement(nullptr, "Bard Perform"));
}

TEST(NamedRequirementsTest, IdentityNames)
{
    check({
              {{cls("Death Knight")}, "Death Knight", true},
              {{cls("Lich")}, "Lich", false},  // not an identity name
              {{race("Mantis")}, "Mantis", true},
              {{subrace("Mul")}, "Mul Human", true},
              {{subrace("Mul Human")}, "Mul Human", true},
              {{subrace("Guardian Half-Giant")}, "Guardian Half-Giant", false},
              {{subrace("Caravaner Mantis")}, "Caravaner Mantis", false},
              {{subrace("Hill Dwarf")}, "Hill Dwarf", true},
              {{subrace("Hill Dwarf")}, "Mountain Dwarf", false},
              {{feat("[Class] Domain Power Sun")}, "Domain Power Sun", true},
              {{feat("[Class] Domain Power Sun")}, "Domain Power Luck", false},
              {{cls("Wizard"), feat("[Class] Attunement, Red Moon Vevevur (+1 Evocation, -1 Alteration)")},
               "Vevevur Attunement", true},
              {{cls("Wizard"), feat("[Class] Path to Lichdom")}, "Path to Lichdom", true},
              {{feat("[Class] Familiar, Spider (+1 Spell Resistance)")}, "Spider Familiar", true},
              {{feat("[Class] Familiar, Spider (+1 Spell Resistance)")}, "Crawling Familiar", true},
              {{feat("[Class] Familiar, Spider (+1 Spell Resistance)")}, "Flying Familiar", false},
              {{feat("[Eye Colour]Green")}, "Green Eye Colour", true},
              {{alignment("Lawful Neutral")}, "Neutral Alignment On Good-Evil Axis", true},
              {{alignment("Lawful Neutral")}, "Neutral Alignment On Law-Chaos Axis", false},
              {{alignment("Lawful Neutral")}, "Lawful Alignment", true},
              {{alignment("Chaotic Good")}, "Chaotic Good Alignment", true},
              {{alignment("Chaotic Good")}, "Good Alignment", true},
              {{}, "Humanoid Type", true},
              {{}, "Undead Type", false},
              {{[](cCreature& c) { c.subtypes().push_back("Fire"); }}, "Fire Subtype", true},
              {{[](cCreature& c) { c.addNamedSpecialAbility("Incorporeal"); }}, "Incorporeal Subtype", true},
              {{[](cCreature& c) { c.subtypes().push_back("Flying"); }}, "Flying", true},
              {{}, "", false},
              {{}, "nature", false},
              {{}, "Nature ", false},
              {{}, "Unknown Requirement", false},
          },
          nullptr);
}

TEST(NamedRequirementsTest, SubtypeConditionsAndOutOfAction)
{
    const cCreature plain = build({});
    cCreature eagle = build({});
    eagle.addEffect("Condition", "Spirit Animal Eagle", 0, "Generic", 4, 0, 0, "Class power", "", "", 0, 0, 0, "", 0,
                    0);
    EXPECT_FALSE(plain.meetsRequirement(nullptr, "Flying Subtype"));
    EXPECT_TRUE(eagle.meetsRequirement(nullptr, "Flying Subtype"));
    EXPECT_TRUE(eagle.meetsRequirement(nullptr, "Flying"));
    eagle.addEffect("Condition", "Prone", 0, "Generic", 4, 0, 0, "Condition", "", "", 0, 0, 0, "", 0, 0, true, false);
    EXPECT_FALSE(eagle.meetsRequirement(nullptr, "Flying"));

    for (const char* condition : {"Dead", "Petrified", "Unconscious", "Away", "Mazed", "Swallowed Whole", "Inactive"}) {
        cCreature dwarf = build({race("Dwarf")});
        dwarf.addEffect("Condition", condition, 0, "Generic", 5, 0, 0, "Condition", "", "", 0, 0, 0, "", 0, 0, true,
                        false);
        std::string tag = "stale";
        EXPECT_FALSE(dwarf.meetsRequirement(nullptr, "Dwarf", &tag)) << condition;
        EXPECT_EQ(tag, "") << condition;
    }
}
