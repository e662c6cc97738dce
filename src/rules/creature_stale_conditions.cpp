// Conditions that no longer hold, ended by the recompute: the states of a
// fight and of an incapacity once the creature is out of them, and a grapple
// whose partner is gone.
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/creature_list.h"
#include "rules/game_services.h"

namespace {

// A condition the clean-up ends and whether its permanent effects stay.
struct cStaleCondition
{
    const char* name;
    bool keepPermanent;
    bool withGame = true;  // the removal is told the game (and so may run its end handler)
};

// Combat states and incapacities that end once the creature is out of the fight.
const cStaleCondition kCombatConditions[] = {
    {"Falling", false},
    {"Burning", false},
    {"Stuck", false},
    {"Quicksand", false},
    {"Entangled", false},
    {"Darkness", false},
    {"Silenced", false},
    {"Insect Plague", false},
    {"Enlarged", true},
    {"Expansion", true},
    {"Righteous Might", true},
    {"Reduced", true},
    {"Iron Body", true},
    {"Bleeding", true},
    {"Surprised", true},
    {"Charging", false},
    {"Flurry Of Blows", false},
    {"Flat Footed", false},
    {"Lowered AC From Charge", true},
    {"Dancing", true},
    {"Stunned", true},
    {"Cowering", true},
    {"Dazed", true},
    {"Fascinated", true},
    {"Command", true, false},
    {"Lowered AC From Careful Shot", true},
    {"Lowered AC From Critical Shot", true},
    {"Rapid Shot", true},
    {"Paralysed", true},
    {"Held", true},
    {"Halted", true},
};

// States of the mind that a dead, petrified or unconscious creature loses at
// once, and any other outside a fight unless their effect is permanent.
const char* const kMindStates[] = {"Sleeping", "Fascinated", "Distracted"};
// Conditions of a fight that end with it.
const char* const kFightConditions[] = {"Dying", "Sundered", "Disarmed", "Feint", "Improved Feint"};
// Map-wide special terrains under which nothing is lifted.
const std::vector<const char*> kHoldingTerrains = {"Sweltering", "Freezing", "Underwater"};

// The game is in or about to enter a fight, or in a state where conditions
// must not be lifted.
bool isCombatTime(cGameServices* game)
{
    if (!game) return false;
    if (battleIsOn(game) || game->isCombatForced() || game->isScriptDisplayBlocking()) return true;
    if (game->isSavingCharacters()) return true;
    return textIsOneOf(game->getMapSpecialTerrain(), kHoldingTerrains);
}

// The effects that last only rounds or the fight, and those of squares; a
// summoning's own effect stays.
bool endsOutsideBattle(const cMagicEffect& effect)
{
    if (effect.name == "Summoned") return false;
    return effect.durationType == kDurationRounds || effect.durationType == kDurationCombat ||
           effect.origin == "Square";
}

}  // namespace

bool battleIsOn(cGameServices* game)
{
    const cCreatureBattleQueries* battle = creatureBattleQueries(game);
    return battle != nullptr && battle->isCombatOn();
}

void cCreature::clearStaleConditions(cGameServices* game)
{
    const bool combatTime = isCombatTime(game);
    const bool dead = isDead() != 0;
    const bool petrified = isPetrified() != 0;
    const bool unconscious = isUnconscious() != 0;
    const bool away = isAway() != 0;
    const bool inactive = isInactive() != 0;
    // Removes a condition whose flag is set.
    auto end = [&](const std::string& name, bool keepPermanent, bool withGame) {
        if (hasConditionByName(name) != 0)
            updateConditions(name, false, keepPermanent, withGame ? game : nullptr, true, false, 0);
    };

    if (dead || petrified || unconscious)
        for (const char* name : kMindStates) end(name, false, true);
    if (dead || petrified) end("Dying", false, true);
    if (dead || petrified || unconscious || !combatTime) {
        for (const cStaleCondition& condition : kCombatConditions)
            end(condition.name, condition.keepPermanent, condition.withGame);
        endGrapple();
        if (!combatTime)
            for (const char* name : kMindStates) {
                const cMagicEffect* effect = findMagicEffect(name);
                if (effect && effect->durationType != kDurationPermanent) end(name, false, true);
            }
        end("Controlled", false, true);
        end("Dominated", false, true);
    }
    if (combatTime) return;

    for (const char* name : kFightConditions) end(name, false, true);
    if (unconscious) {
        end("Prone", false, true);
        end("Unconscious", false, true);  // when still unconscious
        healOrHarm(1, true);
    }
    if (hitPoints_ <= 0 && !isAway() && !isDead() && !isPetrified() && !isSwallowedWhole() && !isInactive())
        healOrHarm(1, true);
    if (!dead && !petrified && !inactive && !away && allegiance_ == "Party member") {
        end("Prone", false, true);
        // Coming back onto the map refreshes the party's vision and the token's sight.
        setStateByte(1);
    }

    eraseEffectsWhere(endsOutsideBattle);
}

void cCreature::checkGrappleLink(cGameServices* game)
{
    if (isGrapplingNonZero() == 0 || findMagicEffect("Grappling") == nullptr) return;
    cCreature* partner = grapplePartner();
    if (battleIsOn(game) && partner != nullptr && partner->getStateByte() != 0) return;
    for (cCreature* held : {this, partner}) {
        if (held == nullptr) continue;
        held->updateConditions("Grappling", false, false, game, true, false, 0);
        held->updateConditions("Pinned", false, false, game, true, false, 0);
    }
}
