#include "rules/trade_prices.h"

#include <algorithm>

#include "rules/item.h"
#include "rules/weapon.h"

std::int32_t partyCharismaModifier(std::int32_t average)
{
    return average / 2 - 5;
}

std::int32_t markedUpPrice(std::int32_t basePrice, std::int32_t charismaModifier)
{
    const std::int64_t marked = std::int64_t(basePrice) * (100 + tradeMarkupPercent) / 100;
    const std::int64_t price = marked - marked * charismaModifier * 5 / 100;
    return price > 0 ? static_cast<std::int32_t>(std::min<std::int64_t>(price, INT32_MAX)) : 1;
}

std::int32_t buyPrice(const cItem* item, const cWeapon* weapon, const std::string& entryName, std::int32_t quantity,
                      std::int32_t charismaModifier, const cSpellList& spells, std::string* caption)
{
    if (item == nullptr && weapon == nullptr)
        return 0;
    std::int32_t base = weapon != nullptr ? weapon->getPrice() : item->getPrice();
    std::int32_t price = 0;
    std::int32_t bundle = 1;
    if (item != nullptr)
    {
        if (entryName == "Arrows")
        {
            base = 1;
            bundle = 20;
        }
        else if (entryName == "Crossbow Bolts")
        {
            base = 2;
            bundle = 20;
        }
        bundle = std::min(bundle, quantity);
        if (entryName == "Crossbow Bolts" && bundle <= 10)
            base = 1;
        price = markedUpPrice(base, charismaModifier);
    }
    else
    {
        if (weapon != nullptr && weapon->holdsSpell())
            base = base - weapon->getFullChargesValue(spells) + weapon->getChargesValue(spells, quantity);
        price = markedUpPrice(base, charismaModifier);
    }
    if (caption != nullptr)
        *caption += bundle >= 2 ? "\nBuy " + std::to_string(bundle) + " for " + std::to_string(price) + "? (Push B to Buy)"
                                : "\nBuy for " + std::to_string(price) + "? (Push B to Buy)";
    return price;
}

std::int32_t sellPrice(const cItem* item, const cWeapon* weapon, std::int32_t quantity,
                       std::int32_t charismaModifier, const cSpellList& spells)
{
    std::int64_t price = 0;
    std::string name;
    bool quest = false;
    if (weapon != nullptr)
    {
        price = weapon->getPrice();
        name = weapon->getName();
        quest = weapon->isQuestItem();
    }
    else if (item != nullptr)
    {
        price = item->getPrice();
        name = item->getName();
        quest = item->isQuestItem();
    }
    if (weapon != nullptr && weapon->holdsSpell())
        price = std::max<std::int64_t>(price - weapon->getFullChargesValue(spells), 1) +
                weapon->getChargesValue(spells, quantity);
    if (name == "Arrows" || name == "Crossbow Bolts" || quest)
        price = 0;
    const bool fullPrice = item != nullptr && (item->getKind() == "Precious stone" || item->getKind() == "Gold" ||
                                               name == "Gold Necklace" || name == "Silver Ingot" || name == "Gold Ingot");
    std::int64_t value = fullPrice ? price : price / 2;
    value -= value * tradeMarkupPercent / 100;
    value += value * charismaModifier * 5 / 100;
    if ((item == nullptr || item->getCharges() <= 0) && (weapon == nullptr || weapon->getCharges() <= 0) &&
        quantity >= 2)
        value *= quantity;
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(value, INT32_MAX), INT32_MIN));
}

std::string sellPromptTitle(std::int32_t value, bool holdsItems)
{
    if (holdsItems || value == 0)
        return "This item cannot be sold";
    return "Sell for " + std::to_string(value) + "?";
}

std::string sellTooltipText(const std::string& slotTooltip, std::int32_t value, bool containsItems)
{
    if (value != 0)
        return slotTooltip + "\n" + "\xA3Sell for " + std::to_string(value) + "? (Push S to Sell)|dark red\xA3";
    std::string text = slotTooltip + "\n" + "\xA3This item cannot be sold|dark red\xA3";
    if (containsItems)
        text += "\n\xA3Please remove any contained item first|dark red\xA3";
    return text;
}
