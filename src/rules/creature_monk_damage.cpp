// Monk unarmed damage by class level and size, and the difficulty class of a
// Boulder Strike.
#include <cstdint>
#include <string>

#include "base/sized_dice.h"
#include "rules/creature.h"
#include "rules/rules_data.h"
#include "rules/save_difficulty.h"

namespace {

// Unarmed damage of a Medium monk: from the lowest class level of a row on.
struct cMonkDiceRow
{
    int fromLevel;
    int dice;
    int dieType;
};
const cMonkDiceRow kMonkDice[] = {
    {18, 3, 8}, {15, 2, 10}, {12, 2, 8}, {9, 2, 6}, {6, 1, 10}, {3, 1, 8}, {-128, 1, 6},
};

void monkUnarmedDiceForLevel(int classLevel, int& dice, int& dieType)
{
    for (const cMonkDiceRow& row : kMonkDice) {
        if (classLevel < row.fromLevel) continue;
        dice = row.dice;
        dieType = row.dieType;
        return;
    }
}

}  // namespace

void cCreature::setMonkUnarmedDamage(const cRulesData& rules)
{
    cNaturalAttack* chosen = naturalAttacks_.empty() ? nullptr : &naturalAttacks_.front();
    for (cNaturalAttack& attack : naturalAttacks_) {
        if (attack.category == "Primary" || attack.category == "Alternative Primary") {
            chosen = &attack;
            break;
        }
    }
    if (chosen == nullptr || chosen->damage.empty()) return;

    int dice = 1;
    int dieType = 6;
    monkUnarmedDiceForLevel(classLevel_.base, dice, dieType);
    cSizedDice medium;
    medium.setDiceCount(dice);
    medium.setDieSides(dieType);
    medium.setSizeName("Medium");
    medium.setValid(true);
    const cSizedDice sized = rules.scaleDamageDice(medium, rules.getSizeName(sizeCategory_.base));
    // Dice the size table does not list stay as they are for a Medium monk.
    if (sized.isValid()) {
        dice = sized.getDiceCount();
        dieType = sized.getDieSides();
    }
    chosen->damage.front().numberOfDice = static_cast<std::int8_t>(dice);
    chosen->damage.front().dieType = static_cast<std::int8_t>(dieType);
}

int cCreature::boulderStrikeDifficulty(cModifierList& list, int mode, cCreature& target,
                                       cSaveDifficultySource* saves) const
{
    setModifierListName(list, "Boulder Strike Difficulty Class");
    setModifierListBase(list, 21140);
    if (mode == 2) {
        addModifier(list, "Damage Received", target.getDamageReceivedForBoulder(), 21140, "");
        return getModifierTotal(list, true);
    }
    if (mode == 1 && saves != nullptr) return saves->computeSaveDC(list, false, target, false);
    return getModifierTotal(list, true);
}
