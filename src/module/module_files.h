// Reading and writing a module: its settings file Config.dat, its data files
// (Creatures.cml, Templates.cml, Items.iml, Weapons.wml, Spells.sml), the
// base data a new module starts from, and the folder tree a save builds.
//
// Config.dat has no marker and no version: its fields follow one another
// from the first byte. Older files are shorter; a file that ends between two
// fields gives the fields after it their values after reset. A file cut
// inside a field, or holding a negative or impossible count or length, is
// not read at all.
#pragma once

#include <string>

class cModule;

// Config.dat of a module folder.
extern const char* const kModuleConfigFile;

// Writes Config.dat; an empty path means the store's folder for writing. The
// editor-state fields come from the host's module editor when it has one,
// else from the store. The file is replaced only when complete; false when
// anything failed.
bool moduleWriteConfig(const cModule& module, const std::string& path);
// Reads Config.dat into the store; false, with the store unchanged, when the
// file cannot be opened or is cut inside a field or corrupt.
bool moduleReadConfig(cModule& module, const std::string& path);

// Builds the folder tree of the module (each folder with its parents) and
// writes the six files, each attempted even after a failure. A built-in
// module is written as a user copy (the files of the program's copy that the
// user copy lacks are copied first) and the store then refers to that copy.
// True only when every file was written; a file that could not be written
// keeps its last good version.
bool moduleSave(cModule& module);

// Fills the templates, items, weapons and spells from the base data files of
// the program folder (Data/BaseTemplates.cml, Data/BaseItems.iml,
// Data/BaseWeapons.wml, Data/BaseSpells.sml); the creatures are not touched.
// A missing or unreadable file leaves its list empty.
void moduleLoadBaseData(cModule& module);

// Makes a new module: resets the store, names it, loads the base data and
// saves it. False for a refused name or when the save failed.
bool moduleCreate(cModule& module, const std::string& moduleName);

// Hands the remembered editor state to the module editor (through the host).
void moduleApplyEditorState(cModule& module);

// Single files, written into (or read from) the store's folder. The writers
// create the folder with its parents first. The readers read the file of the
// member; a missing file empties the member; true unless a file that exists
// could not be read whole (the member is then kept).
bool moduleSaveCreatures(cModule& module);
bool moduleSaveItems(cModule& module);
bool moduleSaveWeapons(cModule& module);
bool moduleLoadCreatures(cModule& module);
bool moduleLoadTemplates(cModule& module);
bool moduleLoadItems(cModule& module);
bool moduleLoadWeapons(cModule& module);
bool moduleLoadSpells(cModule& module);
