#pragma once
// The thing the equipment sheet or the equipment editor holds on the pointer
// while it is dragged: the equipment entry, its picture and sprite, where it
// was taken from and its position there.
#include <cstdint>
#include <string>

#include <SFML/Graphics/Sprite.hpp>

#include "rules/creature_records.h"

struct cHeldEquipmentItem
{
    cEquipmentEntry entry;
    std::string pictureName;
    sf::Sprite sprite;
    std::string sourceName;          // the slot or list it was taken from
    std::int8_t sourcePosition = 0;  // its position there, as an entry's position

    cHeldEquipmentItem() = default;
};
