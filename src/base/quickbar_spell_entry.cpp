#include "base/quickbar_spell_entry.h"

namespace {

std::string noneAsEmpty(const std::string& setting) { return setting == "None" ? std::string() : setting; }

std::string specialSettingOf(const cSpellEntry& e)
{
    const std::string s = noneAsEmpty(e.specialSetting);
    if (s.empty() && e.displayName == "Pipes of Pain") return "Stunning";
    return s;
}

}  // namespace

bool cSpellEntryList::isSameEntry(const cSpellEntry& a, const cSpellEntry& b, bool ignoreSpecialSetting, bool ignoreIcon)
{
    const std::string specialA = specialSettingOf(a), specialB = specialSettingOf(b);
    const std::string metamagicA = noneAsEmpty(a.metamagicSetting), metamagicB = noneAsEmpty(b.metamagicSetting);

    const bool itemOrAbility = a.isPotion || a.isScroll || a.isWand || a.isOtherItem || a.isOtherAbility;
    if (!itemOrAbility && a.name != b.name) return false;
    if (a.displayName != b.displayName || a.specialAbilityName != b.specialAbilityName ||
        a.magicEffectType != b.magicEffectType || a.magicEffectName != b.magicEffectName || a.itemName != b.itemName ||
        a.isWeapon != b.isWeapon || a.itemEffectText != b.itemEffectText || a.itemEffectData != b.itemEffectData ||
        a.itemEffectKind != b.itemEffectKind || a.itemEffectValue != b.itemEffectValue ||
        a.specialAbilityIndex != b.specialAbilityIndex || a.helpTopic != b.helpTopic ||
        a.fromActivable != b.fromActivable || a.usesCreatureAsOrigin != b.usesCreatureAsOrigin)
        return false;
    if (!ignoreSpecialSetting && !specialA.empty() && !specialB.empty() && specialA != specialB) return false;
    if (metamagicA != metamagicB || a.casterClass != b.casterClass || a.baseLevel != b.baseLevel || a.valid != b.valid ||
        a.neverRemove != b.neverRemove)
        return false;
    if (!ignoreIcon && a.iconPath != b.iconPath) return false;
    return a.tradition == b.tradition;
}

bool cSpellEntryList::findByHotkey(const std::string& hotkey, int32_t* position) const
{
    if (position) *position = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].hotkey == hotkey) {
            if (position) *position = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

void cSpellEntryList::clearHotkey(const std::string& hotkey)
{
    for (cSpellEntry& e : m_entries)
        if (e.hotkey == hotkey) e.hotkey.clear();
}
