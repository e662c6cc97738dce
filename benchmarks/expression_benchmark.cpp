// Expressions of module scripts: replacing the dice of a long text and
// evaluating a deeply nested one.
#include <benchmark/benchmark.h>

#include <string>

#include "base/expression.h"

static void BM_ReplaceRolls(benchmark::State& state)
{
    std::string text;
    while (text.size() < static_cast<size_t>(state.range(0))) text += "roll(6)+";
    text += "0";
    tRandomGenerator random(1);
    for (auto _ : state) benchmark::DoNotOptimize(replaceRolls(text, random));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReplaceRolls)->Arg(8 << 10)->Arg(100 << 10)->Arg(800 << 10)->Unit(benchmark::kMillisecond);

static void BM_DeeplyNested(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    const std::string text = std::string(depth, '(') + "1" + std::string(depth, ')');
    tRandomGenerator random(1);
    for (auto _ : state) {
        cExpressionStatus status;
        benchmark::DoNotOptimize(evaluateExpression(status, text, random));
    }
}
BENCHMARK(BM_DeeplyNested)->Arg(200)->Arg(30000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
