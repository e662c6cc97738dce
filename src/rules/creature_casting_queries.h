#pragma once
// The casting rules asked about a real creature, its spells and the game in
// play: the caster, spell and screen questions of the casting checks answered
// from the creature record, the spell rules and the game services, and the
// battle questions from the game's battle (or, when no battle exists, as a
// game out of combat answers them).
#include <cstdint>
#include <string>

#include "rules/casting_checks.h"

class cCreature;
class cGameServices;
class cSpell;

class cCreatureCastingQueries : public cSpellUseQueries
{
public:
    // game may be null (no game running); spell is the spell asked about
    // until selectModuleSpell chooses another.
    cCreatureCastingQueries(cCreature& creature, cGameServices* game, cSpell* spell = nullptr);

    // ---- the spell
    std::string spellFullName() const override;
    std::string spellCasterClass() const override;
    bool spellIsSummoning() const override;
    bool spellHasVerbalComponent(const std::string& metamagic) const override;
    bool spellHasSomaticComponent(const std::string& metamagic) const override;
    bool spellAllowsMetamagic(std::int32_t code) const override;
    std::int32_t spellStoredLevel() const override;
    std::int32_t spellLevelFor(const std::string& metamagic) const override;
    std::int32_t spellMinimumCasterLevel() const override;
    std::string spellCastingAction(bool freeActionUsed) const override;
    std::int32_t spellGoldCost() const override;
    std::int32_t spellXpCost() const override;
    bool spellIsCombatOnly() const override;

    // ---- the caster
    std::string casterTag() const override;
    std::string casterAllegiance() const override;
    std::string casterClassName() const override;
    bool casterHasConditionFlag(const std::string& flag) const override;
    std::string casterConditionEffect(const char* const* names, int count) const override;
    std::string casterActionBlockingEffect(bool nauseaAllowed) const override;
    bool casterHasFeat(const std::string& feat) const override;
    bool casterHasFeatTitle(const std::string& title) const override;
    bool casterWearsMediumArmour() const override;
    bool casterWearsHeavyArmour() const override;
    bool casterWearsMetalArmour() const override;
    bool casterHasSpecialAbility(const std::string& name) const override;
    bool casterSpecialAbilityByte(const std::string& name, int index, std::int32_t* value) const override;
    std::int32_t casterMaxSpellLevel() const override;
    std::int32_t casterLevel() const override;
    std::int32_t casterPowerPoints() const override;
    bool casterHasSpellSlot(std::int32_t level) const override;
    float casterHitDice() const override;
    std::int32_t casterLevelAdjustment() const override;
    std::int32_t casterExperience() const override;
    bool casterHasFreeHandToCast(const std::string& spellName) const override;

    // ---- the screens
    bool isEditorMode() const override;
    bool isGameLaunched() const override;
    std::int32_t partyGold() const override;

    // ---- spell uses
    cCreature* caster() const override { return &m_creature; }
    cSpellSource findSpellSource(const std::string& name, bool searchActivationList,
                                 const std::string& parameter) const override;
    cActivationFacts activationEntry(std::int32_t index) const override;
    cSpell* selectModuleSpell(const std::string& name) override;
    bool spellCanTargetCaster() const override;
    bool spellAcceptsOption(const std::string& option) const override;
    std::string spellRangeCategory() const override;
    std::int32_t spellMaxCastingLevel() const override;
    std::string rightHandWandSpell() const override;

    // The battle in play, or a battle-less game's answers.
    cCastingBattleQueries& battle() const;

private:
    cCreature& m_creature;
    cGameServices* m_game;
    cSpell* m_spell;
};

// The casting checks for a creature in the game in play (game may be null).
bool cannotCastNow(cSpell& spell, cCreature& creature, cGameServices* game, const std::string& metamagic,
                   bool anyAllegiance, bool underWay, std::int32_t knownLevel, std::string* reason,
                   bool ignoreActions, bool ignoreLevel, bool ignorePrice, bool nauseaAllowed);
bool prepareSpellUse(cCreature& creature, cGameServices* game, const std::string& spellName, bool commit,
                     bool checkSelfTarget, bool searchActivationList, std::string* reason,
                     const std::string& parameter, const std::string& contextText, bool ignoreActions,
                     std::string& metamagic, cCreature* carrier, bool ignoreLevel, bool ignorePrice, bool noPotions,
                     cSpellUseResult* result);
bool cannotUseNamedSpell(const std::string& spellName, cCreature& creature, cGameServices* game,
                         const std::string& metamagic, bool anyAllegiance, bool underWay, std::string* rangeCategory,
                         bool searchActivationList);
