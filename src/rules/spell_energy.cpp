// The energy a spell deals for a chosen energy or option, and the effect
// data, colour, visual effect, projectile and sound that go with it.
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

const tNames kEnergySpells = {"Energy Ray",  "Energy Missile", "Energy Stun", "Energy Bolt", "Energy Chain",
                              "Energy Cone", "Energy Ball",    "Energy Wave", "Energy Wall", "Energy Orb"};

// The elemental spells with their natural energy.
struct cElementalRow
{
    const char* energy;
    tNames spells;
};
const cElementalRow kElementalSpells[] = {
    {"Fire", {"Burning Hands", "Flaming Sphere", "Scorching Ray", "Scorch", "Fireball", "Flame Arrow",
              "Greater Scorching Ray", "Power Fireball", "Meteor Shower"}},
    {"Cold", {"Ray of Frost", "Ice Blast", "Ice Lance", "Ice Storm", "Greater Ice Storm", "Cone of Cold",
              "Freezing Sphere", "Polar Ray"}},
    {"Electricity", {"Shocking Grasp", "Electric Sphere", "Lightning Bolt", "Greater Shocking Grasp",
                     "Chain Lightning", "Discharge"}},
};
const tNames kAcidSpells = {"Acid Splash", "Acid Blast"};

bool inSetC(const std::string& name) { return elementalSpellEnergy(name) || isOneOf(name, kAcidSpells); }

// A spell of set A cast with an energy other than its own.
bool castWithChangedEnergy(const std::string& name, const std::string& energy)
{
    const char* natural = elementalSpellEnergy(name);
    return !energy.empty() && natural && energy != natural;
}

// Five answers, one per energy, in the order Fire, Cold, Acid, Electricity, Sonic.
struct cByEnergy
{
    const char* fire;
    const char* cold;
    const char* acid;
    const char* electricity;
    const char* sonic;

    const char* pick(const std::string& energy) const
    {
        if (energy == "Fire") return fire;
        if (energy == "Cold") return cold;
        if (energy == "Acid") return acid;
        if (energy == "Electricity") return electricity;
        if (energy == "Sonic") return sonic;
        return nullptr;
    }
};

struct cColourRow
{
    tNames spells;
    cByEnergy colours;
};
const cColourRow kColourRows[] = {
    {{"Energy Wall"}, {"Orange", "Cyan", "Green", "Yellow", "Blue"}},
    {{"Energy Chain"}, {"Yellow", "Bright Cyan", "Green", "None", "Bright Green"}},
    {{"Energy Wave", "Energy Ray", "Energy Missile", "Energy Stun", "Energy Bolt", "Energy Cone", "Energy Ball"},
     {"Orange", "Cyan", "Green", "None", "Blue"}},
};

const tNames kBlastEnergySpells = {"Energy Wave", "Energy Ray",  "Energy Missile", "Energy Stun",
                                   "Energy Bolt", "Energy Cone", "Energy Ball"};
const tNames kArrowEnergySpells = {"Energy Wall", "Energy Orb",  "Energy Ray", "Energy Missile",
                                   "Energy Stun", "Energy Bolt", "Energy Ball"};

// Stored projectile, then its form for each energy.
struct cArrowRow
{
    const char* stored;
    cByEnergy arrows;
};
const cArrowRow kArrowRows[] = {
    {"Fire", {"Fire", "White", "Green", "Purple", "Purple"}},
    {"Short Fire Comet",
     {"Short Fire Comet", "Short Cold Comet", "Short Acid Comet", "Short Shock Comet", "Short Purple Comet"}},
    {"Fire Comet", {"Fire Comet", "Cold Comet", "Acid Comet", "Shock Comet", "Purple Comet"}},
    {"Fire Ray", {"Fire Ray", "Cold Ray", "Acid Ray", "Shock Ray", "Purple Ray"}},
    {"Fire Fluff", {"Fire Fluff", "Cold Fluff", "Acid Fluff", "Shock Fluff", "Purple Fluff"}},
    {"Several Fire Comets",
     {"Several Fire Comets", "Several Cold Comets", "Several Acid Comets", "Several Shock Comets",
      "Several Purple Comets"}},
    {"Several Fire Rays",
     {"Several Fire Rays", "Several Cold Rays", "Several Acid Rays", "Several Shock Rays", "Several Purple Rays"}},
    {"Several Fire Fluffs",
     {"Several Fire Fluffs", "Several Cold Fluffs", "Several Acid Fluffs", "Several Shock Fluffs",
      "Several Purple Fluffs"}},
};
const cByEnergy kOtherArrow = {"Fire", "White", "Green", "Purple", "Purple"};

const cByEnergy kDamagedSounds = {"Magic damaged by fire.wav", "Magic damaged by cold.wav",
                                  "Magic damaged by acid.wav", "Magic damaged by electricity.wav",
                                  "Magic damaged by sonic.wav"};
const char* const kPrismaticSounds[][2] = {
    {"Red", "Magic damaged by fire.wav"},         {"Orange", "Magic damaged by acid.wav"},
    {"Yellow", "Magic damaged by electricity.wav"}, {"Green", "Magic enfeebled.wav"},
    {"Blue", "Magic cursed.wav"},                 {"Indigo", "Magic enchantment.wav"},
    {"Violet", "Magic negative energy.wav"},
};

const char* const kDamageData[][2] = {
    {"Fire", "Damage fire"}, {"Cold", "Damage cold"}, {"Electricity", "Damage electricity"},
    {"Acid", "Damage acid"}, {"Sonic", "Damage sonic"},
};

const char* damageDataFor(const std::string& energy, bool sonicToo)
{
    for (const auto& row : kDamageData)
        if (energy == row[0] && (sonicToo || energy != "Sonic")) return row[1];
    return nullptr;
}

}  // namespace

const char* spellrules::elementalSpellEnergy(const std::string& name)
{
    for (const cElementalRow& row : kElementalSpells)
        if (isOneOf(name, row.spells)) return row.energy;
    return nullptr;
}

bool spellrules::isSetBSpell(const std::string& name)
{
    return (elementalSpellEnergy(name) && name != "Greater Ice Storm") || isOneOf(name, kAcidSpells);
}

std::string getSpellEnergyType(const cSpell* spell, const std::string& name, const std::string& energy)
{
    if (!spell) return std::string();
    const std::string& stored = spell->getDescriptor1();
    if (name.empty() || energy.empty()) return stored;
    if (isOneOf(name, kEnergySpells)) return energy;
    if (isOneOf(stored, {"Fire", "Cold", "Electricity", "Acid", "Sonic", "Force"}) && isSetBSpell(name)) return energy;
    return stored;
}

std::string adjustSpellEffectForEnergy(const cSpellEffect& effect, const std::string& name, const std::string& energy)
{
    const std::string& data = effect.getStoredData();
    if (name == "Pipes of Pain" && data == "Condition stunned" && energy == "Sickening") return "Condition sickened";
    if (data == "Damage fire" && isOneOf(name, kEnergySpells))
        if (const char* d = damageDataFor(energy, true)) return d;
    if (data.size() > 9 && data.compare(0, 9, "Condition") == 0) return data;
    if (isOneOf(name, {"Ice Storm", "Greater Ice Storm"}) && data == "Damage bludgeoning") return data;
    if (!inSetC(name)) return data;
    if (const char* d = damageDataFor(energy, false)) return d;
    return data;
}

std::string getSpellEffectColour(const cSpell* spell, const std::string& name, const std::string& energy)
{
    if (!spell) return std::string();
    if (name == "Pipes of Pain" && energy == "Sickening") return "Bright Orange";
    for (const cColourRow& row : kColourRows)
        if (isOneOf(name, row.spells)) {
            if (const char* colour = row.colours.pick(energy)) return colour;
            break;
        }
    return spell->getStoredEffectColour();
}

std::string getSpellVisualEffect(const cSpell* spell, const std::string& name, const std::string& energy)
{
    if (!spell) return std::string();
    if (isOneOf(name, kBlastEnergySpells)) {
        if (energy == "Electricity") return "On area: lightning";
        if (isOneOf(energy, {"Fire", "Cold", "Acid", "Sonic"})) return "On area: particle explosion";
    }
    return spell->getStoredVisualEffect();
}

bool isVisualEffectOnTargets(const cSpell* spell)
{
    return spell && isOneOf(spell->getStoredVisualEffect(), {"On targets: particles", "On targets: sparkles",
                                                             "On targets: explosion", "On targets: gas"});
}

std::string getSpellArrowTypeForEnergy(const cSpell* spell, const std::string& name, const std::string& energy)
{
    if (!spell) return std::string();
    if (name == "Pipes of Pain" && energy == "Sickening") return "Fire Fluff";
    const std::string stored = spell->getStoredArrowType();
    if (!isOneOf(name, kArrowEnergySpells) && !castWithChangedEnergy(name, energy)) return stored;
    const cByEnergy* arrows = &kOtherArrow;
    for (const cArrowRow& row : kArrowRows)
        if (stored == row.stored) arrows = &row.arrows;
    const char* arrow = arrows->pick(energy);
    return arrow ? arrow : stored;
}

std::string getSpellAffectedSound(const cSpell* spell, const std::string& name, const std::string& energy,
                                  const std::string& prismaticColour, std::int32_t piercing)
{
    if (!spell) return std::string();
    const std::string stored = spell->getStoredAffectedSound();
    if (!prismaticColour.empty()) {
        for (const auto& row : kPrismaticSounds)
            if (prismaticColour == row[0]) return row[1];
        return stored;
    }
    if (isOneOf(name, kEnergySpells) || castWithChangedEnergy(name, energy)) {
        const char* sound = kDamagedSounds.pick(energy);
        return sound ? sound : stored;
    }
    if (name == "Ice Lance" && piercing == 1) return "Magic hit by piercing.wav";
    return stored;
}

bool spellDealsFireDamage(const cSpell* spell, const std::string& energy)
{
    if (!spell) return false;
    for (const cSpellEffect& e : spell->getEffects()) {
        if (e.getKind() != "Deal damage") continue;
        if (isOneOf(energy, {"Fire", "Fire Damage", "Fire damage"})) return true;
        if (adjustSpellEffectForEnergy(e, spell->shortName, energy) == "Damage fire") return true;
    }
    return false;
}

void spellrules::collectEnergyNames(std::vector<std::string>& into)
{
    collect(into, kEnergySpells);
    for (const cElementalRow& row : kElementalSpells) collect(into, row.spells);
    collect(into, kAcidSpells);
    collect(into, {"Pipes of Pain", "Ice Lance"});
}
