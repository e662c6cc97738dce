// The grey placeholder an empty equipment slot shows (a helmet on the head
// slot, a ring on a finger slot), chosen by the body slot's name.
#pragma once

#include <string>

#include <SFML/Graphics/Sprite.hpp>

namespace cp {

class cpContext;

// The placeholder picture's path for a slot name; "" when the slot has none.
std::string emptySlotPicturePath(const std::string& slotName, bool swordInLeftHand);
// The placeholder sprite; a sprite without picture when the slot has none.
sf::Sprite emptySlotPicture(cpContext* context, const std::string& slotName, bool swordInLeftHand);

}  // namespace cp
