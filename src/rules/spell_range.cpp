// The range category of a spell for a caster, its reach on the square grid
// and whether it can serve as a readied attack.
#include "rules/spell_range.h"

#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

struct cRangeRow
{
    tNames spells;         // empty: every spell
    cCasterTest test;
    const char* category;  // null: step up
};

// Walked from top to bottom; later rows overwrite earlier ones.
const cRangeRow kRangeRows[] = {
    {{"Blast of Force"}, {eTest::feat, "[Mage Knight] Improved Blast Of Force"}, "Long"},
    {{"SLA Minute Meteors"}, {eTest::featAnyPrefix, "Improved Range Minute Meteors"}, "Long"},
    {{"Magic Missile"}, {eTest::featAnyPrefix, "Improved Range Magic Missile"}, "Long"},
    {{"Chromatic Orb"}, {eTest::featAnyPrefix, "Improved Range Chromatic Orb"}, "Long"},
    {{"Grease", "Resilient Grease"}, {eTest::featAnyPrefix, "Improved Range Grease"}, "Long"},
    {{"Summon Elemental", "Summon Large Elemental", "Summon Huge Elemental", "Summon Gargantuan Elemental"},
     {eTest::featAnyPrefix, "White Wizard Improved Summon"}, "Long"},
    {{"Glitterdust"}, {eTest::featAnyPrefix, "White Wizard Improved Glitterdust"}, "Long"},
    {{"Shocking Grasp", "Greater Shocking Grasp"}, {eTest::featAnyPrefix, "Red Wizard Improved Reach"}, "Close"},
    {{"Scorching Ray", "Flaming Sphere", "Acid Splash"}, {eTest::featAnyPrefix, "Red Wizard Improved Reach"}, "Long"},
    {{"Ice Blast"}, {eTest::featAnyPrefix, "Red Wizard Improved Reach"}, "Medium"},
    {{"Enhance Weapon", "Protection from Energy", "Enhance Ability", "Darkvision", "Greater Enhance Weapon",
      "True Seeing", "Greater Protection from Energy"},
     {eTest::featAnyPrefix, "Green Wizard Improved Reach"}, "Close"},
    {{"Sleep", "Deep Slumber"}, {eTest::featAnyPrefix, "Blue Wizard Improved Sleep"}, "Long"},
    {{"Heroism", "Greater Heroism", "Irresistible Dance"}, {eTest::featAnyPrefix, "Blue Wizard Improved Reach"}, "Close"},
    {{"Ray of Enfeeblement", "Vampiric Ray"}, {eTest::featAnyPrefix, "Black Wizard Improved Range"}, "Long"},
    {{"Cause Fear", "Ghoul Touch", "Bestow Curse"}, {eTest::featAnyPrefix, "Black Wizard Improved Reach"}, "Close"},
    {{"Heal", "Harm", "Cure Critical Wounds", "Inflict Critical Wounds", "Cure Serious Wounds",
      "Inflict Serious Wounds", "Cure Moderate Wounds", "Inflict Moderate Wounds", "Cure Light Wounds",
      "Inflict Light Wounds", "Wilting", "Curing"},
     {eTest::domain, "Flux"}, "Close"},
    {{"Mass Inflict Light Wounds", "Mass Cure Light Wounds", "Mass Inflict Moderate Wounds",
      "Mass Cure Moderate Wounds", "Mass Inflict Serious Wounds", "Mass Cure Serious Wounds",
      "Mass Inflict Critical Wounds", "Mass Cure Critical Wounds"},
     {eTest::domain, "Flux"}, "Medium"},
    {{"Mass Harm", "Mass Heal"}, {eTest::domain, "Flux"}, "Long"},
    {{"Poison"}, {eTest::domain, "Weakness"}, "Close"},
    {{"Flame Strike"}, {eTest::domain, "Fire"}, "Long"},
    {{"Searing Light"}, {eTest::domain, "Sun"}, "Long"},
    {{"Magic Stone"}, {eTest::domain, "Magic"}, "Long"},
    {{"Magic Stone"}, {eTest::sphere, "Earth"}, "Long"},
    {{"Sound Burst"}, {eTest::domain, "Reach"}, "Medium"},
    {{"Holy Smite"}, {eTest::domain, "Reach"}, "Long"},
    {{"Rogue Fireball"}, {eTest::featAnyPrefix, "Improved Rogue Fireball"}, "Long"},
    {{"Crystal Shard"}, {eTest::featAnyPrefix, "Crystal Range"}, "Medium"},
    {{"Mind Thrust"}, {eTest::featAnyPrefix, "Improved Mind Thrust"}, "Medium"},
    {{"Energy Ray"}, {eTest::featAnyPrefix, "Improved Energy Ray"}, "Medium"},
    {{"Energy Stun"}, {eTest::featAnyPrefix, "Improved Energy Stun"}, "Medium"},
    {{"Energy Missile"}, {eTest::featAnyPrefix, "Improved Energy Missile"}, "Long"},
    {{"Mind Hammer"}, {eTest::featAnyPrefix, "Improved Mind Hammer"}, "Medium"},
    {{"Mind Leech"}, {eTest::featAnyPrefix, "Improved Range Mind Leech"}, "Medium"},
    {{"Ultrablast"}, {eTest::featAnyPrefix, "Improved Ultrablast"}, "Long"},
    {{"Inflict Pain"}, {eTest::featAnyPrefix, "Improved Inflict Pain"}, "Medium"},
    {{"Baleful Ray"}, {eTest::featAnyPrefix, "Improved Baleful Ray"}, "Long"},
    {{"Control Body", "Dominate"}, {eTest::featAnyPrefix, "Improved Control And Dominate"}, "Medium"},
    {{"Finger of Death"}, {eTest::featAnyPrefix, "Improved Finger Of Death"}, "Medium"},
    {{"Control Person", "Control Monster"}, {eTest::featAnyPrefix, "Improved Domination"}, "Medium"},
    {{"Dominate Person", "Dominate Monster"}, {eTest::featAnyPrefix, "Improved Domination"}, "Long"},
    {{"Hail of Crystals"}, {eTest::featAnyPrefix, "Improved Hail Of Crystals"}, "Long"},
    {{"Cell Division", "Purification"}, {eTest::featAnyPrefix, "Psychic Healing"}, "Touch"},
    {{"Cell Division", "Purification"}, {eTest::featAnyPrefix, "Improved Psychic Healing"}, "Medium"},
    {{"Pipes of Pain"}, {eTest::featAnyPrefix, "Sickening Pipes"}, "Medium"},
    {{}, {eTest::instrument, "Bagpipes"}, nullptr},
    {{"Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",
      "Mass Cure Critical Wounds"},
     {eTest::sphere, "Water"}, nullptr},
};

std::string stepUp(const std::string& category)
{
    if (category == "Close") return "Medium";
    if (category == "Medium") return "Long";
    return category;
}

// The first of the caster's range feats gives the bonus in squares.
const struct {
    const char* feat;
    int bonus;
} kRangeBonuses[] = {
    {"[All] Epic Spell Range", 4},
    {"[All] Extend Spell Range III", 3},
    {"[All] Extend Spell Range II", 2},
    {"[All] Extend Spell Range I", 1},
};

}  // namespace

int spellRangeExtension(const cCreature& caster)
{
    for (const auto& row : kRangeBonuses)
        if (caster.hasFeat(row.feat)) return row.bonus;
    return 0;
}

int spellRangeBaseSquares(const std::string& category)
{
    static const struct {
        const char* category;
        int squares;
    } kBaseSquares[] = {{"Close", 3}, {"Medium", 7}, {"Long", 12}};
    for (const auto& row : kBaseSquares)
        if (category == row.category) return row.squares;
    return -1;
}

namespace {

const tNames kReadiedAreaSpells = {"Stinking Cloud", "Energy Wall", "Incendiary Cloud", "Silence",
                                   "Insect Plague", "Creeping Doom", "Acid Fog"};

}  // namespace

std::string getSpellRangeCategory(const cSpell& spell, cCreature* caster, cItemTable* items)
{
    std::string category = spell.getStoredRange();
    if (!caster) return category;
    if (!items) items = currentModuleTables(caster->getApplication()).items;
    const std::string name = spellRuleName(spell, caster);
    for (const cRangeRow& row : kRangeRows) {
        if (row.spells.size() != 0 && !isOneOf(name, row.spells)) continue;
        if (!casterPasses(row.test, *caster, items)) continue;
        category = row.category ? std::string(row.category) : stepUp(category);
    }
    return category;
}

std::int32_t getSpellRangeDistance(const cSpell* spell, cCreature* caster, std::int32_t extraSquares,
                                   cItemTable* items)
{
    if (!spell) return 0;
    const std::string category = getSpellRangeCategory(*spell, caster, items);
    const int bonus = caster ? spellRangeExtension(*caster) : 0;
    if (getSpellTarget(spell, "", caster) == "Cone" && extraSquares != 0) return extraSquares * extraSquares;
    auto squared = [](int n) { return n * n; };
    if (category.empty() || category == "Personal") return 0;
    if (category == "Touch") return 2;
    const int squares = spellRangeBaseSquares(category);
    return squares < 0 ? -1 : squared(extraSquares + bonus + squares);
}

bool spellSuitsReadiedAttack(const cSpellList& list, const std::string& name, const cSpecialAbility* ability,
                             cCreature* caster, bool freeActionUsed, const std::string& castingTime)
{
    const cSpell* spell = findSpellByName(list, name, nullptr, true);
    if (!spell) return false;
    std::string action;
    if (castingTime.empty() && !ability)
        action = getSpellCastingTime(spell, caster, freeActionUsed);
    else if (castingTime.empty())
        action = ability->getDataByte(3) == 3 ? "Full-round action" : "";
    else if (isOneOf(castingTime, {"Full Action", "Full action", "Full-round action", "Full-Round Action"}))
        action = "Full-round action";
    if (action == "Full-round action") return false;
    if (isOneOf(getSpellRangeCategory(*spell, nullptr), {"Personal", "Touch", "Close"})) return false;
    if (isOneOf(getSpellTarget(spell, "", nullptr), {"Cone", "Line"})) return false;
    return isOneOf(spell->getAiType(), {"Single target damage", "Group damage"}) ||
           isOneOf(spell->shortName, kReadiedAreaSpells);
}

void spellrules::collectRangeNames(std::vector<std::string>& into)
{
    for (const cRangeRow& row : kRangeRows) collect(into, row.spells);
    collect(into, kReadiedAreaSpells);
}
