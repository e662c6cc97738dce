// The casting checks answered from a creature record, the spell rules and the
// game services.
#include "rules/creature_casting_queries.h"

#include "rules/activable_entry.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/potion_table.h"
#include "rules/rules_data.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/spell_range.h"
#include "rules/spell_rules.h"
#include "rules/weapon.h"

namespace {

// A game without a battle state: combat is off, nobody acts, no combatant
// was summoned, and a committed use has nowhere to go.
class cNoBattleCastingQueries : public cCastingBattleQueries
{
public:
    bool isCombatOn() const override { return false; }
    std::string actingCreatureTag() const override { return std::string(); }
    bool hasCombatantSummonedBy(const std::string&) const override { return false; }
    bool turnHasFullRoundAction() const override { return false; }
    bool turnHasStandardAction() const override { return false; }
    bool turnHasMoveAction() const override { return false; }
    bool turnFreeActionUsed() const override { return false; }
    bool turnSpiritBullRushUsed() const override { return false; }
    std::string pendingMetamagicName() const override { return std::string(); }
    void commitSpellUse(const cSpellUseCommit&) override {}
};

}  // namespace

cCreatureCastingQueries::cCreatureCastingQueries(cCreature& creature, cGameServices* game, cSpell* spell)
    : m_creature(creature), m_game(game), m_spell(spell)
{
}

cCastingBattleQueries& cCreatureCastingQueries::battle() const
{
    static cNoBattleCastingQueries noBattle;
    cCastingBattleQueries* inPlay = m_game ? m_game->getCastingBattle() : nullptr;
    return inPlay ? *inPlay : noBattle;
}

// ---- the spell

std::string cCreatureCastingQueries::spellFullName() const { return m_spell ? m_spell->getFullName() : std::string(); }

std::string cCreatureCastingQueries::spellCasterClass() const
{
    return m_spell ? m_spell->getCasterClass() : std::string();
}

bool cCreatureCastingQueries::spellIsSummoning() const { return isSummonSpell(m_spell); }

bool cCreatureCastingQueries::spellHasVerbalComponent(const std::string& metamagic) const
{
    return ::spellHasVerbalComponent(m_spell, &m_creature, metamagic);
}

bool cCreatureCastingQueries::spellHasSomaticComponent(const std::string& metamagic) const
{
    return ::spellHasSomaticComponent(m_spell, &m_creature, metamagic);
}

bool cCreatureCastingQueries::spellAllowsMetamagic(std::int32_t code) const
{
    if (!m_spell) return false;
    switch (code) {
    case kMetamagicMaximise: return m_spell->isStoredMayBeMaximised();
    case kMetamagicEmpower: return m_spell->isStoredMayBeEmpowered();
    case kMetamagicWiden: return m_spell->isStoredMayBeWidened();
    case kMetamagicSilent: return m_spell->isStoredMayBeSilenced();
    case kMetamagicStill: return m_spell->isStoredMayBeStilled();
    default: return true;
    }
}

std::int32_t cCreatureCastingQueries::spellStoredLevel() const { return m_spell ? m_spell->getStoredLevel() : 0; }

std::int32_t cCreatureCastingQueries::spellLevelFor(const std::string& metamagic) const
{
    return getSpellLevelForCaster(m_spell, &m_creature, metamagic);
}

std::int32_t cCreatureCastingQueries::spellMinimumCasterLevel() const
{
    return getSpellMinimumCasterLevel(m_spell, &m_creature);
}

std::string cCreatureCastingQueries::spellCastingAction(bool freeActionUsed) const
{
    return getSpellCastingTime(m_spell, &m_creature, freeActionUsed);
}

std::int32_t cCreatureCastingQueries::spellGoldCost() const { return getSpellGoldCost(m_spell, nullptr); }

std::int32_t cCreatureCastingQueries::spellXpCost() const { return m_spell ? m_spell->getXpCost() : 0; }

bool cCreatureCastingQueries::spellIsCombatOnly() const
{
    return m_game && m_spell && m_game->getRulesData().isCombatOnlySpell(m_spell);
}

// ---- the caster

std::string cCreatureCastingQueries::casterTag() const { return m_creature.getTag(); }

std::string cCreatureCastingQueries::casterAllegiance() const { return m_creature.getAllegiance(); }

std::string cCreatureCastingQueries::casterClassName() const { return m_creature.getClassName(); }

bool cCreatureCastingQueries::casterHasConditionFlag(const std::string& flag) const
{
    const int position = conditionFlagPosition(flag);
    return position >= 0 && m_creature.conditionFlagAt(position) != 0;
}

std::string cCreatureCastingQueries::casterConditionEffect(const char* const* names, int count) const
{
    for (const cMagicEffect& effect : m_creature.effects()) {
        if (effect.type != "Condition") continue;
        for (int i = 0; i < count; ++i)
            if (effect.name == names[i]) return effect.name;
    }
    return std::string();
}

std::string cCreatureCastingQueries::casterActionBlockingEffect(bool nauseaAllowed) const
{
    const cFlaggedInt found = m_creature.findActionBlockingEffect(nauseaAllowed);
    if (!found.isSet() || found.getValue() < 0 || found.getValue() >= m_creature.effectCount()) return std::string();
    return m_creature.effectAt(found.getValue()).name;
}

bool cCreatureCastingQueries::casterHasFeat(const std::string& feat) const { return m_creature.hasFeat(feat) != 0; }

bool cCreatureCastingQueries::casterHasFeatTitle(const std::string& title) const
{
    return m_creature.hasFeat(title, false, true) != 0;
}

bool cCreatureCastingQueries::casterWearsMediumArmour() const
{
    return m_creature.equipment().wearsMediumArmour(m_game);
}

bool cCreatureCastingQueries::casterWearsHeavyArmour() const { return m_creature.equipment().wearsHeavyArmour(m_game); }

bool cCreatureCastingQueries::casterWearsMetalArmour() const { return m_creature.equipment().wearsMetalArmour(m_game); }

bool cCreatureCastingQueries::casterHasSpecialAbility(const std::string& name) const
{
    return m_creature.specialAbilities().find(name) != nullptr;
}

bool cCreatureCastingQueries::casterSpecialAbilityByte(const std::string& name, int index, std::int32_t* value) const
{
    const cSpecialAbility* ability = m_creature.specialAbilities().find(name);
    if (!ability || index < 0 || index >= ability->dataCount()) return false;
    if (value) *value = ability->getDataByte(index);
    return true;
}

std::int32_t cCreatureCastingQueries::casterMaxSpellLevel() const { return m_creature.maxSpellLevel(false); }

std::int32_t cCreatureCastingQueries::casterLevel() const { return m_creature.casterLevel(); }

std::int32_t cCreatureCastingQueries::casterPowerPoints() const { return m_creature.getPowerPoints(); }

bool cCreatureCastingQueries::casterHasSpellSlot(std::int32_t level) const { return m_creature.hasCastingsLeft(level); }

float cCreatureCastingQueries::casterHitDice() const { return m_creature.hitDice().current; }

std::int32_t cCreatureCastingQueries::casterLevelAdjustment() const { return m_creature.getLevelAdjustment(); }

std::int32_t cCreatureCastingQueries::casterExperience() const { return m_creature.getExperience(); }

bool cCreatureCastingQueries::casterHasFreeHandToCast(const std::string& spellName) const
{
    return m_creature.shieldAllowsSpell(spellName);
}

// ---- the screens

bool cCreatureCastingQueries::isEditorMode() const { return m_game && m_game->getModeName() == "Editor"; }

bool cCreatureCastingQueries::isGameLaunched() const { return m_game && m_game->isGameLaunched(); }

std::int32_t cCreatureCastingQueries::partyGold() const { return m_game ? m_game->getPartyGold() : 0; }

// ---- spell uses

cSpellSource cCreatureCastingQueries::findSpellSource(const std::string& name, bool searchActivationList,
                                                      const std::string& parameter) const
{
    cSpellSource source;
    source.found = m_creature.findSpellSource(name, true, true, &source.name, searchActivationList,
                                              &source.fromActivationList, &source.activationIndex, m_game,
                                              parameter);
    return source;
}

cActivationFacts cCreatureCastingQueries::activationEntry(std::int32_t index) const
{
    cActivationFacts facts;
    const cActivableList* list = m_game ? m_game->getActivationList() : nullptr;
    const cActivableEntry* entry = list ? list->getAt(index) : nullptr;
    if (!entry) return facts;
    if (const cItem* item = entry->getItem()) {
        facts.isPotion = isPotionKind(item->getKind());
        facts.itemName = item->getName();
    }
    facts.isWand = entry->getWeapon() && entry->getWeapon()->getType() == "Wand";
    facts.isInRightHand = entry->isInRightHand();
    if (const cSpecialAbility* ability = entry->getSpecialAbility()) facts.specialAbilityName = ability->name;
    facts.metamagic = entry->getMetamagic();
    facts.usesCreatureAsOrigin = entry->usesCreatureAsOrigin();
    facts.record = entry;
    return facts;
}

cSpell* cCreatureCastingQueries::selectModuleSpell(const std::string& name)
{
    cSpellList* spells = currentModuleTables(m_game).spells;
    m_spell = spells ? findSpellByName(*spells, name) : nullptr;
    return m_spell;
}

bool cCreatureCastingQueries::spellCanTargetCaster() const
{
    return m_spell && m_creature.isValidSpellTarget(m_game, m_creature, *m_spell, false);
}

bool cCreatureCastingQueries::spellAcceptsOption(const std::string& option) const
{
    return spellOptionIsAvailable(m_spell, option, &m_creature);
}

std::string cCreatureCastingQueries::spellRangeCategory() const
{
    return m_spell ? getSpellRangeCategory(*m_spell, &m_creature) : std::string();
}

std::int32_t cCreatureCastingQueries::spellMaxCastingLevel() const { return getMaxCastingLevel(m_spell, &m_creature); }

std::string cCreatureCastingQueries::rightHandWandSpell() const
{
    std::string spell;
    return m_creature.rightHandChargedWand(m_game, &spell) ? spell : std::string();
}

// ---- the checks for a creature in the game in play

bool cannotCastNow(cSpell& spell, cCreature& creature, cGameServices* game, const std::string& metamagic,
                   bool anyAllegiance, bool underWay, std::int32_t knownLevel, std::string* reason,
                   bool ignoreActions, bool ignoreLevel, bool ignorePrice, bool nauseaAllowed)
{
    cCreatureCastingQueries queries(creature, game, &spell);
    return cannotCastNow(queries, queries.battle(), metamagic, anyAllegiance, underWay, knownLevel, reason,
                         ignoreActions, ignoreLevel, ignorePrice, nauseaAllowed);
}

bool prepareSpellUse(cCreature& creature, cGameServices* game, const std::string& spellName, bool commit,
                     bool checkSelfTarget, bool searchActivationList, std::string* reason,
                     const std::string& parameter, const std::string& contextText, bool ignoreActions,
                     std::string& metamagic, cCreature* carrier, bool ignoreLevel, bool ignorePrice, bool noPotions,
                     cSpellUseResult* result)
{
    cCreatureCastingQueries queries(creature, game);
    return prepareSpellUse(queries, queries.battle(), spellName, commit, checkSelfTarget, searchActivationList,
                           reason, parameter, contextText, ignoreActions, metamagic, carrier, ignoreLevel,
                           ignorePrice, noPotions, result);
}

bool cannotUseNamedSpell(const std::string& spellName, cCreature& creature, cGameServices* game,
                         const std::string& metamagic, bool anyAllegiance, bool underWay, std::string* rangeCategory,
                         bool searchActivationList)
{
    cCreatureCastingQueries queries(creature, game);
    return cannotUseNamedSpell(queries, queries.battle(), spellName, metamagic, anyAllegiance, underWay,
                               rangeCategory, searchActivationList);
}
