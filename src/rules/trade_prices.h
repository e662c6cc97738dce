#pragma once
// What the party pays a trader and what a trader pays the party, after the
// party's Charisma, and the texts of the trade that show them.
#include <cstdint>
#include <string>

class cItem;
class cSpellList;
class cWeapon;

// The markup of traders in percent, on buying and on the temple services;
// selling takes as much off.
constexpr std::int32_t tradeMarkupPercent = 10;

// The party Charisma modifier from the party's average Charisma (kept by the
// party state): average / 2 - 5. Each point is 5 percent in the party's
// favour.
std::int32_t partyCharismaModifier(std::int32_t averageCharisma);

// A base price with the markup, less the Charisma discount; never below 1.
std::int32_t markedUpPrice(std::int32_t basePrice, std::int32_t charismaModifier);

// The price of one purchase of a trader's backpack entry, found as item
// and/or weapon (either may be null: 0 when both are). Arrows and bolts are
// sold in bundles of up to 20 for a fixed price, a wand with the charges it
// has left. With a caption, the buying line is appended to it.
std::int32_t buyPrice(const cItem* item, const cWeapon* weapon, const std::string& entryName, std::int32_t quantity,
                      std::int32_t charismaModifier, const cSpellList& spells, std::string* caption = nullptr);

// What a trader pays for a stack of the item or weapon; 0 when it cannot be
// sold (arrows, bolts and quest items).
std::int32_t sellPrice(const cItem* item, const cWeapon* weapon, std::int32_t quantity,
                       std::int32_t charismaModifier, const cSpellList& spells);

// The title of the trader's list while the party drags an item of its own.
std::string sellPromptTitle(std::int32_t value, bool holdsItems);
// The tooltip of a slot under the mouse while trading: its own text and the
// sell line (with a note when contained items keep it from being sold).
std::string sellTooltipText(const std::string& slotTooltip, std::int32_t value, bool containsItems);
