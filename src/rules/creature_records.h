#pragma once
// The small value records a creature is built of: {base, current} pairs, the
// immunity and energy-resistance records, natural attacks, equipment, magic
// effects and their stacking groups, special abilities, properties, the attack
// options, the 26 modifier lists and the display and script state blocks.
//
// All are plain values without virtual operations; copies are member by
// member with deep-copied vectors. Pointers are non-owning.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "base/modifier_list.h"
#include "rules/creature_fwd.h"

class cWeapon;
class cItem;
class cItemTable;
class cWeaponTable;

// ---------------------------------------------------------------------------
// {base, current} pairs. The base is the creature's own value (what editors set
// and files store); the current value is what the rules read after effects.

// The one template behind the pairs: two values of one type, base first.
// Values are handed over widened (bytes as int, sign- or zero-extended); a
// byte keeps the low 8 bits of what it is given, and an addition to a byte
// stops at the limits of its type instead of wrapping round.
template <typename T>
struct cValuePair
{
    using Value = std::conditional_t<std::is_integral_v<T> && (sizeof(T) < sizeof(int)), int, T>;

    T base{};
    T current{};

    Value first() const { return base; }
    Value second() const { return current; }
    void setFirst(Value value) { base = static_cast<T>(value); }
    void setSecond(Value value) { current = static_cast<T>(value); }
    const T& resetSecond() { return current = base; }
    void clear() { base = T{}; current = T{}; }
    // For floats, -0.0 counts as zero.
    bool isZero() const { return base == T{} && current == T{}; }
    void addToFirst(Value amount) { base = sum(base, amount); }
    void addToSecond(Value amount) { current = sum(current, amount); }

    static T sum(T value, Value amount)
    {
        if constexpr (std::is_integral_v<T> && sizeof(T) == 1) {
            const int total = static_cast<int>(value) + amount;
            if (total > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
            if (total < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
            return static_cast<T>(total);
        } else {
            return static_cast<T>(value + amount);
        }
    }
};

// The pair types, under the names the rules use for their operations.

// Two signed bytes.
struct cBytePair : cValuePair<std::int8_t>
{
    int bytePairFirst() const { return first(); }
    int bytePairSecond() const { return second(); }
    void bytePairSetFirst(int value) { setFirst(value); }
    void bytePairSetSecond(int value) { setSecond(value); }
    void bytePairResetSecond() { resetSecond(); }
    void bytePairAddToFirst(int amount) { addToFirst(amount); }
    void bytePairAddToSecond(int amount) { addToSecond(amount); }
    void bytePairClear() { clear(); }
    bool bytePairIsZero() const { return isZero(); }
    // Merges an immunity level into the current half (the base is left alone):
    // immunity and reverse are kept, a weaker resistance or vulnerability yields.
    void bytePairMergeImmunity(int level);
};

// Two unsigned bytes: the yes/no settings of the token and sprite choice.
struct cUnsignedBytePair : cValuePair<std::uint8_t>
{
    int boolPairFirst() const { return first(); }
    int boolPairSecond() const { return second(); }
    void boolPairSetFirst(int value) { setFirst(value); }
    void boolPairSetSecond(int value) { setSecond(value); }
    void boolPairResetSecond() { resetSecond(); }
    void boolPairClear() { clear(); }
};
using cBoolPair = cUnsignedBytePair;

struct cIntPair : cValuePair<std::int32_t>
{
    std::int32_t intPairFirst() const { return first(); }
    std::int32_t intPairSecond() const { return second(); }
    void intPairSetFirst(std::int32_t value) { setFirst(value); }
    void intPairSetCurrent(std::int32_t value) { setSecond(value); }
    void intPairResetSecond() { resetSecond(); }
    void intPairAddToSecond(std::int32_t amount) { addToSecond(amount); }
    void intPairClear() { clear(); }
};

struct cFloatPair : cValuePair<float>
{
    float floatPairFirst() const { return first(); }
    float floatPairSecond() const { return second(); }
    float floatPairSetFirst(float value) { return base = value; }
    void floatPairSetSecond(float value) { setSecond(value); }
    float floatPairResetSecond() { return resetSecond(); }
    void floatPairClear() { clear(); }
    bool floatPairIsZero() const { return isZero(); }
};

struct cStringPair : cValuePair<std::string>
{
    const std::string& stringPairFirst() const { return base; }
    const std::string& stringPairSecond() const { return current; }
    void stringPairSetFirst(const std::string& value) { base = value; }
    void stringPairSetSecond(const std::string& value) { current = value; }
    void stringPairResetSecond() { resetSecond(); }
};

// One spell level of a caster's daily slots.
struct cSpellSlotPair
{
    std::int8_t perDay = 0;
    std::int8_t remaining = 0;

    int spellSlotPerDay() const { return perDay; }
    int spellSlotRemaining() const { return remaining; }
    void spellSlotSetPerDay(int value) { perDay = static_cast<std::int8_t>(value); }
    void spellSlotSetRemaining(int value) { remaining = static_cast<std::int8_t>(value); }
    void spellSlotAddToPerDay(int amount) { perDay = cValuePair<std::int8_t>::sum(perDay, amount); }
    // No lower bound: callers test spellSlotRemaining() > 0 before spending.
    void spellSlotUseOne() { remaining = static_cast<std::int8_t>(remaining - 1); }
    void spellSlotClear() { perDay = 0; remaining = 0; }
};
using cSpellSlot = cSpellSlotPair;

// Two plain 32-bit values without base/current meaning (the offset to a leader).
struct cIntValuePair
{
    std::int32_t first = 0;
    std::int32_t second = 0;

    std::int32_t intPair2First() const { return first; }
    std::int32_t intPair2Second() const { return second; }
    void intPair2SetFirst(std::int32_t value) { first = value; }
    void intPair2SetSecond(std::int32_t value) { second = value; }
    void intPair2Clear() { first = 0; second = 0; }
};
using cIntValues = cIntValuePair;

// A named {base, current} level, listed by the editor's immunity page.
struct cNamedBytePair
{
    std::string name;
    std::int8_t base = 0;
    std::int8_t current = 0;

    const std::string& getName() const { return name; }
    cBytePair namedBytePairGetPair() const { return cBytePair{base, current}; }
};

// ---------------------------------------------------------------------------
// Immunities.

// The level held in each half of an immunity slot.
enum eImmunityLevel : int
{
    kImmunityNormal = 0,
    kImmunityImmune = 1,
    kImmunityResistance25 = 2,
    kImmunityResistance50 = 3,
    kImmunityResistance75 = 4,
    kImmunityReverse = 5,
    kImmunityVulnerability25 = 6,
    kImmunityVulnerability50 = 7,
    kImmunityVulnerability75 = 8,
    kImmunityVulnerability100 = 9,
};

// Slot positions, in record and file order.
enum eImmunitySlot : int
{
    kImmAbilityDamageAndPoison,
    kImmAbilityDrain,
    kImmAcid,
    kImmAltitude,
    kImmBleeding,
    kImmBlindness,
    kImmBullRush,
    kImmCold,
    kImmCompulsion,
    kImmCriticalHits,
    kImmCursing,
    kImmDarkness,
    kImmDeathEffects,
    kImmDisarm,
    kImmDisease,
    kImmDisintegration,
    kImmElectricity,
    kImmFatigueAndExhaustion,
    kImmFear,
    kImmFire,
    kImmFlanking,
    kImmFlatFooted,
    kImmForce,
    kImmGrapplingPinningAndSwallowing,
    kImmHampering,
    kImmLanguageDependentEffects,
    kImmLevelDrain,
    kImmMindAffectingEffects,
    kImmMindControl,
    kImmMoraleEffects,
    kImmNegativeEnergy,
    kImmParalysis,
    kImmParalysisHamperingAndSlowing,
    kImmPatternsAndGazeAttacks,
    kImmPetrification,
    kImmPolymorphing,
    kImmPositiveEnergy,
    kImmSleep,
    kImmSlowing,
    kImmSonic,
    kImmEffectsTargetingLivingCreatures, // derived: not counted, reset or stored
    kImmStunning,
    kImmSunder,
    kImmTrip,
    kImmunitySlotCount
};

struct cImmunities
{
    // Set by the creature-file reader so the immunity reader can hand a section
    // marker it met back to the application.
    cGameServices* application = nullptr;
    std::vector<cNamedBytePair> namedEntries;
    cBytePair slots[kImmunitySlotCount];

    // The slot an immunity name (or one of its aliases) selects, or null.
    // Names are compared exactly; each slot's stored file name is accepted too.
    cBytePair* slotByName(const std::string& name);
    const cBytePair* slotByName(const std::string& name) const;
    // Position of the slot a name selects, or -1.
    static int slotIndexByName(const std::string& name);
    // The name under which the file stores a slot; null for the slot that is
    // never stored (and for positions outside the record).
    static const char* storedSlotName(int slot);

    cBytePair& slot(int index) { return slots[index]; }
    const cBytePair& slot(int index) const { return slots[index]; }

    // current := base for the 43 stored slots.
    void resetCurrent();
    // Number of stored slots whose base or current level is not 0 (0 to 43).
    int countSet() const;
};

// ---------------------------------------------------------------------------
// Energy resistances: Fire, Cold, Sonic, Electricity, Acid, each with the magic
// effect of the creature that grants its current value.

enum eEnergy : int
{
    kEnergyFire,
    kEnergyCold,
    kEnergySonic,
    kEnergyElectricity,
    kEnergyAcid,
    kEnergyCount
};

struct cEnergyResistances
{
    cBytePair resistances[kEnergyCount];
    cMagicEffect* sources[kEnergyCount] = {nullptr, nullptr, nullptr, nullptr, nullptr};

    cBytePair& fire() { return resistances[kEnergyFire]; }
    cBytePair& cold() { return resistances[kEnergyCold]; }
    cBytePair& sonic() { return resistances[kEnergySonic]; }
    cBytePair& electricity() { return resistances[kEnergyElectricity]; }
    cBytePair& acid() { return resistances[kEnergyAcid]; }

    // "Fire", "Cold", "Sonic", "Electricity" (or "Shock"), "Acid" -> position; else -1.
    static int energyIndexByName(const std::string& name);
    // The resistance pair of a named energy, or null.
    cBytePair* slotByName(const std::string& name);
    const cBytePair* slotByName(const std::string& name) const;
    // Clears one energy: its pair and its source.
    void clear(int energy);
};

// ---------------------------------------------------------------------------
// Natural attacks.

struct cNaturalDamage
{
    std::string damageType;   // "Bludgeoning", "Fire", "Strength loss" ...
    std::int8_t numberOfDice = 0;
    std::int8_t dieType = 0;
    std::int8_t saveDC = 0;
    std::string saveType;     // "None", "Fortitude negates", "Reflex half" ...
};
using cNaturalAttackDamage = cNaturalDamage;

struct cNaturalAttack
{
    std::string category;     // "Primary", "Secondary", "Alternative Primary"
    std::string name;         // "Bite", "Claw" ...
    std::string attackType;   // "Melee", "Melee touch", "Ranged", "Ranged touch"
    std::string projectile;   // "None", "Stone", "Arrow", "Blue ball" ...
    std::int8_t attackCount = 0;
    std::int8_t criticalThreat = 0;
    std::int8_t criticalMultiplier = 0;
    std::vector<cNaturalDamage> damage;

    int damageCount() const { return static_cast<int>(damage.size()); }
    cNaturalDamage& damageAt(int index) { return damage[static_cast<std::size_t>(index)]; }
    const cNaturalDamage& damageAt(int index) const { return damage[static_cast<std::size_t>(index)]; }
};

// ---------------------------------------------------------------------------
// Equipment.

struct cEquipmentEntry
{
    std::string itemName;
    std::uint8_t dropOnDeath = 0;   // dropped as loot when the creature is killed
    std::string slotName;           // "Head", "Right hand", "Backpack", "Bag" ...
    std::int8_t position = 0;       // position within the backpack or bag
    std::int32_t usesLeft = 0;      // for "Gold": the number of coins
    std::vector<cEquipmentEntry> contents;
    // Not stored in files.
    std::uint8_t inUse = 0;
    std::uint8_t held = 0;
    std::int32_t runtimeValue = 0;

    int contentCount() const { return static_cast<int>(contents.size()); }
    cEquipmentEntry& contentAt(int index) { return contents[static_cast<std::size_t>(index)]; }
    const cEquipmentEntry& contentAt(int index) const { return contents[static_cast<std::size_t>(index)]; }
};

struct cEquipmentList
{
    static constexpr std::size_t kReservedEntries = 30;

    std::vector<cEquipmentEntry> entries;
    std::vector<std::int32_t> order; // entry positions in inventory order

    cEquipmentList();
    cEquipmentList(const cEquipmentList& other);
    cEquipmentList& operator=(const cEquipmentList& other);
    cEquipmentList(cEquipmentList&&) = default;
    cEquipmentList& operator=(cEquipmentList&&) = default;

    int size() const { return static_cast<int>(entries.size()); }
    cEquipmentEntry& at(int index) { return entries[static_cast<std::size_t>(index)]; }
    const cEquipmentEntry& at(int index) const { return entries[static_cast<std::size_t>(index)]; }
    cEquipmentEntry& indexedEntry(int k) { return at(order[static_cast<std::size_t>(k)]); }
    // Position of the entry at this address, or -1 when it is not in the list.
    int indexOf(const cEquipmentEntry* entry) const;
    cEquipmentList& asList() { return *this; }
    const cEquipmentList& asList() const { return *this; }

    // The item name at "Ranged weapon" position 0, "" without an entry.
    std::string rangedWeaponName() const;
    // Body armour tests on the "Torso" entry's weapon record (current module).
    bool wearsMediumArmour(cGameServices* game) const;
    bool wearsHeavyArmour(cGameServices* game) const;
    bool wearsMetalArmour(cGameServices* game) const;
    // Whether the ammunition fits the weapon (the ranged weapon when none is given).
    bool ammunitionFits(cWeaponTable* weapons, cItemTable* items, const cWeapon* weapon = nullptr) const;
    // Whether an entry (not a container's contents) holds an item worn as
    // "Arms item (Bardic)", by the item list of the module being played;
    // false when no module is played.
    bool hasBardicArmsItem(cGameServices* game) const;
};

// An item that a defeated creature leaves for the loot screen.
struct cLootEntry
{
    cEquipmentEntry entry;          // its runtimeValue holds the grid column
    std::int32_t gridRow = 0;
    cWeapon* weapon = nullptr;
    cItem* item = nullptr;
    std::string icon;
    std::uint8_t limitedUses = 0;
    std::string sourceName;
    float sourceChallengeRating = 0.0f;
};

// ---------------------------------------------------------------------------
// Magic effects.

enum eEffectDuration : int
{
    kDurationRounds = 0,
    kDurationCombat = 1,
    kDurationRest = 2,
    kDurationItem = 3,
    kDurationCondition = 4,
    kDurationPermanent = 5,
};

struct cMagicEffect
{
    // Positions in the run-time marks.
    static constexpr int kMarkNew = 1;        // set while the creature marks new effects
    static constexpr int kMarkBonusStep = 3;  // cleared by the bonus step
    static constexpr int kMarkCount = 6;

    std::string type;          // "Condition", "Bonus", "Penalty", "Immunity" ...
    std::string name;
    std::string bonusType;
    std::int8_t durationType = 0;
    std::int8_t initialRounds = 0;
    std::int8_t remainingRounds = 0;
    std::string origin;        // "Condition", "Spell", "Ongoing" ...
    std::string originator;    // tag of the creature that caused it, or a condition name
    std::string originSpell;
    std::int8_t originSpellDC = 0;
    std::int8_t originalSave = 0; // 0 none, 1 Fortitude, 2 Willpower, 3 Reflex
    std::int8_t level = 0;
    std::int32_t amount = 0;
    std::int32_t remainingPoints = -1;
    std::string icon;
    std::int32_t helpTopic = 0;
    std::int32_t originatorInitiative = 0;
    std::uint8_t marks[kMarkCount] = {0, 0, 0, 0, 0, 0}; // not stored

    const std::string& getIcon() const { return icon; }
    void setIcon(const std::string& path) { icon = path; }
};

// The effects of a creature that share a name, and the one in force.
struct cEffectGroup
{
    std::vector<cMagicEffect*> effects;
    std::vector<std::int32_t> positions;
    cMagicEffect* mainEffect = nullptr;
    std::int32_t mainSlot = 0;

    int count() const { return static_cast<int>(effects.size()); }
    cMagicEffect* effectAt(int i) const { return effects[static_cast<std::size_t>(i)]; }
    void setEffectAt(int i, cMagicEffect* effect) { effects[static_cast<std::size_t>(i)] = effect; }
    std::int32_t indexAt(int i) const { return positions[static_cast<std::size_t>(i)]; }
    cMagicEffect* inForce() const { return mainEffect; }
    void setInForce(cMagicEffect* effect) { mainEffect = effect; }
    std::int32_t inForceIndex() const { return mainSlot; }
};

// ---------------------------------------------------------------------------
// Special abilities and properties.

struct cSpecialAbility
{
    std::string name;    // "Spell Like Ability", "Breath Weapon", "Rage" ...
    std::string detail;  // the spell of a spell-like ability, "Normal" ...
    std::vector<std::int8_t> data;

    int dataCount() const { return static_cast<int>(data.size()); }
    // A position the entry does not hold reads 0 and is not written.
    int getDataByte(int i) const { return i >= 0 && i < dataCount() ? data[static_cast<std::size_t>(i)] : 0; }
    void setDataByte(int i, int value)
    {
        if (i >= 0 && i < dataCount()) data[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(value);
    }
};

struct cSpecialAbilityList
{
    std::vector<cSpecialAbility> abilities;
    cCreature* owner = nullptr; // always the creature that holds the list
    cSpecialAbility scratch;    // answered for abilities granted by a condition

    int size() const { return static_cast<int>(abilities.size()); }
    cSpecialAbility& at(int i) { return abilities[static_cast<std::size_t>(i)]; }
    const cSpecialAbility& at(int i) const { return abilities[static_cast<std::size_t>(i)]; }

    // The first ability of that name; for "Constrict" on an owner under the
    // condition "Constrictor Arms" without an own entry, the scratch entry
    // filled from that condition. Null when there is none.
    cSpecialAbility* find(const std::string& name);
    // The first ability with that name and detail (an empty detail matches any).
    cSpecialAbility* findByNameAndDetail(const std::string& name, const std::string& detail);
    const cSpecialAbility* findByNameAndDetail(const std::string& name, const std::string& detail) const;
    // Castings left of the death knight's "Life Drain (Death Knight)"; 0 without it.
    int lifeDrainUsesLeft() const;
};

struct cNamedValue
{
    std::string key;
    std::string value;

    const std::string& getKey() const { return key; }
    const std::string& getValue() const { return value; }
    void setValue(const std::string& v) { value = v; }
    // The value read as a decimal integer (0 when it holds none).
    int getValueInt() const;
};

// ---------------------------------------------------------------------------
// Attack options built for combat.

struct cAttackEntry
{
    std::string name;          // "Right Hand Weapon", "Off Hand Weapon ", "Ranged Weapon" ...
    std::string displayText;
    std::int32_t damageDieSize = 0;
    std::int32_t damageDiceCount = 0;
    std::string textColour;
    std::string damageText;
    std::int32_t criticalThreat = 0;
    std::int32_t criticalMultiplier = 0;
    std::string icon;
    cModifierList attackRollModifiers;
    cModifierList attackCountModifiers;
    cModifierList damageModifiers;
    cWeapon* weapon = nullptr;
    cNaturalAttack* naturalAttack = nullptr;
    std::uint8_t bane = 0;
    std::int32_t spareValue = 0;
};

struct cAttackList
{
    static constexpr int kOptionCount = 9;

    std::vector<cAttackEntry> entries;
    cCreature* attacker = nullptr;
    cCreature* target = nullptr;
    // Rapid Shot, Flurry Of Blows, Aimed Shot, Careful Shot, Critical Shot, then four unread.
    std::uint8_t options[kOptionCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t attackNumber = 0;
    std::uint8_t lastOption = 0;

    int size() const { return static_cast<int>(entries.size()); }
    cAttackEntry& at(int i) { return entries[static_cast<std::size_t>(i)]; }
    const cAttackEntry& at(int i) const { return entries[static_cast<std::size_t>(i)]; }

    // The entry named "Ranged Weapon", else the first entry that is not a
    // melee attack; null when none. index (when given) gets its position.
    cAttackEntry* findRangedOrOtherAttack(int* index = nullptr);
    // Feat bonuses to the entry's attack roll and damage against this list's
    // target when its creature type is one the feat names; nothing without a
    // target.
    void addHeroicWeaponBonus(cAttackEntry& entry);
    void addTurningStrikeBonus(cAttackEntry& entry);
};

// ---------------------------------------------------------------------------
// Display and script state.

// A text floating over the creature's token.
struct cFloatingText
{
    std::int32_t framesLeft = -1; // -1: not in use
    std::string text;
    std::int32_t anchorX = 0;
    std::int32_t anchorY = 0;
    std::uint8_t anchored = 0;
    std::int32_t rectLeft = 0;
    std::int32_t rectTop = 0;
    std::int32_t rectRight = 0;
    std::int32_t rectBottom = 0;
    std::uint8_t laidOut = 0;
    std::uint8_t shown = 0;

    void reset() { *this = cFloatingText(); }
};
using cFloatingTextState = cFloatingText;

// Where the non-combat script stands, and the speech bubble.
struct cNonCombatState
{
    std::int32_t scriptValue1 = 0;
    std::int32_t scriptValue2 = 0;
    std::int32_t scriptLine = 0;
    std::string bubbleText;
    std::string bubbleColour;
    std::int32_t bubbleOpacity = 0;
    std::int32_t bubbleFrameCount = 0;
    std::int32_t bubbleDuration = 0;
    std::string waitTarget;

    void reset() { *this = cNonCombatState(); }
};
using cSpeechAndPathState = cNonCombatState;

enum eCreatureScript : int
{
    kScriptDialogue,
    kScriptDeath,
    kScriptEndOfFight,
    kScriptTactics,
    kScriptScene,
    kScriptNonCombat,
    kScriptLostFight,
    kScriptWounded,
    kScriptTurn,
    kCreatureScriptCount
};

// The nine script names ("" or "None" = no script) and a stored, unread flag.
struct cCreatureScripts
{
    std::string names[kCreatureScriptCount];
    std::uint8_t flag = 0;

    const std::string& name(int script) const { return names[script]; }
    void setName(int script, const std::string& value) { names[script] = value; }
};

// The creature and the open file while a creature file is read or written, and
// the mark of a position set by a script.
struct cScriptedMove
{
    cCreature* creature = nullptr;
    std::FILE* file = nullptr;
    std::uint8_t flag = 0;
};
using cCreatureSectionContext = cScriptedMove;

// ---------------------------------------------------------------------------
// The 26 modifier lists the recompute fills, one per statistic.

enum eModifierListIndex : int
{
    kModArmourClass,
    kModTouchArmourClass,
    kModLevel,
    kModStrength,
    kModDexterity,
    kModConstitution,
    kModIntelligence,
    kModWisdom,
    kModCharisma,
    kModFortitude,
    kModReflex,
    kModWillpower,
    kModMaxHitPoints,
    kModSpare1,
    kModMaxPowerPoints,
    kModSpare2,
    kModSpeed,
    kModSpare3,
    kModSize,
    kModBaseAttackBonus,
    kModAttackRoll,
    kModDamageRoll,
    kModConcentration,
    kModInitiative,
    kModSpellResistance,
    kModSpellPenetration,
    kModifierListCount
};

struct cModifierBlock
{
    cModifierList lists[kModifierListCount];

    cModifierList& at(int i) { return lists[i]; }
    const cModifierList& at(int i) const { return lists[i]; }
};
