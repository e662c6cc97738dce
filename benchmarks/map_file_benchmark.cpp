// Writing and reading a large map file: 200 x 200 squares, 500 activable
// objects with contents, doors, triggers and floor items.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "map/map_data.h"
#include "map/map_file.h"
#include "map/map_information.h"

namespace {

std::string benchmarkPath() { return "/tmp/qirth2_map_file_benchmark_" + std::to_string(getpid()) + ".map"; }

void buildLargeMap(cMapData& map, cMapInformation& info)
{
    map.resize(200, 200);
    for (int32_t y = 0; y < 200; ++y) {
        for (int32_t x = 0; x < 200; ++x) {
            cMapSquare& s = *map.getSquare(x, y);
            s.setType((x * 7 + y * 3) % 24);
            s.setAltitude((x + y) % 3 == 0 ? 10 : 0);
            if (x % 10 == 0) s.setLeftEdge(1);
            if (y % 12 == 0) s.setTopEdge(2);
        }
    }
    for (int i = 0; i < 500; ++i) {
        cActivableObject o;
        const int32_t x = (i % 200) * 64;
        const int32_t y = (i / 200) * 640;
        o.setRect(x, x + 63, y, y + 127);
        o.setName(i % 5 == 0 ? "Particles,Fire,Halo" : "Chest number " + std::to_string(i));
        o.setScript("Script for the chest number " + std::to_string(i));
        o.setImage("Graphics/Objects/Chest.png");
        o.setMaximumHitPoints(20);
        for (int k = 0; k < 3; ++k) {
            cMapItem item;
            item.setName("Potion of Healing " + std::to_string(k));
            item.setQuantity(k + 1);
            cContainedItem inner;
            inner.setName("Gem");
            item.addContainedItem(inner);
            o.getItems().push_back(item);
        }
        map.getActivableObjects().push_back(o);
    }
    for (int i = 0; i < 100; ++i) {
        cDoor door;
        door.setName("Door " + std::to_string(i));
        map.addDoor(door);
        cScriptTrigger trigger;
        trigger.setName("Trigger " + std::to_string(i));
        trigger.setScript("Script " + std::to_string(i));
        map.addScriptTrigger(trigger);
        cFloorItem item;
        item.setName("Longsword");
        item.setSquareX(i);
        item.setSquareY(i);
        map.getFloorItems().push_back(item);
    }
    info.mapName = "Benchmark";
}

void BM_WriteMapFile(benchmark::State& state)
{
    cMapData map;
    cMapInformation info;
    buildLargeMap(map, info);
    const std::string path = benchmarkPath();
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "wb");
        benchmark::DoNotOptimize(writeMapFile(map, info, f));
        std::fclose(f);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteMapFile)->Unit(benchmark::kMillisecond);

void BM_SaveMapFileWhole(benchmark::State& state)
{
    cMapData map;
    cMapInformation info;
    buildLargeMap(map, info);
    const std::string path = benchmarkPath();
    for (auto _ : state) benchmark::DoNotOptimize(saveMapFile(map, info, path));
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveMapFileWhole)->Unit(benchmark::kMillisecond);

void BM_ReadMapFile(benchmark::State& state)
{
    cMapData source;
    cMapInformation sourceInfo;
    buildLargeMap(source, sourceInfo);
    const std::string path = benchmarkPath();
    saveMapFile(source, sourceInfo, path);
    const bool keepRunTimeState = state.range(0) != 0;
    cMapData map;
    cMapInformation info;
    for (auto _ : state) benchmark::DoNotOptimize(loadMapFile(map, info, path, nullptr, keepRunTimeState));
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadMapFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
