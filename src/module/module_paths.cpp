#include "module/module_paths.h"

#include <boost/filesystem/operations.hpp>

#include "module/module_store.h"
#include "platform/paths.h"

namespace fs = boost::filesystem;

const char* const kPreviewerModuleName = "Previewer";

const char* const kModuleSubfolders[11] = {
    "MapBackdrops", "CreatureSprites", "CreatureSprites/Complete", "FramedIcons", "SpellIcons", "CreatureTokens",
    "ItemIcons",    "WeaponIcons",     "Music",                    "Scripts",     "Sounds",
};

namespace {

// The folder created with its parents when missing, then in canonical form
// when it exists.
std::string ensureFolder(const fs::path& folder)
{
    const fs::path resolved = resolvePathNoCase(folder);
    boost::system::error_code ec;
    if (!fs::exists(resolved, ec))
        fs::create_directories(resolved, ec);
    ec.clear();
    const fs::path canonical = fs::canonical(resolved, ec);
    return ec ? resolved.string() : canonical.string();
}

std::string subfolder(const cModule& module, const char* name)
{
    const std::string folder = moduleFolder(module);
    return folder.empty() ? std::string() : joinPath(folder, name);
}

}  // namespace

std::string joinPath(const std::string& left, const std::string& right)
{
    if (left.empty())
        return right;
    if (left.back() == '/')
        return left + right;
    return left + "/" + right;
}

std::string programFolder()
{
    boost::system::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string(".") : here.string();
}

std::string programMapBackgroundsFolder() { return joinPath(programFolder(), "Graphics/MapBackgrounds"); }
std::string programMusicFolder() { return joinPath(programFolder(), "Music"); }
std::string programSoundsFolder() { return joinPath(programFolder(), "Sounds"); }
std::string programDataFolder() { return joinPath(programFolder(), "Data"); }
std::string builtInModulesFolder() { return joinPath(programFolder(), "Modules"); }
std::string previewerFolder() { return resolvePathNoCase(joinPath(programFolder(), kPreviewerModuleName)).string(); }

std::string userDataFolder() { return ensureFolder(userSupportFolder()); }
std::string userModulesFolder() { return ensureFolder(fs::path(userDataFolder()) / "Modules"); }
std::string userSavesFolder() { return ensureFolder(fs::path(userDataFolder()) / "Saves"); }

bool isSafeModuleName(const std::string& name)
{
    if (name.empty() || name[0] == '.')
        return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

bool locateModule(const std::string& name, cModuleLocation& out)
{
    if (!isSafeModuleName(name))
        return false;
    const std::string modules = userModulesFolder();
    cModuleLocation found;
    if (name == kPreviewerModuleName) {
        found.folder = previewerFolder();
    } else {
        const std::string builtIn = resolvePathNoCase(joinPath(builtInModulesFolder(), name)).string();
        if (fileExistsNoCase(joinPath(builtIn, "Config.dat"))) {
            found.folder = builtIn;
            found.builtIn = true;
        } else {
            found.folder = resolvePathNoCase(joinPath(modules, name)).string();
        }
    }
    found.configFile = resolvePathNoCase(joinPath(found.folder, "Config.dat")).string();
    out = found;
    return true;
}

std::string moduleFolder(const cModule& module)
{
    const std::string name = module.getName();
    if (!isSafeModuleName(name))
        return std::string();
    if (name == kPreviewerModuleName)
        return previewerFolder();
    if (module.isBuiltIn())
        return resolvePathNoCase(joinPath(builtInModulesFolder(), name)).string();
    return resolvePathNoCase(joinPath(userModulesFolder(), name)).string();
}

std::string moduleFolderForWriting(const cModule& module)
{
    const std::string name = module.getName();
    if (!isSafeModuleName(name))
        return std::string();
    return resolvePathNoCase(joinPath(userModulesFolder(), name)).string();
}

std::string moduleScriptsFolder(const cModule& module) { return subfolder(module, "Scripts"); }
std::string moduleSoundsFolder(const cModule& module) { return subfolder(module, "Sounds"); }
std::string moduleMusicFolder(const cModule& module) { return subfolder(module, "Music"); }
std::string moduleWeaponIconsFolder(const cModule& module) { return subfolder(module, "WeaponIcons"); }
std::string moduleItemIconsFolder(const cModule& module) { return subfolder(module, "ItemIcons"); }
std::string moduleSpellIconsFolder(const cModule& module) { return subfolder(module, "SpellIcons"); }
std::string moduleCreatureSpritesFolder(const cModule& module) { return subfolder(module, "CreatureSprites"); }
std::string moduleCreatureTokensFolder(const cModule& module) { return subfolder(module, "CreatureTokens"); }
std::string moduleFramedIconsFolder(const cModule& module) { return subfolder(module, "FramedIcons"); }
std::string moduleMapBackdropsFolder(const cModule& module) { return subfolder(module, "MapBackdrops"); }
