#include "module/module_store.h"

#include "module/module_files.h"
#include "module/module_paths.h"
#include "platform/paths.h"

cModule::cModule() { reset(nullptr); }

void cModule::reset(cModuleHost* newHost)
{
    host = newHost;
    name.clear();
    settings = cModuleSettings();
    creatureList.clear();
    creatureList.rebuildIndex();
    templateList.clear();
    templateList.rebuildIndex();
    itemTable.clear();
    weaponTable.clear();
    spellList.clear();
    builtIn = false;
    previewSoundsFolder.clear();
    displayModeOverride = 0;
}

cGameServices* cModule::getGameServices() const { return host ? host->getGameServices() : nullptr; }

bool cModule::load(const std::string& moduleName)
{
    cModuleLocation location;
    if (!locateModule(moduleName, location) || !directoryExistsNoCase(location.folder))
        return false;
    builtIn = location.builtIn;
    name = moduleName;
    bool ok = true;
    if (fileExistsNoCase(location.configFile))
        ok = moduleReadConfig(*this, location.configFile) && ok;
    ok = moduleLoadItems(*this) && ok;
    ok = moduleLoadWeapons(*this) && ok;
    ok = moduleLoadSpells(*this) && ok;
    ok = moduleLoadCreatures(*this) && ok;
    if (host && host->isEditorMode())
        ok = moduleLoadTemplates(*this) && ok;
    return ok;
}
