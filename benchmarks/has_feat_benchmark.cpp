// The has-feat test on a creature with 60 feats, in the exact and the
// prefix-free form, for a name held and one missing.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/creature.h"

namespace {

cCreature creatureWith60Feats()
{
    cCreature c;
    for (int i = 0; i < 60; ++i) c.addFeat("[All] Feat Number " + std::to_string(i), false);
    return c;
}

void hasFeatExact(benchmark::State& state)
{
    cCreature c = creatureWith60Feats();
    const std::string name = "[All] Feat Number 31";
    for (auto _ : state) benchmark::DoNotOptimize(c.hasFeat(name));
}
BENCHMARK(hasFeatExact);

void hasFeatExactMissing(benchmark::State& state)
{
    cCreature c = creatureWith60Feats();
    const std::string name = "[All] Point Blank Shot";
    for (auto _ : state) benchmark::DoNotOptimize(c.hasFeat(name));
}
BENCHMARK(hasFeatExactMissing);

void hasFeatPrefixFree(benchmark::State& state)
{
    cCreature c = creatureWith60Feats();
    const std::string name = "Feat Number 31";
    for (auto _ : state) benchmark::DoNotOptimize(c.hasFeat(name, false, true));
}
BENCHMARK(hasFeatPrefixFree);

} // namespace

BENCHMARK_MAIN();
