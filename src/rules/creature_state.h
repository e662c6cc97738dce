#pragma once
// The state blocks of the creature record beyond its definition: where it
// stands on its map, its play state and what the recompute derives. Each
// member has its value in a new creature. Their construction, copies, moves
// and destruction are the members' own, compiled once in creature_state.cpp
// rather than inline wherever a creature is copied.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/conditional_string.h"
#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "rules/creature_fwd.h"
#include "rules/creature_records.h"

// Where a creature stands on its map, and what the map windows show of it.
struct cCreatureMapState
{
    cCreatureMapState();
    cCreatureMapState(const cCreatureMapState& other);
    cCreatureMapState(cCreatureMapState&& other) noexcept;
    cCreatureMapState& operator=(const cCreatureMapState& other);
    cCreatureMapState& operator=(cCreatureMapState&& other) noexcept;
    ~cCreatureMapState();

    // Flags first, then numbers, so that little room is lost to alignment.
    std::uint8_t isShown = 0;  // shown on its map; written through setStateByte
    std::uint8_t placementMark = 0;
    std::uint8_t environmentCheckDue = 0;
    std::uint8_t shownInEditor = 1;  // drawn in the module editor's map windows
    std::int32_t gridX = 0;
    std::int32_t gridY = 0;
    std::int32_t savedGridX = 0;  // square the token is heading for
    std::int32_t savedGridY = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t facing = 0;
    std::int32_t savedFacing = 0;
    std::int32_t placementIndex = 0;
    std::int32_t stepsSinceEnvironmentCheck = 0;
    cCreatureToken* mapToken = nullptr;
    std::string mapName;
    cNonCombatState nonCombatState;
    cFloatingText newFloatingText;
    std::vector<cFloatingText> floatingTexts;
};

// Play state: battle bookkeeping, pending work, changes of side, the scratch
// values of the computer opponent's weighing and the file context. A move
// throws only where the conditional text's does: it has no move of its own.
struct cCreaturePlayState
{
    cCreaturePlayState();
    cCreaturePlayState(const cCreaturePlayState& other);
    cCreaturePlayState(cCreaturePlayState&& other) noexcept(
        std::is_nothrow_move_constructible_v<tools::cConditionalString>);
    cCreaturePlayState& operator=(const cCreaturePlayState& other);
    cCreaturePlayState& operator=(cCreaturePlayState&& other) noexcept(
        std::is_nothrow_move_assignable_v<tools::cConditionalString>);
    ~cCreaturePlayState();

    // Flags first, then numbers, so that little room is lost to alignment.
    std::uint8_t fallFlag = 0;
    std::uint8_t isCombatant = 0;
    std::uint8_t unconsciousPending = 0;
    std::uint8_t squareCheckPending = 0;  // moved without walking: its square's events are still to be checked
    std::uint8_t deathThroesDone = 0;
    std::uint8_t markNewEffects = 0;  // set by setStartOfTurnDone
    std::uint8_t isMapObject = 0;
    std::uint8_t woundedScriptPending = 0;
    std::uint8_t turnFlag2 = 0;  // forced-move marker of the bull rush, pull and slide manoeuvres
    std::uint8_t summonDispelled = 0;
    std::uint8_t droppedByAttack = 0;
    std::uint8_t levelUpRollDone = 0;
    std::int32_t combatantIndex = 0;
    std::int32_t targetValue1 = 0;
    std::int32_t targetValue2 = 0;
    float targetScore = 0.0f;
    std::int32_t levelUpHitPointRoll = 0;
    std::int32_t damageReceivedForThrow = 0;
    std::int32_t damageReceivedForBoulder = 0;
    cFlaggedIntPair forcedMoveTarget;  // pixel position where a pending forced move ends
    cFlaggedInt simulatedResult;
    cFlaggedInt pushedFromLevel;
    std::string originalAllegiance;
    std::string savedLeaderTag;
    tools::cConditionalString targetCondition;
    std::string simulatedResultText;
    cMagicEffect selectedEffect;
    cScriptedMove scriptedMove;  // file context of a read or write, and the scripted-move mark
};

// What the recompute derives from the definition and the effects.
struct cCreatureDerivedState
{
    cCreatureDerivedState();
    cCreatureDerivedState(const cCreatureDerivedState& other);
    cCreatureDerivedState(cCreatureDerivedState&& other) noexcept;
    cCreatureDerivedState& operator=(const cCreatureDerivedState& other);
    cCreatureDerivedState& operator=(cCreatureDerivedState&& other) noexcept;
    ~cCreatureDerivedState();

    std::uint8_t dexDenialEffectFound = 0;  // the last Armour Class computation denied the Dexterity bonus
    std::uint8_t dexBonusNegated = 0;
    std::int32_t previousSpeed = 0;
    std::int32_t previousMaxHitPoints = 0;
    std::int32_t previousMaxPowerPoints = 0;
    std::int32_t negativeLevelHitPoints = 0;
    float carryingCapacity = 0.0f;
    float carriedWeight = 0.0f;
    std::int32_t deathThreshold = 0;
    std::int32_t attackBonusTotal = 0;
    std::int32_t damageBonusTotal = 0;
    std::int32_t armourClassBonusTotal = 0;
    std::int32_t concentrationBonusTotal = 0;
    std::int32_t turnUndeadUsesBonus = 0;
    std::int32_t initiativeBonusTotal = 0;
    std::int32_t spiritAnimalUsesBonus = 0;
    std::int32_t spellPenetrationBonusTotal = 0;
    std::string negatedDexReason;
    // What the last spellcasting step added to each level's castings per day
    // (feats, domains, items), taken back before it adds them again.
    std::array<std::int8_t, 9> addedCastingsPerDay{};
    std::vector<cEffectGroup> effectGroups;  // point into the creature's own effects
    cModifierBlock modifiers;
    cAttackList attackList;
};
