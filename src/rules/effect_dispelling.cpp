// Which magic effects dispelling and breaking enchantments may remove.
#include "rules/creature.h"

#include "base/text_helpers.h"

namespace {

// Conditions that dispelling never ends (when the condition test is asked for).
const std::vector<const char*> kUndispellableConditions = {
    "Lowered AC From Charge", "Lowered AC From Careful Shot", "Lowered AC From Critical Shot", "Rapid Shot",
    "Flat Footed", "Prone", "Away", "Dead", "Unconscious", "Swallowed Whole", "Inactive", "Grappling", "Pinned",
    "Object", "Paralysed", "Raging", "Surprised", "Distracted", "Alarmed", "Disarmed", "Feint", "Improved Feint",
    "Sundered", "Recovering From Breath Weapon", "Casting Requires Concentration Check",
    "Reduced Difficulty Negative Levels",
};

// Origins whose effects neither dispelling nor breaking enchantments reach.
const std::vector<const char*> kProtectingOrigins = {
    "Torso item nonproficiency", "Right-hand item nonproficiency", "Left-hand item nonproficiency",
    "Shield item nonproficiency", "Ranged item nonproficiency", "Two-weapon fighting penalty", "Oversized weapon",
    "Armour", "Shield", "Condition", "Feat", "Inventory", "Creature size", "Zero score", "Domain power",
    "Racial power", "Class power", "Attunement", "Familiar", "Terrain",
};

// Conditions that breaking an enchantment ends.
const std::vector<const char*> kBreakableConditions = {
    "Agony", "Baleful Polymorph", "Bane", "Berserk", "Blinded", "Command", "Confusion", "Containment",
    "Controlled", "Cowering", "Crushing Despair", "Cursed", "Cursed Dirge", "Dancing", "Dazed", "Dazzled",
    "Decerebrated", "Disrupted Armour", "Disruption", "Dominated", "Enfeeblement", "Fascinated", "Feebleminded",
    "Frailty", "Halted", "Held", "Hideous Laughter", "Lowered SR", "Malison", "Mind Breach", "Mute",
    "Prayer (Enemy)", "Psychic Disarm", "Reduced", "Sadness", "Shaken", "Sleeping", "Slowed", "Stunned",
    "Suppressed Sword",
};

// An origin of five or more characters ending in "item": a worn item's effect.
bool isItemOrigin(const std::string& origin)
{
    return origin.size() >= 5 && origin.compare(origin.size() - 4, 4, "item") == 0;
}

} // namespace

bool cMagicEffect::isDispellable(bool conditionTest) const
{
    if (conditionTest && type == "Condition" && textIsOneOf(name, kUndispellableConditions)) return false;
    if (isItemOrigin(origin)) return false;
    // Special abilities are beyond dispelling, though not beyond breaking enchantments.
    return origin != "Special ability" && !textIsOneOf(origin, kProtectingOrigins);
}

bool cMagicEffect::isBreakable() const
{
    if (isItemOrigin(origin) || textIsOneOf(origin, kProtectingOrigins)) return false;
    return type == "Condition" && textIsOneOf(name, kBreakableConditions);
}

bool cCreature::hasDispellableEffect(bool conditionTest, const std::string& name) const
{
    for (const cMagicEffect& effect : effects_)
        if ((name.empty() || effect.name == name) && effect.isDispellable(conditionTest)) return true;
    return false;
}
