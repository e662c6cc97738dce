#pragma once
// Named lists of bonuses and penalties. Every rule that adds up modifiers
// (attack rolls, armour class, damage, saves, skills, hit points) collects
// them here; the help screen shows a list as a table and the rules search it
// for particular entries. The total is never kept up to date automatically:
// callers add their entries, then recompute or set the total.
#include <cstdint>
#include <string>
#include <vector>

struct cModifier {
    std::string name;       // e.g. "Armour", "D20 Roll Result", "Torso item (Chain Shirt)"
    int32_t value = 0;
    std::string valueText;  // signed text of the value when added: "+05", "-03"
    int32_t helpTopic = 0;  // help page explaining the modifier (0 = none)
    std::string extraText;  // kind or source, e.g. "Natural Armour", "Shield (Force)"
};

struct cModifierList {
    std::string name;       // the list's title
    int32_t helpTopic = 0;
    int32_t total = 0;
    std::string totalText;
    std::vector<cModifier> entries;

    // The sum of the values from position first to the last entry (0 past the end).
    int32_t getTotalFrom(int32_t first) const;
};

// Construction, copying, destruction.
void initModifierList(cModifierList& list);
void destroyModifierList(cModifierList& list);
cModifierList& copyModifierList(cModifierList& target, const cModifierList& source);
cModifierList& copyModifierListUnchecked(cModifierList& target, const cModifierList& source);
void copyConstructModifierList(cModifierList& target, const cModifierList& source);
inline void copyModifierEntries(cModifierList& target, const cModifierList& source)
{
    copyConstructModifierList(target, source);
}
void clearModifierList(cModifierList& list);
void destroyModifierEntries(cModifierList& list);  // entries only; name and total stay
void initModifierEntry(cModifier& entry);
void destroyModifierEntry(cModifier& entry);

// Adding, removing and totals. None of these but the total operations touch the total.
void addModifier(cModifierList& list, const std::string& name, int32_t value, int32_t helpTopic = 0,
                 const std::string& extraText = std::string());
void appendModifierList(cModifierList& target, const cModifierList& source);
// Removes the entry at that place in the list; nothing when it is not one of the list's entries.
void removeModifier(cModifierList& list, const cModifier* entry);
void removeModifierByName(cModifierList& list, const std::string& name);  // the first match only
inline void findModifierByName(cModifierList& list, const std::string& name) { removeModifierByName(list, name); }
void recomputeModifierTotal(cModifierList& list);
void setModifierTotal(cModifierList& list, int32_t value);
int32_t getModifierTotal(cModifierList& list, bool recompute);
int32_t sumModifierValuesFrom(const cModifierList& list, int32_t index);
inline int32_t getModifierValueAt(const cModifierList& list, int32_t index) { return sumModifierValuesFrom(list, index); }

// Queries. Names match exactly and case-sensitively unless stated.
int32_t countModifiers(const cModifierList& list);
// The entry at index; an index out of range gives a blank scratch entry rather than undefined behaviour.
cModifier& getModifierAt(cModifierList& list, int32_t index);
const cModifier& getModifierAt(const cModifierList& list, int32_t index);
// Exact name, or with allowPrefix also a longer name starting with it; the first match wins. nullptr when none.
cModifier* findModifierByPrefix(cModifierList& list, const std::string& name, bool allowPrefix);
const cModifier* findModifierByPrefix(const cModifierList& list, const std::string& name, bool allowPrefix);
const cModifier* findModifierByExtraText(const cModifierList& list, const std::string& extraText);
const cModifier* findPenaltyByExtraText(const cModifierList& list, const std::string& extraText);
const cModifier* findBonusByExtraText(const cModifierList& list, const std::string& extraText);
// Some entry's name equals or contains name; for "Class power (Aura Of Dread)" also
// any negative entry whose name contains "Aura".
bool containsModifier(const cModifierList& list, const std::string& name);
inline bool hasAuraModifier(const cModifierList& list, const std::string& name) { return containsModifier(list, name); }
int32_t getDieRollValue(const cModifierList& list);  // "D20 Roll Result", 0 when none
int32_t sumNaturalArmour(const cModifierList& list);
// torsoItemName / leftHandItemName: the worn item's name, or nullptr when none.
int32_t sumArmourModifiers(const cModifierList& list, const std::string* torsoItemName);
int32_t sumShieldModifiers(const cModifierList& list, const std::string* leftHandItemName);

// Accessors of a list.
std::string getModifierListName(const cModifierList& list);
void setModifierListName(cModifierList& list, const std::string& name);
int32_t getModifierListHelpTopic(const cModifierList& list);
void setModifierListHelpTopic(cModifierList& list, int32_t topic);
inline void setModifierListBase(cModifierList& list, int32_t topic) { setModifierListHelpTopic(list, topic); }
std::string getModifierTotalText(const cModifierList& list);
std::vector<cModifier>* getModifierEntries(cModifierList& list);

// Accessors of an entry.
std::string getModifierName(const cModifier& entry);
void setModifierName(cModifier& entry, const std::string& name);
int32_t getModifierValue(const cModifier& entry);
void setModifierValue(cModifier& entry, int32_t value);  // the value text stays as it was
std::string getModifierValueText(const cModifier& entry);
void setModifierValueText(cModifier& entry, const std::string& text);
int32_t getModifierHelpTopic(const cModifier& entry);
void setModifierHelpTopic(cModifier& entry, int32_t topic);
std::string getModifierExtraText(const cModifier& entry);
void setModifierExtraText(cModifier& entry, const std::string& text);

// Vectors of lists (the battle state keeps the lists of a fight for the combat log).
using cModifierListVector = std::vector<cModifierList>;
int32_t countModifierLists(const cModifierListVector& lists);
cModifierList& getModifierListAt(cModifierListVector& lists, int32_t index);  // out of range: a blank scratch list
void initModifierListVector(cModifierListVector& lists);
void pushModifierList(cModifierListVector& lists, const cModifierList& list);
void clearModifierListVector(cModifierListVector& lists);    // keeps the storage
void destroyModifierListVector(cModifierListVector& lists);  // frees the storage
cModifierListVector& identityModifierVector(cModifierListVector& lists);
