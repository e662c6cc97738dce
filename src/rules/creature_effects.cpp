// Adding magic effects to a creature and finding them again.
#include "rules/creature.h"

#include "base/text_helpers.h"
#include "rules/creature_token_hooks.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"

namespace {

const char* const kGenericEffectIcon = "Graphics/EffectIcons/GenericEffect.png";

// The icon of an effect without one of its own: the first row that applies.
struct cIconRow
{
    enum eTest { kName, kKind } test;
    const char* text;
    const char* icon;
};
const cIconRow kDefaultIcons[] = {
    {cIconRow::kName, "Armour Class", "Shield"},
    {cIconRow::kKind, "Ability Increase", "EnhancedAbility"},
    {cIconRow::kKind, "Ability Reduction", "ReducedAbility"},
    {cIconRow::kKind, "Damage Reduction", "Stoneskin"},
    {cIconRow::kKind, "Immunity", "Immunity"},
    {cIconRow::kKind, "Bonus", "Upgrade"},
    {cIconRow::kKind, "Penalty", "Downgrade"},
    {cIconRow::kName, "Fire", "Fire"},
    {cIconRow::kName, "Cold", "Cold"},
    {cIconRow::kName, "Electricity", "Electricity"},
    {cIconRow::kName, "Acid", "Acid"},
    {cIconRow::kName, "Sonic", "Sonic"},
    {cIconRow::kKind, "Extra Spell Slot", "ExtraSpell"},
    {cIconRow::kName, "Cannot Charge", "ChargePenalty"},
    {cIconRow::kName, "Nonproficiency (Ranged Item)", "Nonproficiency"},
    {cIconRow::kName, "Nonproficiency (Right Hand Item)", "Nonproficiency"},
    {cIconRow::kName, "Nonproficiency (Left Hand Item)", "Nonproficiency"},
};

// Conditions that a set "Contingency" answers with "Contingency Triggered".
const std::vector<const char*> kContingencyTriggers = {
    "Baleful Polymorph", "Berserk",  "Command",   "Confusion",    "Containment", "Controlled", "Cowering",
    "Cursed",            "Dancing",  "Dazed",     "Decerebrated", "Dominated",   "Fascinated", "Feebleminded",
    "Halted",            "Held",     "Hideous Laughter", "Mute",   "Sleeping",    "Stunned",
};

// An origin spell as the searches compare it: without a parenthesised suffix.
std::string cutOriginSpell(const std::string& spell)
{
    return stripParenthesisSuffix(spell, true);
}

// The game whose rules count for a creature: the one given, else the one it
// was last recomputed with.
const cGameServices* effectGame(const cGameServices* given, const cGameServices* own)
{
    return given ? given : own;
}

} // namespace

std::string cCreature::defaultEffectIcon(const std::string& kind, const std::string& name,
                                         const cGameServices* game) const
{
    const cGameServices* rulesGame = effectGame(game, application_);
    if (kind == "Condition" && rulesGame)
        if (const cEffectDefinition* row = stringMapFind(rulesGame->getRulesData().conditionTable(), name))
            return row->getIconPath();
    for (const cIconRow& row : kDefaultIcons)
        if ((row.test == cIconRow::kName ? name : kind) == row.text)
            return std::string("Graphics/EffectIcons/") + row.icon + ".png";
    return kGenericEffectIcon;
}

std::array<int, kEnergyCount> cCreature::energySourcePositions() const
{
    std::array<int, kEnergyCount> positions{};
    for (int e = 0; e < kEnergyCount; ++e) positions[e] = indexOfEffect(energyResistances_.sources[e]);
    return positions;
}

void cCreature::relinkEffectsByPosition(const std::array<int, kEnergyCount>& sourcePositions) noexcept
{
    for (int e = 0; e < kEnergyCount; ++e)
    {
        const int position = sourcePositions[e];
        const bool inList = position >= 0 && static_cast<std::size_t>(position) < effects_.size();
        energyResistances_.sources[e] = inList ? &effects_[static_cast<std::size_t>(position)] : nullptr;
    }
    repointEffectGroups();
}

void cCreature::markEffectIconsChanged(bool mark)
{
    if (map_.mapToken == nullptr) return;
    if (auto hook = creatureTokenHooks().markEffectIconsChanged) hook(map_.mapToken, mark);
}

int cCreature::addEffect(const cMagicEffect& effect, bool allowMark, bool allowFallFollowUp, cGameServices* game)
{
    if (effect.type == "Condition" && effect.name.empty()) return -1;

    // Growing the vector may move every effect: the pointers into it follow by position.
    const std::array<int, kEnergyCount> sources = energySourcePositions();
    effects_.push_back(effect);
    relinkEffectsByPosition(sources);
    const int position = static_cast<int>(effects_.size()) - 1;

    cMagicEffect& added = effects_.back();
    if (added.icon.empty() || added.icon == kGenericEffectIcon)
        added.icon = defaultEffectIcon(added.type, added.name, game);
    if (play_.markNewEffects != 0 && allowMark) added.marks[cMagicEffect::kMarkNew] = 1;
    const bool isCondition = added.type == "Condition";
    const std::string name = added.name;
    if (isCondition) setConditionFlag(name);
    markEffectIconsChanged(true);
    if (!isCondition) return position;

    // Follow-up effects come only while a module is played: through the
    // token's map when the creature stands on one, else by the game given.
    const cGameServices* rulesGame = effectGame(game, application_);
    bool playing = false;
    if (map_.mapToken && creatureTokenHooks().isModulePlaying)
        playing = creatureTokenHooks().isModulePlaying(map_.mapToken);
    else if (game)
        playing = game->isModulePlaying();
    if (!playing) return position;

    auto addFollowUp = [this, rulesGame](const std::string& followUp, const std::string& origin,
                                         const std::string& originator) {
        cMagicEffect next;
        next.type = "Condition";
        next.name = followUp;
        next.bonusType = "Generic";
        next.durationType = kDurationPermanent;
        next.origin = origin;
        next.originator = originator;
        if (rulesGame)
            if (const cEffectDefinition* row = stringMapFind(rulesGame->getRulesData().conditionTable(), followUp))
            {
                next.icon = row->getIconPath();
                next.helpTopic = row->getHelpTopic();
            }
        addEffect(next, true, true, nullptr);
    };
    if (isContingency() != 0 && textIsOneOf(name, kContingencyTriggers)) addFollowUp("Contingency Triggered", "Magical", name);
    if (allowFallFollowUp && name == "Prone" && isBalancing() != 0 && isFalling() == 0)
        addFollowUp("Falling", "Combat", std::string());
    return position;
}

int cCreature::addEffect(const std::string& type, const std::string& name, int amount, const std::string& bonusType,
                         int durationType, int initialRounds, int remainingRounds, const std::string& origin,
                         const std::string& originator, const std::string& originSpell, int originSpellDC,
                         int originalSave, int level, const std::string& icon, int helpTopic,
                         int originatorInitiative, bool allowMark, bool allowFallFollowUp, cGameServices* game)
{
    cMagicEffect effect;
    effect.type = type;
    effect.name = name;
    effect.amount = amount;
    effect.bonusType = bonusType;
    effect.durationType = static_cast<std::int8_t>(durationType);
    effect.initialRounds = static_cast<std::int8_t>(initialRounds);
    effect.remainingRounds = static_cast<std::int8_t>(remainingRounds);
    effect.origin = origin;
    effect.originator = originator;
    effect.originSpell = originSpell;
    effect.originSpellDC = static_cast<std::int8_t>(originSpellDC);
    effect.originalSave = static_cast<std::int8_t>(originalSave);
    effect.level = static_cast<std::int8_t>(level);
    effect.icon = icon;
    effect.helpTopic = helpTopic;
    effect.originatorInitiative = originatorInitiative;
    return addEffect(effect, allowMark, allowFallFollowUp, game);
}

// ---------------------------------------------------------------------------
// Searches

namespace {

cFlaggedInt found(std::size_t position)
{
    return cFlaggedInt(true, static_cast<std::int32_t>(position));
}

bool equalOrAny(const std::string& argument, const std::string& value)
{
    return argument.empty() || argument == value;
}

// The common test of findEffectIndex and findEffectIndexWithDuration; the
// origin spell argument comes already cut.
bool matchesKindAndTexts(const cMagicEffect& e, const std::string& kind, const std::string& name,
                         const std::string& origin, const std::string& originator, const std::string& cutSpell)
{
    return e.type == kind && equalOrAny(name, e.name) && e.origin == origin && equalOrAny(originator, e.originator) &&
           (cutSpell.empty() || cutOriginSpell(e.originSpell) == cutSpell);
}

} // namespace

cFlaggedInt cCreature::findEffect(const std::string& name1, const std::string& name2, const std::string& name3,
                                  const std::string& name4, const std::string& name5, const std::string& name6,
                                  const std::string& name7, const std::string& name8, const std::string& name9,
                                  const std::string& name10, const std::string& name11) const
{
    const std::string* names[] = {&name1, &name2, &name3, &name4, &name5, &name6,
                                  &name7, &name8, &name9, &name10, &name11};
    int count = 1;
    while (count < 11 && !names[count]->empty()) ++count;
    for (std::size_t i = 0; i < effects_.size(); ++i)
    {
        if (effects_[i].type != "Condition") continue;
        for (int n = 0; n < count; ++n)
            if (effects_[i].name == *names[n]) return found(i);
    }
    return cFlaggedInt();
}

cFlaggedInt cCreature::findConditionEffectIndex(const std::string& name, const std::string& origin,
                                                const std::string& originator, const std::string& originSpell) const
{
    for (std::size_t i = 0; i < effects_.size(); ++i)
    {
        const cMagicEffect& e = effects_[i];
        if (e.type == "Condition" && e.name == name && equalOrAny(origin, e.origin) &&
            equalOrAny(originator, e.originator) && equalOrAny(originSpell, e.originSpell))
            return found(i);
    }
    return cFlaggedInt();
}

cFlaggedInt cCreature::findStrongestConditionByFields(const std::string& name, const std::string& origin,
                                                      const std::string& originator, const std::string& originSpell,
                                                      const std::string& bonusType) const
{
    cFlaggedInt best;
    for (std::size_t i = 0; i < effects_.size(); ++i)
    {
        const cMagicEffect& e = effects_[i];
        if (e.type != "Condition" || e.name != name || !equalOrAny(origin, e.origin) ||
            !equalOrAny(originator, e.originator) || !equalOrAny(originSpell, e.originSpell) ||
            !equalOrAny(bonusType, e.bonusType))
            continue;
        if (!best.isSet() || e.amount > effects_[static_cast<std::size_t>(best.value)].amount) best = found(i);
    }
    return best;
}

cFlaggedInt cCreature::findEffectIndex(const std::string& kind, const std::string& name, const std::string& origin,
                                       const std::string& originator, const std::string& originSpell) const
{
    const std::string cutSpell = cutOriginSpell(originSpell);
    for (std::size_t i = effects_.size(); i-- > 0;)
        if (matchesKindAndTexts(effects_[i], kind, name, origin, originator, cutSpell)) return found(i);
    return cFlaggedInt();
}

cFlaggedInt cCreature::findEffectIndexWithDuration(const std::string& kind, const std::string& name,
                                                   const std::string& origin, const std::string& originator,
                                                   const std::string& originSpell, int durationType) const
{
    const std::string cutSpell = cutOriginSpell(originSpell);
    for (std::size_t i = effects_.size(); i-- > 0;)
        if (effects_[i].durationType == durationType &&
            matchesKindAndTexts(effects_[i], kind, name, origin, originator, cutSpell))
            return found(i);
    return cFlaggedInt();
}

cFlaggedInt cCreature::findEffectIndexByKind(const std::string& kind, const std::string& name) const
{
    for (std::size_t i = effects_.size(); i-- > 0;)
        if (effects_[i].type == kind && equalOrAny(name, effects_[i].name)) return found(i);
    return cFlaggedInt();
}

cFlaggedInt cCreature::findZeroAmountEffectIndex(const std::string& kind, const std::string& name) const
{
    for (std::size_t i = effects_.size(); i-- > 0;)
        if (effects_[i].type == kind && equalOrAny(name, effects_[i].name) && effects_[i].amount == 0)
            return found(i);
    return cFlaggedInt();
}
