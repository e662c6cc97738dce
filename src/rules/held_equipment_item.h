#pragma once
// The thing the equipment sheet or the equipment editor holds on the pointer
// while it is dragged: the equipment entry, its picture and sprite, where it
// was taken from and its position there.
#include <cstdint>
#include <string>

#include <SFML/Graphics/Sprite.hpp>

#include "rules/creature_records.h"

struct cDraggedItem
{
    cEquipmentEntry entry;
    std::string pictureName;
    sf::Sprite sprite;
    // The place it was taken from: a body slot, "Backpack", "Bag", or one of
    // "Item listbox", "Weapon listbox", "Floor item", "Map container",
    // "Unspecified".
    std::string sourceName;
    std::int8_t sourcePosition = 0;  // its position there, as an entry's position

    cDraggedItem() = default;

    // Taken from the backpack or a bag.
    bool comesFromContainer() const { return sourceName == "Backpack" || sourceName == "Bag"; }
    // Taken from a creature: its body slots, backpack or a bag.
    bool comesFromCreature() const;
};
