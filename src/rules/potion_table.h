#pragma once
// Potions that stand for their spell with one fixed parameter (an ability or
// an energy): "Potion of Strength" is the ability-raising spell for
// "Strength", "Potion of Greater Protection from Fire" the protection spell
// for "Fire".
#include <string>

// The parameter of a potion by its item name; "" for any other name.
std::string potionParameter(const std::string& itemName);

// Whether an item kind makes an activation-list entry count as a potion
// ("Potion" or "Consumable item").
bool isPotionKind(const std::string& itemKind);
