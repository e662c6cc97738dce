// Named groups of class names, the highest spell level a class casts at a
// caster level, and the title a class carries.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "rules/creature.h"
#include "rules/game_services.h"
#include "base/text_helpers.h"
#include "rules/rules_data.h"

namespace {

using tNames = std::initializer_list<const char*>;

const tNames kHealer = {"Bishop", "Champion", "Cleric", "Druid", "Psychic Healer", "Sorcerer"};
const tNames kNamedPsionic = {"Psionicist", "Psychic Warrior", "Warlock", "Psychic Healer"};
const tNames kSpellcasting = {"Bard",           "Bishop",          "Champion", "Cleric", "Druid",   "Mage Knight",
                              "Paladin",        "Psionicist",      "Psychic Healer",    "Psychic Warrior",
                              "Ranger",         "Rogue",           "Sorcerer", "Storm Warrior", "Warlock", "Wizard"};
const tNames kArcaneOrDivine = {"Ranger",  "Rogue",          "Paladin", "Cleric",   "Druid",       "Lich",
                                "Wizard",  "Sorcerer",       "Warlock", "Psychic Healer",          "Bishop",
                                "Champion", "Mage Knight", "Storm Warrior"};
const tNames kCounterspeller = {"Cleric",         "Druid",  "Lich",     "Wizard",      "Sorcerer",     "Warlock",
                                "Psychic Healer", "Bishop", "Champion", "Mage Knight", "Storm Warrior"};
const tNames kHighAttack = {"Barbarian", "Bard",    "Champion",      "Death Knight", "Fighter", "Gladiator",
                            "Mage Knight", "Paladin", "Ranger",      "Samurai",      "Storm Warrior", "Warrior",
                            "Dragon",    "Magical Beast", "Outsider", "Monstrous Humanoid"};
const tNames kMediumAttack = {"Bishop",   "Cleric",    "Druid",      "Monk", "Psychic Warrior", "Rogue",
                              "Lich",     "Aristocrat", "Animal",    "Construct", "Aberration", "Ooze",
                              "Giant",    "Elemental", "Humanoid"};
const tNames kLowAttack = {"Psionicist", "Psychic Healer", "Sorcerer", "Warlock", "Wizard", "Commoner", "Undead"};

// The classes that are no caster of any kind (the creature types join them).
const tNames kFighters = {"Barbarian", "Death Knight", "Fighter", "Monk",      "Aristocrat",
                          "Commoner",  "Warrior",      "Samurai", "Gladiator", "Bard"};
const tNames kPsionicNot = {"Lich",    "Rogue",  "Wizard",  "Mage Knight", "Sorcerer",      "Cleric",
                            "Druid",   "Paladin", "Ranger", "Champion",    "Storm Warrior", "Bishop"};
const tNames kDivineNot = {"Lich", "Rogue", "Wizard", "Mage Knight", "Warlock", "Psionicist", "Psychic Warrior"};
const tNames kArcaneNot = {"Psychic Healer", "Cleric",        "Druid",  "Paladin",    "Ranger",
                           "Champion",       "Storm Warrior", "Bishop", "Psionicist", "Psychic Warrior"};
// "Sorcerer" and the pure fighters of the list above but "Bard".
const tNames kPureFighters = {"Barbarian", "Death Knight", "Fighter", "Monk",    "Gladiator",
                              "Samurai",   "Aristocrat",   "Commoner", "Warrior"};

// The rules database to take the creature types from, or null.
const cRulesData* rulesOf(const cCreature& creature, const cGameServices* game)
{
    return rulesDataOf(game != nullptr ? game : creature.getApplication());
}

bool isCreatureType(const std::string& cls, const cRulesData& rules)
{
    const auto& types = rules.creatureTypes();
    return std::find(types.begin(), types.end(), cls) != types.end();
}

// Highest spell level by n = 1..20 (20 stands for every larger n).
struct cSpellLevelRow
{
    const char* classes[5];  // unused places stay null
    int levels[20];
};

bool inRow(const std::string& cls, const cSpellLevelRow& row)
{
    for (const char* name : row.classes)
        if (name != nullptr && cls == name) return true;
    return false;
}

const cSpellLevelRow kSpellLevels[] = {
    {{"Wizard", "Lich", "Cleric", "Druid", "Psionicist"},
     {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9}},
    {{"Sorcerer", "Psychic Healer", "Warlock"}, {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9}},
    {{"Bishop", "Champion", "Storm Warrior"}, {1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6, 7, 7, 7, 7, 7}},
    {{"Psychic Warrior", "Mage Knight"}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6}},
    {{"Paladin", "Ranger", "Rogue"}, {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    {{"Bard"}, {1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4}},
    {{"Death Knight"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
};

struct cTitleRow
{
    const char* className;
    const char* epicTitle;
};

const cTitleRow kEpicTitles[] = {
    {"Barbarian", "Berserker"},       {"Bard", "High Minstrel"},      {"Bishop", "Archbishop"},
    {"Champion", "Paragon"},          {"Cleric", "High Cleric"},      {"Death Knight", "Dreadlord"},
    {"Fighter", "Warlord"},           {"Gladiator", "Arena Master"},  {"Lich", "Archlich"},
    {"Mage Knight", "Eldritch Knight"}, {"Paladin", "Crusader"},      {"Psionicist", "Archpsion"},
    {"Psychic Healer", "Theurgist"},  {"Psychic Warrior", "Psyblade"}, {"Ranger", "Preserver"},
    {"Samurai", "Blade Master"},      {"Sorcerer", "High Sorcerer"},  {"Storm Warrior", "Thunder Spirit"},
    {"Warlock", "Battlemage"}};

struct cFeatureTitleRow
{
    const char* option;
    const char* title;
    const char* epicTitle;
};

const cFeatureTitleRow kDruidTitles[] = {
    {"Air", "Air Druid (Aeromancer)", "Air Archdruid (Aeromancer)"},
    {"Earth", "Earth Druid (Geomancer)", "Earth Archdruid (Geomancer)"},
    {"Fire", "Fire Druid (Pyromancer)", "Fire Archdruid (Pyromancer)"},
    {"Water", "Water Druid (Aquamancer)", "Water Archdruid (Aquamancer)"}};

const cFeatureTitleRow kMonkTitles[] = {{"Way Of The Candle", "Monk (Candle)", "Sangharaja (Candle)"},
                                        {"Way Of The Heavens", "Monk (Heavens)", "Sangharaja (Heavens)"},
                                        {"Way Of The Oasis", "Monk (Oasis)", "Sangharaja (Oasis)"},
                                        {"Way Of The Pillar", "Monk (Pillar)", "Sangharaja (Pillar)"},
                                        {"Way Of The Seer", "Monk (Seer)", "Sangharaja (Seer)"}};

const cFeatureTitleRow kWizardTitles[] = {
    {"Vevevur", "Red Wizard (Evoker)", "Red Archmage (Evoker)"},
    {"Derorirev", "Black Wizard (Necromancer)", "Black Archmage (Necromancer)"},
    {"Duzidi", "White Wizard (Conjurer)", "White Archmage (Conjurer)"},
    {"Zidaz", "Green Wizard (Transmuter)", "Green Archmage (Transmuter)"},
    {"Rorez", "Blue Wizard (Enchanter)", "Blue Archmage (Enchanter)"}};

template <std::size_t N>
bool featureTitle(const cFeatureTitleRow (&table)[N], const std::string& option, bool epic, std::string& title)
{
    for (const cFeatureTitleRow& row : table)
        if (option == row.option)
        {
            title = epic ? row.epicTitle : row.title;
            return true;
        }
    return false;
}

} // namespace

bool cCreature::isHealerClass() const { return textIsOneOf(getClassName(), kHealer); }
bool cCreature::isNamedPsionicClass() const { return textIsOneOf(getClassName(), kNamedPsionic); }
bool cCreature::isSpellcastingClass() const { return textIsOneOf(getClassName(), kSpellcasting); }

bool cCreature::isFullCasterClass(bool excludePsionicist, bool excludeClericAndDruid) const
{
    const std::string& cls = getClassName();
    if (excludePsionicist && cls == "Psionicist") return false;
    if (excludeClericAndDruid && (cls == "Cleric" || cls == "Druid")) return false;
    return textIsOneOf(cls, {"Cleric", "Druid", "Lich", "Psionicist", "Wizard", "Sorcerer", "Warlock", "Psychic Healer"});
}

bool cCreature::isArcaneOrDivineClass() const { return textIsOneOf(getClassName(), kArcaneOrDivine); }

bool cCreature::isCounterspellerClass(bool excludeLich) const
{
    if (excludeLich && getClassName() == "Lich") return false;
    return textIsOneOf(getClassName(), kCounterspeller);
}

bool cCreature::hasHighBaseAttack() const { return textIsOneOf(getClassName(), kHighAttack); }
bool cCreature::hasMediumBaseAttack() const { return textIsOneOf(getClassName(), kMediumAttack); }
bool cCreature::hasLowBaseAttack() const { return textIsOneOf(getClassName(), kLowAttack); }
bool cCreature::usesSpellsOrPowers() const { return !spellSlots().empty() || isNamedPsionicClass(); }
bool cCreature::usesSpellsPowersOrSongs() const { return usesSpellsOrPowers() || getClassName() == "Bard"; }

bool cCreature::isPsionicClass(const cGameServices* game) const
{
    const cRulesData* rules = rulesOf(*this, game);
    if (rules == nullptr) return false;
    const std::string& cls = getClassName();
    return !textIsOneOf(cls, kFighters) && !isCreatureType(cls, *rules) && !textIsOneOf(cls, kPsionicNot);
}

bool cCreature::isDivineClass(const cGameServices* game) const
{
    const cRulesData* rules = rulesOf(*this, game);
    if (rules == nullptr) return false;
    const std::string& cls = getClassName();
    return !textIsOneOf(cls, kFighters) && !isCreatureType(cls, *rules) && !textIsOneOf(cls, kDivineNot);
}

bool cCreature::isArcaneClass(const cGameServices* game, bool excludeSwashbuckler) const
{
    const cRulesData* rules = rulesOf(*this, game);
    if (rules == nullptr) return false;
    const std::string& cls = getClassName();
    if (textIsOneOf(cls, kFighters) || isCreatureType(cls, *rules) || textIsOneOf(cls, kArcaneNot)) return false;
    return !(excludeSwashbuckler && cls == "Rogue" && rogueSpecialisation() == "Swashbuckler");
}

bool cCreature::isPureFighterClass(const cGameServices* game) const
{
    const cRulesData* rules = rulesOf(*this, game);
    if (rules == nullptr) return false;
    return textIsOneOf(getClassName(), kPureFighters) || isCreatureType(getClassName(), *rules);
}

int cCreature::maxSpellLevel(bool nextLevel) const
{
    int n = casterLevel();
    if (nextLevel) ++n;
    const int column = std::min(n, 20) - 1;
    for (const cSpellLevelRow& row : kSpellLevels)
        if (inRow(getClassName(), row)) return row.levels[column];
    return 0;
}

std::string cCreature::classTitle() const
{
    const std::string& cls = getClassName();
    const bool epic = classLevel().base >= 20;
    std::string title = cls;
    if (epic)
        for (const cTitleRow& row : kEpicTitles)
            if (cls == row.className) title = row.epicTitle;
    if (cls == "Druid") featureTitle(kDruidTitles, elementalSphere(), epic, title);
    else if (cls == "Monk") featureTitle(kMonkTitles, monkWay(), epic, title);
    else if (cls == "Wizard") featureTitle(kWizardTitles, attunementName(), epic, title);
    else if (cls == "Rogue")
    {
        const std::string speciality = rogueSpecialisation();
        if (!speciality.empty()) title = (epic ? "Shadow Master (" : "Rogue (") + speciality + ")";
    }
    else if (cls == "Cleric")
    {
        const std::vector<std::string> domains = domainPowers();
        if (!domains.empty())
        {
            title += " (";
            for (std::size_t i = 0; i < domains.size(); ++i) title += (i > 0 ? ", " : "") + domains[i];
            title += ")";
        }
    }
    return title;
}
