// What lies under a creature's footprint: squares of a given kind (hazards)
// and special squares, with the battle's effects on them; which ways of
// moving the creature has; and which hazards harm it at all. Squares come
// from the map through the token hooks (without a token, from the game's
// shown map); squares outside the map are skipped.
#include <algorithm>
#include <string>

#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/creature_token_hooks.h"
#include "rules/square_kinds.h"

namespace {

// Kinds whose squares carry a terrain effect of the battle, and those that
// carry a cloud or vision effect.
bool hasTerrainEffect(int kind)
{
    return kind == kSquareRubble || kind == kSquareForest || kind == kSquareJungle || kind == kSquareWater ||
           (kind >= kSquareFire && kind <= kSquareSpikes) || kind == kSquareInstantDeath || kind == kSquareSlope ||
           kind == kSquareLowCeiling;
}
bool hasVisionEffect(int kind) { return kind == kSquareFog || kind == kSquarePoison; }

// How an immunity protects against a hazard kind: the immunity consulted and
// whether the value 5 protects as well as 1.
struct cHazardImmunity
{
    const char* hazard;
    const char* immunity;
    bool fiveProtects;
    bool isCloud;  // affects flying creatures too
};

const cHazardImmunity kHazardImmunities[] = {
    {"Fire", "Fire", true, false},
    {"Cold", "Cold", true, false},
    {"Electricity", "Electricity", true, false},
    {"Acid", "Acid", true, false},
    {"Sonic", "Sonic", true, false},
    {"Poison", "Poison", false, true},
    {"Cloudkill", "Poison", false, true},
    {"Incendiary Cloud", "Fire", true, true},
    {"Psionic Fog", "Mind Affecting", true, true},
    {"Acid Fog", "Acid", true, true},
};

// The footprint squares (column, row, kind, strength) of a creature that
// the tests look at, in row order; squares outside the map are skipped, and
// so, while the creature squeezes, are squares its own computed sight grid
// does not see (other than the top-left one).
template <typename Visit>
void forEachFootprintSquare(const cCreature& creature, cCreatureBattleQueries* shownMap, Visit visit)
{
    const cCreatureTokenHooks& hooks = creatureTokenHooks();
    cCreatureToken* token = creature.getMapToken();
    const int side = creature.squareSize().current;
    const bool squeezing = creature.isSqueezing() != 0 && token != nullptr;
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx)
        {
            const int column = creature.getGridX() + dx;
            const int row = creature.getGridY() + dy;
            int kind = 0;
            int strength = 0;
            bool onMap = false;
            if (token != nullptr)
                onMap = hooks.squareAt != nullptr && hooks.squareAt(token, column, row, &kind, &strength);
            else if (shownMap != nullptr)
                onMap = shownMap->shownMapSquare(column, row, &kind, &strength);
            if (!onMap) continue;
            if (squeezing && (dx != 0 || dy != 0) && hooks.isSquareHiddenFromSight != nullptr &&
                hooks.isSquareHiddenFromSight(token, column, row))
                continue;
            visit(column, row, kind, strength & 0xFF);
        }
}

} // namespace

bool cCreature::movementMode(const std::string& name) const
{
    bool result = std::find(subtypes_.begin(), subtypes_.end(), name) != subtypes_.end();
    if (!result && name == "Flying") result = isFlying() != 0 || isSpiritAnimalEagle() != 0;
    if (!result && name == "Water") result = isSpiritAnimalCrocodile() != 0;
    if (result && name == "Flying" && isProne() != 0) result = false;
    return result;
}

bool cCreature::isAffectedByHazard(const std::string& kindName) const
{
    for (const cHazardImmunity& rule : kHazardImmunities)
    {
        if (kindName != rule.hazard) continue;
        const int value = immunityLevel(rule.immunity);
        if (value == 1 || (value == 5 && rule.fiveProtects)) return false;
        if (rule.isCloud) return true;
        break;
    }
    return !movementMode("Flying");
}

bool cCreature::isAffectedByFireSquare() const { return isAffectedByHazard("Fire"); }

bool cCreature::standsOnSpecialSquare(bool requireAll, int* strength) const
{
    if (strength != nullptr) *strength = 0;
    bool special = false;
    bool plain = false;
    int reported = 0;
    forEachFootprintSquare(*this, nullptr, [&](int, int, int kind, int squareStrength) {
        if (kind < kSquareRubble || kind == kSquareSoftEdge)
        {
            plain = true;
            return;
        }
        if (!special || (requireAll && squareStrength > reported)) reported = squareStrength;
        special = true;
    });
    // Without requireAll the first special square found answers.
    const bool result = requireAll ? special && !plain : special;
    if (result && strength != nullptr) *strength = reported;
    return result;
}

bool cCreature::standsInHazard(int squareKind, bool requireAll, int* strength, cSquareEffect* effect,
                               float* danger, cGameServices* game) const
{
    if (strength != nullptr) *strength = 0;
    cCreatureBattleQueries* queries = creatureBattleQueries(map_.mapToken != nullptr ? tokenApp() : game);
    if (map_.mapToken == nullptr && queries == nullptr) return false;
    bool found = false;
    bool notAll = false;
    bool effectFound = false;
    int largest = 0;
    forEachFootprintSquare(*this, queries, [&](int column, int row, int kind, int squareStrength) {
        if (kind != squareKind)
        {
            notAll = true;
            return;
        }
        const bool first = !found;
        found = true;
        const bool stronger = squareStrength > largest;
        largest = std::max(largest, squareStrength);
        if (effect == nullptr || queries == nullptr || !(first || (strength != nullptr && stronger))) return;
        if (hasTerrainEffect(kind))
            effectFound = queries->copyTerrainEffect(column, row, effect) || effectFound;
        else if (hasVisionEffect(kind))
            effectFound = queries->copyVisionEffect(column, row, effect) || effectFound;
    });
    if (strength != nullptr) *strength = largest;
    if (effectFound && danger != nullptr) *danger = queries->estimateEffectDanger(*effect, *this);
    return requireAll ? found && !notAll : found;
}
