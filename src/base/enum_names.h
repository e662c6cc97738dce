#pragma once
// Fixed tables that turn small codes and angles into display texts and back:
// action types, compass directions, the side names of a square, the kinds of
// special abilities by name prefix, and the display capitalisation of data
// names that keeps rules abbreviations intact.
#include <cstdint>
#include <string>
#include <vector>

// The special-ability kinds an activable list indexes, in their slot order.
enum eSpecialAbilityKind : int32_t {
    kKindNone = 0,
    kKindTurnUndead = 1,
    kKindRage,
    kKindLifeDrain,
    kKindSongOfValiance,
    kKindSanctuaryScore,
    kKindCourageCanticle,
    kKindArcaneRhyme,
    kKindBattleMarch,
    kKindFeatOfStrength,
    kKindProduceFlame,
    kKindCallLightning,
    kKindCallLightningStorm,
    kKindWeakness,
    kKindWilting,
    kKindDeathTouch,
    kKindSummonTentacledHorror,
    kKindSummonInevitable,
    kKindSummonGhoulWarrior,
    kKindConfusionTouch,
    kKindParalysingTouch,
    kKindDisruptingRay,
    kKindSunBolt,
    kKindRejuvenation,
    kKindCuring,
    kKindCelerity,
    kKindSicknessTouch,
    kKindHellishFlames,
    kKindThunderstorm,
    kKindPandemonium,
    kKindTimeTrap,
    kKindDivineLight,
    kSpecialAbilityKindCount = kKindDivineLight
};

// "Free Action", "Move Action", "Standard Action", "Full Action"; "" for other codes.
std::string actionTypeName(int32_t actionType);

// The compass name of an angle in radians (0 up, growing clockwise); "" for NaN.
std::string directionNameFromAngle(double angle);

// The side of a square by name ("Top", "TopRight" / "Top Right" / "Top-Right", ...),
// 0 top .. 7 top left; -1 for a name that is no side (names are case-sensitive).
int sideIndexByName(const std::string& name);

// The per-side (known, value) pairs of a movement cell, by side name. Cell is
// any record with getPairKnown(i), getPairValue(i), setPairKnown(i, b) and
// setPairValue(i, b) for the sides 0..7 (setPairValue also sets known).
template <typename Cell>
uint8_t sideFlagByName(const Cell& cell, const std::string& side)
{
    const int i = sideIndexByName(side);
    return i < 0 ? 0 : cell.getPairValue(i);
}
template <typename Cell>
uint8_t sideKnownByName(const Cell& cell, const std::string& side)
{
    const int i = sideIndexByName(side);
    return i < 0 ? 0 : cell.getPairKnown(i);
}
template <typename Cell>
void setSideFlagByName(Cell& cell, const std::string& side, uint8_t value)
{
    const int i = sideIndexByName(side);
    if (i < 0) return;
    cell.setPairKnown(i, 1);
    cell.setPairValue(i, value);
}
template <typename Cell>
void setSideKnownByName(Cell& cell, const std::string& side, uint8_t known)
{
    const int i = sideIndexByName(side);
    if (i >= 0) cell.setPairKnown(i, known);
}

// What an activable name begins with, for the special-ability index.
enum class eAbilityNameClass { Other, BreathWeapon, GazeAttack, Kind };
// The class of a name and, for Kind, its slot (eSpecialAbilityKind) in kind.
eAbilityNameClass classifyAbilityName(const std::string& name, int32_t* kind);


// The display form of a data name: lower case after the first letter (after
// the first two when it starts with "("), optionally each word capitalised;
// rules abbreviations ("HD", "AC", ...) stay as they are, and "Ii"/"Iii"
// become "II"/"III".
std::string capitaliseKeepingAbbreviations(const std::string& text, bool capitaliseWords);
