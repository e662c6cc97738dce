// Creature rules about spells: whether a spell can affect a target at all,
// whether it may take the creature as its target (in casting mode by the
// rules alone, in advisory mode rejecting wasted choices too), a range
// category in feet for a caster, and a caster's spell focus.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/game_services.h"
#include "rules/spell.h"
#include "rules/spell_range.h"
#include "rules/spell_rule_helpers.h"
#include "rules/spell_rules.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

using namespace spellrules;

namespace {

// The wound-dealing and healing families, which always affect the undead.
const tNames kWoundFamilies = {
    "Inflict Light Wounds",      "Inflict Moderate Wounds",      "Inflict Serious Wounds",
    "Inflict Critical Wounds",   "Harm",                         "Wilting",
    "Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds", "Mass Inflict Serious Wounds",
    "Mass Inflict Critical Wounds", "Mass Harm",                 "Cure Light Wounds",
    "Cure Moderate Wounds",      "Cure Serious Wounds",          "Cure Critical Wounds",
    "Heal",                      "Curing",                       "Mass Cure Light Wounds",
    "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",     "Mass Cure Critical Wounds",
    "Mass Heal"};

const tNames kNotOnMapObjects = {"Prismatic Spray", "Prismatic Void", "Prismatic Wall", "Glitterdust"};
const tNames kBoostAndCureAiTypes = {"Single target boost", "Group boost", "Single target cure", "Group cure"};
const tNames kBanishing = {"Dismissal", "Banishment", "Greater Banishment"};
const tNames kGroundSpells = {"Grease",       "Resilient Grease", "Web",           "Ranger Web",
                              "Resilient Web", "Entangle",        "Quicksand",     "Wall of Blades",
                              "Spike Growth",  "Energy Wall",     "Prismatic Wall"};
const tNames kBreathAndGaze = {"Breath Weapon", "Gaze Attack", "Breath Weapon Or Gaze Attack"};
// Spells that still affect a creature inside a globe of invulnerability.
const tNames kThroughGlobe = {"Web",          "Resilient Web",    "Ranger Web",      "Grease",
                              "Resilient Grease", "Entangle",     "Quicksand",       "Spike Growth",
                              "Wall of Blades", "Fog Cloud",      "Solid Fog",       "Acid Fog",
                              "Incendiary Cloud", "Cloudkill",    "Insect Plague",   "Antimagic Cloud",
                              "Psionic Fog",  "Stinking Cloud",   "Breath Weapon",   "Gaze Attack",
                              "Breath Weapon Or Gaze Attack"};

bool isMeaningful(const std::string& name) { return !name.empty() && name != "None"; }

// A school and the moon that raises (+1) or lowers (-1) its difficulty class.
const struct {
    const char* school;
    const char* raising;
    const char* lowering;
} kMoonSchools[] = {
    {"Necromancy", "Derorirev", "Duzidi"},
    {"Evocation", "Vevevur", "Rorez"},
    {"Conjuration", "Duzidi", "Derorirev"},
    {"Alteration", "Zidaz", "Vevevur"},
    {"Enchantment", "Rorez", "Zidaz"},
};

// ---- target validity


const tNames kOffensiveAiTypes = {"Single target damage", "Group damage", "Single target weaken", "Group weaken"};

const tNames kCureSpells = {"Cell Division",        "Lend Life",           "Curing",
                            "Rejuvenation",         "Cure Light Wounds",   "Cure Moderate Wounds",
                            "Cure Serious Wounds",  "Cure Critical Wounds", "Heal"};
const tNames kPsionicHealing = {"Cell Division", "Lend Life"};
const tNames kInflictSpells = {"Inflict Light Wounds",    "Inflict Moderate Wounds", "Inflict Serious Wounds",
                               "Inflict Critical Wounds", "Harm",                    "Wilting"};
const tNames kInflictWounds = {"Inflict Light Wounds", "Inflict Moderate Wounds", "Inflict Serious Wounds",
                               "Inflict Critical Wounds"};

const tNames kAnimalBites = {"Crocodile Bite", "Greater Crocodile Bite", "Scorpion Stinger",
                             "Greater Scorpion Stinger"};
const tNames kStoneskins = {"Stoneskin Personal", "Stoneskin Touch", "Mass Stoneskin"};
const tNames kEnergies = {"Fire", "Cold", "Electricity", "Acid", "Sonic"};

// The highest current hit points a power word still affects.
const struct {
    const char* spell;
    std::int32_t maxHitPoints;
} kPowerWords[] = {
    {"Power Word Sleep", 100}, {"Power Word Kill", 100}, {"Microcosm", 100},
    {"Power Word Blind", 250}, {"Power Word Stun", 150}, {"Power Word Confusion", 200},
};

// What a remedy needs to find on its target: any of the flags, or one of
// the states named by the bits.
enum : unsigned {
    kLostHitPoints = 1u << 0,
    kFreedomCondition = 1u << 1,
    kAnyAbilityReduction = 1u << 2,
    kRestorableAbilityReduction = 1u << 3,
    kHealableAilment = 1u << 4,
};
struct cRemedy
{
    const char* spell;
    std::initializer_list<int> flags;
    unsigned states;
};
const cRemedy kRemedies[] = {
    {"Freedom", {}, kFreedomCondition},
    {"Remove Fear", {kCondShaken, kCondCowering}, 0},
    {"Remove Fatigue", {kCondFatigued, kCondExhausted}, 0},
    {"Remove Paralysis", {kCondHeld, kCondHalted, kCondParalysed, kCondSlowed}, 0},
    {"Remove Curse", {kCondMute, kCondCursed}, 0},
    {"Remove Blindness", {kCondBlinded}, 0},
    {"Stone to Flesh", {kCondPetrified}, 0},
    {"Remove Ailment",
     {kCondBleeding, kCondDazed, kCondDazzled, kCondSickened, kCondNauseated, kCondStunned, kCondLimping,
      kCondImpaired},
     0},
    {"Remove Negative Levels", {kCondNegativeLevels}, 0},
    {"Purification", {}, kAnyAbilityReduction},
    {"Lesser Restoration", {kCondFatigued, kCondExhausted}, kRestorableAbilityReduction},
    {"Greater Restoration", {kCondPetrified, kCondFatigued, kCondExhausted}, kAnyAbilityReduction},
    {"Curing", {kCondBlinded, kCondUnconscious, kCondDying, kCondBleeding}, kLostHitPoints},
    {"Cleansing", {kCondNegativeLevels, kCondPetrified, kCondFatigued, kCondExhausted},
     kLostHitPoints | kAnyAbilityReduction | kHealableAilment},
};

// Conditions that work only on one creature type, by the adjusted effect data.
const struct {
    const char* requiredType;
    tNames effects;
} kTypeBoundConditions[] = {
    {"Undead",
     {"Condition paralysed to undead [Halted]", "Condition paralysed to undead", "Condition controlled to undead",
      "Condition dominated to undead"}},
    {"Animal",
     {"Condition paralysed to animal [Held]", "Condition paralysed to animal", "Condition controlled to animal",
      "Condition dominated to animal"}},
    {"Humanoid",
     {"Condition paralysed to humanoid [Held]", "Condition paralysed to humanoid",
      "Condition controlled to humanoid", "Condition dominated to humanoid"}},
};
// Conditions that need a living mind and body (not undead, not constructs).
const tNames kLivingBodyConditions = {"Condition paralysed to creature [Held]", "Condition paralysis",
                                      "Condition paralysed from poison [Paralysed]",
                                      "Condition paralysed from poison", "Condition controlled",
                                      "Condition dominated"};

const std::initializer_list<int> kEnergyArmourFlags = {
    kCondFireArmour,        kCondColdArmour,        kCondAcidArmour,        kCondElectricityArmour,
    kCondGreaterFireArmour, kCondGreaterColdArmour, kCondGreaterAcidArmour, kCondGreaterElectricityArmour};

std::int64_t lostHitPoints(const cCreature& creature)
{
    return std::int64_t{creature.maxHitPoints().current} - creature.getHitPoints();
}

// No lost hit points and none of the states a wound spell (or with
// healsAilments, a "Heal" or "Harm") also mends.
bool nothingToMend(const cCreature& creature, bool healsAilments)
{
    if (lostHitPoints(creature) > 0) return false;
    if (healsAilments) return !creature.hasHealableAffliction();
    return !creature.isUnconsciousDyingOrBleeding();
}

bool remedyFindsNothing(const cCreature& creature, const cRemedy& remedy)
{
    if (creature.hasAnyConditionFlag(remedy.flags)) return false;
    if ((remedy.states & kLostHitPoints) && lostHitPoints(creature) > 0) return false;
    if ((remedy.states & kFreedomCondition) && creature.hasFreedomCondition()) return false;
    if ((remedy.states & kAnyAbilityReduction) && creature.hasAnyAbilityReduction()) return false;
    if ((remedy.states & kRestorableAbilityReduction) && creature.hasTemporaryAbilityReduction()) return false;
    if ((remedy.states & kHealableAilment) && creature.hasHealableAffliction()) return false;
    return true;
}

// A protection from energy is wasted on a creature that already resists the
// chosen energy above the limit, or is immune to it (or reverses it).
bool alreadyProtected(const cCreature& creature, const std::string& energy, int limit)
{
    if (!isOneOf(energy, kEnergies)) return false;
    const cBytePair* resistance = creature.energyResistances().slotByName(energy);
    const int immunity = creature.immunityLevel(energy);
    return (resistance && resistance->current > limit) || immunity == kImmunityImmune ||
           immunity == kImmunityReverse;
}

}  // namespace

bool cCreature::isImmuneToSpell(cGameServices* game, cCreature& caster, cSpell& spell, cFlaggedInt effectIndex)
{
    const std::string name = game ? spell.getDisplayName(true) : spellRuleName(spell, nullptr);
    const std::string option = game ? game->getPendingOption() : std::string();
    const std::string& type = getCreatureType();

    if (type == "Undead" && isOneOf(name, kWoundFamilies)) return false;
    if (name == "Undeath to Death" && type != "Undead") return true;
    if (isMapObject() && (isOneOf(name, kNotOnMapObjects) || isOneOf(spell.getAiType(), kBoostAndCureAiTypes)))
        return true;
    if (isOneOf(name, kBanishing) && type != "Outsider" && type != "Elemental" && !movementMode("Extraplanar") &&
        !findMagicEffect("Summoned"))
        return true;
    if (isOneOf(name, kGroundSpells) && movementMode("Flying")) return true;
    if (name == "Psychic Turmoil" && getPowerPoints() <= 0) return true;
    if (name == "Turn Undead") return !caster.canTurnCreature(*this);

    // The immunities the spell as a whole meets.
    const bool breathOrGaze = isOneOf(name, kBreathAndGaze);
    const std::string names[3] = {
        getSpellEnergyType(&spell, name, option), spell.getDescriptor2(),
        breathOrGaze && ((game && game->getPendingSecondAbilityName() == "Gaze Attack") || name == "Gaze Attack")
            ? std::string("Patterns And Gaze Attacks")
            : std::string()};
    for (const std::string& immunity : names) {
        if (!isMeaningful(immunity)) continue;
        const int level = immunityLevel(immunity);
        if (level == kImmunityImmune || level == kImmunityReverse) return true;
    }
    const bool offensive = isOffensiveSpell(&spell);
    const bool mindAffecting = names[0] == "Mind Affecting" || names[1] == "Mind Affecting" ||
                               names[2] == "Mind Affecting";
    if (offensive && mindAffecting && findMagicEffect("Mind Blank")) return true;
    if (breathOrGaze) return false;

    // One effect of the spell: only full immunity counts here.
    if (effectIndex.isSet() && effectIndex.getValue() >= 0 &&
        effectIndex.getValue() < static_cast<int>(spell.getEffects().size())) {
        std::string second;
        const std::string first =
            getSpellEffectDescriptor(spell.getEffect(effectIndex.getValue()), name, option, &caster, &second);
        if (immunityLevel(first) == kImmunityImmune || (!second.empty() && immunityLevel(second) == kImmunityImmune))
            return true;
        if (offensive && (first == "Mind Affecting" || second == "Mind Affecting") && findMagicEffect("Mind Blank"))
            return true;
    }

    // A globe stops offensive spells up to the level it holds.
    if (offensive) {
        if (const cMagicEffect* globe = findMagicEffect("Globe Of Invulnerability")) {
            if (name == "Reduce" && !(game && game->getCreatureRelation(caster, *this) == "Enemies")) return false;
            if (getSpellLevelForCaster(&spell, &caster, std::string()) > globe->amount) return false;
            return !isOneOf(name, kThroughGlobe);
        }
    }
    return false;
}

bool cCreature::hasAnyAbilityReduction() const
{
    for (const cMagicEffect& effect : effects_)
        if (effect.type == "Ability Reduction") return true;
    return false;
}

bool cCreature::isValidSpellTarget(cGameServices* game, cCreature& caster, cSpell& spell, bool playerCheck)
{
    const bool casting = playerCheck;
    if (isImmuneToSpell(game, caster, spell, cFlaggedInt())) return false;

    cCreatureBattleQueries* battle = creatureBattleQueries(game);
    const std::string option = game ? game->getPendingOption() : std::string();
    const std::string name = game ? spell.getDisplayName(true) : spellRuleName(spell, nullptr);
    const std::string aiType = spell.getAiType();
    const std::string data =
        spell.getEffects().empty() ? std::string() : adjustSpellEffectForEnergy(spell.getEffect(0), name, option);
    const bool enemies = game && game->getCreatureRelation(*this, caster) == "Enemies";
    const std::string& type = getCreatureType();

    if (getSpellTarget(&spell, std::string(), nullptr) != "One or more creatures") return true;

    if (isOneOf(aiType, kOffensiveAiTypes))
        if (const cMagicEffect* globe = findMagicEffect("Globe Of Invulnerability"))
            if ((name != "Reduce" || enemies) &&
                getSpellLevelForCaster(&spell, &caster, std::string()) <= globe->amount &&
                !isOneOf(name, kThroughGlobe))
                return false;

    if (name == "Regeneration" && isMapObject()) return false;

    if (name == "Lower Spell and Power Resistance") {
        if (spellResistance_.current == 0) return false;
        if (!casting && isLoweredSR()) return false;
    }

    // Advisory mode: buffs the target already carries.
    if (!casting) {
        if (isOneOf(name, kAnimalBites) &&
            hasAnyConditionFlag({kCondCrocodileBite, kCondGreaterCrocodileBite, kCondScorpionStinger,
                                 kCondGreaterScorpionStinger}))
            return false;
        if ((name == "Elemental Weapon" || name == "Mass Elemental Weapon") &&
            hasAnyConditionFlag({kCondElementalWeaponFlaming, kCondElementalWeaponFrost, kCondElementalWeaponShocking,
                                 kCondElementalWeaponAcidic}))
            return false;
        if (name == "Greater Stoneskin" &&
            findEffectIndex("Damage Reduction", "Magic AND Adamantine", "Spell", std::string(), "Greater Stoneskin")
                .isSet())
            return false;
        if (isOneOf(name, kStoneskins) && findEffectIndexByKind("Damage Reduction", "Magic AND Adamantine").isSet())
            return false;
    }

    // Both modes.
    if (name == "Blink" && (specialAbilities_.findByNameAndDetail("Incorporeal", std::string()) ||
                            movementMode("Incorporeal")))
        return false;
    if (name == "Energy Shield" || name == "Mass Energy Shield") {
        if (!casting && hasBodyDefence()) return false;
        if (casting && (specialAbilities_.findByNameAndDetail("Body Defence", std::string()) ||
                        hasAnyConditionFlag(kEnergyArmourFlags)))
            return false;
    }
    if (battle && spell.isSameTargetOnce()) {
        const std::vector<std::string> chosen = battle->pendingTargetTags();
        if (!chosen.empty() && getSpellTargetCount(&spell, &caster) > 1)
            for (const std::string& tag : chosen)
                if (tag == getTag()) return false;
    }
    const std::string energy = getSpellEnergyType(&spell, name, option);
    const std::string descriptor = spell.getDescriptor2();
    auto castAs = [&](const char* kind) { return energy == kind || descriptor == kind; };
    if (castAs("Sonic") && battle && battle->footprintHasSquareEffect(*this, "Silence")) return false;
    if (castAs("Healing") && isFrailty()) return false;
    if (name == "Bestow Power" && (!isPsionicClass(game) || getTag() == caster.getTag())) return false;
    for (const auto& word : kPowerWords)
        if (name == word.spell && hitPoints_ > word.maxHitPoints) return false;
    if (castAs("Living Creatures") && isUndeadOrConstruct()) return false;
    for (const std::string* immunity : {&energy, &descriptor})
        if (isMeaningful(*immunity) && immunityLevel(*immunity) == kImmunityImmune) return false;

    if (spell.isAlliesOnly()) {
        if (enemies) return false;
        for (const cRemedy& remedy : kRemedies)
            if (name == remedy.spell && remedyFindsNothing(*this, remedy)) return false;
        if (casting) return true;
        if ((name == "True Seeing" || name == "Mass True Seeing") &&
            (vision_.current == "Blindsight" || vision_.current == "True Seeing"))
            return false;
        if ((name == "Protection from Energy" || name == "Mass Protection from Energy") &&
            alreadyProtected(*this, option, 14))
            return false;
        if ((name == "Greater Protection from Energy" || name == "Mass Greater Protection from Energy") &&
            alreadyProtected(*this, option, 29))
            return false;
        if (name == "Enlarge" && hasAnyConditionFlag({kCondEnlarged, kCondExpansion, kCondRighteousMight}))
            return false;
        return true;
    }

    const bool cure = isOneOf(name, kCureSpells);
    const bool inflict = isOneOf(name, kInflictSpells);
    if (cure || inflict) {
        const std::int32_t metamagic = battle ? battle->pendingMetamagic() : 0;
        if (!casting && (metamagic == 1 || metamagic == 2)) return false;
        const bool undead = type == "Undead";
        if (cure) {
            const bool psionic = isOneOf(name, kPsionicHealing);
            if ((psionic || !isUndeadOrConstruct()) && nothingToMend(*this, name == "Heal")) return false;
            if (casting) return true;
            if (enemies) return !psionic && undead && (name != "Heal" || hitPoints_ > 1);
            return psionic || !isUndeadOrConstruct();
        }
        if (undead && nothingToMend(*this, !isOneOf(name, kInflictWounds))) return false;
        if (casting) return true;
        if (enemies) return !isUndeadOrConstruct() && !(name == "Harm" && hitPoints_ <= 1);
        return undead;
    }

    // Every other spell: in advisory mode only at enemies.
    if (!(enemies || (casting && !spellAffectsEnemiesOnly(&spell, nullptr)))) return false;
    if (!casting && aiType == "Single target weaken" && cannotAct(true)) return false;
    if (name == "Magic Missile" && isForceShield()) return false;
    for (const auto& bound : kTypeBoundConditions)
        if (type != bound.requiredType && isOneOf(data, bound.effects)) return false;
    if (isOneOf(data, kLivingBodyConditions) && isUndeadOrConstruct() && name != "Control Body") return false;
    if (casting) return true;

    // What the creature holds and wears, from the current module's weapons.
    cWeaponTable* weapons = currentModuleTables(game).weapons;
    const cWeapon* torso = equipment_.torsoArmour(weapons);
    const cWeapon* leftHand = equipment_.leftHandWeapon(weapons);
    if ((data == "Disrupted Armour" || name == "Disrupt Armour") && !(torso && torso->isShieldOrArmour()) &&
        !(leftHand && leftHand->isShield()))
        return false;
    if (data == "Suppressed Sword" || name == "Suppress Sword" || name == "Suppressed Sword") {
        const cWielder wielder{this, battle && battle->isCombatOn(), leftHand && leftHand->isShield()};
        const cWeapon* rightHand = equipment_.rightHandWeapon(weapons);
        const cWeapon* ranged = equipment_.rangedWeapon(weapons);
        bool enhanced = rightHand && rightHand->getEnhancementBonus(&wielder, false, nullptr, true) >= 1;
        for (const cWeapon* weapon : {leftHand, ranged, torso})
            enhanced = enhanced || (weapon && weapon->getEnhancementBonus(&wielder) >= 1);
        if (!enhanced) return false;
    }
    return true;
}

std::int32_t cCreature::spellRangeInFeet(const std::string& category) const
{
    // Feet = 5 x (base squares + extension); a touch reaches 8 feet.
    if (category == "Touch") return 8;
    const int squares = spellRangeBaseSquares(category);
    return squares < 0 ? 0 : 5 * (squares + spellRangeExtension(*this));
}

int cCreature::spellFocusBonus(const std::string& school) const
{
    int bonus = 0;
    const std::string moon = attunementName();
    if (!moon.empty())
        for (const auto& row : kMoonSchools)
            if (school == row.school) bonus += moon == row.raising ? 1 : moon == row.lowering ? -1 : 0;
    if (hasFeat("Greater Spell Focus Wizard " + school, false, true) ||
        hasFeat("Greater Spell Focus " + school, false, true))
        bonus += 2;
    else if (hasFeat("Spell Focus Wizard " + school, false, true) || hasFeat("Spell Focus " + school, false, true))
        bonus += 1;
    if (hasFeat("[All] Epic Spell Focus")) bonus += 1;
    return bonus;
}
