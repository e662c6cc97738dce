// The seven script commands that name a door or an activable object get the
// door's first square or the object's top-left corner, looked up in a
// hand-made map file of the module folder or in the map open in the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/script_entry_positions.h"
#include "map/map_data.h"
#include "map/map_file.h"
#include "map/map_information.h"
#include "support/temp_folder.h"

using namespace_ScriptEditor::cCommandCatalogue;
using namespace_ScriptEditor::cCommandDefinition;
using namespace_ScriptEditor::cEntryDefinition;
using namespace_ScriptEditor::cScriptLine;
using namespace_ScriptEntries::cScriptMapSource;

namespace {

// Entry kinds of a command, in entry order; map positions hold their value.
cCommandDefinition command(const std::string& name, const std::vector<int32_t>& kinds)
{
    cCommandDefinition c;
    c.setName(name);
    std::vector<cEntryDefinition> entries;
    std::string templ;
    for (int32_t kind : kinds) {
        cEntryDefinition e;
        e.setKind(kind);
        entries.push_back(e);
        templ += "~ ";
    }
    c.setTemplate(templ);
    c.setEntryDefinitions(entries);
    return c;
}

const int32_t T = namespace_ScriptEditor::kEntryText;
const int32_t M = namespace_ScriptEditor::kEntryMapName;
const int32_t X = namespace_ScriptEditor::kEntryMapPositionX;
const int32_t Y = namespace_ScriptEditor::kEntryMapPositionY;
const int32_t FX = namespace_ScriptEditor::kEntryFineMapPositionX;
const int32_t FY = namespace_ScriptEditor::kEntryFineMapPositionY;

class ScriptEntryPositions : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        catalogue = {
            command("Edit door", {M, X, Y, T, T, T}),
            command("Get door data", {T, T, M, X, Y, T}),
            command("Edit activable object", {M, FX, FY, T, T}),
            command("Get zone data", {T, T, M, FX, FY}),
            command("Process item in activable object", {T, T, T, M, FX, FY}),
            command("Display inventory with items in activable object", {M, FX, FY}),
            command("Remove party equipment and place it in container", {M, FX, FY}),
            command("Remove party equipment and place it on square", {M, X, Y}),
        };
        fillMap(map);
        cMapInformation information;
        ASSERT_TRUE(saveMapFile(map, information, path("Cellar.map")));
        source.moduleFolder = folder.string();
    }

    // A 10 x 10 map: a two-square door on the left side of (5, 6) and (5, 7),
    // a three-square portcullis on the top of (2, 1) to (4, 1), a large object
    // over the whole map and a small one inside it.
    static void fillMap(cMapData& m)
    {
        m.resize(10, 10);
        m.getSquare(5, 6)->setLeftEdge(4);
        m.getSquare(5, 7)->setLeftEdge(6);
        m.getSquare(5, 6)->setLeftDoorNumber(1);
        m.getSquare(5, 7)->setLeftDoorNumber(1);
        m.getSquare(2, 1)->setTopEdge(29);
        m.getSquare(3, 1)->setTopEdge(31);
        m.getSquare(4, 1)->setTopEdge(33);
        m.addDoor(cDoor());
        addObject(m, "Hall", 0, 0, 639, 639);
        addObject(m, "Chest", 128, 192, 255, 319);
    }
    static void addObject(cMapData& m, const std::string& name, int32_t l, int32_t t, int32_t r, int32_t b)
    {
        cActivableObject o;
        o.setName(name);
        o.setRect(l, r, t, b);
        m.getActivableObjects().push_back(o);
    }
    // A line of the command with the map name, the position and the side at
    // the command's entries.
    cScriptLine line(const std::string& name, int32_t mapAt, const std::string& mapName, int32_t x, int32_t y,
                     const std::string& side = "")
    {
        cScriptLine l;
        EXPECT_TRUE(namespace_ScriptEditor::newLineForCommand(catalogue, name, l));
        l.entryAt(mapAt)->setText(mapName);
        l.entryAt(mapAt + 1)->setLength(x);
        l.entryAt(mapAt + 2)->setLength(y);
        if (!side.empty()) l.entryAt(mapAt + 3)->setText(side);
        return l;
    }

    cCommandCatalogue catalogue;
    cMapData map;
    cScriptMapSource source;
};

}  // namespace

TEST_F(ScriptEntryPositions, EachCommandGetsTheReferencePositionOfItsDoorOrObject)
{
    const struct {
        const char* command;
        int32_t mapAt;
        const char* mapName;
        int32_t x, y;
        const char* side;
        int32_t wantX, wantY;
    } cases[] = {
        {"Edit door", 0, "Cellar.map", 5, 7, "Left", 5, 6},
        {"Edit door", 0, "Cellar.map", 5, 6, "Left", 5, 6},
        {"Get door data", 2, "Cellar.map", 4, 1, "Top", 2, 1},
        {"Get door data", 2, "Cellar.map", 3, 1, "Top", 2, 1},
        {"Get door data", 2, "Cellar.map", 5, 7, "Right", 5, 7},    // no door on that side
        {"Edit door", 0, "Cellar.map", 5, 7, "left", 5, 7},         // not a side name
        {"Edit door", 0, "Missing.map", 5, 7, "Left", 5, 7},        // no such file
        {"Edit door", 0, "../Cellar.map", 5, 7, "Left", 5, 7},      // outside the module folder
        {"Edit activable object", 0, "Cellar.map", 200, 250, "", 128, 192},  // the smaller of two
        {"Get zone data", 2, "Cellar.map", 600, 100, "", 0, 0},
        {"Process item in activable object", 3, "Cellar.map", 255, 319, "", 128, 192},  // edges count
        {"Display inventory with items in activable object", 0, "Cellar.map", 256, 319, "", 0, 0},
        {"Remove party equipment and place it in container", 0, "Cellar.map", 700, 10, "", 700, 10},
        {"Remove party equipment and place it on square", 0, "Cellar.map", 200, 250, "", 200, 250},
    };
    for (const auto& c : cases) {
        cScriptLine l = line(c.command, c.mapAt, c.mapName, c.x, c.y, c.side);
        const bool changed = namespace_ScriptEntries::alignScriptEntryPositions(l, catalogue, source);
        EXPECT_EQ(c.wantX, l.getEntry(c.mapAt + 1).getLength()) << c.command << " " << c.x << "," << c.y;
        EXPECT_EQ(c.wantY, l.getEntry(c.mapAt + 2).getLength()) << c.command << " " << c.x << "," << c.y;
        EXPECT_EQ(c.wantX != c.x || c.wantY != c.y, changed) << c.command;
        EXPECT_EQ(c.mapName, l.getEntry(c.mapAt).getText());
    }
}

TEST_F(ScriptEntryPositions, TheMapOpenInTheEditorIsUsedBeforeItsFile)
{
    cMapData open;
    fillMap(open);
    open.getActivableObjects()[1].setRect(150, 255, 200, 319);  // moved, not saved
    std::string askedTitle;
    source.findOpenMap = [&](const std::string& title) -> const cMapData* {
        askedTitle = title;
        return title == "Cellar" ? &open : nullptr;
    };
    cScriptLine l = line("Edit activable object", 0, "Cellar.map", 200, 250);
    EXPECT_TRUE(namespace_ScriptEntries::alignObjectPosition("Edit activable object", l, catalogue, source));
    EXPECT_EQ("Cellar", askedTitle);
    EXPECT_EQ(150, l.getEntry(1).getLength());
    EXPECT_EQ(200, l.getEntry(2).getLength());

    // Each operation acts only on its own command.
    cScriptLine door = line("Edit door", 0, "Cellar.map", 5, 7, "Left");
    EXPECT_FALSE(namespace_ScriptEntries::alignDoorPosition("Get door data", door, catalogue, source));
    EXPECT_FALSE(namespace_ScriptEntries::alignObjectPosition("Edit door", door, catalogue, source));
    EXPECT_EQ(7, door.getEntry(2).getLength());
    EXPECT_TRUE(namespace_ScriptEntries::alignDoorPosition("Edit door", door, catalogue, source));
    EXPECT_EQ(6, door.getEntry(2).getLength());

    // A command the catalogue lacks is left alone.
    const cCommandCatalogue empty;
    cScriptLine other = line("Edit door", 0, "Cellar.map", 5, 7, "Left");
    EXPECT_FALSE(namespace_ScriptEntries::alignScriptEntryPositions(other, empty, source));
    EXPECT_EQ(7, other.getEntry(2).getLength());
}
