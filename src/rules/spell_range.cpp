#include "rules/spell_range.h"

#include <initializer_list>

#include "base/text_helpers.h"
#include "rules/class_ability_uses.h"
#include "rules/creature.h"
#include "rules/spell.h"

namespace {

enum eCondition { kFeat, kFeatAnyPrefix, kDomain, kSphere, kInstrument };

struct cRangeRow
{
    std::initializer_list<const char*> spells;   // empty: every spell
    eCondition condition;
    const char* argument;
    const char* category;                        // null: step up
};

// Walked from top to bottom; later rows overwrite earlier ones.
const cRangeRow kRangeRows[] = {
    {{"Blast of Force"}, kFeat, "[Mage Knight] Improved Blast Of Force", "Long"},
    {{"SLA Minute Meteors"}, kFeatAnyPrefix, "Improved Range Minute Meteors", "Long"},
    {{"Magic Missile"}, kFeatAnyPrefix, "Improved Range Magic Missile", "Long"},
    {{"Chromatic Orb"}, kFeatAnyPrefix, "Improved Range Chromatic Orb", "Long"},
    {{"Grease", "Resilient Grease"}, kFeatAnyPrefix, "Improved Range Grease", "Long"},
    {{"Summon Elemental", "Summon Large Elemental", "Summon Huge Elemental", "Summon Gargantuan Elemental"},
     kFeatAnyPrefix, "White Wizard Improved Summon", "Long"},
    {{"Glitterdust"}, kFeatAnyPrefix, "White Wizard Improved Glitterdust", "Long"},
    {{"Shocking Grasp", "Greater Shocking Grasp"}, kFeatAnyPrefix, "Red Wizard Improved Reach", "Close"},
    {{"Scorching Ray", "Flaming Sphere", "Acid Splash"}, kFeatAnyPrefix, "Red Wizard Improved Reach", "Long"},
    {{"Ice Blast"}, kFeatAnyPrefix, "Red Wizard Improved Reach", "Medium"},
    {{"Enhance Weapon", "Protection from Energy", "Enhance Ability", "Darkvision", "Greater Enhance Weapon",
      "True Seeing", "Greater Protection from Energy"},
     kFeatAnyPrefix, "Green Wizard Improved Reach", "Close"},
    {{"Sleep", "Deep Slumber"}, kFeatAnyPrefix, "Blue Wizard Improved Sleep", "Long"},
    {{"Heroism", "Greater Heroism", "Irresistible Dance"}, kFeatAnyPrefix, "Blue Wizard Improved Reach", "Close"},
    {{"Ray of Enfeeblement", "Vampiric Ray"}, kFeatAnyPrefix, "Black Wizard Improved Range", "Long"},
    {{"Cause Fear", "Ghoul Touch", "Bestow Curse"}, kFeatAnyPrefix, "Black Wizard Improved Reach", "Close"},
    {{"Heal", "Harm", "Cure Critical Wounds", "Inflict Critical Wounds", "Cure Serious Wounds",
      "Inflict Serious Wounds", "Cure Moderate Wounds", "Inflict Moderate Wounds", "Cure Light Wounds",
      "Inflict Light Wounds", "Wilting", "Curing"},
     kDomain, "Flux", "Close"},
    {{"Mass Inflict Light Wounds", "Mass Cure Light Wounds", "Mass Inflict Moderate Wounds",
      "Mass Cure Moderate Wounds", "Mass Inflict Serious Wounds", "Mass Cure Serious Wounds",
      "Mass Inflict Critical Wounds", "Mass Cure Critical Wounds"},
     kDomain, "Flux", "Medium"},
    {{"Mass Harm", "Mass Heal"}, kDomain, "Flux", "Long"},
    {{"Poison"}, kDomain, "Weakness", "Close"},
    {{"Flame Strike"}, kDomain, "Fire", "Long"},
    {{"Searing Light"}, kDomain, "Sun", "Long"},
    {{"Magic Stone"}, kDomain, "Magic", "Long"},
    {{"Magic Stone"}, kSphere, "Earth", "Long"},
    {{"Sound Burst"}, kDomain, "Reach", "Medium"},
    {{"Holy Smite"}, kDomain, "Reach", "Long"},
    {{"Rogue Fireball"}, kFeatAnyPrefix, "Improved Rogue Fireball", "Long"},
    {{"Crystal Shard"}, kFeatAnyPrefix, "Crystal Range", "Medium"},
    {{"Mind Thrust"}, kFeatAnyPrefix, "Improved Mind Thrust", "Medium"},
    {{"Energy Ray"}, kFeatAnyPrefix, "Improved Energy Ray", "Medium"},
    {{"Energy Stun"}, kFeatAnyPrefix, "Improved Energy Stun", "Medium"},
    {{"Energy Missile"}, kFeatAnyPrefix, "Improved Energy Missile", "Long"},
    {{"Mind Hammer"}, kFeatAnyPrefix, "Improved Mind Hammer", "Medium"},
    {{"Mind Leech"}, kFeatAnyPrefix, "Improved Range Mind Leech", "Medium"},
    {{"Ultrablast"}, kFeatAnyPrefix, "Improved Ultrablast", "Long"},
    {{"Inflict Pain"}, kFeatAnyPrefix, "Improved Inflict Pain", "Medium"},
    {{"Baleful Ray"}, kFeatAnyPrefix, "Improved Baleful Ray", "Long"},
    {{"Control Body", "Dominate"}, kFeatAnyPrefix, "Improved Control And Dominate", "Medium"},
    {{"Finger of Death"}, kFeatAnyPrefix, "Improved Finger Of Death", "Medium"},
    {{"Control Person", "Control Monster"}, kFeatAnyPrefix, "Improved Domination", "Medium"},
    {{"Dominate Person", "Dominate Monster"}, kFeatAnyPrefix, "Improved Domination", "Long"},
    {{"Hail of Crystals"}, kFeatAnyPrefix, "Improved Hail Of Crystals", "Long"},
    {{"Cell Division", "Purification"}, kFeatAnyPrefix, "Psychic Healing", "Touch"},
    {{"Cell Division", "Purification"}, kFeatAnyPrefix, "Improved Psychic Healing", "Medium"},
    {{"Pipes of Pain"}, kFeatAnyPrefix, "Sickening Pipes", "Medium"},
    {{}, kInstrument, "Bagpipes", nullptr},
    {{"Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",
      "Mass Cure Critical Wounds"},
     kSphere, "Water", nullptr},
};

bool namesSpell(const cRangeRow& row, const std::string& shortName)
{
    if (row.spells.size() == 0) return true;
    for (const char* name : row.spells)
        if (shortName == name) return true;
    return false;
}

bool conditionHolds(const cRangeRow& row, cCreature& caster, cItemTable* items)
{
    switch (row.condition) {
    case kFeat: return caster.hasFeat(row.argument) != 0;
    case kFeatAnyPrefix: return caster.hasFeat(row.argument, false, true) != 0;
    case kDomain: return caster.hasDomainPower(row.argument);
    case kSphere: return caster.elementalSphere() == row.argument;
    case kInstrument: return hasBardicInstrument(caster.equipment(), items, row.argument);
    }
    return false;
}

std::string stepUp(const std::string& category)
{
    if (category == "Close") return "Medium";
    if (category == "Medium") return "Long";
    return category;
}

}  // namespace

std::string getSpellRangeCategory(const cSpell& spell, cCreature* caster, cItemTable* items)
{
    std::string category = spell.getStoredRange();
    if (!caster) return category;
    // The short name as the display-name rule gives it.
    std::string shortName = spell.getName();
    if (shortName.empty())
        shortName = stripParenthesisSuffix(spell.getFullName(), true);
    for (const cRangeRow& row : kRangeRows) {
        if (!namesSpell(row, shortName) || !conditionHolds(row, *caster, items)) continue;
        category = row.category ? std::string(row.category) : stepUp(category);
    }
    return category;
}
