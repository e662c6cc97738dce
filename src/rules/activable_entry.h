#pragma once
// What a creature can activate when it acts: special abilities, spell-like
// abilities, potions, scrolls, wands, weapon powers and spells. An entry
// points at the records it activates and owns a private copy of the spell it
// casts, so the copy can be changed (metamagic, breath-weapon parameters)
// without touching the module's spell list.
#include <cstdint>
#include <string>
#include <vector>

#include "base/enum_names.h"

class cSpell;
class cItem;
class cWeapon;
class cItemEffect;
class cCreature;
struct cSpecialAbility;
struct cMagicEffect;
struct cEquipmentEntry;

class cActivableEntry {
public:
    cActivableEntry();
    cActivableEntry(const cActivableEntry& other);  // makes its own copy of the owned spell
    cActivableEntry& operator=(const cActivableEntry& other) { return assign(other); }
    // Moving hands the owned spell over.
    cActivableEntry(cActivableEntry&& other) noexcept;
    cActivableEntry& operator=(cActivableEntry&& other) noexcept;
    ~cActivableEntry();

    // Copies every field; the owned spell is copied, never shared.
    cActivableEntry& assign(const cActivableEntry& other);
    // Deletes the owned spell and resets every field but the extra text.
    void clear();
    // spell = the pointer; the owned spell becomes a copy of it (or none).
    void setSpell(const cSpell* spell);
    void freeOwnedSpell();

    const std::string& getLabel() const { return m_label; }
    void setLabel(const std::string& v) { m_label = v; }
    const std::string& getSourceName() const { return m_sourceName; }
    void setSourceName(const std::string& v) { m_sourceName = v; }
    const cSpell* getSpell() const { return m_spell; }
    cSpell* getOwnedSpell() const { return m_ownedSpell; }
    cSpecialAbility* getSpecialAbility() const { return m_specialAbility; }
    void setSpecialAbility(cSpecialAbility* v) { m_specialAbility = v; }
    cMagicEffect* getMagicEffect() const { return m_magicEffect; }
    void setMagicEffect(cMagicEffect* v) { m_magicEffect = v; }
    cEquipmentEntry* getEquipmentEntry() const { return m_equipmentEntry; }
    void setEquipmentEntry(cEquipmentEntry* v) { m_equipmentEntry = v; }
    cItem* getItem() const { return m_item; }
    void setItem(cItem* v) { m_item = v; }
    cWeapon* getWeapon() const { return m_weapon; }
    void setWeapon(cWeapon* v) { m_weapon = v; }
    cItemEffect* getEffect() const { return m_itemEffect; }
    void setEffect(cItemEffect* v) { m_itemEffect = v; }
    int32_t getUsesLeft() const { return m_usesLeft; }
    void setUsesLeft(int32_t v) { m_usesLeft = v; }
    int32_t getUsesMax() const { return m_usesMax; }
    void setUsesMax(int32_t v) { m_usesMax = v; }
    int32_t getActionType() const { return m_actionType; }
    void setActionType(int32_t v) { m_actionType = v; }
    int32_t getLevel() const { return m_level; }
    void setLevel(int32_t v) { m_level = v; }
    int32_t getSpellIndex() const { return m_spellIndex; }
    void setSpellIndex(int32_t v) { m_spellIndex = v; }
    const std::string& getExtraText() const { return m_extraText; }
    void setExtraText(const std::string& v) { m_extraText = v; }
    int32_t getHelpTopic() const { return m_helpTopic; }
    void setHelpTopic(int32_t v) { m_helpTopic = v; }
    bool castsSpell() const { return m_castsSpell != 0; }
    void setCastsSpell(bool v) { m_castsSpell = v ? 1 : 0; }
    int32_t getListPosition() const { return m_listPosition; }
    void setListPosition(int32_t v) { m_listPosition = v; }
    bool isBreathWeapon() const { return m_isBreathWeapon != 0; }
    void setBreathWeapon(bool v) { m_isBreathWeapon = v ? 1 : 0; }
    bool usesCreatureAsOrigin() const { return m_usesCreatureAsOrigin != 0; }
    void setUsesCreatureAsOrigin(bool v) { m_usesCreatureAsOrigin = v ? 1 : 0; }
    const std::string& getMetamagic() const { return m_metamagic; }
    void setMetamagic(const std::string& v) { m_metamagic = v; }
    int32_t getSpecialAbilityPosition() const { return m_specialAbilityIndex; }
    void setSpecialAbilityPosition(int32_t v) { m_specialAbilityIndex = v; }
    int32_t getMagicEffectPosition() const { return m_magicEffectIndex; }
    void setMagicEffectPosition(int32_t v) { m_magicEffectIndex = v; }
    bool isWeaponPower() const { return m_isWeaponPower != 0; }
    void setWeaponPower(bool v) { m_isWeaponPower = v ? 1 : 0; }
    bool isInRightHand() const { return m_inRightHand != 0; }
    void setInRightHand(bool v) { m_inRightHand = v ? 1 : 0; }

private:
    void copyFields(const cActivableEntry& other);

    std::string m_label;
    std::string m_sourceName;
    const cSpell* m_spell = nullptr;
    cSpell* m_ownedSpell = nullptr;
    cSpecialAbility* m_specialAbility = nullptr;
    cMagicEffect* m_magicEffect = nullptr;
    cEquipmentEntry* m_equipmentEntry = nullptr;
    cItem* m_item = nullptr;
    cWeapon* m_weapon = nullptr;
    cItemEffect* m_itemEffect = nullptr;
    int32_t m_usesLeft = 0;
    int32_t m_usesMax = 0;
    int32_t m_actionType = 0;
    int32_t m_level = 0;
    int32_t m_spellIndex = 0;
    std::string m_extraText;
    int32_t m_helpTopic = 0;
    uint8_t m_castsSpell = 0;
    int32_t m_listPosition = 0;
    uint8_t m_isBreathWeapon = 0;
    uint8_t m_usesCreatureAsOrigin = 0;
    std::string m_metamagic;
    int32_t m_specialAbilityIndex = 0;
    int32_t m_magicEffectIndex = 0;
    uint8_t m_isWeaponPower = 0;
    uint8_t m_inRightHand = 0;
};

class cActivableList {
public:
    cActivableList() = default;

    // Sets the entry's list position to the current count, then appends a copy.
    void append(cActivableEntry entry);
    void clear();
    int32_t getCount() const { return static_cast<int32_t>(m_entries.size()); }
    // nullptr when the position is outside the list.
    cActivableEntry* getAt(int32_t position);
    const cActivableEntry* getAt(int32_t position) const;
    // Later entries move down; their list positions are not renumbered.
    void removeAt(int32_t position);
    cActivableEntry* findByLabelPart(const std::string& text, int32_t* position = nullptr);
    cActivableEntry* findBySpellName(const std::string& name, int32_t* position = nullptr);
    // Fills the breath-weapon and gaze-attack indices and the kind slots from the entries.
    void indexSpecialAbilities();
    // Empties the indices and the kind slots.
    void clearSpecialAbilityIndex();
    std::vector<cActivableEntry>& getVector() { return m_entries; }

    cCreature* getOwner() const { return m_owner; }
    void setOwner(cCreature* owner) { m_owner = owner; }
    cCreature* getCreature() const { return m_owner; }
    void setCreature(cCreature* owner) { m_owner = owner; }
    int32_t getBreathWeaponCount() const { return m_breathWeaponCount; }
    void setBreathWeaponCount(int32_t v) { m_breathWeaponCount = v; }
    int32_t getGazeAttackCount() const { return m_gazeAttackCount; }
    void setGazeAttackCount(int32_t v) { m_gazeAttackCount = v; }
    std::vector<int32_t>& getBreathWeaponIndices() { return m_breathWeaponIndices; }
    std::vector<int32_t>& getGazeAttackIndices() { return m_gazeAttackIndices; }

    // Kind slots (kKindTurnUndead .. kKindDivineLight); other kinds read as absent / 0.
    bool isKindPresent(int32_t kind) const { return validKind(kind) && m_kindPresent[kind - 1] != 0; }
    void setKindPresent(int32_t kind, bool present)
    {
        if (validKind(kind)) m_kindPresent[kind - 1] = present ? 1 : 0;
    }
    int32_t getKindIndex(int32_t kind) const { return validKind(kind) ? m_kindIndex[kind - 1] : 0; }
    void setKindIndex(int32_t kind, int32_t index)
    {
        if (validKind(kind)) m_kindIndex[kind - 1] = index;
    }

private:
    static bool validKind(int32_t kind) { return kind >= 1 && kind <= kSpecialAbilityKindCount; }

    std::vector<cActivableEntry> m_entries;
    cCreature* m_owner = nullptr;
    int32_t m_breathWeaponCount = 0;
    std::vector<int32_t> m_breathWeaponIndices;
    int32_t m_gazeAttackCount = 0;
    std::vector<int32_t> m_gazeAttackIndices;
    uint8_t m_kindPresent[kSpecialAbilityKindCount] = {};
    int32_t m_kindIndex[kSpecialAbilityKindCount] = {};
};

// Entries whose name (source name) begins with "Gaze Attack" / "Breath Weapon";
// indices (when given) is cleared and receives their positions.
int32_t countGazeAttacks(const std::vector<cActivableEntry>& entries, std::vector<int32_t>* indices = nullptr);
int32_t countBreathWeapons(const std::vector<cActivableEntry>& entries, std::vector<int32_t>* indices = nullptr);
// True when an entry's name begins with "Turn Undead"; index gets the first.
bool findTurnUndead(const std::vector<cActivableEntry>& entries, int32_t* index = nullptr);
// The action type's name ("Free Action", ...) of an entry.
std::string actionTypeName(const cActivableEntry& entry);
