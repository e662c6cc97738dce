#include "base/module_subfolders.h"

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
