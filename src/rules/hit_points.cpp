// Setting a creature's current hit points and what the change sets off: the
// note that someone has fallen, the wounded script, Good Fortune and the hit
// points shared by the parts of an object; and the fixed bonuses to the
// maximum hit points.
#include "rules/creature.h"

#include <cstdint>

#include "rules/creature_battle_queries.h"
#include "rules/creature_token_hooks.h"
#include "rules/game_services.h"

namespace {

// The game behind the creature's token while the token lies on a map; null
// without token, map or game (then nothing but the hit points changes).
cGameServices* gameOfTokenMap(const cCreature& creature)
{
    const cCreatureToken* token = creature.getMapToken();
    const cCreatureTokenHooks& hooks = creatureTokenHooks();
    if (token != nullptr && hooks.isOnMap != nullptr && !hooks.isOnMap(token)) return nullptr;
    return creature.tokenApp();
}

bool namesScript(const std::string& script) { return !script.empty() && script != "None"; }

// Drops this large or larger are never caught by Good Fortune.
constexpr std::int64_t kGoodFortuneReach = 10000;

// The object number of an object creature: the amount of its first "Object"
// condition; false when it is no such creature.
bool objectNumberOf(const cCreature& creature, std::int32_t* number)
{
    if (creature.isMapObject() == 0 || creature.isObject() == 0) return false;
    const cFlaggedInt found = creature.findEffect("Object");
    if (!found.isSet()) return false;
    *number = creature.effectAt(found.getValue()).amount;
    return true;
}

} // namespace

void cCreature::healOrHarm(std::int32_t newHitPoints, bool propagate)
{
    const std::int32_t before = hitPoints_;
    cGameServices* game = gameOfTokenMap(*this);
    const bool present = getStateByte() != 0;

    if (newHitPoints <= 0)
        if (cGameServices* anyGame = game != nullptr ? game : application_) anyGame->noteCreatureFallen();

    if (game != nullptr && present && newHitPoints > 0 && newHitPoints < before && battleIsOn(game) &&
        namesScript(scripts_.name(kScriptWounded)))
        setWoundedScriptPending(1);

    if (game != nullptr && present && newHitPoints <= 0 &&
        static_cast<std::int64_t>(before) - kGoodFortuneReach < newHitPoints && isMapObject() == 0 &&
        isFortuned() != 0)
    {
        hitPoints_ = newHitPoints;
        game->appendCombatLogLine("\xA3Good Fortune:\xA3 ");
        const std::string spell = creatureType_ == "Undead" ? "Harm" : "Heal";
        updateConditions("Fortuned", false, false, game, true, false, 0);
        game->castSpellOnSelf(*this, spell);
        return;
    }

    std::int32_t objectNumber = 0;
    if (propagate && game != nullptr && newHitPoints < before && isMapObject() != 0 && battleIsOn(game) &&
        objectNumberOf(*this, &objectNumber))
    {
        cCreatureBattleQueries* battle = creatureBattleQueries(game);
        for (std::int32_t i = 0; i < battle->combatantCount(); ++i)
        {
            cCreature* part = battle->combatantCreature(i);
            std::int32_t partNumber = 0;
            if (part != nullptr && objectNumberOf(*part, &partNumber) && partNumber == objectNumber)
                part->healOrHarm(newHitPoints, false);
        }
        game->setLinkedObjectHitPoints(objectNumber, newHitPoints);
    }

    hitPoints_ = newHitPoints;
}

void cCreature::adjustMaximumHitPoints(std::int32_t amount, bool add)
{
    const std::int32_t change = add ? amount : -amount;
    healOrHarm(hitPoints_ + change, true);
    maxHitPoints_.base += change;
    maxHitPoints_.current += change;
}
