#include "module/module_files.h"

#include <cstdio>

#include <boost/filesystem/operations.hpp>

#include "base/binary_file.h"
#include "module/module_paths.h"
#include "module/module_store.h"
#include "module/whole_file_read.h"
#include "platform/paths.h"
#include "rules/creature_file.h"

namespace fs = boost::filesystem;

const char* const kModuleConfigFile = "Config.dat";

namespace {

// Reads the fields of a file that may end between two fields: once the file
// is used up every later field keeps its value; a field cut short or corrupt
// makes the whole read fail.
class cFieldReader
{
public:
    explicit cFieldReader(FILE* file) : f(file) {}

    bool good() const { return ok; }

    void text(std::string& out)
    {
        if (ended()) return;
        std::string value = readString(f, &ok);
        if (ok) out = std::move(value);
    }
    void int32(std::int32_t& out)
    {
        if (ended()) return;
        const std::int32_t value = readInt32(f, &ok);
        if (ok) out = value;
    }
    void real(float& out)
    {
        if (ended()) return;
        const float value = readFloat(f, &ok);
        if (ok) out = value;
    }
    void flag(bool& out)
    {
        if (ended()) return;
        const int value = readUnsignedByte(f, &ok);
        if (ok) out = value != 0;
    }
    // A count, then that many texts (each at least its length and zero byte).
    void texts(std::vector<std::string>& out)
    {
        if (ended()) return;
        const std::int32_t count = readInt32(f, &ok);
        if (!ok) return;
        if (count < 0 || count > bytesRemaining(f) / 5) {
            ok = false;
            return;
        }
        std::vector<std::string> values;
        for (std::int32_t i = 0; ok && i < count; ++i)
            values.push_back(readString(f, &ok));
        if (ok) out.swap(values);
    }

private:
    // True once the file is used up (or a field failed).
    bool ended()
    {
        if (!ok || done) return true;
        if (bytesRemaining(f) == 0) done = true;
        return done;
    }

    FILE* f;
    bool ok = true;
    bool done = false;
};

bool writeTexts(const std::vector<std::string>& texts, FILE* f)
{
    bool ok = writeInt32(static_cast<std::int32_t>(texts.size()), f);
    for (const std::string& t : texts)
        ok = writeString(t, f) && ok;
    return ok;
}

bool writeConfigFields(const cModuleSettings& c, FILE* f)
{
    bool ok = writeString(c.description, f);
    ok = writeInt32(c.minimumStartingLevel, f) && ok;
    ok = writeInt32(c.maximumStartingLevel, f) && ok;
    ok = writeInt32(c.maxCreatedCharacters, f) && ok;
    ok = writeInt32(c.maximumPartySize, f) && ok;
    ok = writeString(c.alignmentRestriction, f) && ok;
    ok = writeInt32(c.startingGold, f) && ok;
    ok = writeString(c.startingMap, f) && ok;
    ok = writeInt32(c.startX, f) && ok;
    ok = writeInt32(c.startY, f) && ok;
    ok = writeString(c.startFacing, f) && ok;
    ok = writeString(c.introductionScript, f) && ok;
    ok = writeFloat(c.combatXpScale, f) && ok;
    ok = writeTexts(c.allowedSaveModules, f) && ok;
    ok = writeString(c.editorState.mapFile, f) && ok;
    ok = writeInt32(c.editorState.viewCentreX, f) && ok;
    ok = writeInt32(c.editorState.viewCentreY, f) && ok;
    for (const std::string& selection : c.editorState.paletteSelections)
        ok = writeString(selection, f) && ok;
    for (const std::int32_t index : c.editorState.selectorIndexes)
        ok = writeInt32(index, f) && ok;
    ok = writeByte(c.companionsByScriptOnly ? 1 : 0, f) && ok;
    ok = writeTexts(c.disallowedRaces, f) && ok;
    ok = writeTexts(c.disallowedClasses, f) && ok;
    ok = writeByte(c.freeLevelling ? 1 : 0, f) && ok;
    ok = writeString(c.levelCap.empty() ? std::string("None") : c.levelCap, f) && ok;
    return ok;
}

// The path of a file in a folder, resolved so that a file whose name differs
// only in case is the one read or replaced.
std::string fileIn(const std::string& folder, const char* file)
{
    return resolvePathNoCase(joinPath(folder, file)).string();
}

// The folder with its parents; false when it is not there afterwards.
bool makeFolder(const std::string& folder)
{
    if (folder.empty()) return false;
    boost::system::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

// Reads one data file into a member: a missing file empties the member (true);
// a file that exists but cannot be read whole keeps it (false).
template <class Clear, class Read>
bool loadMember(const std::string& path, Clear clear, Read read)
{
    if (path.empty()) return false;
    if (!fileExistsNoCase(path)) {
        clear();
        return true;
    }
    return read(resolvePathNoCase(path).string());
}

bool loadCreatureMember(cModule& module, cCreatureList& list, const std::string& path)
{
    return loadMember(
        path,
        [&list] {
            list.clear();
            list.rebuildIndex();
        },
        [&](const std::string& p) { return loadCreatureListFile(list, module.getGameServices(), p); });
}

// The file of the store's folder; empty when the store's name is refused.
std::string memberPath(const cModule& module, const char* file)
{
    const std::string folder = moduleFolder(module);
    return folder.empty() ? std::string() : joinPath(folder, file);
}

// Copies every file of from that to lacks, with the folders on the way; false
// when one could not be copied.
bool copyMissingFiles(const std::string& from, const std::string& to)
{
    boost::system::error_code ec;
    if (!fs::is_directory(from, ec)) return true;
    bool ok = makeFolder(to);
    fs::recursive_directory_iterator it(from, ec), end;
    if (ec) return false;
    for (; it != end; it.increment(ec)) {
        if (ec) return false;
        const fs::path relative = fs::relative(it->path(), from, ec);
        if (ec) return false;
        const fs::path target = fs::path(to) / relative;
        if (fs::is_directory(it->path(), ec)) {
            ok = makeFolder(target.string()) && ok;
        } else if (!fs::exists(target, ec)) {
            fs::copy_file(it->path(), target, ec);
            ok = !ec && ok;
        }
    }
    return ok;
}

}  // namespace

bool moduleWriteConfig(const cModule& module, const std::string& path)
{
    std::string target = path;
    if (target.empty()) {
        const std::string folder = moduleFolderForWriting(module);
        if (!makeFolder(folder)) return false;
        target = fileIn(folder, kModuleConfigFile);
    }
    cModuleSettings fields = module.getSettings();
    if (cModuleHost* host = module.getHost()) {
        cEditorWorkingState live;
        if (host->captureEditorState(live)) fields.editorState = live;
    }
    return writeFileReplacing(resolvePathNoCase(target).string(), [&fields](FILE* f) { return writeConfigFields(fields, f); });
}

bool moduleReadConfig(cModule& module, const std::string& path)
{
    // A field the file lacks gets what the end of a file reads as.
    cModuleSettings c;
    c.combatXpScale = 0.0f;
    c.levelCap.clear();
    const bool read = readWholeFile(path, [&c](FILE* f, bool& ok) {
        cFieldReader r(f);
        r.text(c.description);
        r.int32(c.minimumStartingLevel);
        r.int32(c.maximumStartingLevel);
        r.int32(c.maxCreatedCharacters);
        r.int32(c.maximumPartySize);
        r.text(c.alignmentRestriction);
        r.int32(c.startingGold);
        r.text(c.startingMap);
        r.int32(c.startX);
        r.int32(c.startY);
        r.text(c.startFacing);
        r.text(c.introductionScript);
        r.real(c.combatXpScale);
        r.texts(c.allowedSaveModules);
        r.text(c.editorState.mapFile);
        r.int32(c.editorState.viewCentreX);
        r.int32(c.editorState.viewCentreY);
        for (std::string& selection : c.editorState.paletteSelections)
            r.text(selection);
        for (std::int32_t& index : c.editorState.selectorIndexes)
            r.int32(index);
        r.flag(c.companionsByScriptOnly);
        r.texts(c.disallowedRaces);
        r.texts(c.disallowedClasses);
        r.flag(c.freeLevelling);
        r.text(c.levelCap);
        ok = r.good();
    });
    if (!read) return false;
    if (c.levelCap.empty()) c.levelCap = "None";
    module.setSettings(c);
    return true;
}

bool moduleSave(cModule& module)
{
    const std::string folder = moduleFolderForWriting(module);
    if (folder.empty()) return false;
    bool ok = true;
    const bool copyOfProgramModule = module.isBuiltIn() || module.getName() == kPreviewerModuleName;
    if (copyOfProgramModule) {
        const std::string from = moduleFolder(module);
        if (fs::path(from) != fs::path(folder)) ok = copyMissingFiles(from, folder);
    }
    ok = makeFolder(folder) && ok;
    for (const char* sub : kModuleSubfolders)
        makeFolder(joinPath(folder, sub));
    ok = moduleWriteConfig(module, fileIn(folder, kModuleConfigFile)) && ok;
    ok = module.creatures().writeFile(fileIn(folder, "Creatures.cml")) && ok;
    ok = module.templates().writeFile(fileIn(folder, "Templates.cml")) && ok;
    ok = module.items().write(fileIn(folder, "Items.iml")) && ok;
    ok = module.weapons().write(fileIn(folder, "Weapons.wml"), false) && ok;
    ok = writeSpellFile(module.spells(), fileIn(folder, "Spells.sml")) && ok;
    // From now on the store is the user's copy.
    if (copyOfProgramModule && module.getName() != kPreviewerModuleName) module.setBuiltIn(false);
    return ok;
}

void moduleLoadBaseData(cModule& module)
{
    const auto base = [](const char* file) { return joinPath("Data", file); };
    cCreatureList& templates = module.templates();
    if (!loadCreatureMember(module, templates, base("BaseTemplates.cml"))) {
        templates.clear();
        templates.rebuildIndex();
    }
    cItemTable& items = module.items();
    if (!loadMember(base("BaseItems.iml"), [&] { items.clear(); }, [&](const std::string& p) { return items.read(p); }))
        items.clear();
    cWeaponTable& weapons = module.weapons();
    if (!loadMember(base("BaseWeapons.wml"), [&] { weapons.clear(); },
                    [&](const std::string& p) { return weapons.read(p); }))
        weapons.clear();
    cSpellList& spells = module.spells();
    if (!loadMember(base("BaseSpells.sml"), [&] { spells.clear(); },
                    [&](const std::string& p) { return readSpellFile(spells, p); }))
        spells.clear();
}

bool moduleCreate(cModule& module, const std::string& moduleName)
{
    if (!isSafeModuleName(moduleName) || moduleName == kPreviewerModuleName) return false;
    module.reset(module.getHost());
    module.setName(moduleName);
    module.setBuiltIn(false);
    moduleLoadBaseData(module);
    return moduleSave(module);
}

void moduleApplyEditorState(cModule& module)
{
    if (cModuleHost* host = module.getHost()) host->applyEditorState(module.getEditorState());
}

bool moduleSaveCreatures(cModule& module)
{
    const std::string folder = moduleFolderForWriting(module);
    return makeFolder(folder) && module.creatures().writeFile(fileIn(folder, "Creatures.cml"));
}

bool moduleSaveItems(cModule& module)
{
    const std::string folder = moduleFolderForWriting(module);
    return makeFolder(folder) && module.items().write(fileIn(folder, "Items.iml"));
}

bool moduleSaveWeapons(cModule& module)
{
    const std::string folder = moduleFolderForWriting(module);
    return makeFolder(folder) && module.weapons().write(fileIn(folder, "Weapons.wml"), false);
}

bool moduleLoadCreatures(cModule& module)
{
    return loadCreatureMember(module, module.creatures(), memberPath(module, "Creatures.cml"));
}

bool moduleLoadTemplates(cModule& module)
{
    return loadCreatureMember(module, module.templates(), memberPath(module, "Templates.cml"));
}

bool moduleLoadItems(cModule& module)
{
    cItemTable& items = module.items();
    return loadMember(memberPath(module, "Items.iml"), [&] { items.clear(); },
                      [&](const std::string& p) { return items.read(p); });
}

bool moduleLoadWeapons(cModule& module)
{
    cWeaponTable& weapons = module.weapons();
    return loadMember(memberPath(module, "Weapons.wml"), [&] { weapons.clear(); },
                      [&](const std::string& p) { return weapons.read(p); });
}

bool moduleLoadSpells(cModule& module)
{
    cSpellList& spells = module.spells();
    return loadMember(memberPath(module, "Spells.sml"), [&] { spells.clear(); },
                      [&](const std::string& p) { return readSpellFile(spells, p); });
}
