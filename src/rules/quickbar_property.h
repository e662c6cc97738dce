#pragma once
// The "Quickbar" property of a creature: the slots of its quickbar as one
// line of text, fields separated by ";" without escaping. The line holds the
// number of slots, the number of fields per slot (43 when written) and, per
// slot, the marker "Shortcut <i>" and the 42 slot fields. A quickbar without
// slots is "0".
#include <functional>
#include <string>
#include <vector>

#include "base/quickbar_spell_entry.h"

namespace rules {

// Fields per slot, marker included.
constexpr int kQuickbarSlotFields = 43;

// The property text of the slots.
std::string quickbarPropertyText(const std::vector<cSpellEntry>& slots);

// The slots of a property text. A count that is not a number reads as 0 and
// is bounded by the number of fields the text holds; a slot whose marker does
// not match its position ends the reading (it and later slots stay default);
// a field past the end of the text leaves its slot field at its default; a
// stored number of fields per slot other than 43 is followed (older lines
// have fewer, newer ones more). A hotkey other than "F2" ... "F12" and
// "Shift+F2" ... "Shift+F12" reads as "None". A slot that names only a spell
// (no ability, effect, item or item effect) is handed to refreshSpell, when
// given, to be brought up to the current rules.
std::vector<cSpellEntry> readQuickbarPropertyText(const std::string& text,
                                                  const std::function<void(cSpellEntry&)>& refreshSpell = {});

// "F2" ... "F12" and "Shift+F2" ... "Shift+F12".
bool isQuickbarHotkey(const std::string& hotkey);

}  // namespace rules
