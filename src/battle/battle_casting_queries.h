#pragma once
// The battle state answering the casting rules: the turn of the acting
// creature, the combatants, the pending action's metamagic, and a committed
// spell, power, potion or item use written into the pending action and the
// turn record.
#include "rules/casting_checks.h"

class cBattleState;

class cBattleCastingQueries : public cCastingBattleQueries {
public:
    explicit cBattleCastingQueries(cBattleState& battle) : m_battle(battle) {}

    bool isCombatOn() const override;
    std::string actingCreatureTag() const override;
    bool hasCombatantSummonedBy(const std::string& tag) const override;
    bool turnHasFullRoundAction() const override;
    bool turnHasStandardAction() const override;
    bool turnHasMoveAction() const override;
    bool turnFreeActionUsed() const override;
    bool turnSpiritBullRushUsed() const override;
    std::string pendingMetamagicName() const override;
    void commitSpellUse(const cSpellUseCommit& commit) override;

private:
    cBattleState& m_battle;
};
