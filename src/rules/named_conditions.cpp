// The end of the states that take a creature out of play, of a summoning, of
// a grapple and of being swallowed.
#include "rules/creature.h"

#include "rules/creature_battle_queries.h"
#include "rules/creature_list.h"
#include "rules/game_services.h"

namespace {

// The states that take a creature off the map. It comes back when one of them
// ends while none of the others holds; from being swallowed it comes back
// where it is, not beside the creature whose turn it is.
struct cOutOfPlayState
{
    const char* name;
    bool backFromSwallowed;
};
const cOutOfPlayState kOutOfPlayStates[] = {
    {"Petrified", false}, {"Mazed", false},          {"Away", false},
    {"Dead", false},      {"Swallowed Whole", true}, {"Inactive", false},
};

// Conditions a creature brought back no longer has, ended in this order.
const char* const kEndedOnReturn[] = {"Falling", "Damaged While Casting", "Unconscious", "Dying"};

// The state the ended effect ends when no other state holds the creature; null otherwise.
const cOutOfPlayState* stateEndedForGood(const cCreature& creature, const cMagicEffect& ended)
{
    if (ended.type != "Condition") return nullptr;
    const cOutOfPlayState* found = nullptr;
    for (const cOutOfPlayState& state : kOutOfPlayStates)
    {
        if (ended.name == state.name)
            found = &state;
        else if (creature.hasConditionByName(state.name) != 0)
            return nullptr;
    }
    return found;
}

// The creature named by the originator of its first "Condition" effect of
// that name, looked up in its own list; null when there is none.
cCreature* partnerOf(const cCreature& creature, const cMagicEffect* effect)
{
    cCreatureList* list = creature.getOwnerList();
    if (effect == nullptr || effect->originator.empty() || list == nullptr) return nullptr;
    return list->findByTag(effect->originator);
}

} // namespace

int cCreature::endStateCondition(cGameServices* game, const cMagicEffect& ended)
{
    if (game == nullptr) return 0;
    const cOutOfPlayState* state = stateEndedForGood(*this, ended);
    if (state == nullptr || getStateByte() != 0)
    {
        if (ended.type != "Condition" || ended.name != "Summoned") return 0;
        // Unsummoned: out of play with 0 hit points.
        game->releaseGrapple(*this);
        healOrHarm(0, true);
        if (getStateByte() != 0) game->showUnsummoned(*this);
        game->stopSparkleDisplay();
        game->clearDisplayAfterScriptedUnsummon();
        return 1;
    }

    for (const char* name : kEndedOnReturn)
        if (hasConditionByName(name) != 0) updateConditions(name, false, false, game, true, false, 0);

    const std::string mapFile = game->getShownMapFileName();
    const cCreature* active = game->getActiveCreature();
    if (active != nullptr && !state->backFromSwallowed)
    {
        const cGridPoint square = active->getGridPosition();
        setGridPosition(square.x, square.y, mapFile);
    }
    if (!mapFile.empty()) setMapName(mapFile);
    game->returnCreatureToPlay(*this, state->backFromSwallowed);
    if (!battleIsOn(game)) game->placeAroundSquare(*this);
    if (getHitPoints() > 0) game->showCreatureReturned(*this);
    game->centreMapOn(*this);
    recompute(game, false, false, false, false, true, true);
    game->stopSparkleDisplay();
    return 1;
}

void cCreature::endGrapple()
{
    if (isGrappling() == 0) return;
    cCreature* partner = partnerOf(*this, findMagicEffect("Grappling"));
    if (partner == this) partner = nullptr;
    for (cCreature* creature : {this, partner})
    {
        if (creature == nullptr) continue;
        creature->updateConditions("Grappling", false, false, nullptr, true, false, 0);
        creature->updateConditions("Pinned", false, false, nullptr, true, false, 0);
    }
}

void cCreature::endSwallowing(cGameServices* game)
{
    if (isSwallowedWhole() == 0) return;
    const cMagicEffect* swallowed = findMagicEffect("Swallowed Whole");
    if (swallowed == nullptr) return;
    const cCreature* swallower = partnerOf(*this, swallowed);
    updateConditions("Swallowed Whole", false, false, game, true, false, 0);
    if (swallower != nullptr && game != nullptr) game->forgetSwallowedCreature(getTag());
    if (isDead() == 0 && isPetrified() == 0 && isUnconscious() == 0 && isMazed() == 0) setStateByte(1);
}
