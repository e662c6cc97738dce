// The program's command catalogue, "Data/Commands.mla" as the build lays it:
// read whole, every command the interpreter runs listed, and the entries
// that the editor's operations, the renames and the engine's line builders
// rely on at their positions with their kinds.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "script/command_catalogue.h"
#include "support/test_paths.h"

using namespace namespace_ScriptEditor;

namespace {

// Every command name of the interpreter's command table, in its order.
const char* const InterpreterCommands[] = {
    "Play sound", "Play localised sound", "Play creature sound", "Play voice effect", "Play music", "Fade music",
    "Stop ambient", "Start ambient", "Set no stopping", "Edit door", "Get door data", "Edit activable object",
    "Get zone data", "Set dialog", "Add dialog answer", "Add variable as dialog answers",
    "Add PC names as dialog answers", "Add skilled PC names as dialog answers", "Add spells as dialog answers",
    "Record dialog answer", "If selected answer", "Else", "End if", "Create label", "Goto label", "Display dialog",
    "Display dialog and record clicked position", "If clicked position", "Use activable zones",
    "Display splash screen", "If never talked to", "If already talked to", "Reset times talked to", "Set facing",
    "Set position", "Set destination", "Set world-map position", "Let character wait", "Set bubble speech",
    "Update non-combat script", "Process item on map square", "Process item in activable object",
    "Display inventory with items in activable object", "Display inventory for selection", "Create variable",
    "Set variable", "Set rounded", "Set character data in variable", "Set character property",
    "Check character skill", "Ability check", "Total party ability", "If party alignment", "Reset modifier lists",
    "Character with highest ability", "Party level", "If variable", "If variable equals item",
    "If variable is empty", "Set name", "Set script", "Set visible", "If visible", "Comment", "Separator",
    "End script", "End if not leader", "End if no spell cast", "End if wounded", "End game",
    "Set PCs are surprised", "Remove surprise", "Force combat", "Force combat with", "Add fighter",
    "Add fighter with setting", "Give condition", "Set hostiles are alarmed", "Set character as alarmed",
    "If character has condition", "Set alarmed state", "If map is alarmed", "Set attitude", "Set square type",
    "Set square type in rectangle", "Set wall data", "Remove script trigger", "Set script trigger",
    "Set script trigger on rectangle", "If party includes particular group", "If party includes class or race",
    "If combat", "Scroll to character", "Scroll to square position", "Scroll to fine position", "Award",
    "If party owns", "If character owns", "Give item to character", "Give droppable item",
    "Remove item from character", "Distribute equipment", "Remove party equipment and place it on square",
    "Remove party equipment and place it in container", "Set HPs", "Give HPs", "Show selection circle",
    "Clear selection circles", "If PCs are in line of sight", "Heal character", "Assign eye colour to variable",
    "If position", "If d100 exceeds value", "Assign die roll to variable", "Create quest", "Set quest text",
    "Set quest status", "Set quest deadline", "Set date in variable", "If quest has status", "Veil map",
    "Set character as following leader", "Start trading", "Perform auto-save", "Perform auto-save at position",
    "Add party member", "Open formation screen", "If party includes", "Create split party", "Focus on split party",
    "End party split", "Expend spell slots", "Expend power points", "Expend as required", "Set caster name",
    "If variable value includes name", "Orient group", "If variable contains highest value", "Give achievement",
    "If achievement", "Set in variable the character with achievement", "Set non-combat behaviour",
    "Stop party movement", "Deploy formation", "Set combat strategy", "Event bull rush", "Event check square",
    "Event cast spell", "Event move character", "Event wait", "Event display creature effect", "Tactics cast spell",
    "Tactics always cast", "Tactics do not move", "Tactics run away", "If combat round", "Display decoding screen",
    "Improve weapon", "Apply rest", "Set music", "Set map property", "Set fast combat", "Set first script check",
    "Get item data", "Start chronometer", "Reset leader position", "Execute script", "Process Steam achievement",
    "Set module property", "Set local map note",
};

const cCommandCatalogue& programCatalogue()
{
    static cCommandCatalogue catalogue;
    static const bool read = readCommandDefinitions(catalogue, testsupport::programFolder() + "/Data/Commands.mla");
    EXPECT_TRUE(read);
    return catalogue;
}

// The kinds a command's first entries must have at their positions (0: any kind).
struct Expected {
    const char* command;
    std::vector<int32_t> kinds;
};

}  // namespace

TEST(CommandsFile, ListsEveryCommandOfTheInterpreterOnce)
{
    const cCommandCatalogue& c = programCatalogue();
    ASSERT_EQ(sizeof InterpreterCommands / sizeof *InterpreterCommands, c.size());
    for (const char* name : InterpreterCommands) {
        const cCommandDefinition* def = findCommandDefinition(c, name);
        ASSERT_NE(nullptr, def) << name;
        EXPECT_EQ(def, &c[static_cast<size_t>(findCommandDefinitionIndex(c, name))]) << name;
    }
}

TEST(CommandsFile, EveryEntryHasAKnownKindAndSensibleValues)
{
    for (const cCommandDefinition& def : programCatalogue()) {
        for (int32_t i = 0; i < def.getEntryCount(); ++i) {
            const cEntryDefinition& e = def.getEntryDefinition(i);
            const int32_t kind = e.getKind();
            EXPECT_TRUE(kind >= 1 && kind < kEntryKindCount) << def.getName() << " entry " << i;
            if (kind == kEntryChoice) {
                EXPECT_FALSE(e.getOptions().empty()) << def.getName() << " entry " << i;
                for (const std::string& option : e.getOptions())
                    EXPECT_FALSE(option.empty()) << def.getName() << " entry " << i;
            }
            if (kind == kEntryInt || cScriptEntry::isValueKind(kind)) {
                EXPECT_LE(e.getMinimum(), e.getMaximum()) << def.getName() << " entry " << i;
            }
            if (kind == kEntryFloat) {
                EXPECT_LE(e.getFloatMinimum(), e.getFloatMaximum()) << def.getName();
            }
        }
        // Every command can start a new line.
        cScriptLine line;
        EXPECT_TRUE(newLineForCommand(programCatalogue(), def.getName(), line));
        EXPECT_EQ(def.getEntryCount(), line.getEntryCount());
    }
}

TEST(CommandsFile, EntriesThatOtherCodeReadsByPosition)
{
    const int32_t T = kEntryText, B = kEntryBool, I = kEntryInt, F = kEntryFloat, C = kEntryChoice,
                  CN = kEntryCharacterName, CL = kEntryCharacterList, IN = kEntryItemName, IL = kEntryItemList,
                  MN = kEntryMapName, SN = kEntryScriptName, MX = kEntryMapPositionX, MY = kEntryMapPositionY,
                  FX = kEntryFineMapPositionX, FY = kEntryFineMapPositionY, LN = kEntryLabelName,
                  VN = kEntryVariableName, VV = kEntryVariableValue, AN = kEntryAnswerName, QN = kEntryQuestName,
                  SO = kEntrySoundName, SP = kEntrySpellName, CO = kEntryConditionName, Any = 0;
    const Expected expected[] = {
        // Names collected from scripts and the renames of names.
        {"Create variable", {T, VV, F}},
        {"Set variable", {VN, VV, F}},
        {"If variable", {VN, C, VV}},
        {"Create quest", {T}},
        {"Give achievement", {CN, T, T}},
        {"Add dialog answer", {AN, C, C, C, I, IL, CN, VN, VV, T, QN, VN, VN}},
        {"If selected answer", {AN}},
        {"Create label", {T}},
        {"Goto label", {LN}},
        {"Set quest status", {QN, C}},
        // The entries the new dialogue and trigger scripts are filled in.
        {"Set dialog", {T, CN}},
        {"Set attitude", {CL, C}},
        {"If never talked to", {CN}},
        {"Scroll to character", {CN, C}},
        {"Remove script trigger", {I, MN}},
        {"Tactics cast spell", {CN, SP}},
        {"Tactics always cast", {CN, SP}},
        {"Tactics do not move", {CN, I}},
        {"Tactics run away", {CN, C, C, C, CL}},
        // Doors, zones and objects named by map and position.
        {"Get door data", {VN, C, MN, MX, MY, C}},
        {"Edit door", {MN, MX, MY, C, C, T}},
        {"Process item in activable object", {C, IL, I, MN, FX, FY}},
        {"Get zone data", {VN, C, MN, FX, FY}},
        {"Edit activable object", {MN, FX, FY, C, T}},
        {"Display inventory with items in activable object", {MN, FX, FY}},
        {"Remove party equipment and place it in container", {MN, FX, FY}},
        // The lines the engine builds itself.
        {"Give condition", {C, CL, CO, C, I, T, I, I}},
        {"Set visible", {CL, C}},
        {"Set name", {CN, T}},
        {"Set bubble speech", {T, CN, C}},
        {"Play voice effect", {C, I, CN, C, C, C}},
        {"Event display creature effect", {C, CN, T, I, SO}},
        {"Event bull rush", {CN, C}},
        {"Event check square", {CN}},
        {"Set hostiles are alarmed", {MN}},
        {"Set alarmed state", {MN, C}},
        {"If character owns", {CL, C, IL, I}},
        {"Set HPs", {CL, I}},
        {"Remove item from character", {CL, IL, I}},
        {"Deploy formation", {CN}},
        {"Add fighter", {CL}},
        {"Give item to character", {CL, IL, I}},
        {"Set square type", {MN, MX, MY, C, I}},
        {"Set destination", {CN, MX, MY}},
        {"Set position", {CN, MX, MY, MN, C}},
        {"Event cast spell", {CN, SP, C, MX, MY, CN}},
        {"Event move character", {CN, MX, MY}},
        {"Veil map", {C, MN, MX, MY, MX, MY, C}},
        {"Set local map note", {C, MN, FX, FY, T, T, C, C, C, C}},
        {"Process item on map square", {C, IL, I, MN, MX, MY}},
        {"If combat", {B}},
        {"Execute script", {SN}},
        {"Improve weapon", {IN, C, I}},
        {"Comment", {T}},
        {"End if", {}},
        {"Else", {}},
        {"Display dialog", {}},
        {"Separator", {}},
        {"Fade music", {}},
        {"Set character property", {CL, C, Any}},
    };
    const cCommandCatalogue& c = programCatalogue();
    for (const Expected& e : expected) {
        const cCommandDefinition* def = findCommandDefinition(c, e.command);
        ASSERT_NE(nullptr, def) << e.command;
        ASSERT_GE(def->getEntryCount(), static_cast<int32_t>(e.kinds.size())) << e.command;
        for (size_t i = 0; i < e.kinds.size(); ++i)
            if (e.kinds[i] != Any) {
                EXPECT_EQ(e.kinds[i], def->getEntryDefinition(static_cast<int32_t>(i)).getKind())
                    << e.command << " entry " << i;
            }
    }
    // The options the editor's operations and the engine write.
    const auto options = [&c](const char* command, int32_t entry) {
        return findCommandDefinition(c, command)->getEntryDefinition(entry).getOptions();
    };
    const auto has = [](const std::vector<std::string>& list, const char* option) {
        return std::find(list.begin(), list.end(), option) != list.end();
    };
    EXPECT_TRUE(has(options("If variable", 1), "Is equal to the string or variable"));
    EXPECT_TRUE(has(options("Set position", 4), "Move the group, facing Unchanged"));
    EXPECT_TRUE(has(options("Set position", 4), "Do not move the group"));
    EXPECT_TRUE(has(options("Play voice effect", 0), "The enchantment is complete"));
    EXPECT_TRUE(has(options("Event display creature effect", 0), "Damage Fade In"));
    EXPECT_TRUE(has(options("Set local map note", 9), "Set can be edited by player"));
    EXPECT_TRUE(has(options("Edit door", 4), "Closed status"));
    EXPECT_TRUE(has(options("Edit activable object", 3), "Has been destroyed"));
    EXPECT_TRUE(has(options("Set attitude", 1), "Attacks the PCs and their allies"));
}
