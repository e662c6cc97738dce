// A list of scripts kept under names: the per-map update scripts of a game in
// play (one per map, under the map's name). Records never move once added,
// so a found record stays valid until the list is cleared.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "script/script.h"

namespace namespace_ScriptEditor {

struct cNamedScript {
    std::string name;
    cScript script;
};

class cNamedScriptList {
public:
    // The first record of that exact name, or null.
    cNamedScript* find(const std::string& name);
    const cNamedScript* find(const std::string& name) const;
    // The record of that name, appended with an empty script when missing.
    cNamedScript& findOrAdd(const std::string& name);

    std::int32_t getCount() const { return static_cast<std::int32_t>(records.size()); }
    // The caller keeps i within 0 ... count - 1.
    cNamedScript& at(std::int32_t i) { return records[static_cast<std::size_t>(i)]; }
    void clear() { records.clear(); }

private:
    std::deque<cNamedScript> records;
};

}  // namespace namespace_ScriptEditor
