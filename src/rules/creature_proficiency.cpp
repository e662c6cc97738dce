// Proficiency with weapons, shields and armour (nothing but feats), the turning
// test, and the three recompute steps that turn the worn armour, the held
// weapons and shield, and the ranged weapon into effects: limits, spell
// failure, two-weapon, oversized and nonproficiency penalties.
#include <cstdlib>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/item.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

// The feats of each family, in the order the family tests ask for them.
const char* const kWeaponGroupFeats[] = {
    "[All] Weapon Group Proficiency Simple Weapons",     "[All] Weapon Group Proficiency Light Swords",
    "[All] Weapon Group Proficiency One-Handed Swords",  "[All] Weapon Group Proficiency Two-Handed Swords",
    "[All] Weapon Group Proficiency Axes",               "[All] Weapon Group Proficiency Maces",
    "[All] Weapon Group Proficiency Hammers",            "[All] Weapon Group Proficiency Flails",
    "[All] Weapon Group Proficiency Picks",              "[All] Weapon Group Proficiency Natural Weapons",
    "[All] Weapon Group Proficiency Spears",             "[All] Weapon Group Proficiency Reach Weapons",
    "[All] Weapon Group Proficiency Bows",               "[All] Weapon Group Proficiency Crossbows",
};
const char* const kShieldFeats[] = {
    "[All] Light Shield Proficiency",
    "[All] Heavy Shield Proficiency",
    "[All] Tower Shield Proficiency",
};
const char* const kArmourFeats[] = {
    "[All] Light Armour Proficiency",
    "[All] Medium Armour Proficiency",
    "[All] Heavy Armour Proficiency",
};

template <std::size_t N>
bool hasEveryFeat(const cCreature& creature, const char* const (&feats)[N])
{
    for (const char* feat : feats)
        if (creature.hasFeat(feat) == 0) return false;
    return true;
}

enum class eProficiencyKind
{
    kFree,    // worn or used without a feat
    kWeapon,
    kShield,
    kArmour,
};

// One proficiency group: either feat makes the creature proficient.
struct cProficiencyRow
{
    const char* group;
    eProficiencyKind kind;
    const char* feat;
    const char* otherFeat;
};

const cProficiencyRow kProficiencyRows[] = {
    {"None", eProficiencyKind::kFree, nullptr, nullptr},
    {"", eProficiencyKind::kFree, nullptr, nullptr},
    {"Clothing", eProficiencyKind::kFree, nullptr, nullptr},
    {"Natural weapons", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Natural Weapons", nullptr},
    {"Simple weapons", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Simple Weapons", nullptr},
    {"Simple weapons and light swords", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Simple Weapons",
     "[All] Weapon Group Proficiency Light Swords"},
    {"Simple weapons and maces", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Simple Weapons",
     "[All] Weapon Group Proficiency Maces"},
    {"Simple weapons and natural weapons", eProficiencyKind::kWeapon,
     "[All] Weapon Group Proficiency Simple Weapons", "[All] Weapon Group Proficiency Natural Weapons"},
    {"Light swords", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Light Swords", nullptr},
    {"One-handed swords", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency One-Handed Swords", nullptr},
    {"Two-handed swords", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Two-Handed Swords", nullptr},
    {"Axes", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Axes", nullptr},
    {"Maces", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Maces", nullptr},
    {"Hammers", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Hammers", nullptr},
    {"Flails", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Flails", nullptr},
    {"Picks", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Picks", nullptr},
    {"Spears", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Spears", nullptr},
    {"Reach weapons", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Reach Weapons", nullptr},
    {"Bows", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Bows", nullptr},
    {"Crossbows", eProficiencyKind::kWeapon, "[All] Weapon Group Proficiency Crossbows", nullptr},
    {"Light shields", eProficiencyKind::kShield, "[All] Light Shield Proficiency", nullptr},
    {"Heavy shields", eProficiencyKind::kShield, "[All] Heavy Shield Proficiency", nullptr},
    {"Tower shields", eProficiencyKind::kShield, "[All] Tower Shield Proficiency", nullptr},
    {"Light armour", eProficiencyKind::kArmour, "[All] Light Armour Proficiency", nullptr},
    {"Medium armour", eProficiencyKind::kArmour, "[All] Medium Armour Proficiency", nullptr},
    {"Heavy armour", eProficiencyKind::kArmour, "[All] Heavy Armour Proficiency", nullptr},
};

// The row of a group (compared exactly), or null.
const cProficiencyRow* proficiencyRow(const std::string& group)
{
    for (const cProficiencyRow& row : kProficiencyRows)
        if (group == row.group) return &row;
    return nullptr;
}

bool hasRowFeat(const cCreature& creature, const cProficiencyRow& row)
{
    if (row.kind == eProficiencyKind::kFree) return true;
    return creature.hasFeat(row.feat) != 0 || (row.otherFeat && creature.hasFeat(row.otherFeat) != 0);
}

// Target types that turning reaches, and the feat it takes (none: always).
struct cTurningRow
{
    const char* creatureType;
    const char* feat;
};

const cTurningRow kTurningRows[] = {
    {"Undead", nullptr},
    {"Elemental", "[Bishop] Improved Turning"},
    {"Outsider", "[Bishop] Improved Turning"},
    {"Aberration", "[Bishop] Greater Turning"},
    {"Dragon", "[Bishop] Greater Turning"},
    {"Construct", "[Bishop] Greater Turning"},
};

// The effects the armour and ranged-weapon steps add; all last until the item is removed.
struct cItemEffectSpec
{
    const char* type;
    const char* name;
    const char* bonusType;
    const char* origin;
    const char* icon;
    int helpTopic;
};

const char* const kSluggishIcon = "Graphics/EffectIcons/Sluggish.png";
const char* const kNonproficiencyIcon = "Graphics/EffectIcons/Nonproficiency.png";

const cItemEffectSpec kRestrictedDexterity = {"Condition", "Restricted Dexterity Bonus To AC", "Generic",
                                              "Torso item", kSluggishIcon, 131088};
const cItemEffectSpec kArmourSpellFailure = {"Condition", "Spell Failure Due To Armour", "Generic", "Torso item",
                                             kSluggishIcon, 131083};
const cItemEffectSpec kArmourReflexPenalty = {"Penalty", "Reflex Saving Throws", "Circumstance", "Torso item",
                                              kSluggishIcon, 41050};
const cItemEffectSpec kArmourAttackPenalty = {"Penalty", "Attack Rolls", "Circumstance",
                                              "Torso item nonproficiency", kNonproficiencyIcon, 131085};
const cItemEffectSpec kArmourInitiativePenalty = {"Penalty", "Initiative Checks", "Circumstance",
                                                  "Torso item nonproficiency", kNonproficiencyIcon, 131085};
const cItemEffectSpec kRangedNonproficiency = {"Condition", "Nonproficiency (Ranged Item)", "Circumstance",
                                               "Ranged item nonproficiency", kNonproficiencyIcon, 131097};

const char* const kDowngradeIcon = "Graphics/EffectIcons/Downgrade.png";

const cItemEffectSpec kShieldReflexPenalty = {"Penalty", "Reflex Saving Throws", "Circumstance", "Shield",
                                              kSluggishIcon, 41050};
const cItemEffectSpec kShieldDexterity = {"Condition", "Restricted Dexterity Bonus To AC", "Generic", "Shield",
                                          kSluggishIcon, 131088};
const cItemEffectSpec kShieldSpellFailure = {"Condition", "Spell Failure Due To Shield", "Generic", "Shield",
                                             kSluggishIcon, 131084};
const cItemEffectSpec kShieldAttackPenalty = {"Penalty", "Attack Rolls", "Circumstance",
                                              "Shield item nonproficiency", kNonproficiencyIcon, 131086};
const cItemEffectSpec kShieldInitiativePenalty = {"Penalty", "Initiative Checks", "Circumstance",
                                                  "Shield item nonproficiency", kNonproficiencyIcon, 131086};

// The effects of one hand: nonproficiency, oversized and doubly oversized.
struct cHandEffects
{
    cItemEffectSpec nonproficiency;
    cItemEffectSpec oversized;
    cItemEffectSpec doublyOversized;
};

const cHandEffects kRightHandEffects = {
    {"Condition", "Nonproficiency (Right Hand Item)", "Circumstance", "Right-hand item nonproficiency",
     kNonproficiencyIcon, 131091},
    {"Condition", "Oversized Weapon Penalty (Right Hand Item)", "Generic", "Oversized weapon", kDowngradeIcon, 32266},
    {"Condition", "Doubly Oversized Weapon Penalty (Right Hand Item)", "Generic", "Oversized weapon", kDowngradeIcon,
     32266},
};
const cHandEffects kLeftHandEffects = {
    {"Condition", "Nonproficiency (Left Hand Item)", "Circumstance", "Left-hand item nonproficiency",
     kNonproficiencyIcon, 131090},
    {"Condition", "Oversized Weapon Penalty (Left Hand Item)", "Generic", "Oversized weapon", kDowngradeIcon, 32266},
    {"Condition", "Doubly Oversized Weapon Penalty (Left Hand Item)", "Generic", "Oversized weapon", kDowngradeIcon,
     32266},
};

void addItemEffect(cCreature& creature, const cItemEffectSpec& spec, int amount, const std::string& originator)
{
    creature.addEffect(spec.type, spec.name, amount, spec.bonusType, kDurationItem, 0, 0, spec.origin, originator,
                       std::string(), 0, 0, 0, spec.icon, spec.helpTopic, 0);
}

// A maximum Dexterity bonus of 99 or more is no limit.
constexpr int kNoDexterityLimit = 99;

// Only the weapon and shield groups make a held or ranged record usable with
// a feat: a record of no group, of "Clothing" or of an armour group never is.
bool proficientWithWeaponOrShield(const cCreature& creature, const cWeapon& record)
{
    const cProficiencyRow* row = proficiencyRow(record.getGroup());
    return row && (row->kind == eProficiencyKind::kWeapon || row->kind == eProficiencyKind::kShield) &&
           hasRowFeat(creature, *row);
}

// The oversized effect a held weapon gives when the oversized check is on; null for none.
const cItemEffectSpec* oversizedEffect(const cHandEffects& hand, const std::string& race, const cWeapon& weapon)
{
    const std::string category = weapon.getCategory();
    if (race == "Mantis") {
        if (category == "One-handed weapon") return &hand.oversized;
        if (category == "Two-handed weapon") return &hand.doublyOversized;
        return nullptr;
    }
    return category == "Two-handed weapon" ? &hand.oversized : nullptr;
}

bool isArcaneCasterInArmour(const std::string& className, const std::string& group)
{
    if (className == "Rogue" || className == "Mage Knight") return group != "Light armour";
    return className == "Wizard" || className == "Sorcerer" || className == "Warlock" || className == "Lich";
}

// The reflex penalty left after "[All] Armour Reflex": none of 1, else the
// larger half.
int reflexPenaltyWithFeats(const cCreature& creature, int penalty)
{
    if (penalty <= 0 || creature.hasFeat("[All] Improved Armour Reflex") != 0) return 0;
    if (creature.hasFeat("[All] Armour Reflex") == 0) return penalty;
    return penalty == 1 ? 0 : penalty - penalty / 2;
}

// What "Armour Expertise" adds to a Dexterity limit.
int armourExpertiseBonus(const cCreature& creature)
{
    if (creature.hasFeat("Armour Expertise II", false, true)) return 2;
    if (creature.hasFeat("Armour Expertise I", false, true)) return 1;
    return 0;
}

} // namespace

bool cCreature::hasAllWeaponGroupProficiencies() const { return hasEveryFeat(*this, kWeaponGroupFeats); }

bool cCreature::hasAllShieldProficiencies() const { return hasEveryFeat(*this, kShieldFeats); }

bool cCreature::hasAllArmourProficiencies() const { return hasEveryFeat(*this, kArmourFeats); }

bool cCreature::isProficientWith(const cWeapon& record) const
{
    const cProficiencyRow* row = proficiencyRow(record.getGroup());
    return row && hasRowFeat(*this, *row);
}

bool cCreature::canTurnCreature(const cCreature& target) const
{
    for (const cTurningRow& row : kTurningRows)
        if (target.getCreatureType() == row.creatureType) return !row.feat || hasFeat(row.feat) != 0;
    return false;
}

void cCreature::applyArmourRules(cWeaponTable& weapons)
{
    const cWeapon* armour = equipment_.torsoArmour(&weapons);
    if (!armour) return;
    const std::string group = armour->getGroup();
    const std::string originator = textBeforeUnderscore(armour->getName());

    const cProficiencyRow* row = proficiencyRow(group);
    const bool proficient =
        group == "Clothing" || (row && row->kind == eProficiencyKind::kArmour && hasRowFeat(*this, *row));

    const int maxDexterity = armour->getDamageDiceOrMaxDex();
    if (maxDexterity < kNoDexterityLimit)
        addItemEffect(*this, kRestrictedDexterity, maxDexterity + armourExpertiseBonus(*this), originator);

    const bool armouredCasting = proficient && hasFeat("Armoured Casting", false, true) != 0;
    const int spellFailure = armour->getCritMultiplierOrSpellFailure();
    if (isArcaneCasterInArmour(className_, group) && !armouredCasting && spellFailure > 0)
        addItemEffect(*this, kArmourSpellFailure, spellFailure, originator);

    // The armour's check penalty is its reflex penalty; only its size counts.
    const int penalty = std::abs(armour->getCritMinOrCheckPenalty());
    if (const int reflex = reflexPenaltyWithFeats(*this, penalty))
        addItemEffect(*this, kArmourReflexPenalty, reflex, originator);

    if (!proficient)
    {
        addItemEffect(*this, kArmourAttackPenalty, penalty, originator);
        addItemEffect(*this, kArmourInitiativePenalty, penalty, originator);
    }
}

void cCreature::applyRangedProficiency(cWeaponTable& weapons)
{
    const cWeapon* weapon = equipment_.rangedWeapon(&weapons);
    if (!weapon) return;
    // Only the weapon and shield groups count here: a ranged item of no group,
    // of "Clothing" or of an armour group is used without proficiency.
    if (!proficientWithWeaponOrShield(*this, *weapon)) addItemEffect(*this, kRangedNonproficiency, 0, weapon->getName());
}

namespace {

// The first pair's shield: its reflex penalty, Dexterity limit, arcane spell
// failure and nonproficiency.
void applyShieldRules(cCreature& creature, const cWeapon& shield)
{
    const std::string originator = shield.getName();
    // The check penalty's size counts, as for armour.
    const int penalty = std::abs(shield.getCritMinOrCheckPenalty());
    if (const int reflex = reflexPenaltyWithFeats(creature, penalty))
        addItemEffect(creature, kShieldReflexPenalty, reflex, originator);

    const int maxDexterity = shield.getDamageDiceOrMaxDex();
    if (maxDexterity < kNoDexterityLimit)
        addItemEffect(creature, kShieldDexterity, maxDexterity + armourExpertiseBonus(creature), originator);

    const bool arcane = textIsOneOf(creature.getClassName(), {"Rogue", "Wizard", "Warlock", "Sorcerer", "Lich"}) ||
                        (creature.getClassName() == "Mage Knight" && shield.getGroup() != "Light shields");
    const int spellFailure = shield.getCritMultiplierOrSpellFailure();
    if (arcane && spellFailure > 0) addItemEffect(creature, kShieldSpellFailure, spellFailure, originator);

    if (!proficientWithWeaponOrShield(creature, shield)) {
        addItemEffect(creature, kShieldAttackPenalty, penalty, originator);
        addItemEffect(creature, kShieldInitiativePenalty, penalty, originator);
    }
}

} // namespace

void cCreature::computeHeldItemEffects(cWeaponTable& weapons)
{
    const int pairs = armPairCount();
    bool twoHanded = false;
    bool shieldHeld = false;
    bool lightOffHand = true;
    int weaponCount = 0;
    for (int hand = 1; hand <= pairs; ++hand) {
        const cWeapon* right = equipment_.rightHandWeapon(&weapons, hand);
        const cWeapon* left = equipment_.leftHandWeapon(&weapons, hand);
        for (const cWeapon* held : {right, left})
            if (held && held->getCategory() == "Two-handed weapon") twoHanded = true;
        if (left && left->isShield()) shieldHeld = true;
        if (right && !right->isShield()) ++weaponCount;
        if (left && !left->isShield()) {
            ++weaponCount;
            if (left->getCategory() != "Light weapon") lightOffHand = false;
        }
    }

    if (weaponCount >= 2 && hasFeat("[Fighter] Superior Two-Weapon Fighting") == 0 &&
        hasFeat("[Gladiator] Superior Two-Weapon Fighting") == 0)
        applyTwoWeaponPenalties(lightOffHand, hasFeat("[All] Two-Weapon Fighting") != 0);
    const bool oversizedCheck = weaponCount >= 2 || (twoHanded && shieldHeld);

    // The amount of a hand's effect is the index of its pair of arms.
    auto handEffects = [&](const cWeapon& weapon, const cHandEffects& effects, int pair) {
        if (!proficientWithWeaponOrShield(*this, weapon))
            addItemEffect(*this, effects.nonproficiency, pair, weapon.getName());
        if (!oversizedCheck) return;
        if (const cItemEffectSpec* oversized = oversizedEffect(effects, race_, weapon))
            addItemEffect(*this, *oversized, pair, weapon.getName());
    };
    for (int hand = 1; hand <= pairs; ++hand) {
        const int pair = hand - 1;
        if (const cWeapon* right = equipment_.rightHandWeapon(&weapons, hand)) handEffects(*right, kRightHandEffects, pair);
        const cWeapon* left = equipment_.leftHandWeapon(&weapons, hand);
        if (!left) continue;
        if (!left->isShield()) {
            handEffects(*left, kLeftHandEffects, pair);
            continue;
        }
        if (pair != 0) continue;
        applyShieldRules(*this, *left);
    }
}
