#pragma once
// The small value records a creature is built of: {base, current} pairs, the
// immunity and energy-resistance records, natural attacks, equipment, magic
// effects and their stacking groups, special abilities, properties, the attack
// options with their kinds, the 26 modifier lists and the display and script state blocks.
//
// All are plain values without virtual operations; copies are member by
// member with deep-copied vectors. Pointers are non-owning.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/conditional_string.h"
#include "base/flagged_int.h"
#include "base/modifier_list.h"
#include "rules/creature_fwd.h"

class cWeapon;
class cWeaponTable;
class cItem;
class cItemTable;
class cWeaponTable;
class cSpellList;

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
// One row of a creature's immunity list: display name, base and current level.
using cImmunityEntry = cNamedBytePair;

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
    // Rebuilds namedEntries: one {display name, base, current} per kind whose
    // base or current level is not 0, in display order, and returns it.
    const std::vector<cImmunityEntry>& listEntries();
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

// One damage entry of a natural attack.
struct cNaturalDamage
{
    std::string damageType;   // "Bludgeoning", "Fire", "Strength loss" ...
    std::int8_t numberOfDice = 0;
    std::int8_t dieType = 0;
    std::int8_t saveDC = 0;
    std::string saveType;     // "None", "Fortitude negates", "Reflex half" ...

    // "Bludgeoning", "Slashing" or "Piercing".
    bool isPhysical() const;
    // "Fire", "Cold", "Electricity", "Acid", "Sonic", "Positive", "Negative" or "Force".
    bool isEnergy() const;
    // A loss or drain of one of the six ability scores ("Strength loss" ... "Charisma drain").
    bool isAbilityLoss() const;
};
using cNaturalAttackDamage = cNaturalDamage;

// One natural attack. The alternative category is written two ways,
// "Alternative primary" (creature editor, base catalogue) and "Alternative
// Primary" (character creation); the queries compare exactly and say which.
struct cNaturalAttack
{
    std::string category;     // "Primary", "Secondary", "Alternative primary", "Alternative Primary"
    std::string name;         // "Bite", "Claw" ...
    std::string attackType;   // "Melee", "Melee touch", "Ranged", "Ranged touch"
    std::string projectile;   // "None", "Stone", "Arrow", "Blue ball" ...
    std::int8_t attackCount = 0;
    std::int8_t criticalThreat = 0;
    std::int8_t criticalMultiplier = 0;  // below 1 is read as 2 by the attack list
    std::vector<cNaturalDamage> damage;

    int damageCount() const { return static_cast<int>(damage.size()); }
    cNaturalDamage& damageAt(int index) { return damage[static_cast<std::size_t>(index)]; }
    const cNaturalDamage& damageAt(int index) const { return damage[static_cast<std::size_t>(index)]; }
    // Appends a copy of the damage entry.
    void addDamageEntry(const cNaturalDamage& entry) { damage.push_back(entry); }

    // Empty texts, all numbers 0, no damage entries.
    void init() { *this = cNaturalAttack(); }
    // "Melee" or "Melee touch".
    bool isMelee() const;
    // "Ranged" or "Ranged touch".
    bool isRanged() const;
    // "Melee touch" or "Ranged touch".
    bool isTouch() const;
    // Whether a damage entry has exactly that kind ("Paralysis" ...).
    bool hasDamageKind(const std::string& kind) const;
};

// ---------------------------------------------------------------------------
// Equipment.
//
// An entry's location is a body slot ("Head", "Torso", "Right hand", "Left
// hand 2", "Ranged weapon", "Ammunition" ...), "Backpack" (positions 1 to
// 16), "Bag" (inside a container, positions 1 to 8) or "Unspecified" (given
// but not placed yet). An empty slot is an absent entry or one named "" or
// "None". Lookups that find nothing answer null, "", 0 or a clear
// cFlaggedInt; removals by position outside the list change nothing.

struct cEquipmentEntry
{
    std::string itemName;           // an item or weapon record; "Gold" for coins; "" or "None": no item
    std::uint8_t dropOnDeath = 0;   // dropped as loot when the creature is killed
    std::string slotName;           // the location: "Head", "Right hand", "Backpack", "Bag" ...
    std::int8_t position = 0;       // 1-16 in the backpack, 1-8 in a bag, else 0
    std::int32_t usesLeft = 0;      // stack size or charges left; for "Gold" the number of coins
    std::vector<cEquipmentEntry> contents; // a container's entries
    // Not stored in files: the "Ranged weapon" must be reloaded before it fires again.
    std::uint8_t reloadPending = 0;

    std::int32_t getCharges() const { return usesLeft; }
    void setCharges(std::int32_t value) { usesLeft = value; }

    int contentCount() const { return static_cast<int>(contents.size()); }
    cEquipmentEntry& contentAt(int index) { return contents[static_cast<std::size_t>(index)]; }
    const cEquipmentEntry& contentAt(int index) const { return contents[static_cast<std::size_t>(index)]; }

    // Assignment from another entry (itself: nothing changes): cleared, then
    // every field and the contents copied.
    void assign(const cEquipmentEntry& other);
    void copyFrom(const cEquipmentEntry& other);
    // Drop flag, position, uses and reload mark become 0 and the contents go;
    // name and location stay.
    void clear();
    void clearContents() { contents.clear(); }
    void addContent(const cEquipmentEntry& entry) { contents.push_back(entry); }
    // The first content entry at that location and position, or null.
    cEquipmentEntry* findContent(const std::string& location, int position);
    const cEquipmentEntry* findContent(const std::string& location, int position) const;
    // Removes the first content entry at that location and position; false when none.
    bool removeContent(const std::string& location, int position);
    // Removes the content entry at the index; false (nothing changed) outside the contents.
    bool removeContentAt(int index);
    // The index of the first content entry with the same name, drop flag,
    // location, position and uses (contents and reload mark not compared).
    cFlaggedInt indexOfContent(const cEquipmentEntry& entry) const;
    // In the backpack or a bag.
    bool isInContainer() const;
    // On the body: none of the container, list, floor and not-placed locations.
    bool isInBodySlot() const;
};

// The location of a hand: "Right hand" / "Left hand" for the first pair (a
// hand number below 2), else followed by a blank and the number ("Left hand 2").
std::string handLocation(const std::string& side, int handNumber);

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
    // The caller keeps the index inside the list.
    cEquipmentEntry& at(int index) { return entries[static_cast<std::size_t>(index)]; }
    const cEquipmentEntry& at(int index) const { return entries[static_cast<std::size_t>(index)]; }
    // The entry named by the k-th inventory-order index; null when k or the
    // index it holds lies outside the lists.
    cEquipmentEntry* indexedEntry(int k);
    // Position of the entry at this address, or -1 when it is not in the list.
    int indexOf(const cEquipmentEntry* entry) const;
    cEquipmentList& asList() { return *this; }
    const cEquipmentList& asList() const { return *this; }

    // ---- entries by location and position
    // The first top-level entry at the location and position; with a
    // container, the first top-level entry at the container's own location
    // and position is taken and its content entry at the location and
    // position answered (one level deep). Null when there is none.
    cEquipmentEntry* find(const std::string& location, int position, const cEquipmentEntry* container = nullptr);
    const cEquipmentEntry* find(const std::string& location, int position,
                                const cEquipmentEntry* container = nullptr) const;
    cEquipmentEntry* ammunitionEntry() { return find("Ammunition", 0); }
    cEquipmentEntry* rangedWeaponEntry() { return find("Ranged weapon", 0); }
    const cEquipmentEntry* ammunitionEntry() const { return find("Ammunition", 0); }
    const cEquipmentEntry* rangedWeaponEntry() const { return find("Ranged weapon", 0); }
    // Item names of the fixed slots; "" when there is no entry.
    std::string ammunitionName() const;
    std::string rangedWeaponName() const;
    std::string torsoName() const;
    // The hands count from 1 (see handLocation).
    std::string leftHandName(int hand) const;
    std::string rightHandName(int hand) const;
    // Uses of the "Right hand" entry, 0 without one.
    std::int32_t rightHandUses() const;
    // How many of the backpack positions 1 to 16 hold no item.
    int freeBackpackPositions() const;
    // The first of the positions 1 to 8 of the container that holds no item.
    cFlaggedInt freeBagPosition(const cEquipmentEntry& container) const;
    // A top-level entry (not one in a bag) is "Thieves' Tools".
    bool hasThievesTools() const;
    // Removal keeps the order of the other entries. remove: the entry find
    // answers, false when none; removeAt: false outside the list; removeEntry:
    // the entry at that address, top-level or in a top-level container.
    bool remove(const std::string& location, int position, const cEquipmentEntry* container = nullptr);
    bool removeAt(int index);
    bool removeEntry(const cEquipmentEntry* entry);

    // ---- putting items into fixed slots
    // The weapon list's spelling of a weapon or armour name written in an
    // older or title-case form ("Short Sword" -> "Short sword"); other names
    // unchanged.
    static std::string normaliseWeaponName(const std::string& name);
    // Each stores a new entry (drop flag 0, no contents) at its place,
    // replacing an entry already there in its place in the list, else
    // appending. An empty name ("" or "None") removes the entry instead,
    // except for the torso, which keeps an entry of that name. Hand indexes
    // count from 0: index 1 is "Right hand 2".
    void setRangedWeapon(std::string name);
    void setAmmunition(std::string name, std::int32_t count);
    void setLeftHand(std::string name, int handIndex);
    void setRightHand(std::string name, int handIndex);
    void setTorso(std::string name);
    void setItem(const std::string& location, int position, std::string name, std::int32_t uses);
    void setItemInSlot(const std::string& location, std::string name);

    // ---- what is worn and held (weapons, armour and shields are weapon records)
    // The record named by the slot; null for an empty slot, no table or a
    // name the table lacks. Hands count from 1.
    cWeapon* rangedWeapon(cWeaponTable* weapons) const;
    cWeapon* leftHandWeapon(cWeaponTable* weapons, int hand = 1) const;
    cWeapon* rightHandWeapon(cWeaponTable* weapons, int hand = 1) const;
    cWeapon* torsoArmour(cWeaponTable* weapons) const;
    // Armour tests on the "Torso" entry, with the current module's item and
    // weapon lists: an empty torso, a name of the item list or one the weapon
    // list lacks, and a record of group "None" are no armour; a "Robe" is
    // no armour either.
    bool wearsNoArmour(cGameServices* game) const;
    bool wearsAtMostLightArmour(cGameServices* game) const;
    bool wearsAtMostMediumArmour(cGameServices* game) const;
    bool wearsArmour(cGameServices* game) const;
    bool wearsMediumOrHeavyArmour(cGameServices* game) const;
    bool wearsMediumArmour(cGameServices* game) const;
    bool wearsHeavyArmour(cGameServices* game) const;
    // Armour of a type other than "Hide", "Leather", "Robe" and "Robes".
    bool wearsMetalArmour(cGameServices* game) const;
    // A record of category "Shield" in the first left hand; shield (when
    // given) receives it, null otherwise.
    bool leftHandShield(cGameServices* game, cWeapon** shield = nullptr) const;
    // A shield of group "Heavy shields" or "Tower shields".
    bool leftHandHeavyShield(cGameServices* game) const;
    // Tests on the first hands; false without a weapon record there.
    bool rightHandNotLight(cWeaponTable* weapons) const;
    bool rightHandTwoHanded(cWeaponTable* weapons) const;
    bool rightHandSpikedGauntlets(cWeaponTable* weapons) const;
    bool leftHandHoldsWeapon(cWeaponTable* weapons) const;
    // The spell stored in the right-hand weapon; "" for none (or "None").
    std::string rightHandStoredSpell(cWeaponTable* weapons) const;

    // ---- ammunition
    // Whether the ammunition suits the weapon (the ranged weapon when none is
    // given): arrows for "Bows", bolts for "Crossbows", bullets for a "Sling".
    bool ammunitionFits(cWeaponTable* weapons, cItemTable* items, const cWeapon* weapon = nullptr) const;
    // The item record named by the "Ammunition" entry, or null.
    cItem* ammunitionItem(cItemTable* items) const;

    // ---- whole-list helpers (top-level entries only)
    void renameItem(const std::string& oldName, const std::string& newName);
    // Adds to the uses of the first entry of that name (with dropFlaggedOnly,
    // of that name and with its drop flag set); false when none matched.
    bool addUses(const std::string& name, std::int32_t amount, bool dropFlaggedOnly);
    bool hasItem(const std::string& name) const;
    // Removes entries without an item, dragged or unplaced entries, and hand
    // entries of pairs beyond the first extraHandPairs + 1.
    void removeUnusableEntries(int extraHandPairs);
    // Whether an entry (not a container's contents) holds an item worn as
    // "Arms item (Bardic)", by the item list of the module being played;
    // false when no module is played.
    bool hasBardicArmsItem(cGameServices* game) const;

    // held weapons
    // The hand weapons held, pair by pair, right hand before left; records of
    // the table, not owned. Empty without a creature or table.
    std::vector<const cWeapon*> heldWeapons(cWeaponTable* weapons, const cCreature* creature) const;
    int wieldedWeaponCount(cWeaponTable* weapons, const cCreature* creature) const;

    // ---- special-ability list, limited uses, damage dice, ability setters
    // The hand holding this very weapon record (right before left, pair 1
    // first): flag set, text "Right" or "Left", integer the pair from 0. Flag
    // clear when no hand of the creature's pairs of arms holds it.
    tools::cConditionalStringAndInteger handHoldingWeapon(const cWeapon* weapon, cWeaponTable* weapons,
                                                          const cCreature& creature) const;

    // ---- attack-roll breakdowns
    // Whether a Weapon Finesse user may attack with Dexterity with what the
    // first right hand holds: nothing the weapon table knows, a light weapon
    // or a finesse weapon.
    bool rightHandAllowsFinesse(cWeaponTable* weapons) const;

    // ---- weight, backpack positions, order by value
    // An item entry weighs its count times the item's weight, a weapon entry
    // the weapon's weight whatever its count, anything else 0 (tables may be null).
    static float entryWeight(const cEquipmentEntry& entry, cWeaponTable* weapons, cItemTable* items);
    // Every entry, and the contents of every container but a "Bag of
    // Holding" (one level deep), by the current module's tables.
    float carriedWeight(const cGameServices* game) const;
    // By lookup (byGaps false): the first of the backpack positions 1 to 16
    // that holds no item, unset when all are taken. By gaps: 1 when there is
    // no backpack entry or the lowest taken position is above 1, else the
    // first position after a taken one that is itself not taken (no upper bound).
    cFlaggedInt freeBackpackPosition(bool byGaps) const;
    // Appends an entry in the backpack (a copy of templateEntry, contents
    // included, when given) with the name, count and drop flag, at the given
    // position or else the first free one by lookup; nothing when none is free.
    void addToBackpack(const std::string& name, std::int32_t count, const cEquipmentEntry* templateEntry,
                       bool dropWhenKilled, bool positionGiven, int position);
    // Fills the order list with every entry's position, dearest first (a
    // weapon's price, else an item's, else 0; equal prices in no defined order).
    void orderByValue(cGameServices* game);
};

// An item that a defeated creature leaves for the loot screen.
struct cLootEntry
{
    cEquipmentEntry entry;
    std::int32_t gridColumn = 0;
    std::int32_t gridRow = 0;
    cWeapon* weapon = nullptr;
    cItem* item = nullptr;
    std::string icon;
    std::uint8_t limitedUses = 0;
    std::string sourceName;
    float sourceChallengeRating = 0.0f;

    // The equipment part becomes a copy of the entry; the loot data stay.
    void setFromEquipment(const cEquipmentEntry& equipment) { entry.assign(equipment); }
};

// Removes the loot entry at the index (the others keep their order); false
// outside the list.
bool removeLootAt(std::vector<cLootEntry>& loot, int index);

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
    static constexpr int kMarkGrouped = 3;  // set by the bonus step on the members of its groups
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
    const std::string& getType() const { return type; }
    const std::string& getName() const { return name; }
    const std::string& getOriginator() const { return originator; }
    // The effect's entry name in a statistic's breakdown: origin (originator).
    std::string breakdownLabel() const { return origin + " (" + originator + ")"; }

    // Whether dispelling may remove the effect; with conditionTest the
    // conditions that dispelling never ends are kept too.
    bool isDispellable(bool conditionTest) const;
    // Whether breaking an enchantment may remove the effect.
    bool isBreakable() const;
};

// A bonus group: effects of a creature that improve the same thing with the
// same kind of bonus, of which only the chosen (strongest) one counts. Each
// member is kept by its position in the creature's effect list and by a
// pointer the creature refreshes from that position after every change of the
// list. mainSlot is the chosen member's place in the group, -1 for none.
struct cEffectGroup
{
    std::vector<cMagicEffect*> effects;
    std::vector<std::int32_t> positions;
    cMagicEffect* mainEffect = nullptr;
    std::int32_t mainSlot = -1;

    // Chooses the counting member: the only member of a group of one, else the
    // first of the highest amounts above 0. False when none counts (the
    // previous choice is then left as it was).
    bool chooseStrongest();
    bool hasChosen() const { return mainEffect != nullptr; }

    int count() const { return static_cast<int>(effects.size()); }
    // Member i, null outside the group.
    cMagicEffect* effectAt(int i) const
    {
        return i >= 0 && static_cast<std::size_t>(i) < effects.size() ? effects[static_cast<std::size_t>(i)] : nullptr;
    }
    void setEffectAt(int i, cMagicEffect* effect)
    {
        if (i >= 0 && static_cast<std::size_t>(i) < effects.size()) effects[static_cast<std::size_t>(i)] = effect;
    }
    // Member i's position in the effect list, -1 outside the group.
    std::int32_t indexAt(int i) const
    {
        return i >= 0 && static_cast<std::size_t>(i) < positions.size() ? positions[static_cast<std::size_t>(i)] : -1;
    }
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

    // ---- special-ability list
    // Reads one entry of the creature file's special-ability section in place:
    // name, detail, a value count and that many signed bytes. A count that is
    // negative or larger than the bytes left fails the stream (creature_file.cpp).
    void read(std::FILE* file);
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

    // ---- adding and updating (data layouts in ability_parameter_table.cpp)
    // Appends {name, detail, data} at the end, even when the name is held already.
    void add(const std::string& name, const std::string& detail, const std::vector<std::int8_t>& data);
    // With updateExisting, the "Spell Like Ability" entry of that spell gets the
    // maximum and caster level, and the remaining castings and the action cost
    // only when asked; otherwise (or when there is none) a new entry is appended
    // with the four bytes {maximum, remaining, caster level, action cost}.
    void addSpellLikeAbility(const std::string& spell, int maximum, int remaining, int casterLevel,
                             const std::string& actionWord, bool updateExisting, bool setRemaining,
                             bool setActionCost);
    // The "Breath Weapon" entry of that detail (any, for an empty detail) gets
    // every byte and the detail anew, the wait cleared; a shape word other than
    // "Cone" or "Line" keeps its shape byte. Without one a nine-byte entry is
    // appended (shape 0 for an unknown word).
    void addBreathWeapon(const std::string& detail, const std::string& shapeWord, int size, int dieType,
                         int diceCount, const std::string& actionWord, int intervalDie, bool intervalRandom);
    // An update of an entry stored shorter than its layout (an older file)
    // writes only the bytes it holds.

    // ---- spell-like abilities and breath weapons
    // The first "Spell Like Ability" whose detail is the spell, or null.
    cSpecialAbility* findSpellLikeAbility(const std::string& spell);
    const cSpecialAbility* findSpellLikeAbility(const std::string& spell) const;
    // One casting of the entry (found by spell when entry is null) is used,
    // never going below 0.
    void useSpellLikeAbility(const std::string& spell, cSpecialAbility* entry);
    // Castings left := castings per day, for every spell-like ability.
    void restoreSpellLikeUses();
    // Castings left above castings per day come down to it.
    void clampSpellLikeUses();
    // Bytes 7 and 8 (the wait before the next use) of every breath weapon and
    // gaze attack to 0: ready again.
    void resetBreathRecharge();
    // The Death Knight's "Life Drain (Death Knight)": refill, castings per day
    // and castings left (0 without the ability).
    void restoreLifeDrainUses();
    int lifeDrainUsesPerDay() const;
    int lifeDrainUsesLeft() const;

    // Appends an ability of that name with the detail "None" and no data bytes
    // (whether one of that name exists is not asked).
    void addNamed(const std::string& name);
    // Removes the first ability of that name and detail (an empty detail
    // matches any); nothing when there is none.
    void remove(const std::string& name, const std::string& detail);
    // Gives the owner damage reduction points/bypass as a "Damage Reduction"
    // ability (data byte 0 the points). Unless noFeats, a bypass of "-" gains 2
    // for a "Greater Damage Reduction" feat, else 1 for an "Improved Damage
    // Reduction" feat (any bracket group). An ability of that bypass (any, for
    // an empty bypass) is overwritten; otherwise one is appended.
    void setDamageReduction(int points, const std::string& bypass, bool noFeats);

    // breath weapon and gaze attack queries (the first entry of each name)
    // The breath weapon's short text for the character sheet ("6d8", "Drain",
    // "Sleep" ...); "" without a breath weapon or for an effect it does not name.
    std::string breathWeaponEffectText() const;
    // The detail of the breath weapon; "" without one.
    std::string breathWeaponEffect() const;
    // "Cone" or "Line"; "" without a breath weapon.
    std::string breathWeaponShape() const;
    // Radius or length in feet; 0 without a breath weapon.
    int breathWeaponRange() const;
    // The breath weapon's range, else the gaze attack's, else 0.
    int breathOrGazeRange() const;
    // The breath weapon entry, else the gaze attack entry, else null.
    const cSpecialAbility* breathOrGazeAbility() const;
    cSpecialAbility* breathOrGazeAbility();

    // ---- special-ability list, limited uses, damage dice, ability setters
    // Every value below is addressed by its index in the ability's layout
    // (ability_parameter_table.cpp); an entry holding fewer values reads 0 past
    // its end and is never written past it. Setters named set...Uses create a
    // missing entry with its full layout; other setters and add... leave a
    // missing entry missing; getters answer 0 for it.
    // The first stored entry of that name (never the derived "Constrict"), or null.
    const cSpecialAbility* findStored(const std::string& name) const;
    // Value index of the first stored entry of that name (0 without one).
    int storedValue(const std::string& name, int index) const;
    // The first entry of that name gets the values at their positions from 0;
    // without one, {name, detail, values} is appended. True when it was appended.
    bool setValuesOrAppend(const std::string& name, const std::string& detail, std::initializer_list<int> values);
    // Bard songs {maximum, remaining, bonus}; a new entry is {n, n, 1} and gives
    // the owner "Use spell or psionic %" = "50" when it has no such property.
    void setBardSongsUses(int n, bool alsoRemaining);
    void addBardSongsUses(int n);
    void setBardSongBonus(int bonus);
    void setBardSongsFast();
    void restoreBardSongs();
    int getBardSongsMaximum() const;
    int getBardSongsRemaining() const;
    // Smite and rage {base, remaining, flag or bonus, effective maximum}.
    void addSmiteUses(int n);
    void restoreSmite();
    void useSmite();  // remaining - 1, never below 0
    int getSmiteMaximum() const;
    int getSmiteRemaining() const;
    void addRageUses(int n);
    void setRageBonus(int bonus);
    void setRageTireless();
    void restoreRage();
    int getRageBonus() const;
    int getRageMaximum() const;
    int getRageRemaining() const;
    // {maximum, remaining}; stunning fist and blinding strike count one more
    // use for the owner's "[Monk] Extra Stunning Fist" / "[Gladiator] Extra
    // Blinding Strike".
    void setStunningFistUses(int n, bool alsoRemaining);
    void addStunningFistUses(int n);
    void restoreStunningFist();
    int getStunningFistMaximum() const;
    int getStunningFistRemaining() const;
    void setBlindingStrikeUses(int n, bool alsoRemaining);
    void addBlindingStrikeUses(int n);
    void restoreBlindingStrike();
    int getBlindingStrikeRemaining() const;
    void setTurnUndeadUses(int n, bool alsoRemaining);
    int getTurnUndeadMaximum() const;
    int getTurnUndeadRemaining() const;
    void setSpiritAnimalDraws(int n, bool alsoRemaining);
    int getSpiritAnimalDrawsMaximum() const;
    int getSpiritAnimalDrawsRemaining() const;
    // Castings per day of "Life Drain (Death Knight)", for a "Death Knight" owner only.
    void addDeathKnightLifeDrainUses(int n);
    // The shared pools: one turn-undead use (usedPower: the spell-like ability
    // just used, empty for smite or feat of strength) and one spirit-animal
    // draw; the owner's domain and spirit-animal powers follow the new count.
    void useTurnUndead(const std::string& usedPower);
    void useSpiritAnimalDraw();
    // A "Breath Weapon" or "Gaze Attack" without rounds left to wait; the
    // elephant spirit's breath only while draws are left.
    bool hasReadyBreathOrGaze() const;
    // Damage dice: sneak attack {die type, dice} (detail "Normal" or
    // "Improved", always "Improved" for a Rogue of class level 4 or more),
    // samurai {die type, dice}, charges {die type, dice, addition}.
    void setSneakAttackDice(int dice, bool improved);
    void setSneakAttackImproved();
    int getSneakAttackDieType() const;
    // With one more die each for the owner's "Enhanced Sneak Attack" feat (any
    // tag) and its "Enhanced Sneak Attack" condition.
    int getSneakAttackDice() const;
    std::string sneakAttackDamageText() const;  // "3d6", "" without the entry
    void setSamuraiSingleWeaponDice(int dice);
    int getSamuraiSingleWeaponDieType() const;
    int getSamuraiSingleWeaponDice() const;
    void setPowerfulCharge(int dieType, int dice, int additional);
    void setTigersLeap(int dieType, int dice, int additional);
    void setCentaurCharge(int dieType, int dice, int additional);
    std::string powerfulChargeDamageText() const;  // "1d10", "2d8+4", "" without the entry
    std::string tigersLeapDamageText() const;
    std::string centaurChargeDamageText() const;
    // Flurry of blows {attacks, bonus 1 ... bonus 5}, by the owner's class level.
    void setFlurryOfBlows(int attacks, int bonus1, int bonus2, int bonus3, int bonus4, int bonus5);
    void setFlurryOfBlowsByLevel();
    // Feat of strength {maximum, remaining}; a new entry is {uses, uses}.
    void setFeatOfStrengthUses(int uses, bool alsoRemaining);
    // Energy damage on hit {die type, dice}, detail the energy ("Fire Damage" ...).
    void setEnergyDamageOnHit(const std::string& energy, int dieType, int diceCount);
    // 4 for an owner moving "Stable", plus "Bonus Versus Trip And Bull Rush Attempts".
    int tripAndBullRushBonus() const;

    // ---- attack options, roll breakdowns, natural-weapon entries, special attacks
    // Whether an owner on a map has a spell-like ability with castings left
    // whose spell is an ordinary castable spell of the current module.
    bool hasUsableSpellLikeAbility() const;

    // ---- value abilities and spell-like ability queries
    // Each setter changes only its values of the first entry of its name (an
    // entry stored shorter than its layout keeps its length) and appends
    // {name, "None" ("Strength" for crippling strike), values} when missing.
    void setReach(int feet);
    void setCriticalShot(int actionTime);
    void setCarefulShot(int actionTime);
    void setAimedShot(int first, int second);
    void setSamuraiSwordStyle(int points);
    void setArcheryBonus(int points);
    void setCripplingStrike(int points);
    void setEscapeArtist(int bonus);
    void setAdditionalPairsOfArms(int pairs);
    void setRegeneration(int hitPoints);
    void setHolyShield(int points);
    void setMonkGrappleBonus(int points);
    void setConcealment(int percent);
    void setSpellResistance(int points);
    // The first "Aura" of any detail gets points and radius (its detail stays);
    // a new one is named by effect.
    void setAura(const std::string& effect, int points, int radius);
    // From the owner's class level (and, for spell resistance, its feats).
    void setMonkDodgeBonus();
    void setMonkSpeedBonus();
    void setKiStrike();
    void setSpellResistanceForWizard();
    void setSpellResistanceForMonk();
    // Value 0, or 0 without the entry.
    int getConcealment() const;
    int getSpellResistance() const;
    // Of the first "Damage Reduction", whatever its bypass.
    int getDamageReductionPoints() const;
    cSpecialAbility* findNaturalInvisibility();
    // Appends "Natural Invisibility" (no values) when the list has none.
    void ensureNaturalInvisibility();
    // The first "Spell Like Ability": its spell ("" without one), its caster
    // level (0 without one) and the setter of that level (nothing without one).
    std::string spellLikeAbilitySpell() const;
    int spellLikeCasterLevel() const;
    void setSpellLikeCasterLevel(int level);
    // A "Spell Like Ability" names a spell of the list whose range category
    // for the owner is "Touch".
    bool isTouchSpellLikeAbility(const cSpellList& spells) const;
};

// "Free" 0, "Move" 1, "Standard" 2, "Full" 3; any other word 0.
int actionCostCode(const std::string& actionWord);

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

// The names of the attack entries (the off-hand and secondary names are followed by a number).
constexpr char kRightHandAttackName[] = "Right Hand Weapon";
constexpr char kOffHandAttackPrefix[] = "Off Hand Weapon ";
constexpr char kRangedAttackName[] = "Ranged Weapon";
constexpr char kPrimaryNaturalAttackName[] = "Primary Natural Weapon";
constexpr char kAlternativeNaturalAttackName[] = "Alternative Primary Natural Weapon";
constexpr char kSecondaryNaturalAttackPrefix[] = "Secondary Natural Weapon ";

// One way of attacking, told by its name: "Right Hand Weapon", "Off Hand
// Weapon " + number, "Ranged Weapon", "Primary Natural Weapon", "Alternative
// Primary Natural Weapon", "Secondary Natural Weapon " + number (from 1), or
// "" (never counted).
struct cAttackEntry
{
    // A fresh entry: empty texts and breakdowns, zero numbers, no weapon and
    // no natural attack.
    cAttackEntry() = default;

    std::string name;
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
    // Position of naturalAttack in the attacker's natural attacks, kept so the
    // pointer can be found again when the attacker's record moves.
    std::int32_t naturalAttackIndex = 0;
    std::uint8_t bane = 0;
    std::int32_t spareValue = 0;

    // A melee attack: false for "Ranged Weapon", true for "Right Hand Weapon",
    // the natural attack's kind for a primary, alternative or numbered
    // secondary natural weapon, true for anything else.
    bool isMelee() const;
};

struct cAttackList
{
    static constexpr int kOptionCount = 9;

    std::vector<cAttackEntry> entries;
    cCreature* attacker = nullptr;
    cCreature* target = nullptr;
    // Rapid Shot, Flurry Of Blows, Aimed Shot, Careful Shot, Critical Shot,
    // Smite, Blinding Strike, Stunning Fist, Whirlwind Attack (readers below);
    // lastOption: Throw Creature.
    std::uint8_t options[kOptionCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t attackNumber = 0;
    std::uint8_t lastOption = 0;

    int size() const { return static_cast<int>(entries.size()); }
    cAttackEntry& at(int i) { return entries[static_cast<std::size_t>(i)]; }
    const cAttackEntry& at(int i) const { return entries[static_cast<std::size_t>(i)]; }
    // The entry at i, or null when the list has none there.
    cAttackEntry* entryAt(int i);
    // Appends an entry (the list only ever grows at its end) and returns it.
    cAttackEntry& append(const cAttackEntry& entry);

    // The "Ranged Weapon" entry, else the first entry that is not a melee
    // attack, else null. index (when given) receives the entry's position and
    // is left alone when there is none.
    cAttackEntry* findRangedOrOtherAttack(int* index = nullptr);
    // Named melee entries other than "Ranged Weapon".
    int countMeleeAttacks() const;
    // The same without the right hand and the primary and alternative
    // primary natural weapons: the off-hand and secondary natural entries.
    int countExtraMeleeAttacks() const;
    // Points every entry at the attacker's natural attack of its kept index
    // (null when the attacker has none there, or there is no attacker).
    void relinkNaturalAttacks();
    // Hands taken by a shield and the held weapons: a shield (of category
    // "Shield") one hand when a right-hand weapon is held or the attacker has
    // more than a single natural attack, a two-handed weapon two, any other
    // weapon one. The weapon table is the current module's of game.
    void countHandsInUse(int& hands, const cWeapon* shield, const std::vector<const cWeapon*>& heldWeapons,
                         cGameServices* game) const;

    // The entry that makes the n-th attack (from 1) of a full attack among
    // the melee entries (or the others), each making as many attacks as its
    // attacks-count total: entry, its position and the attack's ordinal
    // within it (from 1). Outputs may be null; they stay null and 0 when no
    // entry holds the n-th attack.
    void findNthAttack(bool melee, int n, cAttackEntry** entry, int* index, int* ordinal);
    // The attacks-count totals of the melee entries, "Ranged Weapon" and
    // unnamed entries left out.
    int meleeAttackCount() const;
    // Feat bonuses to the entry's attack roll and damage against this list's
    // target when its creature type is one the feat names; nothing without a
    // target.
    void addHeroicWeaponBonus(cAttackEntry& entry);
    void addTurningStrikeBonus(cAttackEntry& entry);

    // natural-weapon entries and special attacks
    // Fills the natural-weapon entry at entryIndex (kind 3 primary, 4
    // alternative primary, 5 secondary) for the natural attack at naturalIndex:
    // its three breakdowns, dice, threat range, multiplier, colour and damage
    // text, and the list's attackNumber. leftHandWeapon: the record in the
    // first left hand (or null); strengthModifier the attacker's;
    // dexterityBetter: its Dexterity modifier beats its Strength modifier;
    // handsInUse: hands taken by held items. Nothing for an index outside the
    // list or a missing natural attack.
    void fillNaturalWeaponEntry(cGameServices* game, cCreature& attacker, cCreature* target, int entryIndex,
                                const cWeapon* leftHandWeapon, int kind, int naturalIndex, bool grappleRoll,
                                int strengthModifier, int handsInUse, bool flurryOfBlows, bool dexterityBetter,
                                bool sunderRoll, bool disarmRoll, bool feintRoll, bool breakFree);
    // The declared special attacks' bonuses on an entry being filled: nothing
    // unless the option is set and the list has a target. enhancementBonus:
    // the entry's weapon's (0 for natural attacks).
    void applySmite(cAttackEntry& entry, int enhancementBonus);
    void applyBlindingStrike(cAttackEntry& entry);
    void applyStunningFist(cAttackEntry& entry);

    // attack list builder and weapon entries
    // Entry kinds handed to the entry steps.
    enum eEntryKind
    {
        kRightHandEntry = 1,
        kOffHandEntry = 2,
        kPrimaryNaturalEntry = 3,
        kAlternativePrimaryNaturalEntry = 4,
        kSecondaryNaturalEntry = 5,
        kRangedEntry = 8,
    };
    // Empties the list and refills it for the attacker (against target, which
    // may be null) under the option flags of the roll being prepared, in the
    // order: right-hand weapon, off-hand weapons, primary (or alternative
    // primary) natural weapon, secondary natural weapons, ranged weapon. The
    // weapon records are the current module's of game. A "Monk" with empty
    // hands attacks with the module's "Unarmed Strike" (made from its primary
    // natural attack, whose name entry 0 then bears); a ranged entry with
    // nothing before it goes at index 1, after a fresh unnamed entry 0.
    void build(cGameServices* game, cCreature& attacker, bool useAlternativePrimary, cCreature* target,
               bool grappleRoll, bool rapidShot, bool flurryOfBlows, bool aimedShot, bool carefulShot,
               bool criticalShot, bool smite, bool sunderRoll, bool disarmRoll, bool feintRoll, bool breakFree,
               bool blindingStrike, bool stunningFist, bool whirlwindAttack, bool throwCreature);
    // Fills the weapon entry at entryIndex (kind 1 right hand, 2 off hand, 8
    // ranged): its three breakdowns, threat range, multiplier, attacks per
    // round with the iterative penalty, the weapon's bonuses and its dice for
    // the attacker's size. rangedWeapon is the "Ranged weapon" slot's record.
    void fillWeaponEntry(cGameServices* game, cCreature& attacker, cCreature* target, int entryIndex, cWeapon* weapon,
                         cWeapon* leftHandWeapon, cWeapon* rangedWeapon, bool useStrength, bool useDexterity,
                         bool useAlternativePrimary, int kind, int strengthModifier, bool rapidShot,
                         bool flurryOfBlows, bool aimedShot, bool carefulShot, bool criticalShot, bool sunderRoll,
                         bool disarmRoll, bool feintRoll);
    // The stored option flags.
    bool rapidShot() const { return options[0] != 0; }
    bool flurryOfBlows() const { return options[1] != 0; }
    bool aimedShot() const { return options[2] != 0; }
    bool carefulShot() const { return options[3] != 0; }
    bool criticalShot() const { return options[4] != 0; }
    bool smite() const { return options[5] != 0; }
    bool blindingStrike() const { return options[6] != 0; }
    bool stunningFist() const { return options[7] != 0; }
    bool whirlwindAttack() const { return options[8] != 0; }
    bool throwCreature() const { return lastOption != 0; }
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
