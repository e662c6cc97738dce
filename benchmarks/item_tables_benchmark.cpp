// Lookups by name in item and weapon tables (through the ordered index, so
// logarithmic in the table's size), reading the base weapon list, and the
// enchantment tests that combat asks many times per attack.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/creature.h"
#include "rules/weapon_table.h"

namespace {

cWeaponTable tableOf(int count)
{
    cWeaponTable table;
    for (int i = 0; i < count; ++i)
    {
        cWeapon w;
        w.setName("Weapon number " + std::to_string(i));
        table.getRecords().push_back(w);
    }
    table.rebuildIndex();
    return table;
}

void findWeaponByName(benchmark::State& state)
{
    cWeaponTable table = tableOf(static_cast<int>(state.range(0)));
    const std::string name = "Weapon number " + std::to_string(state.range(0) / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(table.findByName(name));
}
BENCHMARK(findWeaponByName)->Arg(100)->Arg(1000)->Arg(10000);

void missWeaponByName(benchmark::State& state)
{
    cWeaponTable table = tableOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(table.findByName("Nothing of that name"));
}
BENCHMARK(missWeaponByName)->Arg(100)->Arg(1000)->Arg(10000);

void enchantmentTestsOfAnAttack(benchmark::State& state)
{
    cWeapon sword;
    sword.setGroup("One-handed swords");
    for (const char* e : {"Keen", "Flaming", "+3 Enhancement", "Holy"})
        sword.getEffects().push_back(cItemEffect("Weapon enchantment", e, "Generic", 0));
    cCreature wielder;
    const cWielder inFight{&wielder, true, false};
    cAttackEntry attack;
    attack.name = "Right Hand Weapon";
    const char* const asked[] = {"Flaming", "Frost", "Shocking", "Acidic", "Holy", "Unholy", "Keen", "Vorpal",
                                 "Undead Bane", "Dragon Bane"};
    for (auto _ : state)
    {
        int found = sword.getEnhancementBonus(&inFight, true, &attack);
        for (const char* name : asked)
            found += sword.hasEnchantment(name, &inFight, &attack) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(enchantmentTestsOfAnAttack);

}  // namespace

BENCHMARK_MAIN();
