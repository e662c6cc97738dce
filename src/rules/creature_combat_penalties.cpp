// Damage reduction of the Rhinoceros spirit animal, the loss of the Dexterity
// bonus to armour class and the two-weapon fighting penalties: effects the
// recompute adds anew each time (its clearing step removes them first).
#include <cstdint>
#include <string>

#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

// An effect the rules add for a condition: no rounds, level or spell, a generic bonus.
void addRuleEffect(cCreature& creature, const std::string& type, const std::string& name, int amount,
                   int durationType, const std::string& origin, const std::string& originator,
                   const std::string& icon, int helpTopic)
{
    creature.addEffect(type, name, amount, "Generic", durationType, 0, 0, origin, originator, "", 0, 0, 0, icon,
                       helpTopic, 0);
}

// The conditions that take the Dexterity bonus away, in the order they are
// looked for; the first two of the table may be excused.
enum eLossExemption { kNeverExempt, kExemptByUncannyDodge, kExemptBySize };
struct cLosingCondition
{
    const char* name;
    eLossExemption exemption;
};
const cLosingCondition kLosingConditions[] = {
    {"Balancing", kNeverExempt},    {"Blinded", kNeverExempt},
    {"Darkness", kNeverExempt},     {"Flat Footed", kExemptByUncannyDodge},
    {"Grappling", kExemptBySize},   {"Pinned", kNeverExempt},
    {"Stunned", kNeverExempt},      {"Cowering", kNeverExempt},
    {"Improved Feint", kNeverExempt},
};
// Helpless conditions take it away whatever excuses the others.
const char* const kHelplessConditions[] = {"Paralysed", "Held", "Halted", "Sleeping"};

// A grappled creature at least three sizes larger than its grappler keeps its bonus.
bool exemptFromGrappling(cCreature& creature)
{
    if (creature.isGrappling() == 0 || creature.isPinned() != 0) return false;
    const cMagicEffect* grappling = creature.findMagicEffect("Grappling");
    if (grappling == nullptr || grappling->originator.empty() || creature.getOwnerList() == nullptr) return false;
    const cCreature* grappler = creature.getOwnerList()->findByTag(grappling->originator);
    return grappler != nullptr && creature.sizeCategory().current - grappler->sizeCategory().current >= 3;
}

// The first "Condition" effect, in list order, named by one of the names whose flag is set.
template <typename Names, typename NameOf>
const cMagicEffect* firstEffectAmong(const cCreature& creature, const Names& names, NameOf nameOf,
                                     const std::vector<bool>& counted)
{
    bool anySet = false;
    for (std::size_t k = 0; k < counted.size(); ++k)
        if (counted[k] && creature.hasConditionByName(nameOf(names[k])) != 0) anySet = true;
    if (!anySet) return nullptr;
    for (const cMagicEffect& effect : creature.effects()) {
        if (effect.type != "Condition") continue;
        for (std::size_t k = 0; k < counted.size(); ++k)
            if (counted[k] && effect.name == nameOf(names[k])) return &effect;
    }
    return nullptr;
}

struct cTwoWeaponRow
{
    bool lightOffHand;
    bool twoWeaponFighting;
    int mainHand;
    int offHand;
};
const cTwoWeaponRow kTwoWeaponPenalties[] = {
    {false, false, 6, 10},
    {true, false, 4, 8},
    {false, true, 3, 3},
    {true, true, 1, 1},
};

}  // namespace

void cCreature::applyRhinocerosDamageReduction()
{
    if (isSpiritAnimalRhinoceros() == 0) return;
    int base = 0;
    if (const cSpecialAbility* reduction = specialAbilities_.findByNameAndDetail("Damage Reduction", "-"))
        base = reduction->getDataByte(0) > 0 ? reduction->getDataByte(0) : 0;
    const int strengthPart = strengthModifier() > 1 ? strengthModifier() : 1;
    // The recompute runs this step once more after its second pass: the
    // effect given in that pass is brought up to date, not given twice.
    const cFlaggedInt given = findEffectIndex("Damage Reduction", "-", "Condition", "Spirit Animal Rhinoceros", "");
    if (given.flag != 0) {
        effectAt(given.value).amount = base + strengthPart;
        return;
    }
    addRuleEffect(*this, "Damage Reduction", "-", base + strengthPart, kDurationCondition, "Condition",
                  "Spirit Animal Rhinoceros", "", 23955);
}

void cCreature::updateDexterityLoss()
{
    const bool uncannyDodge = hasFeat("Uncanny Dodge", false, true) != 0;
    const bool sizeExempt = exemptFromGrappling(*this);
    std::vector<bool> counted;
    for (const cLosingCondition& condition : kLosingConditions)
        counted.push_back(!(condition.exemption == kExemptByUncannyDodge && uncannyDodge) &&
                          !(condition.exemption == kExemptBySize && sizeExempt));
    const auto losingName = [](const cLosingCondition& c) { return c.name; };
    const cMagicEffect* cause = firstEffectAmong(*this, kLosingConditions, losingName, counted);
    if (cause == nullptr) {
        const std::vector<bool> all(sizeof(kHelplessConditions) / sizeof(kHelplessConditions[0]), true);
        cause = firstEffectAmong(*this, kHelplessConditions, [](const char* name) { return name; }, all);
    }
    if (cause == nullptr) {
        derived_.dexBonusNegated = 0;
        return;
    }
    const std::string causeName = cause->name;  // adding an effect may move the one found
    derived_.dexBonusNegated = 1;
    derived_.negatedDexReason = causeName;
    addRuleEffect(*this, "Condition", "No Dexterity Bonus To AC", 0, kDurationCondition, "Condition", causeName,
                  "Graphics/EffectIcons/Sluggish.png", 0);
}

void cCreature::applyTwoWeaponPenalties(bool lightOffHand, bool twoWeaponFighting)
{
    for (const cTwoWeaponRow& row : kTwoWeaponPenalties) {
        if (row.lightOffHand != lightOffHand || row.twoWeaponFighting != twoWeaponFighting) continue;
        const char* const origin = "Two-weapon fighting penalty";
        const char* const icon = "Graphics/EffectIcons/Downgrade.png";
        addRuleEffect(*this, "Condition", "Two Weapon Fighting Penalty To Main Hand", row.mainHand, kDurationItem,
                      origin, "Main weapon", icon, 133640);
        addRuleEffect(*this, "Condition", "Two Weapon Fighting Penalty To Off Hand", row.offHand, kDurationItem,
                      origin, "Offhand weapon", icon, 133630);
        return;
    }
}
