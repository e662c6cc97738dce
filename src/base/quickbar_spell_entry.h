#pragma once
// Quickbar slots: a spell, power, spell-like or special ability, potion,
// scroll, wand or weapon power the player placed on a creature's quickbar,
// with what is needed to draw, explain, activate and find it again.
#include <cstdint>
#include <string>
#include <vector>

struct cSpellEntry {
    std::string name;
    std::string displayName;
    std::string specialAbilityName;
    std::string magicEffectType;
    std::string magicEffectName;
    std::string itemName;
    uint8_t isWeapon = 0;
    std::string itemEffectText;
    std::string itemEffectData;
    std::string itemEffectKind;
    int32_t itemEffectValue = 0;
    int32_t slotsLeft = 0;
    int32_t slotsMax = 0;
    int32_t spellIndex = 0;
    int32_t activablePosition = 0;
    int32_t specialAbilityIndex = 0;
    int32_t actionCode = 0;
    int32_t elementBonus = 0;
    int32_t helpTopic = 0;
    uint8_t fromActivable = 0;
    uint8_t usesCreatureAsOrigin = 0;
    std::string specialSetting;
    std::string metamagicSetting;
    std::string casterClass;
    int32_t baseLevel = 0;
    uint8_t valid = 0;
    int32_t storedNumber1 = 0;
    int32_t storedNumber2 = 0;
    int32_t spellLevel = 0;
    uint8_t neverRemove = 0;
    int32_t listIndex = 0;
    std::string iconPath;
    std::string tradition;
    int32_t sheetLevelPage = 0;
    uint8_t unavailable = 0;
    std::string unavailableReason;
    uint8_t isPotion = 0;
    uint8_t isScroll = 0;
    uint8_t isWand = 0;
    uint8_t isBreathWeapon = 0;
    uint8_t isGazeAttack = 0;
    uint8_t isOtherItem = 0;
    uint8_t isOtherAbility = 0;
    std::string hotkey;

    // Every text empty, every number and flag 0.
    void reset() { *this = cSpellEntry(); }

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::string getDisplayName() const { return displayName; }
    void setDisplayName(const std::string& v) { displayName = v; }
    std::string getSpecialAbilityName() const { return specialAbilityName; }
    void setSpecialAbilityName(const std::string& v) { specialAbilityName = v; }
    std::string getMagicEffectType() const { return magicEffectType; }
    void setMagicEffectType(const std::string& v) { magicEffectType = v; }
    std::string getMagicEffectName() const { return magicEffectName; }
    void setMagicEffectName(const std::string& v) { magicEffectName = v; }
    std::string getItemName() const { return itemName; }
    void setItemName(const std::string& v) { itemName = v; }
    bool getIsWeapon() const { return isWeapon != 0; }
    void setIsWeapon(bool v) { isWeapon = v ? 1 : 0; }
    std::string getItemEffectText() const { return itemEffectText; }
    void setItemEffectText(const std::string& v) { itemEffectText = v; }
    std::string getItemEffectData() const { return itemEffectData; }
    void setItemEffectData(const std::string& v) { itemEffectData = v; }
    std::string getItemEffectKind() const { return itemEffectKind; }
    void setItemEffectKind(const std::string& v) { itemEffectKind = v; }
    int32_t getItemEffectValue() const { return itemEffectValue; }
    void setItemEffectValue(int32_t v) { itemEffectValue = v; }
    int32_t getSlotsLeft() const { return slotsLeft; }
    void setSlotsLeft(int32_t v) { slotsLeft = v; }
    int32_t getSlotsMax() const { return slotsMax; }
    void setSlotsMax(int32_t v) { slotsMax = v; }
    int32_t getSpellIndex() const { return spellIndex; }
    void setSpellIndex(int32_t v) { spellIndex = v; }
    int32_t getActivablePosition() const { return activablePosition; }
    void setActivablePosition(int32_t v) { activablePosition = v; }
    int32_t getSpecialAbilityIndex() const { return specialAbilityIndex; }
    void setSpecialAbilityIndex(int32_t v) { specialAbilityIndex = v; }
    int32_t getActionCode() const { return actionCode; }
    void setActionCode(int32_t v) { actionCode = v; }
    int32_t getElementBonus() const { return elementBonus; }
    void setElementBonus(int32_t v) { elementBonus = v; }
    int32_t getHelpTopic() const { return helpTopic; }
    void setHelpTopic(int32_t v) { helpTopic = v; }
    bool getFromActivable() const { return fromActivable != 0; }
    void setFromActivable(bool v) { fromActivable = v ? 1 : 0; }
    bool getUsesCreatureAsOrigin() const { return usesCreatureAsOrigin != 0; }
    void setUsesCreatureAsOrigin(bool v) { usesCreatureAsOrigin = v ? 1 : 0; }
    std::string getSpecialSetting() const { return specialSetting; }
    void setSpecialSetting(const std::string& v) { specialSetting = v; }
    std::string getMetamagicSetting() const { return metamagicSetting; }
    void setMetamagicSetting(const std::string& v) { metamagicSetting = v; }
    std::string getCasterClass() const { return casterClass; }
    void setCasterClass(const std::string& v) { casterClass = v; }
    int32_t getBaseLevel() const { return baseLevel; }
    void setBaseLevel(int32_t v) { baseLevel = v; }
    bool getValid() const { return valid != 0; }
    void setValid(bool v) { valid = v ? 1 : 0; }
    int32_t getStoredNumber1() const { return storedNumber1; }
    void setStoredNumber1(int32_t v) { storedNumber1 = v; }
    int32_t getStoredNumber2() const { return storedNumber2; }
    void setStoredNumber2(int32_t v) { storedNumber2 = v; }
    int32_t getSpellLevel() const { return spellLevel; }
    void setSpellLevel(int32_t v) { spellLevel = v; }
    bool getNeverRemove() const { return neverRemove != 0; }
    void setNeverRemove(bool v) { neverRemove = v ? 1 : 0; }
    int32_t getListIndex() const { return listIndex; }
    void setListIndex(int32_t v) { listIndex = v; }
    std::string getIconPath() const { return iconPath; }
    void setIconPath(const std::string& v) { iconPath = v; }
    std::string getTradition() const { return tradition; }
    void setTradition(const std::string& v) { tradition = v; }
    int32_t getSheetLevelPage() const { return sheetLevelPage; }
    void setSheetLevelPage(int32_t v) { sheetLevelPage = v; }
    bool getUnavailable() const { return unavailable != 0; }
    void setUnavailable(bool v) { unavailable = v ? 1 : 0; }
    std::string getUnavailableReason() const { return unavailableReason; }
    void setUnavailableReason(const std::string& v) { unavailableReason = v; }
    bool getIsPotion() const { return isPotion != 0; }
    void setIsPotion(bool v) { isPotion = v ? 1 : 0; }
    bool getIsScroll() const { return isScroll != 0; }
    void setIsScroll(bool v) { isScroll = v ? 1 : 0; }
    bool getIsWand() const { return isWand != 0; }
    void setIsWand(bool v) { isWand = v ? 1 : 0; }
    bool getIsBreathWeapon() const { return isBreathWeapon != 0; }
    void setIsBreathWeapon(bool v) { isBreathWeapon = v ? 1 : 0; }
    bool getIsGazeAttack() const { return isGazeAttack != 0; }
    void setIsGazeAttack(bool v) { isGazeAttack = v ? 1 : 0; }
    bool getIsOtherItem() const { return isOtherItem != 0; }
    void setIsOtherItem(bool v) { isOtherItem = v ? 1 : 0; }
    bool getIsOtherAbility() const { return isOtherAbility != 0; }
    void setIsOtherAbility(bool v) { isOtherAbility = v ? 1 : 0; }
    std::string getHotkey() const { return hotkey; }
    void setHotkey(const std::string& v) { hotkey = v; }
};

class cSpellEntryList {
public:
    std::vector<cSpellEntry>& getVector() { return m_entries; }
    const std::vector<cSpellEntry>& getVector() const { return m_entries; }
    int32_t getCount() const { return static_cast<int32_t>(m_entries.size()); }
    // The caller keeps the position below the count.
    cSpellEntry& getAt(int32_t position) { return m_entries[static_cast<size_t>(position)]; }
    const cSpellEntry& getAt(int32_t position) const { return m_entries[static_cast<size_t>(position)]; }

    // Whether b stands for the same use as a (the counts, levels, places and
    // hotkeys of the two may differ).
    static bool isSameEntry(const cSpellEntry& a, const cSpellEntry& b, bool ignoreSpecialSetting, bool ignoreIcon);
    // The first entry with that hotkey; position is set to 0 first.
    bool findByHotkey(const std::string& hotkey, int32_t* position = nullptr) const;
    // Takes the hotkey from every entry that holds it.
    void clearHotkey(const std::string& hotkey);

private:
    std::vector<cSpellEntry> m_entries;
};
