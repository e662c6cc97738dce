#pragma once
// The saving-throw difficulty of the effect being resolved, as the rules ask
// it of the screen that resolves the effect (the module screen implements it).
#include "base/modifier_list.h"

class cCreature;

class cSaveDifficultySource
{
public:
    virtual ~cSaveDifficultySource() = default;
    // Fills list with the difficulty class of the effect being resolved
    // against target, with its breakdown, and returns it. With onlyBonuses
    // only the caster's spell-specific bonuses are added.
    virtual int computeSaveDC(cModifierList& list, bool onlyBonuses, cCreature& target, bool flag) = 0;
};
