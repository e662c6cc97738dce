#include "script/named_scripts.h"

namespace namespace_ScriptEditor {

cNamedScript* cNamedScriptList::find(const std::string& name)
{
    for (cNamedScript& record : records)
        if (record.name == name) return &record;
    return nullptr;
}

const cNamedScript* cNamedScriptList::find(const std::string& name) const
{
    for (const cNamedScript& record : records)
        if (record.name == name) return &record;
    return nullptr;
}

cNamedScript& cNamedScriptList::findOrAdd(const std::string& name)
{
    if (cNamedScript* record = find(name)) return *record;
    records.push_back(cNamedScript{name, cScript()});
    return records.back();
}

}  // namespace namespace_ScriptEditor
