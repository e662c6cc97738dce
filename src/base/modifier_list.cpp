#include "base/modifier_list.h"

#include "base/text_helpers.h"

namespace {

template <typename List, typename Pred>
auto firstEntry(List& list, Pred pred) -> decltype(&list.entries[0])
{
    for (auto& e : list.entries)
        if (pred(e)) return &e;
    return nullptr;
}

template <typename Pred>
int32_t sumWhere(const cModifierList& list, Pred pred)
{
    int64_t sum = 0;
    for (const cModifier& e : list.entries)
        if (pred(e)) sum += e.value;
    return static_cast<int32_t>(sum);
}

const char* const kShieldFeatNames[] = {
    "Feat ([All] Shield Mastery)",
    "Feat ([All] Shield Expertise)",
    "Feat ([All] Greater Two-Weapon Defence)",
    "Feat ([All] Improved Two-Weapon Defence)",
    "Feat ([All] Two-Weapon Defence)",
    "Feat ([All] Improved Two-Handed Weapon Defence)",
    "Feat ([All] Two-Handed Weapon Defence)",
};

}  // namespace

int32_t cModifierList::getTotalFrom(int32_t first) const { return sumModifierValuesFrom(*this, first); }

// ---------------------------------------------------------------------------
void initModifierList(cModifierList& list) { list = cModifierList(); }

void destroyModifierList(cModifierList& list) { list = cModifierList(); }

cModifierList& copyModifierList(cModifierList& target, const cModifierList& source)
{
    if (&target != &source) target = source;
    return target;
}

cModifierList& copyModifierListUnchecked(cModifierList& target, const cModifierList& source)
{
    // Assigning through a copy keeps self-assignment harmless as well.
    target = cModifierList(source);
    return target;
}

void copyConstructModifierList(cModifierList& target, const cModifierList& source) { copyModifierList(target, source); }

void clearModifierList(cModifierList& list) { list = cModifierList(); }

void destroyModifierEntries(cModifierList& list) { list.entries.clear(); }

void initModifierEntry(cModifier& entry) { entry = cModifier(); }

void destroyModifierEntry(cModifier& entry) { entry = cModifier(); }

// ---------------------------------------------------------------------------
void addModifier(cModifierList& list, const std::string& name, int32_t value, int32_t helpTopic,
                 const std::string& extraText)
{
    cModifier e;
    e.name = name;
    e.value = value;
    e.valueText = signedTwoDigitString(value);
    e.helpTopic = helpTopic;
    e.extraText = extraText;
    list.entries.push_back(std::move(e));
}

void appendModifierList(cModifierList& target, const cModifierList& source)
{
    if (&target == &source) {
        const std::vector<cModifier> copy(source.entries);
        target.entries.insert(target.entries.end(), copy.begin(), copy.end());
        return;
    }
    target.entries.insert(target.entries.end(), source.entries.begin(), source.entries.end());
}

void removeModifier(cModifierList& list, const cModifier* entry)
{
    for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
        if (&*it == entry) {
            list.entries.erase(it);
            return;
        }
    }
}

void removeModifierByName(cModifierList& list, const std::string& name)
{
    for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
        if (it->name == name) {
            list.entries.erase(it);
            return;
        }
    }
}

void recomputeModifierTotal(cModifierList& list) { setModifierTotal(list, sumModifierValuesFrom(list, 0)); }

void setModifierTotal(cModifierList& list, int32_t value)
{
    list.total = value;
    list.totalText = signedTwoDigitString(value);
}

int32_t getModifierTotal(cModifierList& list, bool recompute)
{
    if (recompute) recomputeModifierTotal(list);
    return list.total;
}

int32_t sumModifierValuesFrom(const cModifierList& list, int32_t index)
{
    if (index < 0) index = 0;
    int64_t sum = 0;
    for (size_t i = static_cast<size_t>(index); i < list.entries.size(); ++i) sum += list.entries[i].value;
    return static_cast<int32_t>(sum);
}

// ---------------------------------------------------------------------------
int32_t countModifiers(const cModifierList& list) { return static_cast<int32_t>(list.entries.size()); }

cModifier& getModifierAt(cModifierList& list, int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < list.entries.size()) return list.entries[static_cast<size_t>(index)];
    static cModifier scratch;
    scratch = cModifier();
    return scratch;
}

const cModifier& getModifierAt(const cModifierList& list, int32_t index)
{
    return getModifierAt(const_cast<cModifierList&>(list), index);
}

cModifier* findModifierByPrefix(cModifierList& list, const std::string& name, bool allowPrefix)
{
    return firstEntry(list, [&](const cModifier& e) {
        return e.name == name || (allowPrefix && e.name.size() > name.size() && e.name.compare(0, name.size(), name) == 0);
    });
}

const cModifier* findModifierByPrefix(const cModifierList& list, const std::string& name, bool allowPrefix)
{
    return findModifierByPrefix(const_cast<cModifierList&>(list), name, allowPrefix);
}

const cModifier* findModifierByExtraText(const cModifierList& list, const std::string& extraText)
{
    return firstEntry(list, [&](const cModifier& e) { return e.extraText == extraText; });
}

const cModifier* findPenaltyByExtraText(const cModifierList& list, const std::string& extraText)
{
    return firstEntry(list, [&](const cModifier& e) { return e.extraText == extraText && e.value < 0; });
}

const cModifier* findBonusByExtraText(const cModifierList& list, const std::string& extraText)
{
    return firstEntry(list, [&](const cModifier& e) { return e.extraText == extraText && e.value > 0; });
}

bool containsModifier(const cModifierList& list, const std::string& name)
{
    const bool auraOfDread = name == "Class power (Aura Of Dread)";
    for (const cModifier& e : list.entries) {
        if (e.name.find(name) != std::string::npos) return true;
        if (auraOfDread && e.value < 0 && e.name.find("Aura") != std::string::npos) return true;
    }
    return false;
}

int32_t getDieRollValue(const cModifierList& list)
{
    const cModifier* e = findModifierByPrefix(list, "D20 Roll Result", false);
    return e ? e->value : 0;
}

int32_t sumNaturalArmour(const cModifierList& list)
{
    return sumWhere(list, [](const cModifier& e) {
        return e.extraText == "Natural Armour" || e.extraText == "Natural Armour Enhancement";
    });
}

int32_t sumArmourModifiers(const cModifierList& list, const std::string* torsoItemName)
{
    const std::string itemEntry = torsoItemName ? "Torso item (" + *torsoItemName + ")" : std::string();
    return sumWhere(list, [&](const cModifier& e) {
        return e.name == "Armour" || (torsoItemName && e.name == itemEntry) || e.extraText == "Armour" ||
               e.extraText == "Armour (Force)";
    });
}

int32_t sumShieldModifiers(const cModifierList& list, const std::string* leftHandItemName)
{
    const std::string itemEntry = leftHandItemName ? "Left hand item (" + *leftHandItemName + ")" : std::string();
    return sumWhere(list, [&](const cModifier& e) {
        if (e.name == "Shield" || (leftHandItemName && e.name == itemEntry)) return true;
        if (e.extraText == "Shield" || e.extraText == "Shield (Force)" || e.extraText == "Shield (Base)") return true;
        for (const char* feat : kShieldFeatNames)
            if (e.name == feat) return true;
        return false;
    });
}

// ---------------------------------------------------------------------------
std::string getModifierListName(const cModifierList& list) { return list.name; }
void setModifierListName(cModifierList& list, const std::string& name) { list.name = name; }
int32_t getModifierListHelpTopic(const cModifierList& list) { return list.helpTopic; }
void setModifierListHelpTopic(cModifierList& list, int32_t topic) { list.helpTopic = topic; }
std::string getModifierTotalText(const cModifierList& list) { return list.totalText; }
std::vector<cModifier>* getModifierEntries(cModifierList& list) { return &list.entries; }

std::string getModifierName(const cModifier& entry) { return entry.name; }
void setModifierName(cModifier& entry, const std::string& name) { entry.name = name; }
int32_t getModifierValue(const cModifier& entry) { return entry.value; }
void setModifierValue(cModifier& entry, int32_t value) { entry.value = value; }
std::string getModifierValueText(const cModifier& entry) { return entry.valueText; }
void setModifierValueText(cModifier& entry, const std::string& text) { entry.valueText = text; }
int32_t getModifierHelpTopic(const cModifier& entry) { return entry.helpTopic; }
void setModifierHelpTopic(cModifier& entry, int32_t topic) { entry.helpTopic = topic; }
std::string getModifierExtraText(const cModifier& entry) { return entry.extraText; }
void setModifierExtraText(cModifier& entry, const std::string& text) { entry.extraText = text; }

// ---------------------------------------------------------------------------
int32_t countModifierLists(const cModifierListVector& lists) { return static_cast<int32_t>(lists.size()); }

cModifierList& getModifierListAt(cModifierListVector& lists, int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < lists.size()) return lists[static_cast<size_t>(index)];
    static cModifierList scratch;
    scratch = cModifierList();
    return scratch;
}

void initModifierListVector(cModifierListVector& lists) { cModifierListVector().swap(lists); }
void pushModifierList(cModifierListVector& lists, const cModifierList& list) { lists.push_back(list); }
void clearModifierListVector(cModifierListVector& lists) { lists.clear(); }
void destroyModifierListVector(cModifierListVector& lists) { cModifierListVector().swap(lists); }
cModifierListVector& identityModifierVector(cModifierListVector& lists) { return lists; }
