// The game variables of a game in play: named texts that the module's scripts
// set and test, kept in the order they were made and saved as
// GameVariables.dat (a count, then per variable its name and its value).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/creature_records.h"

class cGameVariables
{
public:
    // The first variable of that name; when there is none and add is set, a
    // new one with an empty value. Null for an empty name or "None", which
    // never name a variable.
    cNamedValue* findOrAdd(const std::string& name, bool add);
    const cNamedValue* find(const std::string& name) const;
    // Appends a variable (even when one of that name exists).
    void add(const std::string& name, const std::string& value);
    // The value of the first variable of that name; empty when there is none.
    std::string getValue(const std::string& name) const;
    // Sets the value of the variable of that name, adding it when missing
    // (nothing for an empty name or "None").
    void setValue(const std::string& name, const std::string& value);

    std::int32_t getCount() const { return static_cast<std::int32_t>(variables.size()); }
    // The caller keeps i within 0 ... count - 1.
    cNamedValue& at(std::int32_t i) { return variables[static_cast<std::size_t>(i)]; }
    const cNamedValue& at(std::int32_t i) const { return variables[static_cast<std::size_t>(i)]; }
    void clear() { variables.clear(); }

    // The file is replaced only when complete; false on any failure.
    bool write(const std::string& path) const;
    // Replaces the variables with those of the file; false, keeping them, when
    // the file cannot be opened or is cut short or corrupt.
    bool read(const std::string& path);

private:
    std::vector<cNamedValue> variables;
};
