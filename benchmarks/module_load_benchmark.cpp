// Loading a whole module into the store as starting or loading a game does:
// Config.dat, 200 items, 100 weapons, 400 spells and 300 creatures (each
// recomputed by the creature reader with the filled rules database). The
// module is built once in a temporary user folder from the program's base
// data: base templates and pre-made characters copied under their own tags
// and given feats, spells, equipment and properties, base items, weapons and
// spells copied under numbered names where there are too few. A second
// benchmark saves the module back.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <boost/filesystem.hpp>

#include "module/module_files.h"
#include "module/module_paths.h"
#include "module/module_store.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"

namespace {

namespace fs = boost::filesystem;

const std::string kProgramFolder = QIRTH2_PROGRAM_FOLDER;

class BenchmarkGame : public cGameServices, public cModuleHost
{
public:
    BenchmarkGame() { rules.fillTables(nullptr); }
    const cRulesData& getRulesData() const override { return rules; }
    tRandomGenerator& getRandomGenerator() override { return random; }
    void endBattleForListRead() override {}
    void forgetCreature(const cCreature&) override {}
    void creatureAppendedWhilePlaying(cCreatureList&) override {}
    void setCreatureListLoading(bool) override {}
    cGameServices* getGameServices() override { return this; }
    bool isEditorMode() const override { return false; }
    bool captureEditorState(cEditorWorkingState&) const override { return false; }
    void applyEditorState(const cEditorWorkingState&) override {}

    cRulesData rules;
    tRandomGenerator random{7};
};

BenchmarkGame& game()
{
    static BenchmarkGame g;
    return g;
}

template <class Table>
void growTo(Table& table, int count)
{
    auto& records = table.getRecords();
    const std::size_t base = records.size();
    if (base == 0) return;
    for (int i = 0; static_cast<int>(records.size()) < count; ++i) {
        auto copy = records[static_cast<std::size_t>(i) % base];
        copy.setName(copy.getName() + " " + std::to_string(i));
        records.push_back(copy);
    }
    records.resize(static_cast<std::size_t>(count));
    table.rebuildIndex();
}

// The module "Benchmark" in the user folder, made once per process.
void makeModule()
{
    static bool made = false;
    if (made) return;
    made = true;
    const fs::path data = fs::path(kProgramFolder) / "Data";
    cModule m;
    m.reset(&game());
    m.setName("Benchmark");
    m.setDescription("A module of the size of a large adventure.");
    m.setStartingMap("Start.map");
    m.allowedSaveModules() = {"Tutorial"};

    cCreatureList sources;
    loadCreatureListFile(sources, &game(), (data / "BaseTemplates.cml").string());
    cCreatureList roster;
    loadCreatureListFile(roster, &game(), (data / "BaseCharacterRoster.cml").string());
    sources.appendList(roster);
    if (sources.size() == 0) {
        std::fprintf(stderr, "No base creatures in %s: build the program folder first.\n", data.string().c_str());
        std::abort();
    }
    m.items().read((data / "BaseItems.iml").string());
    growTo(m.items(), 200);
    m.weapons().read((data / "BaseWeapons.wml").string());
    growTo(m.weapons(), 100);
    readSpellFile(m.spells(), (data / "BaseSpells.sml").string());
    auto& spells = m.spells().getSpells();
    const std::size_t baseSpells = spells.size();
    for (int i = 0; spells.size() < 400; ++i) {
        cSpell copy = spells[static_cast<std::size_t>(i) % baseSpells];
        copy.setName(copy.getFullName() + " " + std::to_string(i));
        spells.push_back(copy);
    }
    spells.resize(400);
    m.spells().rebuildIndexes();

    for (int i = 0; i < 300; ++i) {
        cCreature c = *sources.at(i % sources.size());
        c.setTag(c.getTag() + "_" + std::to_string(i));
        c.setGridPosition(i % 40, i / 40, "Start.map");
        for (int f = 0; f < 12; ++f)
            c.feats().push_back("[All] Benchmark Feat " + std::to_string(f));
        for (int s = 0; s < 8; ++s)
            c.addSpell(spells[static_cast<std::size_t>((i + s) % 400)].getFullName());
        for (int e = 0; e < 6; ++e) {
            cEquipmentEntry entry;
            entry.itemName = m.items().getItem((i + e) % 200).getName();
            entry.slotName = "Backpack";
            entry.position = static_cast<std::int8_t>(e + 1);
            c.equipment().entries.push_back(entry);
        }
        c.properties().push_back(cNamedValue{"Use charge %", "40"});
        c.properties().push_back(cNamedValue{"Dialogue", "Greeting" + std::to_string(i)});
        m.creatures().relinkReferences(c, nullptr, false, nullptr, 0);
    }
    m.creatures().rebuildIndex();
    if (!moduleSave(m)) std::abort();
}

struct cUserFolder
{
    cUserFolder()
    {
        folder = fs::temp_directory_path() / fs::unique_path("qirth2-module-bench-%%%%-%%%%");
        fs::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~cUserFolder()
    {
        boost::system::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

cUserFolder& userFolder()
{
    static cUserFolder f;
    return f;
}

void loadModule(benchmark::State& state)
{
    userFolder();
    makeModule();
    cModule module;
    for (auto _ : state) {
        module.reset(&game());
        if (!module.load("Benchmark")) state.SkipWithError("the module could not be loaded");
        benchmark::DoNotOptimize(module.creatures().size());
    }
    state.counters["creatures"] = module.creatures().size();
    state.counters["items"] = module.items().getCount();
    state.counters["weapons"] = module.weapons().getCount();
    state.counters["spells"] = module.spells().getCount();
}
BENCHMARK(loadModule)->Unit(benchmark::kMillisecond);

void saveModule(benchmark::State& state)
{
    userFolder();
    makeModule();
    cModule module;
    module.reset(&game());
    module.load("Benchmark");
    for (auto _ : state) {
        if (!moduleSave(module)) state.SkipWithError("the module could not be saved");
    }
}
BENCHMARK(saveModule)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
