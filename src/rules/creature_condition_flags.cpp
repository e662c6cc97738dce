// The named condition flags: their names in record order, the two tables from
// name to write and read function (both generated from the one name table),
// and the tests that combine several flags.
#include "rules/creature.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

static const char* const kConditionFlagNames[kConditionFlagCount] = {
    "Unholy Plague",
    "Enfeeblement",
    "Mage Armour",
    "Grip Of Iron",
    "Force Shield",
    "Enhanced Armour",
    "Enhanced Weapon",
    "Baleful Polymorph",
    "Form Of Doom",
    "Prone",
    "Disruption",
    "Adrenalin Rush",
    "Swimming",
    "Forest",
    "Jungle",
    "Rubble",
    "Natural Fog",
    "Acid Square",
    "Fire Square",
    "Cold Square",
    "Electricity Square",
    "Sonic Square",
    "Spikes Square",
    "Poison Cloud",
    "Instant Death Square",
    "Slope Square",
    "Low Ceiling",
    "Concealment Versus Melee Attacks",
    "Concealment Versus Ranged Attacks",
    "Feat Of Strength",
    "Enhanced Strength",
    "Enhanced Dexterity",
    "Enhanced Constitution",
    "Enhanced Intelligence",
    "Enhanced Wisdom",
    "Enhanced Charisma",
    "Longstrider",
    "Shield Of Faith",
    "Foresight",
    "Precognition",
    "Omnidirectional Eye",
    "Lowered AC From Charge",
    "Lowered AC From Careful Shot",
    "Lowered AC From Critical Shot",
    "Shattermantle",
    "Blindsight",
    "Silenced",
    "Sleeping",
    "Limping",
    "Interposing Hand",
    "Entangled",
    "Balancing",
    "Antimagic Cloud",
    "Catapsi",
    "Darkness",
    "Concealment",
    "Spirit Animal Cobra",
    "Spirit Animal Crocodile",
    "Spirit Animal Jaguar",
    "Spirit Animal Elephant",
    "Spirit Animal Scorpion",
    "Spirit Animal Bear",
    "Spirit Animal Bull",
    "Spirit Animal Eagle",
    "Spirit Animal Porpoise",
    "Spirit Animal Satyr",
    "Spirit Animal Rhinoceros",
    "Spirit Animal Spider",
    "Psionic Pounce",
    "Stuck",
    "Fog Cloud",
    "Acid Fog",
    "Solid Fog",
    "Stinking Cloud",
    "Cloudkill",
    "Incendiary Cloud",
    "Psionic Fog",
    "Insect Plague",
    "Wall Of Blades",
    "Dazzled",
    "Protection",
    "Sickened",
    "Flying",
    "Blinded",
    "Fortification",
    "Death Ward",
    "Protection From Ability Loss",
    "Blur",
    "Displacement",
    "Wind Wall",
    "Freedom Of Movement",
    "Arcane Eye",
    "Psionic Eye",
    "True Seeing",
    "Darkvision",
    "Blindness Ward",
    "Energy Adaptation",
    "Acid Shield",
    "Fire Shield",
    "Cold Shield",
    "Electricity Shield",
    "Bless",
    "Heroism",
    "Greater Heroism",
    "Bane",
    "Crushing Despair",
    "Cursed Dirge",
    "Charging",
    "Grappling",
    "Mute",
    "Paralysed",
    "Held",
    "Encased",
    "Forcecage",
    "Halted",
    "Spell Failure Due To Armour",
    "Spell Failure Due To Shield",
    "Swallowed Whole",
    "Command",
    "Confusion",
    "Berserk",
    "Slowed",
    "Holy Sword",
    "Suppressed Sword",
    "Song Of Valiance",
    "Sanctuary Score",
    "Courage Canticle",
    "Arcane Rhyme",
    "Battle March",
    "Spell Surge",
    "Mirror Image",
    "Invisibility",
    "Greater Invisibility",
    "Iron Body",
    "Oak Body",
    "Inertial Barrier",
    "Biofeedback",
    "Divine Power",
    "Disarmed",
    "Sundered",
    "Controlled",
    "Fatigued",
    "Exhausted",
    "Hasted",
    "Mind Breach",
    "Barkskin",
    "Dancing",
    "Cowering",
    "Stunned",
    "Transformation",
    "Battle Skill",
    "Prayer [Enemy]",
    "Prayer [Ally]",
    "Divine Favour",
    "True Strike",
    "Shaken",
    "Agony",
    "Lowered SR",
    "Malison",
    "Touch Of Adamantine",
    "Touch Of Silver",
    "Touch Of Cold Iron",
    "Aligned Weapon (Good)",
    "Aligned Weapon (Evil)",
    "Aligned Weapon (Neutral)",
    "Aligned Weapon (Lawful)",
    "Aligned Weapon (Chaotic)",
    "Stunning Fist",
    "Blinding Strike",
    "Smiting",
    "Flurry Of Blows",
    "Petrified",
    "Dazed",
    "Nauseated",
    "Raging",
    "Glitterdust",
    "Dominated",
    "Babau Slime",
    "Cloak Of Pain",
    "Fire Armour",
    "Cold Armour",
    "Acid Armour",
    "Electricity Armour",
    "Greater Fire Armour",
    "Greater Cold Armour",
    "Greater Acid Armour",
    "Greater Electricity Armour",
    "Fascinated",
    "Elemental Weapon (Flaming)",
    "Elemental Weapon (Frost)",
    "Elemental Weapon (Shocking)",
    "Elemental Weapon (Acidic)",
    "Feebleminded",
    "Protection From Chaos",
    "Protection From Evil",
    "Protection From Good",
    "Protection From Law",
    "Protection From Neutrality",
    "Freezing",
    "Sweltering",
    "Underwater",
    "Negative Levels",
    "Bleeding",
    "Impaired",
    "Cursed",
    "Water Breathing",
    "Burning",
    "Fast Healing",
    "Regeneration",
    "Frailty",
    "Acid Burns",
    "Quicksand",
    "Summoned",
    "Unconscious",
    "Dying",
    "Dead",
    "Decerebrated",
    "Pinned",
    "Object",
    "Mazed",
    "Hideous Laughter",
    "No Five Foot Step",
    "Accelerated",
    "No Ranged Non Touch Attacks",
    "Cannot Charge",
    "Rapid Shot",
    "Expansion",
    "Righteous Might",
    "Enlarged",
    "Reduced",
    "Away",
    "Inactive",
    "Psychic Disarm",
    "Surprised",
    "Containment",
    "Minute Meteors",
    "Contingency",
    "Buffered",
    "Mind Blank",
    "Fortuned",
    "Produce Flame",
    "Shillelagh",
    "Call Lightning Storm",
    "Call Lightning",
    "Sunbeam",
    "Psionic Keen Edge",
    "Distracted",
    "Feint",
    "Flat Footed",
    "Falling",
    "High Base Attack Bonus",
    "Medium Base Attack Bonus",
    "Damaged While Casting",
    "Standard Actions Only",
    "Casting Requires Concentration Check",
    "Alarmed",
    "Evasion",
    "Magic Arrow",
    "Impact",
    "Perfect Balance",
    "Contingency Triggered",
    "Running Away",
    "Crocodile Bite",
    "Greater Crocodile Bite",
    "Scorpion Stinger",
    "Greater Scorpion Stinger",
    "Creeping Doom",
    "Disrupted Armour",
    "Constrictor Arms",
    "Ghost Ward Shield",
    "Ghost Ward Armour",
    "No Shield Bonus To AC",
    "Faerie Fire",
    "Freeze Armour",
    "Heat Armour",
    "Sadness",
    "Flaming Oil",
    "Blink",
    "Improved Feint",
    "Burdened",
    "Implosion",
    "Fog Cloak",
    "Cannot Be Targeted By Ranged Non Touch Attacks",
    "Squeezing",
    "Energy Wall (Fire)",
    "Energy Wall (Cold)",
    "Energy Wall (Electricity)",
    "Energy Wall (Acid)",
    "Energy Wall (Sonic)",
    "Holy Shield",
    "Armour Of Bravery",
    "Nonproficiency (Ranged Item)",
};

} // namespace

// One write and one read function per flag position.
template <int Position>
struct cConditionFlagAccess
{
    static void write(cCreature& creature, int value)
    {
        creature.conditionFlags_[Position] = static_cast<std::uint8_t>(value);
    }
    static std::uint8_t read(const cCreature& creature) { return creature.conditionFlags_[Position]; }
};

namespace {

template <int... Positions>
void insertSetters(cCreatureFlagSetterTable& table, std::integer_sequence<int, Positions...>)
{
    (table.insert({kConditionFlagNames[Positions], &cConditionFlagAccess<Positions>::write}), ...);
}

template <int... Positions>
void insertGetters(cCreatureFlagGetterTable& table, std::integer_sequence<int, Positions...>)
{
    (table.insert({kConditionFlagNames[Positions], &cConditionFlagAccess<Positions>::read}), ...);
}

} // namespace

const char* conditionFlagName(int position)
{
    if (position < 0 || position >= kConditionFlagCount) return nullptr;
    return kConditionFlagNames[position];
}

int conditionFlagPosition(const std::string& name)
{
    static const std::map<std::string, int> positions = [] {
        std::map<std::string, int> map;
        for (int i = 0; i < kConditionFlagCount; ++i) map.insert({kConditionFlagNames[i], i});
        return map;
    }();
    const auto found = positions.find(name);
    return found == positions.end() ? -1 : found->second;
}

void effectNameSetterTableInit(cCreatureFlagSetterTable& table)
{
    insertSetters(table, std::make_integer_sequence<int, kConditionFlagCount>{});
}

void effectNameTableInit(cCreatureFlagGetterTable& table)
{
    insertGetters(table, std::make_integer_sequence<int, kConditionFlagCount>{});
}

const cCreatureFlagSetterTable& creatureFlagSetterTable()
{
    static const cCreatureFlagSetterTable table = [] {
        cCreatureFlagSetterTable t;
        effectNameSetterTableInit(t);
        return t;
    }();
    return table;
}

const cCreatureFlagGetterTable& creatureFlagGetterTable()
{
    static const cCreatureFlagGetterTable table = [] {
        cCreatureFlagGetterTable t;
        effectNameTableInit(t);
        return t;
    }();
    return table;
}

void creatureSetConditionFlagAt(cCreature& creature, int position, int value)
{
    creature.conditionFlags_[position] = static_cast<std::uint8_t>(value);
}

void cCreature::clearConditionFlags()
{
    std::fill(std::begin(conditionFlags_), std::end(conditionFlags_), std::uint8_t{0});
}

namespace {

template <std::size_t N>
bool anySet(const cCreature& creature, const int (&positions)[N])
{
    for (int position : positions)
        if (creature.conditionFlagAt(position) != 0) return true;
    return false;
}

} // namespace

bool cCreature::cannotAct(bool includeHolds) const
{
    static const int kFlags[] = {kCondSleeping, kCondParalysed,  kCondHalted,     kCondHeld,
                                 kCondDancing,  kCondCursed,     kCondStunned,    kCondCowering,
                                 kCondNauseated, kCondBalefulPolymorph, kCondDecerebrated,
                                 kCondFascinated, kCondCommand};
    static const int kHolds[] = {kCondPinned, kCondSwallowedWhole};
    return anySet(*this, kFlags) || (includeHolds && anySet(*this, kHolds));
}

bool cCreature::cannotMoveOrAct() const
{
    static const int kFlags[] = {kCondStuck,       kCondParalysed, kCondHalted,     kCondHeld,
                                 kCondGrappling,   kCondSwallowedWhole, kCondSleeping, kCondStunned,
                                 kCondCowering,    kCondDazed,     kCondProne,      kCondDancing,
                                 kCondPetrified,   kCondMazed,     kCondDecerebrated, kCondUnconscious,
                                 kCondDying,       kCondDead,      kCondForcecage,  kCondEncased,
                                 kCondQuicksand,   kCondFascinated, kCondCommand,   kCondHideousLaughter};
    return anySet(*this, kFlags);
}

bool cCreature::isHelpless() const
{
    static const int kFlags[] = {kCondParalysed, kCondHeld, kCondHalted, kCondSleeping, kCondDecerebrated,
                                 kCondPetrified};
    return anySet(*this, kFlags);
}

bool cCreature::isStuckOrInQuicksand() const
{
    static const int kFlags[] = {kCondStuck, kCondQuicksand};
    return anySet(*this, kFlags);
}

bool cCreature::isUnconsciousDyingOrBleeding() const
{
    static const int kFlags[] = {kCondUnconscious, kCondDying, kCondBleeding};
    return anySet(*this, kFlags);
}

namespace {
const int kBreakEnchantmentFlags[] = {kCondBalefulPolymorph, kCondBerserk,   kCondCommand,  kCondConfusion,
                                      kCondControlled,       kCondCowering,  kCondCursed,   kCondDancing,
                                      kCondDazed,            kCondDecerebrated, kCondDominated, kCondFeebleminded,
                                      kCondHalted,           kCondHeld,      kCondHideousLaughter, kCondStunned};
} // namespace

bool cCreature::hasBreakEnchantmentCondition() const
{
    return anySet(*this, kBreakEnchantmentFlags);
}

bool cCreature::hasContingencyBreakEnchantmentCondition() const
{
    static const int kMore[] = {kCondContainment, kCondFascinated, kCondMute, kCondSleeping};
    return anySet(*this, kBreakEnchantmentFlags) || anySet(*this, kMore);
}
