// A small cast of casters and non-casters for tests of the spell rules of a
// creature, and a game in play around them: a module with spells, items and
// weapons, an activation list, a pending action's option, the party's gold.
#pragma once

#include <string>
#include <vector>

#include "effect_test_support.h"
#include "rules/activable_entry.h"
#include "rules/creature.h"
#include "rules/item.h"
#include "rules/item_table.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"
#include "support/fake_game_services.h"

namespace castercast {

// Stands for a map token: the rules only ask whether a creature has one.
inline cCreatureToken* onMap() { return effecttest::fakeToken(); }

inline cCreature member(const std::string& className, int level, const std::vector<std::string>& feats = {})
{
    cCreature c;
    c.setName(className);
    c.setTag(className + " tag");
    c.setClassName(className);
    c.setCreatureType("Humanoid");
    c.setAllegiance("Party member");
    c.classLevel().base = static_cast<std::int8_t>(level);
    c.classLevel().current = static_cast<std::int8_t>(level);
    c.hitDice().base = c.hitDice().current = static_cast<float>(level);
    c.setBaseCasterLevel(level);
    for (const std::string& feat : feats) c.feats().push_back(feat);
    return c;
}

inline cCreature fighter() { return member("Fighter", 5); }
inline cCreature wizard(const std::vector<std::string>& feats = {}) { return member("Wizard", 7, feats); }
inline cCreature cleric(const std::vector<std::string>& feats = {}) { return member("Cleric", 7, feats); }
inline cCreature bard(const std::vector<std::string>& feats = {}) { return member("Bard", 6, feats); }
// A class that fights and casts both.
inline cCreature mageKnight(const std::vector<std::string>& feats = {}) { return member("Mage Knight", 8, feats); }

// A "Condition" magic effect of that name (its flag set with it).
inline void addCondition(cCreature& c, const std::string& name, int amount = 0)
{
    cMagicEffect effect;
    effect.type = "Condition";
    effect.name = name;
    effect.amount = amount;
    c.addEffect(effect);
}

inline cEquipmentEntry carried(const std::string& item, const std::string& slot, int position = 0)
{
    cEquipmentEntry entry;
    entry.itemName = item;
    entry.slotName = slot;
    entry.position = static_cast<std::int8_t>(position);
    return entry;
}

inline cSpell spell(const std::string& name, int level, const std::string& castingTime = "Standard action")
{
    cSpell s;
    s.setName(name);
    s.setLevel(level);
    s.setCastingTime(castingTime);
    s.setCasterClass("Wizard");
    s.setRange("Close");
    return s;
}

inline cSpell withEffect(cSpell s, const std::string& kind, const std::string& data = std::string())
{
    cSpellEffect effect;
    effect.setKind(kind);
    effect.setData(data);
    s.getEffects().push_back(effect);
    return s;
}

// A game in play: a module's tables, an activation list and the battle-less
// answers of the screens.
class Game : public testsupport::FakeGameServices
{
public:
    cModuleTables getCurrentModuleTables() override { return tables(); }
    cModuleTables getPlayedModuleTables() override { return playing ? tables() : cModuleTables(); }
    std::string getModeName() const override { return mode; }
    bool isGameLaunched() const override { return launched; }
    std::int32_t getPartyGold() const override { return gold; }
    const cActivableList* getActivationList() const override { return &activations; }
    std::string getPendingOption() const override { return pendingOption; }
    std::string getPendingSecondAbilityName() const override { return secondAbility; }
    std::string getCreatureRelation(const cCreature&, const cCreature&) const override { return relation; }

    cSpell& addSpell(const cSpell& s)
    {
        spells.getSpells().push_back(s);
        spells.rebuildIndexes();
        return spells.getSpells().back();
    }
    cItem& addItem(const std::string& name, const std::string& kind, const std::string& slot,
                   const std::vector<cItemEffect>& effects = {})
    {
        cItem item;
        item.setName(name);
        item.setKind(kind);
        item.setSlot(slot);
        item.getEffects() = effects;
        items.getRecords().push_back(item);
        items.rebuildIndex();
        return items.getRecords().back();
    }
    cWeapon& addWeapon(const std::string& name, const std::string& type, const std::string& category,
                       const std::string& group, const std::string& slot, const std::vector<cItemEffect>& effects = {})
    {
        cWeapon weapon;
        weapon.setName(name);
        weapon.setType(type);
        weapon.setCategory(category);
        weapon.setGroup(group);
        weapon.setSlot(slot);
        weapon.getEffects() = effects;
        weapons.getRecords().push_back(weapon);
        weapons.rebuildIndex();
        return weapons.getRecords().back();
    }
    // An activation-list entry casting a spell of the module, from an item
    // of the module when one is named.
    void offer(const std::string& spellName, const std::string& itemName = std::string())
    {
        cActivableEntry entry;
        entry.setLabel(spellName);
        entry.setSpell(findSpellByName(spells, spellName));
        if (!itemName.empty()) entry.setItem(items.findByName(itemName));
        activations.append(entry);
    }
    // Puts the creature on the map of this game.
    void place(cCreature& c)
    {
        c.setMapToken(onMap());
        c.setApplication(this);
    }

    cSpellList spells;
    cItemTable items;
    cWeaponTable weapons;
    cActivableList activations;
    std::string mode = "Game";
    bool launched = true;
    bool playing = true;
    std::int32_t gold = 1000;
    std::string pendingOption;
    std::string secondAbility;
    std::string relation = "Enemies";

private:
    cModuleTables tables() { return {nullptr, &items, &weapons, &spells}; }
};

}  // namespace castercast
