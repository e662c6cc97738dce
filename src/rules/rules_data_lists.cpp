// Vocabulary lists of the rules database, in the order the editors show
// them. Generated from the rules text; keep the rows in order.
#include "rules/rules_data_lists.h"

namespace rulesdata {

const char* const kSquareKindNames[] = {
    "Empty", "Canvass", "High Obstacle", "Low Obstacle", "Rubble", "Fog", "Forest", "Jungle",
    "Water", "Campfire", "Fire", "Electricity", "Cold", "Acid", "Sonic", "Spikes", "Poison",
    "Instant Death", "Passage", "Slope", "Low Ceiling", "Soft Edge", "Grass", "Transparency",
};
const std::size_t kSquareKindNamesCount = sizeof(kSquareKindNames) / sizeof(kSquareKindNames[0]);

const char* const kSquareKindDescriptions[] = {
    "Empty (Accessible squares without any specific feature)",
    "Canvass (Inaccessible squares that are always visible as they are not part of the actual battle map)",
    "High Obstacle (Pillars and walls and other elements that block movement and line of sight)",
    "Low Obstacle (Rubbish heaps and other elements that block movement but not the line of sight)",
    "Rubble (Building debris making movement more difficult than usual)",
    "Fog (Foggy square limiting visibility and movement)",
    "Forest (Forested square giving AC bonus and limiting movement. Modifies footstep sounds)",
    "Jungle (Jungle square giving AC bonus and limiting movement. Modifies footstep sounds)",
    "Water (Water or mud square requiring characters to swim. Modifies footstep sounds)",
    "Campfire (Campsite square that can be used for resting. A limited number of uses can be set, see Other Tools menu)",
    "Fire (Fire square inflicting fire damage to characters)",
    "Electricity (Electricity square inflicting electricity damage to characters)",
    "Cold (Cold square inflicting cold damage to characters)",
    "Acid (Acid square inflicting acid damage to characters)",
    "Sonic (Sonic square inflicting sonic damage to characters)",
    "Spikes (Spikes square inflicting piercing damage to characters)",
    "Poison (Square containing acid or gas dealing constitution damage)",
    "Instant Death (Bottomless pits, endless space and other squares that result in instant death)",
    "Passage (Stairway square that instantly teleports the party when a character walks into it outside of combat. You must specify a script trigger)",
    "Slope (Stairway square that allows a character to move from one altitude to another. Also see Add Ladder in the Other Tools menu)",
    "Low Ceiling (Creatures of medium size and above suffer combat penalties)",
    "Soft Edge (Similar to high obstacle, but characters can walk diagonally through those squares. Use in caves, slanting corridors and with pillars)",
    "Grass (Accessible squares without any specific feature, but with modified footstep sounds)",
    "Transparency (Accessible squares behind a building, displaying characters with 50% transparency)",
};
const std::size_t kSquareKindDescriptionsCount = sizeof(kSquareKindDescriptions) / sizeof(kSquareKindDescriptions[0]);

const char* const kRaceNames[] = {
    "Centaur", "Drake", "Dwarf", "Elf", "Half-Giant", "Halfling", "Half-Salamander", "Human",
    "Kobold", "Mantis",
};
const std::size_t kRaceNamesCount = sizeof(kRaceNames) / sizeof(kRaceNames[0]);

const char* const kCreatureTypeNames[] = {
    "Aberration", "Animal", "Construct", "Dragon", "Elemental", "Giant", "Humanoid",
    "Magical Beast", "Monstrous Humanoid", "Ooze", "Outsider", "Undead",
};
const std::size_t kCreatureTypeNamesCount = sizeof(kCreatureTypeNames) / sizeof(kCreatureTypeNames[0]);

const char* const kCreatureSubtypeNames[] = {
    "Air", "Augmented", "Chaotic", "Cold", "Demon", "Devil", "Earth", "Evil", "Extraplanar", "Fire",
    "Flying", "Forest", "Good", "Incorporeal", "Lawful", "Metal", "Native", "Plant", "Snake",
    "Stable", "Water",
};
const std::size_t kCreatureSubtypeNamesCount = sizeof(kCreatureSubtypeNames) / sizeof(kCreatureSubtypeNames[0]);

const char* const kSizeNames[] = {
    "Tiny-", "Tiny", "Small", "Medium", "Large", "Huge", "Gargantuan", "Colossal", "Colossal+",
    "Colossal++",
};
const std::size_t kSizeNamesCount = sizeof(kSizeNames) / sizeof(kSizeNames[0]);

const char* const kAlignmentNames[] = {
    "Lawful Good", "Neutral Good", "Chaotic Good", "Lawful Neutral", "True Neutral",
    "Chaotic Neutral", "Lawful Evil", "Neutral Evil", "Chaotic Evil",
};
const std::size_t kAlignmentNamesCount = sizeof(kAlignmentNames) / sizeof(kAlignmentNames[0]);

const char* const kAbilityNames[] = {
    "Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma",
};
const std::size_t kAbilityNamesCount = sizeof(kAbilityNames) / sizeof(kAbilityNames[0]);

const char* const kVisionKindNames[] = {
    "Normal", "Blinded", "Darkness", "Darkvision", "True Seeing", "Blindsight",
};
const std::size_t kVisionKindNamesCount = sizeof(kVisionKindNames) / sizeof(kVisionKindNames[0]);

const char* const kSpellDescriptorNames[] = {
    "Ability Damage", "Ability Drain", "Acid", "Air", "Bleeding", "Blindness", "Bull Rush", "Chaos",
    "Cold", "Compulsion", "Cursing", "Darkness", "Death", "Disease", "Disintegration", "Earth",
    "Electricity", "Evil", "Exhaustion", "Fear", "Fire", "Force", "Glamer", "Good", "Hampering",
    "Healing", "Language", "Lawful", "Light", "Living Creatures", "Level Drain", "Luck",
    "Mind Affecting", "Mind Control", "Morale", "Negative Energy", "Paralysis", "Pattern",
    "Petrification", "Polymorphing", "Positive Energy", "Ray", "Sleep", "Slowing", "Sonic",
    "Stunning", "Touch", "Tripping", "Water",
};
const std::size_t kSpellDescriptorNamesCount = sizeof(kSpellDescriptorNames) / sizeof(kSpellDescriptorNames[0]);

const char* const kImmunityNames[] = {
    "Ability Damage And Poison", "Ability Drain", "Acid", "Altitude", "Bleeding", "Blindness",
    "Bull Rush", "Cold", "Compulsion", "Critical Hits", "Cursing", "Darkness", "Death Effects",
    "Disarm", "Disease", "Disintegration", "Electricity", "Fatigue And Exhaustion", "Fear", "Fire",
    "Flanking", "Flat Footed", "Force", "Grappling Pinning And Swallowing", "Hampering",
    "Language Dependent Effects", "Level Drain", "Mind Affecting Effects", "Mind Control",
    "Morale Effects", "Negative Energy", "Paralysis", "Patterns And Gaze Attacks", "Petrification",
    "Polymorphing", "Positive Energy", "Sleep", "Sonic", "Slowing", "Stunning", "Sunder",
    "Trip And Prone",
};
const std::size_t kImmunityNamesCount = sizeof(kImmunityNames) / sizeof(kImmunityNames[0]);

const char* const kResistanceLevelNames[] = {
    "Normal", "Immunity", "Resistance: -25% damage", "Resistance: -50% damage",
    "Resistance: -75% damage", "Reverse effect", "Vulnerability: +25% damage",
    "Vulnerability: +50% damage", "Vulnerability: +75% damage", "Vulnerability: +100% damage",
};
const std::size_t kResistanceLevelNamesCount = sizeof(kResistanceLevelNames) / sizeof(kResistanceLevelNames[0]);

const char* const kRestoreKindNames[] = {
    "Restore a number of D6 power points", "Restore a number of D6 hit points",
    "Restore all expended spell slots", "Restore all hit points", "Restore all power points",
};
const std::size_t kRestoreKindNamesCount = sizeof(kRestoreKindNames) / sizeof(kRestoreKindNames[0]);

const char* const kMagicEffectKindNames[] = {
    "Condition", "Damage Reduction", "Immunity", "Energy Damage Reduction", "Energy Vulnerability",
    "Energy Resistance", "Ability Increase", "Ability Reduction", "Noncurable Ability Reduction",
    "Bonus", "Penalty", "Extra Spell Slot",
};
const std::size_t kMagicEffectKindNamesCount = sizeof(kMagicEffectKindNames) / sizeof(kMagicEffectKindNames[0]);

const char* const kBonusTypeNames[] = {
    "Generic", "Aligned", "Armour", "Armour (Force)", "Circumstance", "Competence", "Deflection",
    "Divine", "Dodge", "Enhancement", "Insight", "Luck", "Morale", "Natural Armour",
    "Natural Armour Enhancement", "Racial", "Resistance", "Shield", "Shield (Base)",
    "Shield (Force)", "Size", "Magic", "Good-Aligned", "Evil-Aligned", "Lawful-Aligned",
    "Chaotic-Aligned", "Non-Neutral-Aligned", "Aura",
};
const std::size_t kBonusTypeNamesCount = sizeof(kBonusTypeNames) / sizeof(kBonusTypeNames[0]);

const char* const kStackingBonusTypeNames[] = {
    "Generic", "Circumstance", "Dodge", "Divine", "None", "",
};
const std::size_t kStackingBonusTypeNamesCount = sizeof(kStackingBonusTypeNames) / sizeof(kStackingBonusTypeNames[0]);

const char* const kEnergyKindNames[] = {
    "Fire", "Cold", "Electricity", "Acid", "Sonic", "Force", "Positive", "Negative", "Divine",
};
const std::size_t kEnergyKindNamesCount = sizeof(kEnergyKindNames) / sizeof(kEnergyKindNames[0]);

const char* const kBonusTargetNames[] = {
    "Maximum Hit Points", "Maximum Hit Points Per Level", "Armour Class",
    "Armour Class Versus Melee Non-Touch Attacks", "Armour Class Versus Ranged Non-Touch Attacks",
    "Armour Class Versus Melee Touch Attacks", "Armour Class Versus Ranged Touch Attacks",
    "Attack Rolls", "Critical Confirmation Attack Rolls", "Critical Confirmation Armour Class",
    "Melee Attack Rolls", "Ranged Attack Rolls", "Melee Non-Touch Attack Rolls",
    "Ranged Non-Touch Attack Rolls", "Melee Touch Attack Rolls", "Ranged Touch Attack Rolls",
    "Natural Weapon Attack Rolls", "Manufactured Weapon Attack Rolls", "Damage Rolls",
    "Melee Damage Rolls", "Ranged Damage Rolls", "Natural Weapon Damage Rolls",
    "Manufactured Weapon Damage Rolls", "Speed", "Maximum Power Points", "Maximum Bard Uses",
    "Maximum Life Drain Uses", "Maximum Rage Uses", "Maximum Stunning Fist Uses",
    "Maximum Blinding Strike Uses", "Maximum Smite Uses", "Maximum Turn Undead Uses",
    "Maximum Draw Upon Spirit Animal Uses", "Spell Resistance", "Saving Throws",
    "Reflex Saving Throws", "Fortitude Saving Throws", "Willpower Saving Throws", "Ability Checks",
    "Concentration Checks", "Initiative Checks", "Spell Penetration Checks", "Bull Rush Rolls",
    "Disarm Rolls", "Feint Rolls", "Grapple Rolls", "Sunder Rolls", "Trip Rolls",
};
const std::size_t kBonusTargetNamesCount = sizeof(kBonusTargetNames) / sizeof(kBonusTargetNames[0]);

const char* const kItemSlotNames[] = {
    "Ammunition item", "Arms item", "Back item", "Feet item", "Head item", "Left finger item",
    "Left hand item", "Neck item", "Ranged item", "Right finger item", "Right hand item",
    "Torso item", "Waist item",
};
const std::size_t kItemSlotNamesCount = sizeof(kItemSlotNames) / sizeof(kItemSlotNames[0]);

const char* const kItemSlotTypeNames[] = {
    "Backpack-only item", "Ammunition item", "Arms item (Bracers)", "Arms item (Bardic)",
    "Back item (Cloaks)", "Feet item (Boots)", "Finger item (Rings)", "Head item (Helmets)",
    "Left-hand item (Shields)", "Neck item (Amulets)", "Ranged item (Bows)", "Torso item (Robes)",
    "Waist item (Belts)", "Weapon light", "Weapon one-handed", "Weapon two-handed",
};
const std::size_t kItemSlotTypeNamesCount = sizeof(kItemSlotTypeNames) / sizeof(kItemSlotTypeNames[0]);

const char* const kWeaponSlotTypeNames[] = {
    "Left-hand item (Shields)", "Ranged item (Bows)", "Torso item (Robes)", "Weapon light",
    "Weapon one-handed", "Weapon two-handed",
};
const std::size_t kWeaponSlotTypeNamesCount = sizeof(kWeaponSlotTypeNames) / sizeof(kWeaponSlotTypeNames[0]);

const char* const kItemKindNames[] = {
    "None", "Arrow", "Consumable item", "Container", "Corpse", "Crossbow bolt", "Gold", "Ingot",
    "Key", "Magic scroll", "Note coded", "Note simple", "Object", "Potion", "Precious stone",
    "Sling bullet", "Wearable item",
};
const std::size_t kItemKindNamesCount = sizeof(kItemKindNames) / sizeof(kItemKindNames[0]);

const char* const kWeaponSpecialPropertyNames[] = {
    "Dispel", "Energy - fire", "Energy - cold", "Energy - electricity", "Energy - acid",
    "Energy - sonic", "Energy - force", "Entangle", "Mute", "Paralysis", "Poison",
    "Slaying - aberration", "Slaying - all", "Slaying - animal", "Slaying - construct",
    "Slaying - dragon", "Slaying - elemental", "Slaying - giant", "Slaying - humanoid",
    "Slaying - magical beast", "Slaying - monstrous humanoid", "Slaying - ooze",
    "Slaying - outsider", "Slaying - undead", "Sleep", "Slow", "Splash - fire", "Splash - cold",
    "Splash - electricity", "Splash - acid", "Splash - sonic", "Splash - force", "Stun",
};
const std::size_t kWeaponSpecialPropertyNamesCount = sizeof(kWeaponSpecialPropertyNames) / sizeof(kWeaponSpecialPropertyNames[0]);

const char* const kMaterialNames[] = {
    "Standard", "Adamantine", "Cold Iron", "Mithral", "Silver", "Eternium", "Crystal",
};
const std::size_t kMaterialNamesCount = sizeof(kMaterialNames) / sizeof(kMaterialNames[0]);

const char* const kWeaponCategoryNames[] = {
    "None", "Light weapon", "One-handed weapon", "Two-handed weapon", "Ranged weapon", "Shield",
    "Armour",
};
const std::size_t kWeaponCategoryNamesCount = sizeof(kWeaponCategoryNames) / sizeof(kWeaponCategoryNames[0]);

const char* const kProficiencyGroupNames[] = {
    "None", "Natural weapons", "Simple weapons", "Simple weapons and light swords",
    "Simple weapons and maces", "Simple weapons and natural weapons", "Light swords",
    "One-handed swords", "Two-handed swords", "Axes", "Maces", "Hammers", "Flails", "Picks",
    "Spears", "Reach weapons", "Bows", "Crossbows", "Clothing", "Light armour", "Medium armour",
    "Heavy armour", "Light shields", "Heavy shields", "Tower shields",
};
const std::size_t kProficiencyGroupNamesCount = sizeof(kProficiencyGroupNames) / sizeof(kProficiencyGroupNames[0]);

const char* const kDamageReductionBypassNames[] = {
    "-", "Magic", "Non magic", "Masterwork", "Adamantine", "Silver", "Cold Iron", "Good", "Evil",
    "Lawful", "Chaotic", "Neutral", "Piercing", "Slashing", "Bludgeoning", "Melee", "Ranged",
    "Piercing OR Slashing", "Piercing OR Bludgeoning", "Slashing OR Bludgeoning", "Good OR Magic",
    "Good OR Adamantine", "Good OR Silver", "Good OR Cold Iron", "Good AND Magic",
    "Good AND Adamantine", "Good AND Silver", "Good AND Cold Iron", "Lawful OR Magic",
    "Lawful OR Adamantine", "Lawful OR Silver", "Lawful OR Cold Iron", "Lawful AND Magic",
    "Lawful AND Adamantine", "Lawful AND Silver", "Lawful AND Cold Iron", "Neutral OR Magic",
    "Neutral OR Adamantine", "Neutral OR Silver", "Neutral OR Cold Iron", "Neutral AND Magic",
    "Neutral AND Adamantine", "Neutral AND Silver", "Neutral AND Cold Iron", "Evil OR Magic",
    "Evil OR Adamantine", "Evil OR Silver", "Evil OR Cold Iron", "Evil AND Magic",
    "Evil AND Adamantine", "Evil AND Silver", "Evil AND Cold Iron", "Chaotic OR Magic",
    "Chaotic OR Adamantine", "Chaotic OR Silver", "Chaotic OR Cold Iron", "Chaotic AND Magic",
    "Chaotic AND Adamantine", "Chaotic AND Silver", "Chaotic AND Cold Iron", "Magic OR Adamantine",
    "Magic OR Silver", "Magic OR Cold Iron", "Magic AND Adamantine", "Magic AND Silver",
    "Magic AND Cold Iron", "Magic OR Piercing", "Magic OR Slashing", "Magic OR Bludgeoning",
    "Magic AND Piercing", "Magic AND Slashing", "Magic AND Bludgeoning", "Adamantine AND Piercing",
    "Adamantine AND Slashing", "Adamantine AND Bludgeoning", "Silver AND Piercing",
    "Silver AND Slashing", "Silver AND Bludgeoning", "Cold Iron AND Piercing",
    "Cold Iron AND Slashing", "Cold Iron AND Bludgeoning", "Adamantine OR Piercing",
    "Adamantine OR Slashing", "Adamantine OR Bludgeoning", "Silver OR Piercing",
    "Silver OR Slashing", "Silver OR Bludgeoning", "Cold Iron OR Piercing", "Cold Iron OR Slashing",
    "Cold Iron OR Bludgeoning", "Good OR Piercing", "Good OR Slashing", "Good OR Bludgeoning",
    "Good AND Piercing", "Good AND Slashing", "Good AND Bludgeoning", "Lawful OR Piercing",
    "Lawful OR Slashing", "Lawful OR Bludgeoning", "Lawful AND Piercing", "Lawful AND Slashing",
    "Lawful AND Bludgeoning", "Neutral OR Piercing", "Neutral OR Slashing",
    "Neutral OR Bludgeoning", "Neutral AND Piercing", "Neutral AND Slashing",
    "Neutral AND Bludgeoning", "Evil OR Piercing", "Evil OR Slashing", "Evil OR Bludgeoning",
    "Evil AND Piercing", "Evil AND Slashing", "Evil AND Bludgeoning", "Chaotic OR Piercing",
    "Chaotic OR Slashing", "Chaotic OR Bludgeoning", "Chaotic AND Piercing", "Chaotic AND Slashing",
    "Chaotic AND Bludgeoning",
};
const std::size_t kDamageReductionBypassNamesCount = sizeof(kDamageReductionBypassNames) / sizeof(kDamageReductionBypassNames[0]);

const char* const kBowNames[] = {
    "Shortbow", "Longbow", "Recurve bow", "Greatbow", "Warbow", "Light crossbow", "Heavy crossbow",
    "Arbalest", "Sling",
};
const std::size_t kBowNamesCount = sizeof(kBowNames) / sizeof(kBowNames[0]);

const char* const kArmourNames[] = {
    "Robe", "Leather", "Brigandine", "Hide", "Scale mail", "Chainmail", "Cuirass", "Half-plate",
    "Full plate", "Light shield", "Heavy shield", "Tower shield",
};
const std::size_t kArmourNamesCount = sizeof(kArmourNames) / sizeof(kArmourNames[0]);

const char* const kWeaponNames[] = {
    "Spiked gauntlets", "Quarterstaff", "Wand", "Dagger", "Club", "Short sword", "Sickle", "Kukri",
    "Longsword", "Broadsword", "Scimitar", "Katana", "Rapier", "Greatsword", "Falchion",
    "Bastard sword", "Handaxe", "Battleaxe", "Greataxe", "Waraxe", "Light mace", "Heavy mace",
    "Greatmace", "Light hammer", "Warhammer", "Maul", "Flail", "Heavy flail", "Triple flail",
    "Light pick", "Heavy pick", "Scythe", "Spear", "Trident", "Halberd", "Glaive", "Guisarme",
    "Ranseur",
};
const std::size_t kWeaponNamesCount = sizeof(kWeaponNames) / sizeof(kWeaponNames[0]);

const char* const kWeaponAttributeNames[] = {
    "Masterwork quality", "Finesse weapon", "Reach weapon", "Bonus versus charging enemies",
    "Reload speed move action", "Reload speed full-round action",
    "Do not add strength modifier to damage", "Bonus to attack rolls", "Penalty to attack rolls",
    "Bonus to damage rolls", "Penalty to damage rolls", "Bonus to bull rush rolls",
    "Bonus to disarm rolls", "Bonus to feint rolls", "Bonus to grapple rolls",
    "Bonus to sunder rolls", "Bonus to trip rolls",
};
const std::size_t kWeaponAttributeNamesCount = sizeof(kWeaponAttributeNames) / sizeof(kWeaponAttributeNames[0]);

const char* const kDirectionNames[] = {
    "Top", "Top-Right", "Right", "Bottom-Right", "Bottom", "Bottom-Left", "Left", "Top-Left",
};
const std::size_t kDirectionNamesCount = sizeof(kDirectionNames) / sizeof(kDirectionNames[0]);

const char* const kClassNames[] = {
    "Barbarian", "Bard", "Bishop", "Champion", "Cleric", "Death Knight", "Druid", "Fighter",
    "Gladiator", "Mage Knight", "Monk", "Paladin", "Psionicist", "Psychic Healer",
    "Psychic Warrior", "Ranger", "Rogue", "Samurai", "Sorcerer", "Storm Warrior", "Warlock",
    "Wizard",
};
const std::size_t kClassNamesCount = sizeof(kClassNames) / sizeof(kClassNames[0]);

const char* const kAllClassNames[] = {
    "Aberration", "Animal", "Aristocrat", "Barbarian", "Bard", "Bishop", "Champion", "Cleric",
    "Commoner", "Construct", "Death Knight", "Dragon", "Druid", "Elemental", "Fighter", "Giant",
    "Gladiator", "Humanoid", "Lich", "Mage Knight", "Magical Beast", "Monk", "Monstrous Humanoid",
    "Ooze", "Outsider", "Paladin", "Psionicist", "Psychic Healer", "Psychic Warrior", "Ranger",
    "Rogue", "Samurai", "Sorcerer", "Storm Warrior", "Undead", "Warlock", "Warrior", "Wizard",
};
const std::size_t kAllClassNamesCount = sizeof(kAllClassNames) / sizeof(kAllClassNames[0]);

const char* const kItemEffectKindNames[] = {
    "None", "Cast or learn spell upon use", "Cast spell upon use", "Cast spell upon per-day use",
    "Cast spell upon per-battle use", "Give ability increase", "Give ability reduction",
    "Give condition", "Give damage reduction", "Give energy damage reduction",
    "Give energy resistance", "Give energy vulnerability", "Give extra spell slot", "Give immunity",
    "Give permanent ability increase upon use", "Give day-long ability increase upon use",
    "Give bonus", "Give penalty", "Magic arrow", "Restore upon use", "Restore upon per-day use",
    "Restore upon per-battle use", "Restore noncurable ability reduction upon use",
};
const std::size_t kItemEffectKindNamesCount = sizeof(kItemEffectKindNames) / sizeof(kItemEffectKindNames[0]);

const char* const kWeaponEffectKindNames[] = {
    "None", "Weapon attribute", "Weapon enchantment", "Cast spell upon per-day use",
    "Cast spell upon per-battle use", "Give ability increase", "Give ability reduction",
    "Give condition", "Give damage reduction", "Give energy damage reduction",
    "Give energy resistance", "Give energy vulnerability", "Give extra spell slot", "Give immunity",
    "Give bonus", "Give penalty", "Restore upon per-day use", "Restore upon per-battle use",
};
const std::size_t kWeaponEffectKindNamesCount = sizeof(kWeaponEffectKindNames) / sizeof(kWeaponEffectKindNames[0]);

const char* const kNpcAttitudeNames[] = {
    "Party member", "Automatically talks to the PCs", "Allied and helps PCs fight",
    "Allied and helps PCs fight under player control", "Allied and does not fight",
    "Allied and does not fight but may take damage", "Neutral and does not fight",
    "Neutral and does not fight but may take damage", "Attacks the PCs and their allies",
    "Attacks all groups except its own",
};
const std::size_t kNpcAttitudeNamesCount = sizeof(kNpcAttitudeNames) / sizeof(kNpcAttitudeNames[0]);

const char* const kBaseCreatureNames[] = {
    "[Base] Air Elemental", "[Base] Babau", "[Base] Lesser Babau", "[Base] Brown Bear",
    "[Base] Balor", "[Base] Black Dragon", "[Base] Blue Dragon", "[Base] Constrictor Snake",
    "[Base] Crocodile", "[Base] Crystal Golem", "[Base] Dwarf", "[Base] Earth Elemental",
    "[Base] Efreeti", "[Base] Elf", "[Base] Ettin", "[Base] Fire Elemental", "[Base] Fire Giant",
    "[Base] Frost Giant", "[Base] Gargantuan Air Elemental", "[Base] Gargantuan Earth Elemental",
    "[Base] Gargantuan Fire Elemental", "[Base] Gargantuan Water Elemental",
    "[Base] Gargantuan Spider", "[Base] Gargoyle", "[Base] Ghoul", "[Base] Ghoul Warrior",
    "[Base] Giant Crab", "[Base] Giant Snake", "[Base] Giant Spider", "[Base] Girallon",
    "[Base] Gnoll", "[Base] Gorgon", "[Base] Green Dragon", "[Base] Griffon", "[Base] Grimlock",
    "[Base] Half-Elf", "[Base] Hill Giant", "[Base] Horseman", "[Base] Huge Air Elemental",
    "[Base] Huge Earth Elemental", "[Base] Huge Fire Elemental", "[Base] Huge Water Elemental",
    "[Base] Human", "[Base] Inevitable", "[Base] Invisible Stalker", "[Base] Iron Golem",
    "[Base] Large Air Elemental", "[Base] Large Earth Elemental", "[Base] Large Fire Elemental",
    "[Base] Large Water Elemental", "[Base] Lich", "[Base] Lizardman", "[Base] Mantis",
    "[Base] Marilith", "[Base] Medusa", "[Base] Minotaur", "[Base] Monstrous Centipede",
    "[Base] Monstrous Scorpion", "[Base] Mul", "[Base] Mummy", "[Base] Orc", "[Base] Red Dragon",
    "[Base] Roc", "[Base] Salamander", "[Base] Skeleton", "[Base] Slime", "[Base] Stone Golem",
    "[Base] Tentacled Horror", "[Base] Tiger", "[Base] Treant", "[Base] Troll", "[Base] Vampire",
    "[Base] Vrock", "[Base] Water Elemental", "[Base] White Dragon", "[Base] Wolf", "[Base] Zombie",
};
const std::size_t kBaseCreatureNamesCount = sizeof(kBaseCreatureNames) / sizeof(kBaseCreatureNames[0]);

const char* const kDomainNames[] = {
    "Smite", "Strength", "Weakness", "Blood", "Wilting", "Death", "Justice", "Aberration",
    "Undeath", "Madness", "Paralysis", "Disease", "Pandemonium", "Blindness", "Time", "Celerity",
    "Fire", "Storm", "Flux", "Banishment", "Destruction", "Healing", "Devastation", "Life",
    "Curing", "Rejuvenation", "Sun", "Turning", "Silence", "Magic", "Mysticism", "Disruption",
    "Protection", "Hunting", "War", "Metal", "Reach", "Tactics", "Travel", "Trickery", "Luck",
};
const std::size_t kDomainNamesCount = sizeof(kDomainNames) / sizeof(kDomainNames[0]);

const char* const kFamiliarNames[] = {
    "Toad", "Cat", "Owl", "Lizard", "Snake", "Spider", "Firefly", "Raven",
};
const std::size_t kFamiliarNamesCount = sizeof(kFamiliarNames) / sizeof(kFamiliarNames[0]);

const char* const kSpiritAnimalNames[] = {
    "Bear", "Bull", "Crocodile", "Cobra", "Eagle", "Elephant", "Jaguar", "Porpoise", "Rhinoceros",
    "Satyr", "Scorpion", "Spider",
};
const std::size_t kSpiritAnimalNamesCount = sizeof(kSpiritAnimalNames) / sizeof(kSpiritAnimalNames[0]);

}  // namespace rulesdata
