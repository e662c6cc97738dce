// Class groups of a spell, saving-throw kinds and the questions asked of a
// spell's effect entries.
#include <cstring>

#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

const tNames kPsionicClasses = {"Psionicist", "Psion", "Psychic Warrior"};
const tNames kDivineClasses = {"Cleric",       "Cleric (Domain Spells)", "Druid",        "Ranger",
                               "Paladin",      "Druid [Air]",            "Druid [Earth]", "Druid [Fire]",
                               "Druid [Water]", "Druid [Cosmos]"};
const tNames kArcaneClasses = {"Wizard",         "Sorcerer",      "Lich",           "Rogue",
                               "Bard",           "Bard (Songs)",  "Bard (Spells)",  "Wizard [Black]",
                               "Wizard [Blue]",  "Wizard [Green]", "Wizard [Red]",  "Wizard [White]"};
const tNames kBardClasses = {"Bard", "Bard (Songs)", "Bard (Spells)"};
const tNames kOffensiveAiTypes = {"Single target damage", "Group damage", "Single target weaken", "Group weaken"};

// Classes whose lists also hold the spells of another caster class.
struct cSharedList
{
    tNames classes;
    const char* casterClass;
};
const cSharedList kSharedLists[] = {
    {{"Sorcerer", "Warlock", "Mage Knight"}, "Wizard"},
    {{"Sorcerer", "Bishop", "Champion", "Psychic Healer"}, "Cleric"},
    {{"Storm Warrior"}, "Druid"},
    {{"Psychic Healer", "Warlock"}, "Psionicist"},
};

// A druid's sphere and a wizard's moon, with the sub-list each opens.
const char* const kSphereLists[][2] = {
    {"Air", "Druid [Air]"},       {"Earth", "Druid [Earth]"}, {"Fire", "Druid [Fire]"},
    {"Water", "Druid [Water]"},   {"Cosmos", "Druid [Cosmos]"},
};
const char* const kMoonLists[][2] = {
    {"Vethara", "Wizard [Black]"}, {"Ossine", "Wizard [Blue]"},   {"Talquen", "Wizard [Green]"},
    {"Vevevur", "Wizard [Red]"},   {"Brisemar", "Wizard [White]"},
};

// Terrain names of the terrain effect entries.
const tNames kTerrainData = {
    "Create acid fog",       "Create antimagic cloud",  "Create cloudkill",     "Create darkness",
    "Create entangle",       "Create fog cloud",        "Create grease",        "Create resilient grease",
    "Create incendiary cloud", "Create insect plague",  "Create creeping doom", "Create psionic fog",
    "Create prismatic wall", "Create quicksand",        "Create silence",       "Create solid fog",
    "Create spike growth",   "Create stinking cloud",   "Create wall of acid",  "Create wall of blades",
    "Create wall of cold",   "Create wall of electricity", "Create wall of fire", "Create wall of sonic",
    "Create wall of stone",  "Create web",              "Create resilient web"};

struct cFootprint
{
    int squares;
    tNames summons;
};
const cFootprint kFootprints[] = {
    {2, {"Summon griffon", "Summon snake", "Summon girallon", "Summon efreeti", "Summon crystal golem",
         "Summon invisible stalker", "Summon giant crab", "Summon ettin", "Summon vrock", "Summon stone golem",
         "Summon iron golem", "Summon marilith"}},
    {3, {"Summon treant", "Summon roc"}},
    {4, {"Summon spider"}},
};
const struct {
    const char* ability;
    int squares;
} kElementalFootprints[] = {
    {"Summon Elemental", 1}, {"Summon Large Elemental", 2}, {"Summon Huge Elemental", 3},
    {"Summon Gargantuan Elemental", 4},
};

const tNames kKillData = {"Special kill living", "Special kill or destroy", "Special dismiss extraplanar",
                          "Special destroy undead"};

bool classIs(const cSpell* spell, tNames classes) { return spell && isOneOf(spell->getCasterClass(), classes); }

bool findEffectOfKind(const cSpell* spell, const char* kind, std::int32_t* index)
{
    if (!spell) return false;
    const auto& effects = spell->getEffects();
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (effects[i].getKind() == kind) {
            if (index) *index = static_cast<std::int32_t>(i);
            return true;
        }
    return false;
}

}  // namespace

bool spellIsPsionic(const cSpell* spell) { return classIs(spell, kPsionicClasses); }
bool isDivineSpell(const cSpell* spell) { return classIs(spell, kDivineClasses); }
bool isArcaneSpell(const cSpell* spell) { return classIs(spell, kArcaneClasses); }
bool isBardSpell(const cSpell* spell) { return classIs(spell, kBardClasses); }
bool isOffensiveSpell(const cSpell* spell) { return spell && isOneOf(spell->getAiType(), kOffensiveAiTypes); }
bool isOffensiveSpellAi(const cSpell* spell) { return isOffensiveSpell(spell); }

bool canClassUseSpell(const cSpell* spell, const std::string& className, const std::string& sphere,
                      const std::string& moon, const std::string& classOption)
{
    if (!spell) return false;
    if (className == "Rogue" && classOption == "Swashbuckler") return false;
    const std::string& c = spell->getCasterClass();
    if (c == className) return true;
    for (const cSharedList& row : kSharedLists)
        if (c == row.casterClass && isOneOf(className, row.classes)) return true;
    if (className == "Druid")
        for (const auto& row : kSphereLists)
            if (sphere == row[0] && c == row[1]) return true;
    for (const auto& row : kMoonLists)
        if (moon == row[0] && c == row[1]) return true;
    return false;
}

bool spellSuitsClassGroup(const cSpell* spell, const std::string& className)
{
    if (!spell) return false;
    const std::string& c = spell->getCasterClass();
    if (isOneOf(c, kBardClasses) && className == "Bard") return true;
    if (isOneOf(className, {"Bishop", "Champion", "Cleric", "Druid", "Paladin", "Psychic Healer", "Ranger",
                            "Sorcerer", "Storm Warrior"}) &&
        (isDivineSpell(spell) || isOneOf(c, {"Paladin", "Ranger", "Druid", "Cleric"})))
        return true;
    if (isOneOf(className, {"Mage Knight", "Rogue", "Sorcerer", "Warlock", "Wizard", "Lich"}) &&
        (isArcaneSpell(spell) || isOneOf(c, {"Rogue", "Wizard"})))
        return true;
    if (isOneOf(className, {"Psionicist", "Psychic Healer", "Psychic Warrior", "Warlock"}) &&
        (spellIsPsionic(spell) || isOneOf(c, {"Psychic Warrior", "Psionicist"})))
        return true;
    return false;
}

bool spellHasSpellResistance(const cSpell* spell)
{
    if (!spell) return false;
    for (const cSpellEffect& e : spell->getEffects())
        if (e.allowsSpellResistance()) return true;
    return false;
}

bool spellHasNoSavingThrow(const cSpell* spell)
{
    if (!spell) return true;
    for (const cSpellEffect& e : spell->getEffects())
        if (e.getSavingThrow() != "None") return false;
    return true;
}

const cSpellEffect* findGiveConditionEffect(const cSpell* spell)
{
    std::int32_t index = 0;
    return findEffectOfKind(spell, "Give condition", &index) ? &spell->getEffect(index) : nullptr;
}

bool findGroundTerrainEffect(const cSpell* spell, std::int32_t* index)
{
    return findEffectOfKind(spell, "Terrain effect (ground)", index);
}

bool findAirTerrainEffect(const cSpell* spell, std::int32_t* index)
{
    return findEffectOfKind(spell, "Terrain effect (air)", index);
}

bool isSummonSpell(const cSpell* spell)
{
    return spell && !spell->getEffects().empty() && spell->getEffect(0).getKind() == "Summon creature";
}

bool isKillSpell(const cSpell* spell)
{
    if (!spell) return false;
    for (const cSpellEffect& e : spell->getEffects())
        if (e.getKind() == "Special" && isOneOf(adjustSpellEffectForEnergy(e, "", ""), kKillData)) return true;
    return false;
}

std::string getSpellTerrainName(const cSpell* spell)
{
    std::int32_t ground = -1;
    std::int32_t air = -1;
    const bool hasGround = findGroundTerrainEffect(spell, &ground);
    const bool hasAir = findAirTerrainEffect(spell, &air);
    if (!hasGround && !hasAir) return std::string();
    const std::string data = adjustSpellEffectForEnergy(spell->getEffect(hasAir ? air : ground), "", "");
    if (!isOneOf(data, kTerrainData)) return std::string();
    std::string name = data.substr(std::strlen("Create "));
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::int32_t getSummonFootprint(const cSpell* spell, const std::string& abilityName)
{
    if (!isSummonSpell(spell)) return 0;
    const std::string& data = spell->getEffect(0).getStoredData();
    if (data == "Summon chosen elemental") {
        for (const auto& row : kElementalFootprints)
            if (abilityName == row.ability) return row.squares;
        return 1;
    }
    for (const cFootprint& row : kFootprints)
        if (isOneOf(data, row.summons)) return row.squares;
    return 1;
}

std::string getFirstEffectDuration(const cSpell* spell)
{
    if (!spell || spell->getEffects().empty()) return std::string();
    return spell->getEffect(0).getDuration();
}

bool savingThrowIsNone(const cSpellEffect& e) { return e.getSavingThrow() == "None"; }
bool savingThrowIsFortitude(const cSpellEffect& e)
{
    return isOneOf(e.getSavingThrow(), {"Fortitude negates", "Fortitude half", "Fortitude special"});
}
bool savingThrowIsWillpower(const cSpellEffect& e)
{
    return isOneOf(e.getSavingThrow(), {"Willpower negates", "Willpower half", "Willpower special"});
}
bool savingThrowIsReflex(const cSpellEffect& e)
{
    return isOneOf(e.getSavingThrow(), {"Reflex negates", "Reflex half", "Reflex special"});
}
bool savingThrowNegates(const cSpellEffect& e)
{
    return isOneOf(e.getSavingThrow(), {"Fortitude negates", "Willpower negates", "Reflex negates"});
}
bool savingThrowHalves(const cSpellEffect& e)
{
    return isOneOf(e.getSavingThrow(), {"Fortitude half", "Willpower half", "Reflex half"});
}

void spellrules::collectClassificationNames(std::vector<std::string>&) {}
