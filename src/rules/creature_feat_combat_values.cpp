// Combat values that turn on a creature's feats: whether it may make attacks
// of opportunity now, its range increment under Far Shot, its charge bonus,
// the difficulty classes of its turn-undead attempt and of a creature throw,
// and its psionic power points.
#include <algorithm>
#include <string>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/weapon.h"

namespace {

// Power points by class level 0 to 20, and the base ability score that adds
// to them, per psionic class.
using tPowerPointRow = int[21];
const tPowerPointRow kPsionicistPoints = {0,   2,   6,   11,  17,  25,  35,  46,  58,  72, 88,
                                          106, 126, 147, 170, 195, 221, 250, 280, 311, 343};
const tPowerPointRow kHealerAndWarlockPoints = {0,  1,  3,  5,  8,  12,  17,  23,  29,  36, 44,
                                                53, 63, 73, 85, 97, 111, 125, 140, 156, 172};
const tPowerPointRow kPsychicWarriorPoints = {0,  0,  1,  3,  5,  7,  11, 15,  19,  23, 27,
                                              35, 43, 51, 59, 67, 79, 91, 103, 115, 127};

struct cPowerPointTable
{
    const char* className;
    const tPowerPointRow& points;
    const cBytePair& (cCreature::*keyAbility)() const;
};

const cPowerPointTable kPowerPointTables[] = {
    {"Psionicist", kPsionicistPoints, &cCreature::intelligence},
    {"Psychic Healer", kHealerAndWarlockPoints, &cCreature::intelligence},
    {"Warlock", kHealerAndWarlockPoints, &cCreature::charisma},
    {"Psychic Warrior", kPsychicWarriorPoints, &cCreature::wisdom},
};

// The list number both difficulty-class breakdowns are shown under.
constexpr int kDifficultyClassList = 21140;

} // namespace

bool cCreature::canMakeAttacksOfOpportunity(cGameServices* game)
{
    if (!hasFeat("[All] Combat Reflexes") && findMagicEffect("Flat Footed") != nullptr) return false;
    if (isMapObject() != 0 || isNonFighting(false)) return false;
    if (vision_.current == "Blinded" || vision_.current == "Darkness") return false;
    cCreatureBattleQueries* queries = creatureBattleQueries(game);
    if (queries != nullptr && queries->isCombatOn() && !queries->resumeActionName().empty())
        return !hasStoredActivation(game);
    return true;
}

int cCreature::rangeIncrementWithFarShot(const cWeapon* weapon) const
{
    const int range = weapon != nullptr ? weapon->getRangeIncrement() : 80;
    return hasFeat("[All] Far Shot") ? range * 150 / 100 : range;
}

int cCreature::chargeBonus() const
{
    if (hasFeat("[All] Greater Charge")) return 4;
    if (hasFeat("[All] Improved Charge")) return 3;
    return 2;
}

int cCreature::turnUndeadDifficultyClass(cModifierList& list) const
{
    setModifierListName(list, "Turn Undead Difficulty Class");
    setModifierListBase(list, kDifficultyClassList);
    addModifier(list, "Base Value", 10, 42400);
    addModifier(list, "Half of Class Level", casterLevel() / 2, 21020);
    addModifier(list, "Charisma Modifier", charisma_.current / 2 - 5, 21120);
    if (hasFeat("[Class] Domain Power Turning")) addModifier(list, "Domain Power (Turning)", 2, 23780);
    return getModifierTotal(list, true);
}

int cCreature::throwCreatureDifficultyClass(cModifierList& list, int kind, const cCreature* other) const
{
    setModifierListName(list, "Throw Creature Difficulty Class");
    setModifierListBase(list, kDifficultyClassList);
    if (kind == 2 && other != nullptr)
    {
        addModifier(list, "Damage Received", other->getDamageReceivedForThrow(), 42155);
    }
    else if (kind == 1)
    {
        addModifier(list, "Base Value", 10, 42155);
        addModifier(list, "Strength Modifier", strength_.current / 2 - 5, 21070);
        if (hasFeat("[All] Improved Throw Creature")) addModifier(list, "Feat (Improved Throw Creature)", 2, 31172);
    }
    return getModifierTotal(list, true);
}

void cCreature::computePowerPoints(bool resetCurrent)
{
    const int level = classLevel_.base;
    int points = 0;
    for (const cPowerPointTable& table : kPowerPointTables)
    {
        if (className_ != table.className) continue;
        const int capped = std::clamp(level, 0, 20);
        const int modifier = (this->*table.keyAbility)().base / 2 - 5;
        points = table.points[capped] + modifier * capped / 2;
        if (hasFeat("Psionic Talent", false, true)) points += level;
        break;
    }
    if (hasFeat("[All] Epic Psionic Talent")) points += 20;
    const int oldBase = powerPoints_.base;
    powerPoints_.base = points;
    powerPoints_.current = points;
    currentPowerPoints_ = resetCurrent ? points : currentPowerPoints_ + points - oldBase;
}
