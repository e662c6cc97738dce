// Class features a creature holds as "[Class] ..." feats: the single choices
// (monk way, rogue specialisation, elemental sphere, moon attunement, wizard
// transformation), the familiar, and the open sets of domain powers and
// spirit animals.
#include <string>
#include <vector>

#include "rules/creature.h"

namespace {

struct cChoiceRow
{
    const char* feat;
    const char* option;
};

const cChoiceRow kMonkWays[] = {
    {"[Class] Way Of The Candle", "Way Of The Candle"}, {"[Class] Way Of The Heavens", "Way Of The Heavens"},
    {"[Class] Way Of The Oasis", "Way Of The Oasis"},   {"[Class] Way Of The Pillar", "Way Of The Pillar"},
    {"[Class] Way Of The Seer", "Way Of The Seer"}};

const cChoiceRow kRogueSpecialisations[] = {{"[Class] Rogue Specialisation Assassin", "Assassin"},
                                            {"[Class] Rogue Specialisation Fencer", "Fencer"},
                                            {"[Class] Rogue Specialisation Ninja", "Ninja"},
                                            {"[Class] Rogue Specialisation Swashbuckler", "Swashbuckler"}};

const cChoiceRow kElementalSpheres[] = {{"[Class] Elemental Sphere, Fire", "Fire"},
                                        {"[Class] Elemental Sphere, Earth", "Earth"},
                                        {"[Class] Elemental Sphere, Air", "Air"},
                                        {"[Class] Elemental Sphere, Water", "Water"},
                                        {"[Class] Elemental Sphere, Cosmos", "Cosmos"}};

const cChoiceRow kTransformations[] = {{"[Class] Path to Lichdom", "Path to Lichdom"},
                                       {"[Class] Celestial Ascent", "Celestial Ascent"},
                                       {"[Class] Construct Transformation", "Construct Transformation"},
                                       {"[Class] Astral Projection", "Astral Projection"},
                                       {"[Class] Elemental Form", "Elemental Form"}};

struct cMoonRow
{
    const char* withName;
    const char* withoutName;
    const char* name;
    const char* colour;
};

const cMoonRow kMoons[] = {
    {"[Class] Attunement, Black Moon Derorirev (+1 Necromancy, -1 Conjuration)",
     "[Class] Attunement, Black Moon (+1 Necromancy, -1 Conjuration)", "Derorirev", "Black"},
    {"[Class] Attunement, Red Moon Vevevur (+1 Evocation, -1 Alteration)",
     "[Class] Attunement, Red Moon (+1 Evocation, -1 Alteration)", "Vevevur", "Red"},
    {"[Class] Attunement, White Moon Duzidi (+1 Conjuration, -1 Necromancy)",
     "[Class] Attunement, White Moon (+1 Conjuration, -1 Necromancy)", "Duzidi", "White"},
    {"[Class] Attunement, Green Moon Zidaz (+1 Alteration, -1 Enchantment)",
     "[Class] Attunement, Green Moon (+1 Alteration, -1 Enchantment)", "Zidaz", "Green"},
    {"[Class] Attunement, Blue Moon Rorez (+1 Enchantment, -1 Evocation)",
     "[Class] Attunement, Blue Moon (+1 Enchantment, -1 Evocation)", "Rorez", "Blue"}};

const cChoiceRow kFamiliars[] = {{"[Class] Familiar, Toad (+3 Hit Points)", "Toad"},
                                 {"[Class] Familiar, Cat (+2 Reflex)", "Cat"},
                                 {"[Class] Familiar, Owl (+2 Willpower)", "Owl"},
                                 {"[Class] Familiar, Lizard (+2 Fortitude)", "Lizard"},
                                 {"[Class] Familiar, Snake (+2 Concentration)", "Snake"},
                                 {"[Class] Familiar, Spider (+1 Spell Resistance)", "Spider"},
                                 {"[Class] Familiar, Firefly (+1 Chromatic Orb Damage)", "Firefly"},
                                 {"[Class] Familiar, Raven (+2 Initiative)", "Raven"}};

const std::string kDomainPrefix = "[Class] Domain Power ";
const std::string kSpiritAnimalPrefix = "[Class] Spirit Animal ";

bool isWizardOrSorcerer(const std::string& cls) { return cls == "Wizard" || cls == "Sorcerer"; }

template <std::size_t N>
std::string firstChoice(const std::vector<std::string>& feats, const cChoiceRow (&table)[N])
{
    for (const std::string& feat : feats)
        for (const cChoiceRow& row : table)
            if (feat == row.feat) return row.option;
    return std::string();
}

const cMoonRow* firstMoon(const std::vector<std::string>& feats)
{
    for (const std::string& feat : feats)
        for (const cMoonRow& row : kMoons)
            if (feat == row.withName || feat == row.withoutName) return &row;
    return nullptr;
}

std::vector<std::string> textsAfter(const std::vector<std::string>& feats, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& feat : feats)
        if (feat.size() > prefix.size() && feat.compare(0, prefix.size(), prefix) == 0)
            out.push_back(feat.substr(prefix.size()));
    return out;
}

} // namespace

std::string cCreature::monkWay() const
{
    return getClassName() == "Monk" ? firstChoice(featList(), kMonkWays) : std::string();
}

std::string cCreature::rogueSpecialisation() const
{
    return getClassName() == "Rogue" ? firstChoice(featList(), kRogueSpecialisations) : std::string();
}

std::string cCreature::elementalSphere() const
{
    return getClassName() == "Druid" ? firstChoice(featList(), kElementalSpheres) : std::string();
}

std::string cCreature::wizardTransformation() const
{
    return isWizardOrSorcerer(getClassName()) ? firstChoice(featList(), kTransformations) : std::string();
}

std::string cCreature::attunementName() const
{
    if (!isWizardOrSorcerer(getClassName())) return std::string();
    const cMoonRow* moon = firstMoon(featList());
    return moon != nullptr ? moon->name : std::string();
}

std::string cCreature::attunementColour() const
{
    if (!isWizardOrSorcerer(getClassName())) return std::string();
    const cMoonRow* moon = firstMoon(featList());
    return moon != nullptr ? moon->colour : std::string();
}

std::string cCreature::familiarName() const
{
    std::string name;
    for (const cChoiceRow& row : kFamiliars)
        if (hasFeat(row.feat)) name = row.option;
    return name;
}

std::vector<std::string> cCreature::domainPowers() const { return textsAfter(featList(), kDomainPrefix); }

std::vector<std::string> cCreature::spiritAnimals() const { return textsAfter(featList(), kSpiritAnimalPrefix); }

bool cCreature::hasAnySpiritAnimal() const
{
    for (const std::string& feat : featList())
        if (feat.size() > kSpiritAnimalPrefix.size() && feat.compare(0, kSpiritAnimalPrefix.size(), kSpiritAnimalPrefix) == 0)
            return true;
    return false;
}

bool cCreature::hasDomainPower(const std::string& domain) const
{
    return hasFeat(kDomainPrefix + domain) != 0;
}

bool cCreature::hasSpiritAnimal(const std::string& animal) const
{
    return hasFeat(kSpiritAnimalPrefix + animal) != 0;
}
