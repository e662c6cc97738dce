#include "rules/activable_entry.h"

#include "base/enum_names.h"
#include "base/text_helpers.h"
#include "rules/spell.h"

namespace {

cSpell* copyOf(const cSpell* spell)
{
    if (!spell) return nullptr;
    cSpell* copy = new cSpell();
    copy->assign(*spell);
    return copy;
}

}  // namespace

cActivableEntry::cActivableEntry() { clear(); }

cActivableEntry::cActivableEntry(const cActivableEntry& other)
{
    copyFields(other);
    m_ownedSpell = copyOf(other.m_ownedSpell);
}

cActivableEntry::cActivableEntry(cActivableEntry&& other) noexcept
{
    copyFields(other);
    m_ownedSpell = other.m_ownedSpell;
    other.m_ownedSpell = nullptr;
}

cActivableEntry& cActivableEntry::operator=(cActivableEntry&& other) noexcept
{
    if (this == &other) return *this;
    delete m_ownedSpell;
    copyFields(other);
    m_ownedSpell = other.m_ownedSpell;
    other.m_ownedSpell = nullptr;
    return *this;
}

cActivableEntry::~cActivableEntry() { delete m_ownedSpell; }

cActivableEntry& cActivableEntry::assign(const cActivableEntry& other)
{
    if (this == &other) return *this;
    cSpell* copy = copyOf(other.m_ownedSpell);
    delete m_ownedSpell;
    copyFields(other);
    m_ownedSpell = copy;
    return *this;
}

void cActivableEntry::copyFields(const cActivableEntry& o)
{
    m_label = o.m_label;
    m_sourceName = o.m_sourceName;
    m_spell = o.m_spell;
    m_ownedSpell = nullptr;
    m_specialAbility = o.m_specialAbility;
    m_magicEffect = o.m_magicEffect;
    m_equipmentEntry = o.m_equipmentEntry;
    m_item = o.m_item;
    m_weapon = o.m_weapon;
    m_itemEffect = o.m_itemEffect;
    m_usesLeft = o.m_usesLeft;
    m_usesMax = o.m_usesMax;
    m_actionType = o.m_actionType;
    m_level = o.m_level;
    m_spellIndex = o.m_spellIndex;
    m_extraText = o.m_extraText;
    m_helpTopic = o.m_helpTopic;
    m_castsSpell = o.m_castsSpell;
    m_listPosition = o.m_listPosition;
    m_isBreathWeapon = o.m_isBreathWeapon;
    m_usesCreatureAsOrigin = o.m_usesCreatureAsOrigin;
    m_metamagic = o.m_metamagic;
    m_specialAbilityIndex = o.m_specialAbilityIndex;
    m_magicEffectIndex = o.m_magicEffectIndex;
    m_isWeaponPower = o.m_isWeaponPower;
    m_inRightHand = o.m_inRightHand;
}

void cActivableEntry::clear()
{
    const std::string extraText = m_extraText;  // the extra text survives a clear
    delete m_ownedSpell;
    m_label.clear();
    m_sourceName.clear();
    m_spell = nullptr;
    m_ownedSpell = nullptr;
    m_specialAbility = nullptr;
    m_magicEffect = nullptr;
    m_equipmentEntry = nullptr;
    m_item = nullptr;
    m_weapon = nullptr;
    m_itemEffect = nullptr;
    m_usesLeft = m_usesMax = m_actionType = m_level = m_spellIndex = m_helpTopic = 0;
    m_castsSpell = 0;
    m_listPosition = 0;
    m_isBreathWeapon = m_usesCreatureAsOrigin = 0;
    m_metamagic.clear();
    m_specialAbilityIndex = m_magicEffectIndex = 0;
    m_isWeaponPower = m_inRightHand = 0;
    m_extraText = extraText;
}

void cActivableEntry::setSpell(const cSpell* spell)
{
    cSpell* copy = copyOf(spell);
    delete m_ownedSpell;
    m_spell = spell;
    m_ownedSpell = copy;
}

void cActivableEntry::freeOwnedSpell()
{
    delete m_ownedSpell;
    m_ownedSpell = nullptr;
}

// ---------------------------------------------------------------------------
void cActivableList::append(cActivableEntry entry)
{
    entry.setListPosition(getCount());
    m_entries.push_back(std::move(entry));
}

void cActivableList::clear()
{
    m_entries.clear();
    m_owner = nullptr;
    clearSpecialAbilityIndex();
}

cActivableEntry* cActivableList::getAt(int32_t position)
{
    if (position < 0 || static_cast<size_t>(position) >= m_entries.size()) return nullptr;
    return &m_entries[static_cast<size_t>(position)];
}

const cActivableEntry* cActivableList::getAt(int32_t position) const
{
    return const_cast<cActivableList*>(this)->getAt(position);
}

void cActivableList::removeAt(int32_t position)
{
    if (position < 0 || static_cast<size_t>(position) >= m_entries.size()) return;
    m_entries.erase(m_entries.begin() + position);
}

cActivableEntry* cActivableList::findByLabelPart(const std::string& text, int32_t* position)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].getLabel().find(text) != std::string::npos) {
            if (position) *position = static_cast<int32_t>(i);
            return &m_entries[i];
        }
    }
    return nullptr;
}

cActivableEntry* cActivableList::findBySpellName(const std::string& name, int32_t* position)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const cSpell* spell = m_entries[i].getSpell();
        if (spell && spell->getName() == name) {
            if (position) *position = static_cast<int32_t>(i);
            return &m_entries[i];
        }
    }
    return nullptr;
}

void cActivableList::clearSpecialAbilityIndex()
{
    m_breathWeaponCount = m_gazeAttackCount = 0;
    m_breathWeaponIndices.clear();
    m_gazeAttackIndices.clear();
    for (int i = 0; i < kSpecialAbilityKindCount; ++i) {
        m_kindPresent[i] = 0;
        m_kindIndex[i] = 0;
    }
}

void cActivableList::indexSpecialAbilities()
{
    clearSpecialAbilityIndex();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        int32_t kind = kKindNone;
        switch (classifyAbilityName(m_entries[i].getLabel(), &kind)) {
        case eAbilityNameClass::BreathWeapon: m_breathWeaponIndices.push_back(static_cast<int32_t>(i)); break;
        case eAbilityNameClass::GazeAttack: m_gazeAttackIndices.push_back(static_cast<int32_t>(i)); break;
        case eAbilityNameClass::Kind:
            setKindPresent(kind, true);
            setKindIndex(kind, static_cast<int32_t>(i));
            break;
        case eAbilityNameClass::Other: break;
        }
    }
    m_breathWeaponCount = static_cast<int32_t>(m_breathWeaponIndices.size());
    m_gazeAttackCount = static_cast<int32_t>(m_gazeAttackIndices.size());
}

namespace {

int32_t countPrefixed(const std::vector<cActivableEntry>& entries, const char* word, std::vector<int32_t>* indices)
{
    if (indices) indices->clear();
    int32_t count = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!beginsWith(entries[i].getLabel(), word)) continue;
        ++count;
        if (indices) indices->push_back(static_cast<int32_t>(i));
    }
    return count;
}

}  // namespace

std::string actionTypeName(const cActivableEntry& entry) { return actionTypeName(entry.getActionType()); }

int32_t countGazeAttacks(const std::vector<cActivableEntry>& entries, std::vector<int32_t>* indices)
{
    return countPrefixed(entries, "Gaze Attack", indices);
}

int32_t countBreathWeapons(const std::vector<cActivableEntry>& entries, std::vector<int32_t>* indices)
{
    return countPrefixed(entries, "Breath Weapon", indices);
}

bool findTurnUndead(const std::vector<cActivableEntry>& entries, int32_t* index)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        if (beginsWith(entries[i].getLabel(), "Turn Undead")) {
            if (index) *index = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

