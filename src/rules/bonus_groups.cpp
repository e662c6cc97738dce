// Bonus groups: of several effects that improve the same thing with the same
// kind of bonus only the strongest counts. Also the removal of the effects
// that the recompute adds again.
#include "rules/creature.h"

#include "base/text_helpers.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"
#include "rules/rules_data_lists.h"

bool cEffectGroup::chooseStrongest()
{
    if (effects.empty()) return false;
    int chosen = -1;
    if (effects.size() == 1)
        chosen = 0;
    else
    {
        std::int32_t best = 0;
        for (std::size_t i = 0; i < effects.size(); ++i)
            if (effects[i] != nullptr && effects[i]->amount > best)
            {
                best = effects[i]->amount;
                chosen = static_cast<int>(i);
            }
    }
    if (chosen < 0) return false;
    mainSlot = chosen;
    mainEffect = effects[static_cast<std::size_t>(chosen)];
    return true;
}

namespace {

// Kinds that take part in the grouping (besides the "Spell Resistance" condition).
const std::vector<const char*> kGroupedKinds = {"Bonus", "Penalty", "Ability Increase", "Ability Reduction",
                                                "Energy Damage Reduction", "Energy Vulnerability",
                                                "Energy Resistance"};
// Kinds that stay out of the groups when their bonus type stacks.
const std::vector<const char*> kStackableKinds = {"Bonus", "Penalty", "Ability Increase", "Ability Reduction"};
const std::vector<const char*> kEnergyKinds = {"Energy Resistance", "Energy Vulnerability",
                                               "Energy Damage Reduction"};
const std::vector<const char*> kArmourTypes = {"Armour", "Armour (Force)"};
const std::vector<const char*> kShieldTypes = {"Shield", "Shield (Force)", "Shield (Base)"};

// The alignment bonus types and the attackers each counts against.
struct cAlignmentBonus
{
    const char* bonusType;
    std::vector<const char*> attackers;
};
const cAlignmentBonus kAlignmentBonuses[] = {
    {"Good-Aligned", {"Lawful Evil", "Neutral Evil", "Chaotic Evil"}},
    {"Evil-Aligned", {"Lawful Good", "Neutral Good", "Chaotic Good"}},
    {"Lawful-Aligned", {"Chaotic Good", "Chaotic Neutral", "Chaotic Evil"}},
    {"Chaotic-Aligned", {"Lawful Good", "Lawful Neutral", "Lawful Evil"}},
    {"Non-Neutral-Aligned", {"Neutral Good", "Neutral Evil", "Lawful Neutral", "Chaotic Neutral", "True Neutral"}},
};

const cAlignmentBonus* alignmentBonus(const std::string& bonusType)
{
    for (const cAlignmentBonus& row : kAlignmentBonuses)
        if (bonusType == row.bonusType) return &row;
    return nullptr;
}

bool isSpellResistance(const cMagicEffect& e)
{
    return e.type == "Condition" && e.name == "Spell Resistance";
}

bool takesPart(const cMagicEffect& e)
{
    return textIsOneOf(e.type, kGroupedKinds) || isSpellResistance(e);
}

// Whether the effect counts for this defence against this attacker at all.
bool countsHere(const cCreature& creature, const cMagicEffect& e, bool warded, const std::string& attackerAlignment,
                bool baseShield)
{
    if (!baseShield && e.bonusType == "Shield (Base)") return false;
    if (baseShield && (e.bonusType == "Shield" || e.bonusType == "Shield (Force)") && e.origin == "Left hand item")
        return false;
    if (warded && e.bonusType == "Armour" && creature.isGhostWardArmour() == 0) return false;
    if (warded && e.bonusType == "Shield" && creature.isGhostWardShield() == 0) return false;
    if (const cAlignmentBonus* row = alignmentBonus(e.bonusType))
        return !attackerAlignment.empty() && textIsOneOf(attackerAlignment, row->attackers);
    return true;
}

bool bothIn(const std::string& a, const std::string& b, const std::vector<const char*>& names)
{
    return textIsOneOf(a, names) && textIsOneOf(b, names);
}

// Whether the effect joins the group whose first member is first.
bool sameGroup(const cMagicEffect& first, const cMagicEffect& e)
{
    const bool sameKind = first.type == e.type;
    if (sameKind && first.name == "Spell Resistance" && e.name == "Spell Resistance") return true;
    if (sameKind && textIsOneOf(e.type, kEnergyKinds) && first.name == e.name) return true;
    if (!sameKind || first.name != e.name) return false;
    return first.bonusType == e.bonusType || bothIn(first.bonusType, e.bonusType, kArmourTypes) ||
           bothIn(first.bonusType, e.bonusType, kShieldTypes) ||
           (alignmentBonus(first.bonusType) != nullptr && alignmentBonus(e.bonusType) != nullptr);
}

// Effects the recompute adds again: those of worn items and armour only while
// they last until the item is removed, those of feats, powers and the like always.
const std::vector<const char*> kItemOrigins = {
    "Ammunition item", "Arms item", "Back item", "Feet item", "Head item", "Left finger item", "Left hand item",
    "Neck item", "Ranged item", "Right finger item", "Right hand item", "Torso item", "Waist item", "Armour",
    "Shield", "Torso item nonproficiency", "Right-hand item nonproficiency", "Left-hand item nonproficiency",
    "Shield item nonproficiency", "Ranged item nonproficiency", "Oversized weapon", "Two-weapon fighting penalty",
    "Inventory",
};
const std::vector<const char*> kRecomputedOrigins = {
    "Feat", "Domain power", "Racial power", "Class power", "Special ability", "Creature size", "Attunement",
    "Familiar", "Condition", "None", "",
};

bool isRecomputed(const cMagicEffect& e)
{
    if (textIsOneOf(e.origin, kItemOrigins)) return e.durationType == kDurationItem;
    return textIsOneOf(e.origin, kRecomputedOrigins);
}

bool isAura(const cMagicEffect& e)
{
    return e.origin == "Special ability" && e.originator.size() > 4 && e.originator.compare(0, 4, "Aura") == 0;
}

} // namespace

void cCreature::buildBonusGroups(const cGameServices* game, bool warded, const std::string& attackerAlignment,
                                 bool baseShield)
{
    std::vector<cEffectGroup>& groups = derived_.effectGroups;
    groups.clear();
    const tStringList& stacking = stackingBonusTypesOf(game ? game : application_);
    for (cMagicEffect& e : effects_) e.marks[cMagicEffect::kMarkGrouped] = 0;
    for (std::size_t i = 0; i < effects_.size(); ++i)
    {
        cMagicEffect& e = effects_[i];
        if (!takesPart(e) || !countsHere(*this, e, warded, attackerAlignment, baseShield)) continue;
        if (textIsOneOf(e.type, kStackableKinds) && findStringInVector(e.bonusType, stacking)) continue;
        cEffectGroup* group = nullptr;
        for (cEffectGroup& candidate : groups)
            if (sameGroup(*candidate.effects.front(), e))
            {
                group = &candidate;
                break;
            }
        if (group == nullptr)
        {
            groups.emplace_back();
            group = &groups.back();
        }
        group->effects.push_back(&e);
        group->positions.push_back(static_cast<std::int32_t>(i));
        e.marks[cMagicEffect::kMarkGrouped] = 1;
    }
    for (cEffectGroup& group : groups) group.chooseStrongest();
    repointEffectGroups();
}

void cCreature::clearRecomputedEffects() { eraseEffectsWhere(isRecomputed); }

int cCreature::removeAuraEffects() { return eraseEffectsWhere(isAura); }
