#include "rules/spell_table_text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "rules/spell_list.h"
#include "rules/spell_vocabularies.h"

namespace {

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool isOneOf(const std::string& value, const std::vector<std::string>& values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A text column with the value set it must keep to (null: free text).
struct cTextColumn
{
    const char* name;
    const std::vector<std::string>& (*values)();
};

const std::vector<std::string>& energies()
{
    static const std::vector<std::string> values = {"None", "Fire", "Cold", "Electricity", "Acid", "Sonic", "Force"};
    return values;
}

// The editor's caster classes and the lists the class-group rules also know.
const std::vector<std::string>& casterClasses()
{
    static const std::vector<std::string> values = [] {
        std::vector<std::string> v = spellCasterClasses();
        for (const char* more : {"Cleric (Domain Spells)", "Lich", "Bard (Songs)", "Bard (Spells)", "Psion"})
            v.emplace_back(more);
        return v;
    }();
    return values;
}

}  // namespace

bool readSpellTable(const std::string& path, cSpellList& list, std::string* error)
{
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path + ": cannot be opened");
    std::string line;
    if (!std::getline(in, line)) return fail(path + ": no header row");
    const std::vector<std::string> header = splitTabs(line);
    std::map<std::string, std::size_t> column;
    for (std::size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
    static const char* const kRequired[] = {
        "name", "casterClass", "level", "school", "range", "target", "radius", "castingTime", "aiType",
        "descriptor1", "verbal", "somatic", "timesRepeated", "enemiesOnly", "rangedTouch", "meleeTouch",
        "augmentation", "iconPath", "visualEffect", "arrowType", "effectColour", "burstSound", "affectedSound",
        "effectKind", "effectData", "duration", "quantity", "numberOfDice", "savingThrow", "spellResistance",
        "description"};
    for (const char* name : kRequired)
        if (!column.count(name)) return fail(path + ": no column " + name);

    const cTextColumn checked[] = {
        {"casterClass", casterClasses}, {"school", spellSchools},          {"range", spellRanges},
        {"target", spellTargetKinds},        {"castingTime", spellCastingTimes}, {"aiType", spellAiTypes},
        {"descriptor1", energies},           {"timesRepeated", spellTimesRepeatedTexts},
        {"augmentation", spellAugmentations}, {"visualEffect", spellVisualEffects},
        {"arrowType", spellArrowTypes},      {"effectColour", spellEffectColours},
        {"effectKind", spellEffectKinds},    {"effectData", spellEffectDataValues},
        {"duration", spellEffectDurations},  {"quantity", spellEffectQuantities},
        {"numberOfDice", spellEffectNumbersOfDice}, {"savingThrow", spellSavingThrows},
    };

    std::deque<cSpell> spells;
    int row = 1;
    while (std::getline(in, line)) {
        ++row;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = splitTabs(line);
        if (fields.size() != header.size()) return fail(path + ":" + std::to_string(row) + ": wrong number of fields");
        auto field = [&](const char* name) -> const std::string& { return fields[column[name]]; };
        const std::string where = path + ":" + std::to_string(row) + " (" + field("name") + "): ";
        for (const cTextColumn& c : checked)
            if (!isOneOf(field(c.name), c.values())) return fail(where + c.name + " \"" + field(c.name) + "\"");
        auto number = [&](const char* name, long low, long high, long* out) {
            char* end = nullptr;
            const std::string& text = field(name);
            *out = std::strtol(text.c_str(), &end, 10);
            return !text.empty() && *end == '\0' && *out >= low && *out <= high;
        };
        long level = 0, radius = 0;
        long flags[6] = {};
        const char* const flagNames[6] = {"verbal", "somatic", "enemiesOnly", "rangedTouch", "meleeTouch",
                                          "spellResistance"};
        if (!number("level", 0, 9, &level)) return fail(where + "level");
        if (!number("radius", 0, 127, &radius)) return fail(where + "radius");
        for (int i = 0; i < 6; ++i)
            if (!number(flagNames[i], 0, 1, &flags[i])) return fail(where + flagNames[i]);

        cSpell s;
        s.setName(field("name"));
        s.setIconPath(field("iconPath"));
        s.setDescription(field("description"));
        s.setLevel(static_cast<int>(level));
        s.setCasterClass(field("casterClass"));
        s.setAiType(field("aiType"));
        s.setAiFrequency("Normal");
        s.setTarget(field("target"));
        s.setEnemiesOnly(flags[2] != 0);
        s.setRange(field("range"));
        s.setCastingTime(field("castingTime"));
        s.setSchool(field("school"));
        s.setDescriptor1(field("descriptor1"));
        s.setDescriptor2("None");
        s.setVerbal(flags[0] != 0);
        s.setSomatic(flags[1] != 0);
        s.setRadiusOrLength(static_cast<int>(radius));
        s.setTimesRepeated(field("timesRepeated"));
        s.setRangedTouch(flags[3] != 0);
        s.setMeleeTouch(flags[4] != 0);
        s.setVisualEffect(field("visualEffect"));
        s.setArrowType(field("arrowType"));
        s.setEffectColour(field("effectColour"));
        s.setBurstSound(field("burstSound"));
        s.setAffectedSound(field("affectedSound"));
        s.setNotAffectedSound("Magic resisted.wav");
        s.setMayBeMaximised(true);
        s.setMayBeEmpowered(true);
        s.setMayBeWidened(s.getStoredTarget() != "Caster" && s.getStoredTarget() != "One or more creatures");
        s.setAugmentation(field("augmentation"));
        s.setMayBeSilenced(true);
        s.setMayBeStilled(true);
        cSpellEffect e;
        e.setKind(field("effectKind"));
        e.setData(field("effectData"));
        e.setDuration(field("duration"));
        e.setQuantity(field("quantity"));
        e.setNumberOfDice(field("numberOfDice"));
        e.setSavingThrow(field("savingThrow"));
        e.setSpellResistance(flags[5] != 0);
        e.setDescriptor(field("descriptor1") == "None" ? "" : field("descriptor1"));
        s.getEffects().push_back(e);
        spells.push_back(s);
    }
    list.clear();
    list.getSpells().swap(spells);
    list.rebuildIndexes();
    return true;
}
