#include "rules/item.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/text_helpers.h"
#include "rules/spell.h"
#include "rules/spell_list.h"

namespace {

bool beginsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

template <class Test>
bool anyEffect(const std::vector<cItemEffect>& effects, Test test)
{
    for (const cItemEffect& e : effects)
        if (test(e))
            return true;
    return false;
}

}  // namespace

// ---- Effect kinds ----

bool isCastSpellEffectKind(const std::string& kind)
{
    return textIsOneOf(kind, {"Cast or learn spell upon use", "Cast spell upon use", "Cast spell upon per-day use",
                          "Cast spell upon per-battle use"});
}

bool isUsableEffectKind(const std::string& kind)
{
    return isCastSpellEffectKind(kind) ||
           textIsOneOf(kind, {"Give permanent ability increase upon use", "Give day-long ability increase upon use",
                          "Restore upon use", "Restore upon per-day use", "Restore upon per-battle use",
                          "Restore noncurable ability reduction upon use"});
}

bool isLimitedUseEffectKind(const std::string& kind)
{
    return textIsOneOf(kind, {"Cast spell upon per-day use", "Cast spell upon per-battle use", "Restore upon per-day use",
                          "Restore upon per-battle use"});
}

std::string castSpellOfEffects(const std::vector<cItemEffect>& effects)
{
    for (const cItemEffect& e : effects)
        if (isCastSpellEffectKind(e.getKind()))
            return e.getData();
    return std::string();
}

bool hasCastSpellEffect(const std::vector<cItemEffect>& effects)
{
    return anyEffect(effects, [](const cItemEffect& e) { return isCastSpellEffectKind(e.getKind()); });
}

std::string textBeforeUnderscore(const std::string& text)
{
    return text.substr(0, text.find('_'));
}

bool findSpellCosts(const cSpellList& spells, const std::string& spellName, std::int32_t* level,
                    std::int32_t* goldCost, std::int32_t* xpCost)
{
    const cSpell* spell = findSpellByName(spells, spellName);
    if (spell == nullptr)
        return false;
    *level = spell->getStoredLevel();
    *goldCost = spell->getStoredGoldCost();
    *xpCost = spell->getXpCost();
    return true;
}

// ---- The record ----

std::int32_t cItem::getCharges() const
{
    return stringToInt(codeOrCharges);
}

bool cItem::isStackable() const
{
    return textIsOneOf(kind, {"Arrow", "Consumable item", "Crossbow bolt", "Gold", "Magic scroll", "Potion",
                          "Precious stone", "Sling bullet", "Ingot"});
}

bool cItem::worksInSlot(const std::string& slotName) const
{
    return slotKindWorksInSlot(slot, slotName);
}

bool cItem::hasEffect(const std::string& effectKind, const std::string& data) const
{
    return anyEffect(effects, [&](const cItemEffect& e) { return e.getKind() == effectKind && e.getData() == data; });
}

bool cItem::isUsable() const
{
    return anyEffect(effects, [](const cItemEffect& e) { return isUsableEffectKind(e.getKind()); });
}

bool cItem::hasLimitedUseEffect() const
{
    return anyEffect(effects, [](const cItemEffect& e) { return isLimitedUseEffectKind(e.getKind()); });
}

bool cItem::isSleepArrow() const
{
    return hasEffect("Magic arrow", "Sleep");
}

bool cItem::isSlayingArrow(std::string* target) const
{
    static const std::string kPrefix = "Slaying - ";
    for (const cItemEffect& e : effects)
    {
        const std::string data = e.getData();
        if (e.getKind() == "Magic arrow" && data.size() > kPrefix.size() && beginsWith(data, kPrefix.c_str()))
        {
            if (target != nullptr)
                *target = capitaliseKeepingAbbreviations(data.substr(kPrefix.size()), true);
            return true;
        }
    }
    return false;
}

bool cItem::equals(const cItem& other) const
{
    if (name != other.name || description != other.description || codeOrCharges != other.codeOrCharges ||
        kind != other.kind || slot != other.slot || price != other.price || !(weight == other.weight) ||
        questItem != other.questItem || iconPath != other.iconPath || scriptOnUse != other.scriptOnUse ||
        scriptOnPickUp != other.scriptOnPickUp || effects.size() != other.effects.size())
        return false;
    for (std::size_t i = 0; i < effects.size(); ++i)
    {
        const cItemEffect& a = effects[i];
        const cItemEffect& b = other.effects[i];
        if (a.getKind() != b.getKind() || a.getData() != b.getData() || a.getBonusType() != b.getBonusType() ||
            a.getAmount() != b.getAmount())
            return false;
    }
    return true;
}

std::int32_t cItem::computeBasePrice(const cSpellList& spells) const
{
    std::int32_t level = 0, gold = 0, xp = 0;
    if (kind == "Magic scroll" || kind == "Potion")
    {
        std::string spell = name;
        if (kind == "Potion")
        {
            spell.clear();
            for (const cItemEffect& e : effects)
                if (e.getKind() == "Cast spell upon use")
                    spell = e.getData();
        }
        if (!findSpellCosts(spells, spell, &level, &gold, &xp))
            return 0;
        const std::int64_t factor = kind == "Potion" ? 50 : 25;
        return static_cast<std::int32_t>(gold + factor * level * (2 * level - 1) + 5 * std::int64_t(xp));
    }
    if (kind == "Wearable item")
    {
        std::vector<const cItemEffect*> increases;
        for (const cItemEffect& e : effects)
            if (e.getKind() == "Give ability increase")
                increases.push_back(&e);
        if (increases.empty())
            return 0;
        std::int32_t largest = 0;
        for (const cItemEffect* e : increases)
            largest = std::max(largest, e->getAmount());
        // The first entry of the largest amount; the first of all when none is above 0.
        const cItemEffect* chosen = increases.front();
        for (const cItemEffect* e : increases)
            if (largest > 0 && e->getAmount() == largest)
            {
                chosen = e;
                break;
            }
        std::int64_t total = 1000 * std::int64_t(largest) * largest;
        for (const cItemEffect* e : increases)
            if (e != chosen)
                total += 1500 * std::int64_t(e->getAmount()) * e->getAmount();
        return static_cast<std::int32_t>(total);
    }
    return 0;
}

// ---- Slots ----

bool slotKindWorksInSlot(const std::string& slotKind, const std::string& slotName)
{
    if (slotKind == "Backpack-only item")
        return true;
    if (slotKind == "Weapon light" || slotKind == "Weapon one-handed" || slotKind == "Weapon two-handed")
        return beginsWith(slotName, "Right hand") || beginsWith(slotName, "Left hand");
    if (slotKind == "Finger item (Rings)")
        return slotName == "Left finger" || slotName == "Right finger";
    struct cRow { const char* kind; const char* slot; };
    static const cRow kRows[] = {
        {"Ammunition item", "Ammunition"},       {"Arms item (Bracers)", "Arms"},
        {"Arms item (Bardic)", "Arms"},          {"Back item (Cloaks)", "Back"},
        {"Feet item (Boots)", "Feet"},           {"Head item (Helmets)", "Head"},
        {"Left-hand item (Shields)", "Left hand"}, {"Neck item (Amulets)", "Neck"},
        {"Ranged item (Bows)", "Ranged weapon"}, {"Torso item (Robes)", "Torso"},
        {"Waist item (Belts)", "Waist"},
    };
    for (const cRow& row : kRows)
        if (slotKind == row.kind)
            return slotName == row.slot;
    return false;
}
