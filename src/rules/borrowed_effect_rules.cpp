// Least form until the full rule lands: finding a condition by its fields,
// removing one effect by position, and the break-enchantment test.
#include <string>

#include "base/text_helpers.h"
#include "rules/creature.h"

cFlaggedInt cCreature::findConditionEffectIndex(const std::string& name, const std::string& origin,
                                                const std::string& originator, const std::string& originSpell) const
{
    auto matches = [](const std::string& field, const std::string& wanted) {
        return wanted.empty() || field == wanted;
    };
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const cMagicEffect& effect = effects_[i];
        if (effect.type == "Condition" && effect.name == name && matches(effect.origin, origin) &&
            matches(effect.originator, originator) && matches(effect.originSpell, originSpell))
            return cFlaggedInt(true, static_cast<std::int32_t>(i));
    }
    return cFlaggedInt();
}

bool cCreature::removeEffectAt(int position)
{
    if (position < 0 || position >= effectCount()) return false;
    const bool wasCondition = effects_[static_cast<std::size_t>(position)].type == "Condition";

    // Nothing may keep pointing at the removed effect or at the ones that move up.
    int sourcePositions[kEnergyCount];
    for (int e = 0; e < kEnergyCount; ++e) sourcePositions[e] = indexOfEffect(energyResistances_.sources[e]);
    std::vector<cEffectGroup>& groups = derived_.effectGroups;
    for (cEffectGroup& group : groups) {
        for (std::size_t i = group.positions.size(); i-- > 0;) {
            if (group.positions[i] > position) {
                --group.positions[i];
            } else if (group.positions[i] == position) {
                group.positions.erase(group.positions.begin() + static_cast<std::ptrdiff_t>(i));
                if (i < group.effects.size())
                    group.effects.erase(group.effects.begin() + static_cast<std::ptrdiff_t>(i));
                if (group.mainSlot == static_cast<std::int32_t>(i)) group.mainSlot = -1;
                else if (group.mainSlot > static_cast<std::int32_t>(i)) --group.mainSlot;
            }
        }
    }
    for (std::size_t g = groups.size(); g-- > 0;)
        if (groups[g].positions.empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));

    effects_.erase(effects_.begin() + position);
    for (int e = 0; e < kEnergyCount; ++e) {
        const int p = sourcePositions[e];
        energyResistances_.sources[e] =
            p < 0 || p == position ? nullptr : &effects_[static_cast<std::size_t>(p > position ? p - 1 : p)];
    }
    repointEffectGroups();
    if (wasCondition) rebuildConditionFlags();
    return true;
}

bool cMagicEffect::isBreakable() const
{
    static const std::initializer_list<const char*> kProtectingOrigins = {
        "Torso item nonproficiency", "Right-hand item nonproficiency", "Left-hand item nonproficiency",
        "Shield item nonproficiency", "Ranged item nonproficiency", "Two-weapon fighting penalty",
        "Oversized weapon", "Armour", "Shield", "Condition", "Feat", "Inventory", "Creature size", "Zero score",
        "Domain power", "Racial power", "Class power", "Attunement", "Familiar", "Terrain"};
    static const std::initializer_list<const char*> kBreakable = {
        "Agony", "Baleful Polymorph", "Bane", "Berserk", "Blinded", "Command", "Confusion", "Containment",
        "Controlled", "Cowering", "Crushing Despair", "Cursed", "Cursed Dirge", "Dancing", "Dazed", "Dazzled",
        "Decerebrated", "Disrupted Armour", "Disruption", "Dominated", "Enfeeblement", "Fascinated",
        "Feebleminded", "Frailty", "Halted", "Held", "Hideous Laughter", "Lowered SR", "Malison", "Mind Breach",
        "Mute", "Prayer (Enemy)", "Psychic Disarm", "Reduced", "Sadness", "Shaken", "Sleeping", "Slowed",
        "Stunned", "Suppressed Sword"};
    const bool itemOrigin = origin.size() >= 5 && origin.compare(origin.size() - 4, 4, "item") == 0;
    if (itemOrigin || textIsOneOf(origin, kProtectingOrigins)) return false;
    return type == "Condition" && textIsOneOf(name, kBreakable);
}
