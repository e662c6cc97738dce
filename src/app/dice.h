#pragma once
// The dice roller. Every random decision of the game goes through the GUI
// context's one MT19937 generator, seeded once per run.
#include <cstdint>
#include <string>

struct cModifierList;
namespace cp {
class cpContext;
struct cpRandomState;
}  // namespace cp

// The generator that dice rolls draw from.
using tRandomGenerator = cp::cpRandomState;

// The reference MT19937: seeding fills the 624 words and regenerates them once,
// so the next output is the first of the new block.
void mersenneTwisterSeed(cp::cpRandomState& generator, uint32_t seed);
uint32_t mersenneTwisterNext(cp::cpRandomState& generator);

// A seed that differs between runs and between generators seeded in the same
// second: a byte hash of time() and clock() mixed with a process-wide counter.
uint32_t makeRandomSeed();

// Rolls count dice of the given sides and returns their sum (0 when sides or
// count is below 1). maximise gives every die its highest face without drawing;
// dropLowest counts the first lowest die as 0. With a list, one entry per die
// ("D6 Roll Result" and its help topic, after a label from sneak / valorous /
// critical / prefix), a "Lowest Die Result Omitted" entry when dropping, and
// the list's total recomputed. A null context uses a generator of its own.
int32_t rollDice(cp::cpContext* context, int32_t sides, int32_t count, bool dropLowest = false,
                 cModifierList* list = nullptr, bool maximise = false, bool sneakAttack = false,
                 bool valorousWeapon = false, bool criticalHit = false, const std::string& prefix = std::string());
// The same on a given generator.
int32_t rollDice(cp::cpRandomState& generator, int32_t sides, int32_t count, bool dropLowest = false,
                 cModifierList* list = nullptr, bool maximise = false, bool sneakAttack = false,
                 bool valorousWeapon = false, bool criticalHit = false, const std::string& prefix = std::string());

// Uniform over low..high; low - 1 when high < low.
int32_t randomInRange(cp::cpContext* context, int32_t low, int32_t high);
int32_t randomInRange(cp::cpRandomState& generator, int32_t low, int32_t high);

// The random music track choice: one die of trackCount sides; a repeat of the
// last track (when one was chosen) moves on to the next, wrapping to 1.
// Returns the track number from 1, or 0 when there are no tracks.
int32_t pickRandomTrack(cp::cpRandomState& generator, int32_t trackCount, bool lastChosen, int32_t lastTrack);
