#pragma once
// What each data byte of a creature's special ability means, by the ability's
// name, and the rows that show those bytes.
#include <cstdint>
#include <string>
#include <vector>

// The labelled parameters of one special ability: parameter i is data byte i.
struct cSpecialAbilityParameters
{
    static constexpr int kMaxParameters = 9;
    const char* name;
    int count;
    const char* labels[kMaxParameters];
};

// The parameter rows of the named ability (whole name, case-sensitive), or
// null for a name without parameters ("Pounce") or one the table does not know.
const cSpecialAbilityParameters* findSpecialAbilityParameters(const std::string& name);

// The whole table, in the order names are compared (49 abilities).
const cSpecialAbilityParameters* specialAbilityParameterTable(int* count);

// One shown row: the parameter's label and its data byte, sign-extended.
struct cSpecialAbilityRow
{
    std::string label;
    int value;
};

// The rows shown for an ability: one per parameter, data byte 0 first, but
// only as far as the entry's data bytes reach, so that row i always shows
// (and an editor writing back through row i always reaches) data byte i.
std::vector<cSpecialAbilityRow> specialAbilityRows(const std::string& name,
                                                   const std::vector<std::int8_t>& dataBytes);
