#include "base/global_constants.h"

#include "base/conditional_string.h"

const char* const versionText = "Version 1.64";
const char* const windowTitle = "Qirth 2";
const char* const windowIconPath = "Graphics/Tessary32.png";

const char* const mapBackdropsFolder = "MapBackdrops";
const char* const framedIconsFolder = "FramedIcons";
const char* const creatureTokensFolder = "CreatureTokens";
const char* const creatureSpritesFolder = "CreatureSprites";
const char* const itemIconsFolder = "ItemIcons";
const char* const weaponIconsFolder = "WeaponIcons";
const char* const spellIconsFolder = "SpellIcons";
const char* const musicFolder = "Music";
const char* const soundsFolder = "Sounds";
const char* const scriptsFolder = "Scripts";

const char* const eyePicture = "Graphics/EyeWithDropShadow.png";
const char* const tickMarkPicture = "Graphics/Icons3.png/0_0";
const char* const secondMarkPicture = "Graphics/Icons1.png/2_2";

const char* const mapEditorToolNames[kMapEditorToolCount] = {
    "Add Inter-Square Walls (L)",
    "Remove Inter-Square Walls",
    "Set Triggers And Indexes (T)",
    "Edit Door And Script-Trigger Data (Ctrl+E)",
    "Set Energy Damage Dice And Campfire Uses (Y)",
    "Set Altitudes (A)",
    "Add Activable Objects And Light Particles (O)",
    "Add Torch Lights",
    "Add Isometric Lights",
    "Add Banners",
    "Add Chimney Smoke",
    "Add Tiny Bugs",
    "Add Sound Source",
    "Add Flies",
    "Add Red Butterfly",
    "Add Yellow Butterfly",
    "Add Purple Butterfly",
    "Add Small Snake",
    "Add Red Bug",
    "Add Green Bug",
    "Add Water Fountain Sound Source",
    "Add Water Drops Sound Source",
    "Add Jungle Sound Source",
    "Add Wind Blowing Sound Source",
    "Add Church Choir Sound Source",
    "Add Temple Prayer Sound Source",
    "Add Bird Song Sound Source",
    "Add Tavern Ambience Sound Source",
    "Add Bubbling Liquid Sound Source",
    "Add Snoring Giant Sound Source",
    "Add Tavern Song 1 Sound Source",
    "Add Tavern Song 2 Sound Source",
    "Add Tavern Song 3 Sound Source",
    "Add Campfire Song Sound Source",
    "Add Night Crickets Sound Source",
    "Add Ship Wood Creaking Sound Source",
    "Add Sea Waves Sound Source",
    "Add Seagulls Sound Source",
    "Add Random Rubbish Heap",
    "Add Random Decomposed Corpse",
    "Add Random Mushroom",
    "Add Random Water Lilies",
    "Add Random Flowers",
    "Add Random Fern",
    "Add Random Rubble",
    "Add Round Stone Pillar 2x2",
    "Add Round Metal Pillar 2x2",
    "Add Isometric Top Left Pillar 1x1",
    "Add Isometric Top Right Pillar 1x1",
    "Add Isometric Bottom Left Pillar 1x1",
    "Add Isometric Bottom Right Pillar 1x1",
    "Add Round Stone Pillar 1x1",
    "Add Round Metal Pillar 1x1",
    "Add Square Metal Pillar 1x1",
    "Add Small Barrel",
    "Add Large Barrel",
    "Add Random Forest",
    "Add Random Bush",
    "Add Random Crystal",
    "Add Blood Magic Circle",
    "Add Fire Magic Circle",
    "Add Frost Magic Circle",
    "Add Brazier 1x1",
    "Add Brazier 2x2",
    "Add Brazier 3x3",
    "Add Brazier Huge",
    "Add Fire Pit 1x1",
    "Add Fire Pit 2x2",
    "Add Fire Pit 3x2",
    "Add Fire Pit 3x3",
    "Add Frost Pit 1x1",
    "Add Frost Pit 2x2",
    "Add Frost Pit 3x2",
    "Add Frost Pit 3x3",
    "Add Acid Pit 1x1",
    "Add Acid Pit 2x2",
    "Add Acid Pit 3x2",
    "Add Acid Pit 3x3",
    "Add Lightning Pit 1x1",
    "Add Lightning Pit 2x2",
    "Add Lightning Pit 3x2",
    "Add Lightning Pit 3x3",
    "Add Spike Pit 1x1",
    "Add Spike Pit 2x2",
    "Add Spike Pit 3x2",
    "Add Spike Pit 3x3",
    "Add Empty Pit 1x1",
    "Add Empty Pit 2x2",
    "Add Empty Pit 3x2",
    "Add Empty Pit 3x3",
    "Add Bag Icon",
    "Add Door Icon",
    "Add Ladder Icon",
    "Add Stairway Icon",
    "Add Activate Icon",
    "Add Question Mark Icon",
    "Add Map Site Dot",
    "Add Map Site Castle",
    "Add Map Site City",
    "Add Map Site Forest",
    "Add Map Site Hovel",
    "Add Map Site Jungle",
    "Add Map Site Manor",
    "Add Map Site Mountain",
    "Add Map Site Ruins",
    "Add Map Site Swamp",
    "Add Map Site Temple",
    "Add Map Site Tower",
    "Add Map Site Village",
    "Add Transition To World Map",
    "Add Treasure Chest",
    "Add Lever",
    "Add Teleport Gate",
    "Add Large Treasure Pile",
    "Add Small Treasure Pile",
    "Add Random Stones",
    "Add Random Cobwebs",
    "Add Random Bones",
    "Add Crate",
    "Add Random Insect",
    "Add Green Magic Circle",
    "Add Red Magic Circle",
    "Add Water Animation",
    "Add Clear Water Body",
    "Add Dark Water Body",
    "Add Small Water Body",
    "Add Blood Pool",
    "Add Water Pool",
    "Add Tower Ruins",
    "Add Hovel Ruins",
    "Add Down Stairway Green",
    "Add Down Stairway Brown",
    "Add Spiral Stairway",
    "Add Double Stairway",
    "Add Bonfire",
    "Add Fireplace",
    "Add NPCs (N)",
    "Edit & Select NPCs (S)",
    "Add Items (I)",
    "Add Weapons & Armour (W)",
    "Edit & Select Items & Weapons (Shift+S)",
};

const sf::Color squareMarkOutline(246, 41, 0, 255);
const sf::Color squareMarkFill(240, 123, 104, 128);
const sf::Color squareGoodOutline(61, 210, 2, 255);
const sf::Color squareGoodFill(154, 254, 114, 64);
const sf::Color mapLineYellow(254, 227, 44, 255);
const sf::Color mapLineOrange(255, 128, 25, 255);
const sf::Color mapLineRed(255, 0, 0, 255);
const sf::Color mapLineBlue(7, 20, 149, 255);

// The empty text is built on first use, so no other constant's
// initialisation can see it unbuilt.
namespace {
const tools::cConditionalString& conditionalStringValue()
{
    static const tools::cConditionalString value;
    return value;
}
}  // namespace

const tools::cConditionalString& emptyConditionalString = conditionalStringValue();
