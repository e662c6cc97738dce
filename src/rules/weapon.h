#pragma once
// The record of a weapon, wand, armour or shield: one record kind for all of
// them. Four small numbers mean one thing for weapons and another for armour
// and shields, as their names say; the category tells which.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/item_effect.h"

class cCreature;
class cRulesData;
class cSpellList;
struct cAttackEntry;

// What play tells the weapon rules about the creature that wields or wears a
// record. Outside play (crafting, editors, the creature generator) no wielder
// is given, and only the record's own entries count.
struct cWielder
{
    cCreature* creature = nullptr;  // never null in a given wielder
    bool combatOn = false;          // a fight is under way
    bool shieldInLeftHand = false;  // the first "Left hand" holds a record of category "Shield"
};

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
    // Weapons: number of damage dice; armour and shields: maximum Dexterity
    // bonus, 99 for none.
    std::int32_t getDamageDiceOrMaxDex() const { return damageDiceOrMaxDex; }
    void setDamageDiceOrMaxDex(std::int32_t v) { damageDiceOrMaxDex = static_cast<std::int8_t>(v); }
    // Weapons: sides of each damage die; armour and shields: armour bonus,
    // which a wearer with disrupted armour loses while a fight is on. Callers
    // that only show the record give no wearer.
    std::int32_t getDieSizeOrArmourBonus(const cWielder* wearer = nullptr) const;
    void setDieSizeOrArmourBonus(std::int32_t v) { dieSizeOrArmourBonus = static_cast<std::int8_t>(v); }
    // Weapons: lowest natural roll that threatens a critical hit; armour and
    // shields: check penalty, 0 or negative.
    std::int32_t getCritMinOrCheckPenalty() const { return critMinOrCheckPenalty; }
    void setCritMinOrCheckPenalty(std::int32_t v) { critMinOrCheckPenalty = static_cast<std::int8_t>(v); }
    // Weapons: critical multiplier; armour and shields: arcane spell failure
    // in percent.
    std::int32_t getCritMultiplierOrSpellFailure() const { return critMultiplierOrSpellFailure; }
    void setCritMultiplierOrSpellFailure(std::int32_t v) { critMultiplierOrSpellFailure = static_cast<std::int8_t>(v); }
    std::string getIconPath() const { return iconPath; }
    void setIconPath(const std::string& v) { iconPath = v; }
    // Script names; empty or "None" launch nothing.
    std::string getScriptOnUse() const { return scriptOnUse; }
    void setScriptOnUse(const std::string& v) { scriptOnUse = v; }
    std::string getScriptOnPickUp() const { return scriptOnPickUp; }
    void setScriptOnPickUp(const std::string& v) { scriptOnPickUp = v; }
    // The module weapon an enchanted copy made in play was copied from.
    std::string getBaseWeaponName() const { return baseWeaponName; }
    void setBaseWeaponName(const std::string& v) { baseWeaponName = v; }
    std::string getSprite1() const { return sprite1; }
    void setSprite1(const std::string& v) { sprite1 = v; }
    std::string getSprite2() const { return sprite2; }
    void setSprite2(const std::string& v) { sprite2 = v; }
    // Made in play (enchanting, forging): saved with the game, never into a
    // module's weapon list.
    bool isCreatedInPlay() const { return createdInPlay != 0; }
    void setCreatedInPlay(bool v) { createdInPlay = v ? 1 : 0; }
    // Picture caches, worked out on first use and never stored in files.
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
    std::int32_t getEffectCount() const { return static_cast<std::int32_t>(effects.size()); }
    // The caller keeps i within 0 ... count - 1.
    cItemEffect& getEffect(std::int32_t i) { return effects[static_cast<std::size_t>(i)]; }
    const cItemEffect& getEffect(std::int32_t i) const { return effects[static_cast<std::size_t>(i)]; }

    // ---- Categories, slots and effects ----
    bool isAnyWeapon() const;       // light, one-handed, two-handed or ranged weapon
    bool isWeapon() const;          // light, one-handed or two-handed weapon
    bool isRangedWeapon() const;
    bool isShield() const;
    bool isShieldOrArmour() const;
    // An effect usable so many times a day or a battle.
    bool hasLimitedUseEffect() const;
    // A wand that holds a spell.
    bool holdsSpell() const { return type == "Wand" && !storedSpell.empty() && storedSpell != "None"; }
    // Whether the record works in the named equipment slot, by its slot kind.
    bool worksInSlot(const std::string& slotName) const;
    // Whether an effect has exactly that kind and data.
    bool hasEffect(const std::string& kind, const std::string& data) const;
    // A light weapon, or one with the attribute "Finesse weapon".
    bool isFinesse() const;
    // "free action", "move action" or "full-round action"; the feat
    // "[All] Rapid Reload" of the creature (when given) makes it one step faster.
    std::string getReloadSpeed(cCreature* creature = nullptr) const;
    // Whether both records describe the same thing (the base weapon name, the
    // made-in-play flag and the picture caches aside; pictures too with
    // ignorePictures). The effects of this record are each looked for in the
    // other's.
    bool equals(const cWeapon& other, bool ignorePictures) const;

    // ---- Enchantments ----
    // The enhancement bonus at this moment: the record's own "+N
    // Enhancement", changed in play by the wielder's sword style (when
    // allowSwordStyle), Holy Sword and Suppressed Sword (in a fight, Holy
    // Sword on the main hand only: an attack entry named "Right Hand Weapon",
    // or mainHand) and Shillelagh on a club or quarterstaff.
    std::int32_t getEnhancementBonus(const cWielder* wielder = nullptr, bool allowSwordStyle = false,
                                     const cAttackEntry* attack = nullptr, bool mainHand = false) const;
    // Whether the record has the named enchantment at this moment (Holy Sword
    // replaces the main hand's enchantments in a fight).
    bool hasEnchantment(const std::string& name, const cWielder* wielder = nullptr,
                        const cAttackEntry* attack = nullptr) const;
    // The record's own entry of that name; "+N Enhancement" also when the
    // enhancement bonus is at least N.
    bool hasOwnEnchantment(const std::string& name, const cWielder* wielder = nullptr) const;
    // The sum of the bonus equivalents of the enchantments, a weaker one left
    // out while a stronger one of its family is there.
    std::int32_t getEnchantmentBonusTotal(const cRulesData& rules) const;
    // The enchantment of the highest bonus equivalent (the first of equals),
    // else "+N Enhancement", else "". Chooses the glow of the pictures.
    std::string getTopEnchantment(const cRulesData& rules) const;
    // Whether a stronger version of the enchantment is on the record (the
    // splash family aside).
    bool isEnchantmentSuperseded(const std::string& name) const;
    // Adds the enchantment with the weaker versions it needs, keeping price,
    // weight and pictures in step (and the name, with rename). Returns the
    // rise of the enchantment total the request costs, 0 when refused; a
    // request that would bring the total above 10 adds nothing (unless
    // ignoreCap) but still returns its cost. addedOut tells whether the
    // requested entry was added.
    std::int32_t addEnchantment(const std::string& name, cRulesData& rules, bool rename, bool* addedOut = nullptr,
                                bool ignoreCap = false);
    // Raises the enhancement to level (1 to 5) when it is lower.
    void raiseEnhancement(std::int32_t level, cRulesData& rules);
    void removeEnhancements();
    // "+N ", the enchantments, the material and the base weapon's name:
    // "+2 Flaming Keen Silver Longsword", "Masterwork Longsword".
    void composeName(cRulesData& rules);
    // The whole price from the base weapon, masterwork, material,
    // enchantments and a wand's spell.
    std::int32_t computePrice(cRulesData& rules, const cSpellList& spells) const;

    // ---- Materials and prices ----
    std::int32_t materialSurcharge() const;
    // The gold cost of raising the enhancement total from oldBonus to
    // newBonus (negative when lowering it).
    std::int32_t enhancementPriceDelta(std::int32_t oldBonus, std::int32_t newBonus) const;
    bool isMasterwork() const;
    void makeMasterwork();
    void makeAdamantine();
    void makeMithral();      // armour only
    void makeColdIron();
    void makeSilver();
    void makeEternium();
    void makeCrystal();
    // The gold value of a wand's spell for all its charges, or for so many.
    std::int32_t getFullChargesValue(const cSpellList& spells) const;
    std::int32_t getChargesValue(const cSpellList& spells, std::int32_t chargesLeft) const;

    // ---- Pictures ----
    // The glow colour that ends the icon's name, or "".
    std::string getGlowFromIcon() const;
    // The icon's name without ".png" and without its glow colour, ending in
    // "-", ready for a colour and ".png".
    std::string getIconBase() const;
    // The icon of the given glow colour; the plain icon for no glow.
    std::string iconForGlow(const std::string& glow) const;
    // The sprite sheets recoloured for a glow colour (the record is not changed).
    std::string recolourSprite1(const std::string& glow) const;
    std::string recolourSprite2(const std::string& glow) const;
    // Sets both sheets from the record's type and glow.
    void assignDefaultSprites(const cRulesData& rules);
    // Fills the goblin-body sheet once; always true.
    bool ensureGoblinSprite1();
    // Fills the two sheet-layout flags once; always true.
    bool ensureSpriteStyles();
    // The paperdoll picture of the main sheet (of the goblin sheet with
    // goblin) or of the off-hand sheet; newStyle (when given) is set for a
    // new-style weapon sheet.
    std::string getMainPaperdoll(bool* newStyle = nullptr, bool goblin = false);
    std::string getOffHandPaperdoll(bool* newStyle = nullptr) const;

private:
    // The glow colour of the most important enchantment ("Shockacid" for an
    // enhanced armour or shield), "" for none.
    std::string glowOfTopEnchantment(const cRulesData& rules) const;
    // The icon and both sheets in the glow of the most important enchantment.
    void refreshGlow(const cRulesData& rules);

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
