// One full recompute of a creature: the 10th-level caster in magic armour with
// three spells running, and a whole scene of a party of six and twenty
// monsters (ten dragons, ten lizardfolk), reported per creature. The game is
// the creature cast's: base weapon and item lists as the module's tables.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/rules/cast_game.h"
#include "../tests/rules/creature_cast.h"

namespace {

using namespace creaturecast;

CastGame& game()
{
    static CastGame g(QIRTH2_PROGRAM_FOLDER);
    return g;
}

std::vector<cCreature> partyAndMonsters()
{
    std::vector<cCreature> scene = {castFighter(), castWizard(), castCleric(), castMonk(), castRogue(), castCaster10()};
    for (int i = 0; i < 10; ++i) {
        scene.push_back(castDragon());
        scene.push_back(castLizardfolk());
    }
    return scene;
}

void recomputeCaster10(benchmark::State& state)
{
    cCreature c = castCaster10();
    c.recompute(&game(), true);
    for (auto _ : state) {
        c.recompute(&game());
        benchmark::DoNotOptimize(c.armourClassModifiers().total);
    }
    state.counters["per_creature"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(recomputeCaster10)->Unit(benchmark::kMicrosecond);

void recomputePartyAndTwentyMonsters(benchmark::State& state)
{
    std::vector<cCreature> scene = partyAndMonsters();
    for (cCreature& c : scene) c.recompute(&game(), true);
    for (auto _ : state) {
        for (cCreature& c : scene) c.recompute(&game());
        benchmark::DoNotOptimize(scene.front().armourClassModifiers().total);
    }
    state.counters["per_creature"] = benchmark::Counter(static_cast<double>(scene.size()),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(recomputePartyAndTwentyMonsters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
