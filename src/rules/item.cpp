#include "rules/item.h"

#include "base/text_helpers.h"

namespace {

bool beginsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

std::int32_t cItem::getCharges() const
{
    return stringToInt(codeOrCharges);
}

bool cItem::isStackable() const
{
    static const char* const kStackable[] = {"Arrow", "Consumable item", "Crossbow bolt", "Gold", "Magic scroll",
                                             "Potion", "Precious stone", "Sling bullet", "Ingot"};
    for (const char* k : kStackable)
        if (kind == k)
            return true;
    return false;
}

bool cItem::fitsSlot(const std::string& slotName) const
{
    return slotKindFitsSlot(slot, slotName);
}

bool slotKindFitsSlot(const std::string& slotKind, const std::string& slotName)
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
