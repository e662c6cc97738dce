#pragma once
// The creature editor's details list of a special ability's data bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace cp {
class cpListBox;
}

// Appends the ability's rows to a details list box: the label in a text cell,
// the data byte in a number cell, ten empty cells (the box keeps as many as it
// has columns). Neither clears the box nor re-lays it out: callers clear the
// rows first and update the box afterwards.
void specialAbilityListRow(const std::string& name, const std::vector<std::int8_t>& dataBytes,
                           cp::cpListBox& listBox);
