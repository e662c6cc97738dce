// Time of the start-up fill of the rules database (it must stay well under
// 50 ms) and of its most frequent lookups.
#include <benchmark/benchmark.h>

#include "rules/rules_data.h"

namespace {

void fillRulesDatabase(benchmark::State& state)
{
    for (auto _ : state)
    {
        cRulesData rules;
        rules.fillTables(nullptr);
        benchmark::DoNotOptimize(rules.conditionTable().count());
    }
}
BENCHMARK(fillRulesDatabase)->Unit(benchmark::kMillisecond);

void lookUpCondition(benchmark::State& state)
{
    cRulesData rules;
    rules.fillTables(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(stringMapFind(rules.conditionTable(), "Paralysed"));
}
BENCHMARK(lookUpCondition);

}  // namespace

BENCHMARK_MAIN();
