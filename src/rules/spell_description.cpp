// The gold a casting costs and the rich-text description of a spell.
#include <algorithm>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/spell_range.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

const tNames kFreeFreedom = {"Freedom of Movement, Personal", "Freedom of Movement Personal"};

// Sub-lists described as the list of their class.
const char* const kListOfClass[][2] = {
    {"Druid [Air]", "Druid"},      {"Druid [Earth]", "Druid"},    {"Druid [Fire]", "Druid"},
    {"Druid [Water]", "Druid"},    {"Druid [Cosmos]", "Druid"},   {"Wizard [Black]", "Wizard"},
    {"Wizard [Blue]", "Wizard"},   {"Wizard [Green]", "Wizard"},  {"Wizard [Red]", "Wizard"},
    {"Wizard [White]", "Wizard"},
};
const tNames kClassesWithoutListPages = {"Death Knight", "Gladiator", "Monk", "Samurai", "Fighter", "Barbarian"};

std::string listLinks(const cSpell& spell, int level)
{
    std::string c = spell.getCasterClass();
    for (const auto& row : kListOfClass)
        if (c == row[0]) c = row[1];
    if (isOneOf(c, kClassesWithoutListPages)) return std::string();
    const std::string n = std::to_string(level);
    if (spellIsPsionic(&spell)) {
        if (c == "Psychic Warrior") c = "Psychic_Warrior";
        const std::string upper = toUpperCopy(c);
        return "\n\nList of @LEVEL_" + n + "_" + upper + "_POWERS@.\n\nList of @" + upper + "_POWERS@.";
    }
    const std::string upper = toUpperCopy(c);
    std::string text;
    if (c != "Bard") text += "\n\nList of @LEVEL_" + n + "_" + upper + "_SPELLS@.";
    return text + "\n\nList of @" + upper + "_SPELLS@.";
}

}  // namespace

std::int32_t getSpellGoldCost(const cSpell* spell, cCreature* caster)
{
    if (!spell) return 0;
    if (caster && isOneOf(spellRuleName(*spell, caster), kFreeFreedom) &&
        caster->hasFeat("Environmental Aptitude", false, true))
        return 0;
    return spell->getStoredGoldCost();
}

std::string getSpellDescriptionText(const cSpellList* list, const std::string& name, const cSpell* spell)
{
    if (!spell && list) {
        spell = findSpellByName(*list, name);
        if (!spell) spell = findSpellByName(*list, name, nullptr, true);
    }
    if (!spell) return std::string();
    const cSpell& s = *spell;
    const std::string fullName = s.getFullName();
    const int gold = getSpellGoldCost(spell, nullptr);
    const int xp = s.getXpCost();
    const std::string energy = getSpellEnergyType(spell, "", "");
    const std::string second = s.getDescriptor2();
    const bool psionic = spellIsPsionic(spell);
    const bool verbal = s.hasStoredVerbal() && !psionic;
    const bool somatic = s.hasStoredSomatic() && !psionic;

    std::vector<std::string> descriptors;
    for (const cSpellEffect& e : s.getEffects()) {
        std::string other;
        const std::string first = getSpellEffectDescriptor(e, fullName, "", nullptr, &other);
        for (const std::string& d : {first, other})
            if (!d.empty() && d != energy && d != second &&
                std::find(descriptors.begin(), descriptors.end(), d) == descriptors.end())
                descriptors.push_back(d);
    }

    std::string text;
    if (!s.getIconPath().empty()) text += "@" + s.getIconPath() + "@";
    text += "\xA3" + fullName + "\xA3\n\n" + s.getSchool();
    if (!energy.empty() && energy != "None") text += " [" + energy + "]";
    if (!second.empty() && second != "None") text += " [" + second + "]";
    for (const std::string& d : descriptors) text += " [" + d + "]";
    if (s.spreads()) text += " [Spread]";
    text += "\n\n";
    const int level = getSpellLevelForCaster(spell, nullptr, "");
    text += "\xA3Level:|dark red\xA3 " + s.getCasterClass() + " " + std::to_string(level) + "\n";
    text += "\xA3" "Components:|dark red\xA3 ";
    text += verbal && somatic ? "Verbal, Somatic\n" : verbal ? "Verbal\n" : somatic ? "Somatic\n" : "-\n";
    text += "\xA3" "Casting Time:|dark red\xA3 " + getSpellCastingTime(spell, nullptr, false) + "\n";
    text += "\xA3Range:|dark red\xA3 " + getSpellRangeCategory(s, nullptr) + "\n";
    if (spellRequiresRangedTouch(spell, nullptr)) text += "Requires Ranged Touch\n";
    if (spellRequiresMeleeTouch(spell, nullptr)) text += "Requires Melee Touch\n";
    if (gold > 0 && xp > 0)
        text += "\xA3Gold Cost:|dark red\xA3 " + std::to_string(gold) + "\n\xA3XP Cost:|dark red\xA3 " +
                std::to_string(xp) + "\n";
    else if (gold > 0)
        text += "Gold Cost: " + std::to_string(gold) + "\n";
    else if (xp > 0)
        text += "XP Cost: " + std::to_string(xp) + "\n";
    if (!spellHasSpellResistance(spell)) text += "No Spell Resistance\n";
    if (spellAffectsEnemiesOnly(spell, nullptr)) text += "Affects Enemies Only\n";
    if (s.isAlliesOnly()) text += "Affects Allies Only\n";
    text += "\n" + s.getDescription();
    return text + listLinks(s, level);
}

void spellrules::collectCostNames(std::vector<std::string>& into) { collect(into, kFreeFreedom); }
