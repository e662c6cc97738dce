#pragma once
// The record of a weapon, wand, armour or shield: one record kind for all of
// them. Four small numbers mean one thing for weapons and another for armour
// and shields, as their names say; the category tells which.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/item_effect.h"

class cWeapon
{
public:
    cWeapon() = default;

    std::string getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    std::string getDescription() const { return description; }
    void setDescription(const std::string& v) { description = v; }
    std::string getType() const { return type; }
    void setType(const std::string& v) { type = v; }
    std::int32_t getPrice() const { return price; }
    void setPrice(std::int32_t v) { price = v; }
    float getWeight() const { return weight; }
    void setWeight(float v) { weight = v; }
    bool isQuestItem() const { return questItem != 0; }
    void setQuestItem(bool v) { questItem = v ? 1 : 0; }
    std::string getSlot() const { return slot; }
    void setSlot(const std::string& v) { slot = v; }
    std::string getMaterial() const { return material; }
    void setMaterial(const std::string& v) { material = v; }
    std::string getCategory() const { return category; }
    void setCategory(const std::string& v) { category = v; }
    std::string getGroup() const { return group; }
    void setGroup(const std::string& v) { group = v; }
    std::int32_t getRangeIncrement() const { return rangeIncrement; }
    void setRangeIncrement(std::int32_t v) { rangeIncrement = static_cast<std::int8_t>(v); }
    std::string getStoredSpell() const { return storedSpell; }
    void setStoredSpell(const std::string& v) { storedSpell = v; }
    std::int32_t getCharges() const { return charges; }
    void setCharges(std::int32_t v) { charges = static_cast<std::int8_t>(v); }
    std::string getDamageType() const { return damageType; }
    void setDamageType(const std::string& v) { damageType = v; }
    std::int32_t getDamageDiceOrMaxDex() const { return damageDiceOrMaxDex; }
    void setDamageDiceOrMaxDex(std::int32_t v) { damageDiceOrMaxDex = static_cast<std::int8_t>(v); }
    // Read through the armour-bonus rule of the item rules; the stored value:
    std::int32_t getStoredDieSizeOrArmourBonus() const { return dieSizeOrArmourBonus; }
    void setDieSizeOrArmourBonus(std::int32_t v) { dieSizeOrArmourBonus = static_cast<std::int8_t>(v); }
    std::int32_t getCritMinOrCheckPenalty() const { return critMinOrCheckPenalty; }
    void setCritMinOrCheckPenalty(std::int32_t v) { critMinOrCheckPenalty = static_cast<std::int8_t>(v); }
    std::int32_t getCritMultiplierOrSpellFailure() const { return critMultiplierOrSpellFailure; }
    void setCritMultiplierOrSpellFailure(std::int32_t v) { critMultiplierOrSpellFailure = static_cast<std::int8_t>(v); }
    std::string getIconPath() const { return iconPath; }
    void setIconPath(const std::string& v) { iconPath = v; }
    std::string getScriptOnUse() const { return scriptOnUse; }
    void setScriptOnUse(const std::string& v) { scriptOnUse = v; }
    std::string getScriptOnPickUp() const { return scriptOnPickUp; }
    void setScriptOnPickUp(const std::string& v) { scriptOnPickUp = v; }
    std::string getBaseWeaponName() const { return baseWeaponName; }
    void setBaseWeaponName(const std::string& v) { baseWeaponName = v; }
    std::string getSprite1() const { return sprite1; }
    void setSprite1(const std::string& v) { sprite1 = v; }
    std::string getSprite2() const { return sprite2; }
    void setSprite2(const std::string& v) { sprite2 = v; }
    bool isCreatedInPlay() const { return createdInPlay != 0; }
    void setCreatedInPlay(bool v) { createdInPlay = v ? 1 : 0; }
    bool isSpriteStylesKnown() const { return spriteStylesKnown != 0; }
    void setSpriteStylesKnown(bool v) { spriteStylesKnown = v ? 1 : 0; }
    bool isSprite1NewStyle() const { return sprite1IsNewStyle != 0; }
    void setSprite1IsNewStyle(bool v) { sprite1IsNewStyle = v ? 1 : 0; }
    bool isSprite2NewStyle() const { return sprite2IsNewStyle != 0; }
    void setSprite2IsNewStyle(bool v) { sprite2IsNewStyle = v ? 1 : 0; }
    bool isGoblinSpriteKnown() const { return goblinSpriteKnown != 0; }
    void setGoblinSpriteKnown(bool v) { goblinSpriteKnown = v ? 1 : 0; }
    std::string getGoblinSprite1() const { return goblinSprite1; }
    void setGoblinSprite1(const std::string& v) { goblinSprite1 = v; }

    std::vector<cItemEffect>& getEffects() { return effects; }
    const std::vector<cItemEffect>& getEffects() const { return effects; }
    cItemEffect& getEffect(std::int32_t i) { return effects[static_cast<std::size_t>(i)]; }
    const cItemEffect& getEffect(std::int32_t i) const { return effects[static_cast<std::size_t>(i)]; }

    // Category queries.
    bool isAnyWeapon() const;       // light, one-handed, two-handed or ranged weapon
    bool isWeapon() const;          // light, one-handed or two-handed weapon
    bool isRangedWeapon() const;
    bool isShield() const;
    bool isShieldOrArmour() const;
    // An effect usable so many times a day or a battle.
    bool hasLimitedUseEffect() const;

private:
    std::string name;
    std::string description;
    std::string type;
    std::int32_t price = 0;
    float weight = 0.0f;
    std::uint8_t questItem = 0;
    std::string slot;
    std::string material;
    std::string category;
    std::string group;
    std::int8_t rangeIncrement = 0;
    std::string storedSpell;
    std::int8_t charges = 0;
    std::string damageType;
    std::int8_t damageDiceOrMaxDex = 0;
    std::int8_t dieSizeOrArmourBonus = 0;
    std::int8_t critMinOrCheckPenalty = 0;
    std::int8_t critMultiplierOrSpellFailure = 0;
    std::vector<cItemEffect> effects;
    std::string iconPath;
    std::string scriptOnUse;
    std::string scriptOnPickUp;
    std::string baseWeaponName;
    std::string sprite1;
    std::string sprite2;
    std::uint8_t createdInPlay = 0;
    std::uint8_t spriteStylesKnown = 0;
    std::uint8_t sprite1IsNewStyle = 0;
    std::uint8_t sprite2IsNewStyle = 0;
    std::uint8_t goblinSpriteKnown = 0;
    std::string goblinSprite1;
};
