// Where modules and their files lie.
//
// The program folder is the working folder (start-up makes it the folder of
// the executable); it holds the asset folders, the built-in modules under
// "Modules" and the spell previewer's module "Previewer" beside them. The
// user's own modules lie in "Modules" of the user folder, which the platform
// layer names (userSupportFolder). Every path is resolved without regard to
// case before it is used.
//
// A module's name is a folder name, whether typed by the player or read from
// a saved game: names that could leave the modules folder are refused.
#pragma once

#include <string>

class cModule;

// The name of the spell previewer's module.
extern const char* const kPreviewerModuleName;

// ---- program folder ----------------------------------------------------------
std::string programFolder();
std::string programMapBackgroundsFolder();
std::string programMusicFolder();
std::string programSoundsFolder();
std::string programDataFolder();
// "Modules" of the program folder.
std::string builtInModulesFolder();
// "Previewer" of the program folder.
std::string previewerFolder();

// ---- user folder -----------------------------------------------------------------
// The user folder, created with its parents when missing, in canonical form.
std::string userDataFolder();
// "Modules" of the user folder, created with its parents when missing.
std::string userModulesFolder();
// "Saves" of the user folder, created with its parents when missing.
std::string userSavesFolder();

// ---- module names and folders ------------------------------------------------------
// False for an empty name, a name holding "/" or "\", a name starting with a
// dot (so also "." and ".."), or one holding a zero byte.
bool isSafeModuleName(const std::string& name);

// Where a module of that name is read from.
struct cModuleLocation
{
    std::string folder;      // the module folder
    std::string configFile;  // folder + "/Config.dat"
    bool builtIn = false;    // read from the program's "Modules"
};
// The previewer folder for "Previewer"; else the built-in module folder when
// it holds a Config.dat; else the user module folder. False (and out
// untouched) for a name isSafeModuleName refuses.
bool locateModule(const std::string& name, cModuleLocation& out);

// The store's folder: the previewer folder, the built-in module folder or the
// user module folder (the user modules folder is created when missing, the
// module folder itself is not). Empty for a name isSafeModuleName refuses.
std::string moduleFolder(const cModule& module);
// The folder a save of the store writes to: the user module folder, also for
// a built-in module or the previewer (the program folder is never written).
// Empty for a refused name.
std::string moduleFolderForWriting(const cModule& module);

// The module subfolders: moduleFolder joined with the subfolder's name; empty
// when moduleFolder is.
std::string moduleScriptsFolder(const cModule& module);
std::string moduleSoundsFolder(const cModule& module);
std::string moduleMusicFolder(const cModule& module);
std::string moduleWeaponIconsFolder(const cModule& module);
std::string moduleItemIconsFolder(const cModule& module);
std::string moduleSpellIconsFolder(const cModule& module);
std::string moduleCreatureSpritesFolder(const cModule& module);
std::string moduleCreatureTokensFolder(const cModule& module);
std::string moduleFramedIconsFolder(const cModule& module);
std::string moduleMapBackdropsFolder(const cModule& module);

// The folders a module save creates inside the module folder, in order
// ("MapBackdrops", "CreatureSprites", "CreatureSprites/Complete", ...).
extern const char* const kModuleSubfolders[11];

// A path joined as the file-system join does ("/" between the parts unless
// the left part ends in one; the right part alone when the left is empty).
std::string joinPath(const std::string& left, const std::string& right);
