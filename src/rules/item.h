#pragma once
// The record of a carried thing that is not a weapon, wand, armour or shield:
// potions, scrolls, rings, cloaks, containers, gold, notes and the rest.
// Plain data copied by value; tables, equipment entries and scripts find an
// item by its unique name.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/item_effect.h"

class cSpellList;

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
    // Script names; empty or "None" launch nothing.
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
    // Whether the item works in the named equipment slot, by its slot kind.
    bool worksInSlot(const std::string& slotName) const;
    // Whether an effect has exactly that kind and data.
    bool hasEffect(const std::string& kind, const std::string& data) const;
    // An effect the item is used for: a spell cast, an ability raised, a
    // restoration.
    bool isUsable() const;
    // An effect usable so many times a day or a battle.
    bool hasLimitedUseEffect() const;
    bool hasLimitedUsesAndIsNotStackable() const { return hasLimitedUseEffect() && !isStackable(); }
    // Ammunition that puts its target to sleep.
    bool isSleepArrow() const;
    // Ammunition that slays a kind of creature; target (when given) receives
    // the kind with capital words ("Magical Beast", "All").
    bool isSlayingArrow(std::string* target = nullptr) const;
    // Every field the same, the effects position by position.
    bool equals(const cItem& other) const;
    // What a scroll, a potion or an ability-raising wearable item is worth by
    // its spell or its increases; 0 for other kinds.
    std::int32_t computeBasePrice(const cSpellList& spells) const;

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
// light" ...) works in the named equipment slot ("Left finger", "Right hand
// 2" ...). Item and weapon records follow the same rule.
bool slotKindWorksInSlot(const std::string& slotKind, const std::string& slotName);

// Whether effects of these kinds cast a spell, are used up on use, or are
// limited to so many uses a day or a battle.
bool isCastSpellEffectKind(const std::string& kind);
bool isUsableEffectKind(const std::string& kind);
bool isLimitedUseEffectKind(const std::string& kind);
// The spell of the first spell-casting effect, "" when there is none.
std::string castSpellOfEffects(const std::vector<cItemEffect>& effects);
bool hasCastSpellEffect(const std::vector<cItemEffect>& effects);

// The shown form of a record name: the part before the first "_"
// ("Longsword_0002" is shown as "Longsword").
std::string textBeforeUnderscore(const std::string& text);


// The level, gold cost and experience cost (for no particular caster) of the
// spell of that name in the list; false, leaving them alone, when the list
// holds no such spell.
bool findSpellCosts(const cSpellList& spells, const std::string& spellName, std::int32_t* level,
                    std::int32_t* goldCost, std::int32_t* xpCost);
