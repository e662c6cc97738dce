#pragma once
// Names of the sub-folders of a module folder.

extern const char* const mapBackdropsFolder;
extern const char* const framedIconsFolder;
extern const char* const creatureTokensFolder;
extern const char* const creatureSpritesFolder;
extern const char* const itemIconsFolder;
extern const char* const weaponIconsFolder;
extern const char* const spellIconsFolder;
extern const char* const musicFolder;
extern const char* const soundsFolder;
extern const char* const scriptsFolder;
