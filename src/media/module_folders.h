#pragma once
// Where the module being played or edited keeps resources of its own
// ("Sounds", "Music"). The application answers; the sound and music managers
// look there before the program's own folders.
#include <string>

class cModuleFolders
{
public:
    virtual ~cModuleFolders() = default;
    // The current module's sub-folder of that name, or "" when no module is
    // current.
    virtual std::string getCurrentModuleFolder(const std::string& subfolder) const = 0;
};
