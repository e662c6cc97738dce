#include "ui/empty_slot.h"

#include "ui/context_access.h"

namespace cp {

namespace {
struct SlotPicture {
    const char* slot;
    const char* picture;
};
const SlotPicture SlotPictures[] = {
    {"Head", "Graphics/Buttons/EmptyHelmetSlot.png"},
    {"Neck", "Graphics/Buttons/EmptyAmuletSlot.png"},
    {"Torso", "Graphics/Buttons/EmptyArmourSlot.png"},
    {"Waist", "Graphics/Buttons/EmptyBeltSlot.png"},
    {"Feet", "Graphics/Buttons/EmptyBootsSlot.png"},
    {"Arms", "Graphics/Buttons/EmptyBracersSlot.png"},
    {"Back", "Graphics/Buttons/EmptyCloakSlot.png"},
    {"Right hand", "Graphics/Buttons/EmptySwordSlot.png"},
    {"Left hand", "Graphics/Buttons/EmptySwordSlot.png"},
    {"Right hand 2", "Graphics/Buttons/EmptySwordSlot.png"},
    {"Left hand 2", "Graphics/Buttons/EmptySwordSlot.png"},
    {"Right finger", "Graphics/Buttons/EmptyRingSlot.png"},
    {"Left finger", "Graphics/Buttons/EmptyRingSlot.png"},
    {"Ranged weapon", "Graphics/Buttons/EmptyRangedWeaponSlot.png"},
    {"Ammunition", "Graphics/Buttons/EmptyAmmunitionSlot.png"},
};
const char* const SwordPicture = "Graphics/Buttons/EmptySwordSlot.png";
}  // namespace

std::string emptySlotPicturePath(const std::string& slot, bool swordInLeftHand)
{
    std::string picture;
    for (const auto& row : SlotPictures)
        if (slot == row.slot) {
            picture = row.picture;
            break;
        }
    if (picture.empty()) {
        if (slot.size() >= 12 && slot.compare(0, 10, "Right hand") == 0) picture = SwordPicture;
        else if (slot.size() >= 11 && slot.compare(0, 9, "Left hand") == 0) picture = SwordPicture;
    }
    if (!swordInLeftHand && slot == "Left hand") picture = "Graphics/Buttons/EmptyShieldSlot.png";
    return picture;
}

sf::Sprite emptySlotPicture(cpContext* context, const std::string& slot, bool swordInLeftHand)
{
    const std::string path = emptySlotPicturePath(slot, swordInLeftHand);
    return path.empty() ? sf::Sprite() : ctx::sprite(context, path);
}

}  // namespace cp
