#pragma once
// The consumable or wand being used by the activation under way.
class cCreature;
class cSpell;
class cWeapon;
struct cEquipmentEntry;

class cItemUseRecord {
public:
    // An item is being used: when the activation is carried out a wand loses
    // a charge and a consumable is used up.
    bool isItemInUse() const { return m_itemInUse; }
    void setItemInUse(bool v) { m_itemInUse = v; }
    // The item is a wand.
    bool isWand() const { return m_isWand; }
    void setWand(bool v) { m_isWand = v; }
    // The spell cast from the item.
    cSpell* getSpell() const { return m_spell; }
    void setSpell(cSpell* v) { m_spell = v; }
    // The creature using the item.
    cCreature* getUser() const { return m_user; }
    void setUser(cCreature* v) { m_user = v; }
    // The user's equipment entry ("Right hand") holding the item.
    cEquipmentEntry* getEquipmentEntry() const { return m_equipmentEntry; }
    void setEquipmentEntry(cEquipmentEntry* v) { m_equipmentEntry = v; }
    // The inventory entry of a consumable being used.
    cEquipmentEntry* getConsumableEntry() const { return m_consumableEntry; }
    void setConsumableEntry(cEquipmentEntry* v) { m_consumableEntry = v; }
    // The wand's weapon record.
    cWeapon* getWandItem() const { return m_wandItem; }
    void setWandItem(cWeapon* v) { m_wandItem = v; }

    void clear() { *this = cItemUseRecord(); }

private:
    bool m_itemInUse = false;
    bool m_isWand = false;
    cSpell* m_spell = nullptr;
    cCreature* m_user = nullptr;
    cEquipmentEntry* m_equipmentEntry = nullptr;
    cEquipmentEntry* m_consumableEntry = nullptr;
    cWeapon* m_wandItem = nullptr;
};
