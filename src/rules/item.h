#pragma once
// The record of a carried thing that is not a weapon, wand, armour or shield:
// potions, scrolls, rings, cloaks, containers, gold, notes and the rest.
// Plain data copied by value; tables, equipment entries and scripts find an
// item by its unique name.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/item_effect.h"

class cItem
{
public:
    cItem() = default;

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::string getDescription() const { return description; }
    void setDescription(const std::string& v) { description = v; }
    std::string getKind() const { return kind; }
    void setKind(const std::string& v) { kind = v; }
    // For a bardic arms item the kind names its instrument ("Flute", "Harp",
    // "Lute", "Bagpipes").
    std::string getInstrument() const { return kind; }
    // The secret-message code of a coded note; for other items the number of
    // charges as decimal text.
    std::string getCodeOrCharges() const { return codeOrCharges; }
    void setCodeOrCharges(const std::string& v) { codeOrCharges = v; }
    // The charge text read as a leading decimal number; 0 when it holds none.
    std::int32_t getCharges() const;
    std::int32_t getPrice() const { return price; }
    void setPrice(std::int32_t v) { price = v; }
    float getWeight() const { return weight; }
    void setWeight(float v) { weight = v; }
    bool isQuestItem() const { return questItem != 0; }
    void setQuestItem(bool v) { questItem = v ? 1 : 0; }
    std::string getSlot() const { return slot; }
    void setSlot(const std::string& v) { slot = v; }
    std::string getIconPath() const { return iconPath; }
    void setIconPath(const std::string& v) { iconPath = v; }
    std::string getScriptOnUse() const { return scriptOnUse; }
    void setScriptOnUse(const std::string& v) { scriptOnUse = v; }
    std::string getScriptOnPickUp() const { return scriptOnPickUp; }
    void setScriptOnPickUp(const std::string& v) { scriptOnPickUp = v; }

    std::vector<cItemEffect>& getEffects() { return effects; }
    const std::vector<cItemEffect>& getEffects() const { return effects; }
    std::int32_t getEffectCount() const { return static_cast<std::int32_t>(effects.size()); }
    std::int32_t effectCount() const { return getEffectCount(); }
    // The caller keeps i within 0 ... count - 1.
    cItemEffect& getEffect(std::int32_t i) { return effects[static_cast<std::size_t>(i)]; }
    const cItemEffect& getEffect(std::int32_t i) const { return effects[static_cast<std::size_t>(i)]; }

    bool isContainer() const { return kind == "Container"; }
    // Kinds that come in stacks: arrows, bolts, bullets, consumables, gold,
    // scrolls, potions, precious stones and ingots.
    bool isStackable() const;
    // Whether the item may lie in the named equipment slot, by its slot kind.
    bool fitsSlot(const std::string& slotName) const;

private:
    std::string name;
    std::string description;
    std::string kind;
    std::string codeOrCharges;
    std::vector<cItemEffect> effects;
    std::int32_t price = 0;
    float weight = 0.0f;
    std::uint8_t questItem = 0;
    std::string slot;
    std::string iconPath;
    std::string scriptOnUse;
    std::string scriptOnPickUp;
};

// Whether a record of the given slot kind ("Finger item (Rings)", "Weapon
// light" ...) may lie in the named equipment slot ("Left finger", "Right hand
// 2" ...). Item and weapon records follow the same rule.
bool slotKindFitsSlot(const std::string& slotKind, const std::string& slotName);
