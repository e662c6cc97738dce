#pragma once
// Program-wide constants, built before main and never changed: version and
// title texts, module sub-folder names, shared picture names, the map
// editor's tool names, map view colours, and one empty value of several small
// records for lookups that find nothing.
#include <SFML/Graphics/Color.hpp>

namespace tools {
class cConditionalString;
}

extern const char* const versionText;     // "Version 1.64"
extern const char* const windowTitle;
extern const char* const windowIconPath;

// Sub-folders of a module folder.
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

// Pictures shared by several screens.
extern const char* const eyePicture;
extern const char* const tickMarkPicture;
extern const char* const secondMarkPicture;

// The map editor's tools, in the order of its tool menus.
constexpr int kMapEditorToolCount = 141;
extern const char* const mapEditorToolNames[kMapEditorToolCount];

// Colours of the map views.
extern const sf::Color squareMarkOutline;
extern const sf::Color squareMarkFill;
extern const sf::Color squareGoodOutline;
extern const sf::Color squareGoodFill;
extern const sf::Color mapLineYellow;
extern const sf::Color mapLineOrange;
extern const sf::Color mapLineRed;
extern const sf::Color mapLineBlue;

// Empty values returned by lookups that find nothing.
extern const tools::cConditionalString& emptyConditionalString;
