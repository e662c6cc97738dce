// The options a caster has for a spell, and the icon, burst sound and effect
// descriptors that an option gives.
#include <array>

#include "base/dice.h"
#include "rules/creature.h"
#include "rules/creature_records.h"
#include "rules/spell.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"

using namespace spellrules;

namespace {

const char* const kFolder = "Graphics/SpellIcons/";

// ---------------------------------------------------------------- options
enum class eOptionTest { always, feat, elemental, chromaticOrb };

struct cOptionRow
{
    tNames spells;
    eOptionTest test;
    const char* feat;        // the feat of the row's test
    tNames options;
    const char* extraFeat;   // a feat that adds the last option below, or null
    const char* extraOption;
};

const tNames kSummonElementals = {"Summon Elemental", "Summon Large Elemental", "Summon Huge Elemental",
                                  "Summon Gargantuan Elemental"};
#define QIRTH2_FIVE_ENERGIES "Fire", "Cold", "Electricity", "Acid", "Sonic"

const cOptionRow kOptionRows[] = {
    {kSummonElementals, eOptionTest::always, nullptr,
     {"Air Elemental", "Earth Elemental", "Fire Elemental", "Water Elemental"}, nullptr, nullptr},
    {{"Pipes of Pain"}, eOptionTest::feat, "Sickening Pipes", {"Stunning", "Sickening"}, nullptr, nullptr},
    {{"Enhance Ability", "Mass Enhance Ability"}, eOptionTest::always, nullptr,
     {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"}, nullptr, nullptr},
    {{}, eOptionTest::elemental, "[Warlock] Arcane Transmutation", {"Fire", "Cold", "Electricity"},
     "Energy Conversion", "Acid"},
    {{"Energy Orb"}, eOptionTest::always, nullptr, {QIRTH2_FIVE_ENERGIES}, nullptr, nullptr},
    {{"Energy Shield", "Mass Energy Shield"}, eOptionTest::always, nullptr, {"Fire", "Cold", "Electricity", "Acid"},
     nullptr, nullptr},
    {{"Energy Wall"}, eOptionTest::always, nullptr, {"Fire", "Cold", "Electricity", "Acid"}, "Sonic Wall", "Sonic"},
    {{"Dispel Magic", "Dispel", "Greater Dispel Magic", "Greater Dispel"}, eOptionTest::always, nullptr,
     {"Single Effect", "Effects on Creature", "Dispel Area"}, nullptr, nullptr},
    {{"Exploding Arrow"}, eOptionTest::always, nullptr, {"Fire", "Cold", "Electricity", "Acid"}, nullptr, nullptr},
    {{"Lesser Magic Arrow"}, eOptionTest::always, nullptr,
     {"Sleep Arrow", "Glue Arrow", "Stink Arrow", "Knockback Arrow", "Barbed Arrow"}, nullptr, nullptr},
    {{"Greater Magic Arrow"}, eOptionTest::always, nullptr, {"Stun Arrow", "Hold Arrow", "Slow Arrow", "Wound Arrow"},
     nullptr, nullptr},
    {{"Chromatic Orb"}, eOptionTest::chromaticOrb, "Orb Master", {}, nullptr, nullptr},
    {{"Align Weapon", "Aligned Weapon", "Mass Align Weapon", "Mass Aligned Weapon"}, eOptionTest::always, nullptr,
     {"Aligned Weapon (Evil)", "Aligned Weapon (Good)", "Aligned Weapon (Chaotic)", "Aligned Weapon (Lawful)",
      "Aligned Weapon (Neutral)"},
     nullptr, nullptr},
    {{"Elemental Weapon", "Mass Elemental Weapon"}, eOptionTest::always, nullptr,
     {"Flaming Weapon", "Frost Weapon", "Shock Weapon", "Acidic Weapon"}, nullptr, nullptr},
    {{"Protection from Alignment", "Protection From Alignment", "Greater Protection from Alignment",
      "Greater Protection From Alignment", "Mass Protection from Alignment", "Mass Protection From Alignment",
      "Mass Greater Protection from Alignment", "Mass Greater Protection From Alignment"},
     eOptionTest::always, nullptr,
     {"Protection From Evil", "Protection From Good", "Protection From Chaos", "Protection From Law",
      "Protection From Neutrality"},
     nullptr, nullptr},
    {{"Protection from Energy", "Mass Protection from Energy", "Greater Protection from Energy",
      "Mass Greater Protection from Energy", "Energy Absorption"},
     eOptionTest::always, nullptr, {QIRTH2_FIVE_ENERGIES}, nullptr, nullptr},
    {{"Energy Ray", "Energy Missile", "Energy Stun", "Energy Bolt", "Energy Chain", "Energy Cone", "Energy Ball",
      "Energy Wave"},
     eOptionTest::always, nullptr, {"Fire", "Cold", "Electricity", "Sonic"}, "Energy Conversion", "Acid"},
};

// The chromatic orb's options, each open from a caster level above the bound.
const struct {
    int above;
    const char* option;
    const char* descriptor;
    const char* condition;
} kChromaticOrb[] = {
    {0, "Sickened", "Disease", "Sickened"},       {2, "Slowed", "Slowing", "Slowed"},
    {4, "Reduced", "Polymorphing", "Reduced"},    {6, "Confusion", "Mind Affecting", "Confusion"},
    {8, "Blinded", "Blindness", "Blinded"},       {10, "Stunned", "Stunning", "Stunned"},
    {12, "Sleeping", "Sleep", "Sleeping"},        {14, "Exhausted", "Exhaustion", "Exhausted"},
    {16, "Nauseated", "Disease", "Nauseated"},    {18, "Held", "Paralysis", "Held"},
};

// ---------------------------------------------------------------- icons
const char* const kBreathIcons[][2] = {
    {"Fire Damage", "Breath-Weapon-Fire.png"},
    {"Cold Damage", "Breath-Weapon-Cold.png"},
    {"Electricity Damage", "Breath-Weapon-Electricity.png"},
    {"Acid Damage", "Breath-Weapon-Acid.png"},
    {"Sonic Damage", "Breath-Weapon-Sonic.png"},
    {"Force Damage", "Breath-Weapon-Force.png"},
    {"Blindness", "Blindness.png"},
    {"Sleep", "Sleep.png"},
    {"Slow", "Slow.png"},
    {"Confusion", "Confusion.png"},
    {"Berserk", "Confusion-Berserk.png"},
    {"Paralysis", "Hold-Monster.png"},
    {"Petrification", "Stone-Petrify.png"},
    {"Spirit Animal Elephant", "Breath-Weapon-Sonic.png"},
    {"Strength Loss", "Ray-Of-Enfeeblement.png"},
    {"Constitution Loss", "Cloudkill.png"},
    {"Level Loss", "Enervation-Energy-Drain.png"},
};

// An icon row: either a pattern (prefix + option + suffix) for the listed
// options, or one file per option.
struct cIconRow
{
    tNames spells;
    tNames options;
    const char* prefix;  // null: files below
    const char* suffix;
    tNames files;
};

#define QIRTH2_ELEMENTAL_WEAPONS                                                                                  \
    {"Elemental Weapon (Flaming)", "Elemental Weapon (Frost)", "Elemental Weapon (Shocking)",                    \
     "Elemental Weapon (Acidic)"}
#define QIRTH2_ABILITIES {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"}

const cIconRow kIconRows[] = {
    {{"Energy Absorption", "Protection from Energy"}, {QIRTH2_FIVE_ENERGIES}, "Protection-From-Energy-", ".png", {}},
    {{"Greater Protection from Energy"}, {QIRTH2_FIVE_ENERGIES}, "Protection-From-Energy-", "-Greater.png", {}},
    {{"Mass Protection from Energy"}, {QIRTH2_FIVE_ENERGIES}, "Protection-From-Energy-", "-Mass.png", {}},
    {{"Mass Greater Protection from Energy"}, {QIRTH2_FIVE_ENERGIES}, "Protection-From-Energy-",
     "-Mass-Greater.png", {}},
    {{"Elemental Weapon"}, QIRTH2_ELEMENTAL_WEAPONS, nullptr, nullptr,
     {"Elemental-Weapon-Fire.png", "Elemental-Weapon-Cold.png", "Elemental-Weapon-Electricity.png",
      "Elemental-Weapon-Acid.png"}},
    {{"Mass Elemental Weapon"}, QIRTH2_ELEMENTAL_WEAPONS, nullptr, nullptr,
     {"Elemental-Weapon-Fire-Mass.png", "Elemental-Weapon-Cold-Mass.png", "Elemental-Weapon-Electricity-Mass.png",
      "Elemental-Weapon-Acid-Mass.png"}},
    {{"Enhance Ability"}, QIRTH2_ABILITIES, "Enhance-Ability-", ".png", {}},
    {{"Mass Enhance Ability"}, QIRTH2_ABILITIES, "Enhance-Ability-Mass-", ".png", {}},
    {{"Energy Orb"}, {QIRTH2_FIVE_ENERGIES}, "Energy-Orb-", ".png", {}},
    {{"Energy Shield", "Mass Energy Shield"}, {"Fire", "Cold", "Electricity", "Acid"}, "Energy-Shield-", ".png", {}},
    {{"Energy Ray"}, {QIRTH2_FIVE_ENERGIES}, nullptr, nullptr,
     {"Scorch.png", "Scorching-Ray-Cold.png", "Scorching-Ray-Force.png", "Scorching-Ray-Acid.png",
      "Scorching-Ray-Sonic.png"}},
    {{"Energy Stun"}, {QIRTH2_FIVE_ENERGIES}, "Power-Word-Stun-", ".png", {}},
    {{"Energy Missile"}, {QIRTH2_FIVE_ENERGIES}, nullptr, nullptr,
     {"Ice-Lance-Fire.png", "Ice-Lance.png", "Ice-Lance-Electricity.png", "Ice-Lance-Acid.png",
      "Ice-Lance-Sonic.png"}},
    {{"Energy Ball", "Fireball"}, {QIRTH2_FIVE_ENERGIES}, nullptr, nullptr,
     {"Fireball.png", "Fireball-Cold.png", "Fireball-Electricity.png", "Fireball-Acid.png", "Fireball-Sonic.png"}},
    {{"Energy Cone", "Energy Wave"}, {QIRTH2_FIVE_ENERGIES}, "Breath-Weapon-", ".png", {}},
    {{"Energy Bolt", "Energy Chain"}, {QIRTH2_FIVE_ENERGIES}, nullptr, nullptr,
     {"Lightning-Bolt-Fire.png", "Lightning-Bolt-Cold.png", "Lightning-Bolt.png", "Lightning-Bolt-Acid.png",
      "Lightning-Bolt-Sonic.png"}},
    {{"Energy Wall"}, {QIRTH2_FIVE_ENERGIES}, "Wall-Of-", ".png", {}},
    {kSummonElementals, {"Air Elemental", "Earth Elemental", "Fire Elemental", "Water Elemental"}, nullptr, nullptr,
     {"Elemental-Air.png", "Elemental-Earth.png", "Elemental-Fire.png", "Elemental-Water.png"}},
    {{"Dispel Magic", "Dispel", "Greater Dispel Magic", "Greater Dispel"},
     {"", "Single Effect", "Effects on Creature", "Dispel Area", "Target Area", "Effects On Area"}, nullptr, nullptr,
     {"Dispel-Effect.png", "Dispel-Effect.png", "Dispel-Creature.png", "Dispel.png", "Dispel.png", "Dispel.png"}},
};
#undef QIRTH2_ELEMENTAL_WEAPONS
#undef QIRTH2_ABILITIES

// ---------------------------------------------------------------- burst sounds
struct cBurstRow
{
    tNames spells;
    bool transmuted;  // the row also serves every transmuted elemental spell
    std::array<const char*, 5> sounds;  // Fire, Cold, Electricity, Acid, Sonic
};
const cBurstRow kBurstRows[] = {
    {{"Energy Wall", "Energy Shield", "Energy Orb"}, false,
     {"Magic burst fire.wav", "Magic burst cold.wav", "Magic burst electricity.wav", "Magic burst acid.wav",
      "Magic burst sonic.wav"}},
    {{"Energy Ball"}, true,
     {"Magic fireball.wav", "Magic gust of wind.wav", "Magic lightning bolt.wav", "Magic burst acid.wav",
      "Magic burst sonic.wav"}},
    {{"Energy Bolt", "Energy Cone", "Energy Wave"}, false,
     {"Magic incendiary cloud.wav", "Magic gust of wind.wav", "Magic lightning bolt.wav", "Magic burst acid.wav",
      "Magic burst sonic.wav"}},
    {{"Energy Chain", "Energy Ray", "Energy Missile", "Energy Stun"}, false,
     {"Magic burst fire.wav", "Magic burst cold.wav", "Magic burst electricity.wav", "Magic burst acid.wav",
      "Magic burst sonic.wav"}},
};
const char* const kBurstEnergies[] = {"Fire", "Cold", "Electricity", "Acid", "Sonic"};

// Bard songs: the sound number for Bagpipes, Lute, Flute and Harp.
const char* const kInstruments[] = {"Bagpipes", "Lute", "Flute", "Harp"};
const struct {
    const char* song;
    std::array<int, 4> numbers;
} kSongSounds[] = {
    {"Song of Valiance", {5, 5, 5, 1}}, {"Sanctuary Score", {7, 3, 1, 6}}, {"Courage Canticle", {2, 2, 3, 5}},
    {"Arcane Rhyme", {4, 6, 2, 4}},     {"Battle March", {6, 4, 6, 3}},    {"Cursed Dirge", {3, 1, 4, 2}},
    {"Pipes of Pain", {4, 6, 1, 8}},    {"Heavenly Melody", {5, 3, 2, 9}}, {"Zone of Silence", {1, 1, 4, 2}},
    {"Healing Song", {7, 5, 5, 3}},     {"Aria of Chaos", {3, 2, 6, 5}},   {"Dancing Rhyme", {2, 4, 3, 7}},
};

// ---------------------------------------------------------------- descriptors
const char* const kDataDescriptors[][2] = {
    {"Condition prone", "Tripping"},
    {"Condition stunned", "Stunning"},
    {"Condition sickened", "Disease"},
    {"Condition nauseated", "Disease"},
    {"Condition sleeping and prone", "Sleep"},
    {"Condition slowed", "Slowing"},
};
const tNames kHeldData = {"Condition paralysed to creature [Held]", "Condition paralysed to humanoid [Held]",
                          "Condition paralysed to animal [Held]"};

}  // namespace

bool spellOptionIsAvailable(const cSpell* spell, const std::string& option, cCreature* caster,
                            std::string* firstOption)
{
    if (firstOption)
        firstOption->clear();
    else if (option.empty() || option == "None")
        return true;
    if (!spell || !caster) return false;
    std::vector<std::string> options;
    const std::string& name = spell->shortName;
    for (const cOptionRow& row : kOptionRows) {
        const bool named = row.test == eOptionTest::elemental ? elementalSpellEnergy(name) != nullptr
                                                              : isOneOf(name, row.spells);
        if (!named) continue;
        if ((row.test == eOptionTest::feat || row.test == eOptionTest::elemental) && !caster->hasFeat(row.feat, false, row.feat[0] != '[')) continue;
        if (row.test == eOptionTest::chromaticOrb) {
            if (caster->hasFeat(row.feat, false, true)) {
                const int level = caster->casterLevel();
                for (const auto& orb : kChromaticOrb)
                    if (level > orb.above) options.emplace_back(orb.option);
            }
        } else {
            collect(options, row.options);
            if (row.extraFeat && caster->hasFeat(row.extraFeat, false, true)) options.emplace_back(row.extraOption);
        }
        break;
    }
    if (firstOption && !options.empty()) *firstOption = options.front();
    for (const std::string& o : options)
        if (o == option) return true;
    return false;
}

std::string getSpellIconForOption(const cSpell* spell, const std::string& option, const cSpecialAbility* ability)
{
    if (!spell) return std::string();
    const std::string stored = spell->getIconPath();
    const std::string& name = spell->shortName;
    if (name == "Breath Weapon" || name == "Gaze Attack") {
        const std::string kind = ability ? ability->detail : "Fire Damage";
        for (const auto& row : kBreathIcons)
            if (kind == row[0]) return std::string(kFolder) + row[1];
        return stored;
    }
    if (name == "Pipes of Pain")
        return std::string(kFolder) + (option == "Sickening" ? "Sound-Burst-Sickening.png" : "Sound-Burst.png");
    for (const cIconRow& row : kIconRows) {
        if (!isOneOf(name, row.spells)) continue;
        std::size_t i = 0;
        for (const char* o : row.options) {
            if (option == o)
                return std::string(kFolder) +
                       (row.prefix ? std::string(row.prefix) + option + row.suffix : std::string(row.files.begin()[i]));
            ++i;
        }
        return stored;
    }
    return stored;
}

std::string getSpellBurstSound(const cSpell* spell, const std::string& name, const std::string& energy,
                               cCreature* caster, cItemTable* items, tRandomGenerator* random)
{
    if (!spell) return std::string();
    const std::string stored = spell->getStoredBurstSound();
    const char* own = elementalSpellEnergy(name);
    const bool transmuted = !energy.empty() && own && energy != own;
    for (const cBurstRow& row : kBurstRows) {
        if (!isOneOf(name, row.spells) && !(row.transmuted && transmuted)) continue;
        for (std::size_t i = 0; i < 5; ++i)
            if (energy == kBurstEnergies[i]) return row.sounds[i];
        return stored;
    }
    if (!caster) return stored;
    for (const auto& song : kSongSounds) {
        if (name != song.song) continue;
        for (std::size_t i = 0; i < 4; ++i)
            if (casterPasses({eTest::instrument, kInstruments[i]}, *caster, items))
                return std::string("Bard ") + kInstruments[i] + " " + std::to_string(song.numbers[i]) + ".wav";
        return stored;
    }
    if (name == "Wail of the Banshee") {
        const int roll = random ? rollDice(*random, 3, 1) : 1;
        return "Magic wail of the banshee " + std::to_string(roll < 1 || roll > 3 ? 1 : roll) + ".wav";
    }
    return stored;
}

std::string getSpellEffectDescriptor(const cSpellEffect& effect, const std::string& name, const std::string& option,
                                     cCreature* caster, std::string* secondDescriptor, const cSpellUseState* use)
{
    const std::string data = adjustSpellEffectForEnergy(effect, name, option);
    const std::string& stored = effect.descriptor;
    if (secondDescriptor) secondDescriptor->clear();
    const bool optionChosen = !option.empty() && option != "None";
    if (optionChosen && data != "Condition chromatic orb") {
        if (isOneOf(stored, {"Fire", "Cold", "Electricity", "Acid", "Sonic", "Force"}) &&
            isSetBSpell(name))
            return option;
        return stored;
    }
    for (const auto& row : kDataDescriptors)
        if (data == row[0]) return row[1];
    if (isOneOf(data, kHeldData)) {
        if (stored.empty()) return "Paralysis";
        if (secondDescriptor) *secondDescriptor = "Paralysis";
        return stored;
    }
    if (data == "Condition chromatic orb") {
        auto orbDescriptor = [&](const char* descriptor) {
            if (secondDescriptor && std::string(descriptor) == "Mind Affecting") *secondDescriptor = "Compulsion";
            return std::string(descriptor);
        };
        if (optionChosen) {
            for (const auto& orb : kChromaticOrb)
                if (option == orb.option) return orbDescriptor(orb.descriptor);
            return stored;
        }
        if (caster) {
            const int level = use ? use->casterLevel : caster->casterLevel();
            const char* descriptor = kChromaticOrb[0].descriptor;
            for (const auto& orb : kChromaticOrb)
                if (level > orb.above) descriptor = orb.descriptor;
            return orbDescriptor(descriptor);
        }
    }
    return stored;
}

bool spellHasEffectDescriptor(const cSpell* spell, const std::string& descriptor)
{
    if (!spell) return false;
    for (const cSpellEffect& e : spell->getEffects())
        if (getSpellEffectDescriptor(e, "", "", nullptr) == descriptor) return true;
    return false;
}

const char* spellrules::chromaticOrbCondition(int casterLevel)
{
    const char* condition = kChromaticOrb[0].condition;
    for (const auto& orb : kChromaticOrb)
        if (casterLevel > orb.above) condition = orb.condition;
    return condition;
}

void spellrules::collectOptionNames(std::vector<std::string>& into)
{
    for (const cOptionRow& row : kOptionRows) collect(into, row.spells);
    for (const cIconRow& row : kIconRows) collect(into, row.spells);
    for (const cBurstRow& row : kBurstRows) collect(into, row.spells);
    for (const auto& song : kSongSounds) into.emplace_back(song.song);
    collect(into, {"Breath Weapon", "Gaze Attack", "Wail of the Banshee"});
}
