// Reading entries as numbers: "{variable}" references, dice and arithmetic.
#include <map>

#include <gtest/gtest.h>

#include "script/script.h"
#include "script/script_variables.h"
#include "script_fixtures.h"

using namespace namespace_ScriptEditor;
using scripttest::textEntry;

namespace {

class cTestVariables : public cScriptVariables {
public:
    std::map<std::string, std::string> values;
    bool findValue(const std::string& name, std::string& value) const override
    {
        const auto it = values.find(name);
        if (it == values.end()) return false;
        value = it->second;
        return true;
    }
};

}  // namespace

TEST(ScriptEntryValues, ExpandVariablesAndEvaluate)
{
    cTestVariables vars;
    vars.values = {{"Gold", "12"}, {"Half", "{Gold}/2"}, {"Name", "Tom"}, {"Loop", "{Loop}+1"}};
    tRandomGenerator random{};
    struct Case {
        const char* text;
        float asFloat;
        int32_t asInt;
    };
    const Case cases[] = {
        {"3*2", 6.f, 6},
        {"7/2", 3.5f, 3},
        {"-7/2", -3.5f, -3},
        {"{Gold}", 12.f, 12},
        {"{Gold} + 1", 13.f, 13},
        {"{Half}", 6.f, 6},          // a value that refers to another variable
        {"(2+{Gold})%5", 4.f, 4},
        {"{Missing}", 0.f, 0},       // left in braces: no expression
        {"{Name}", 0.f, 0},          // a value that is no number
        {"", 0.f, 0},
        {"roll(1)+roll(1)", 2.f, 2},  // a one-sided die always shows 1
        {"1e10", 1e10f, 0},           // beyond 32 bits: 0 as an integer
    };
    for (const Case& c : cases) {
        const cScriptEntry e = textEntry(kEntryInt, c.text);
        EXPECT_FLOAT_EQ(c.asFloat, e.evaluateFloat(vars, random)) << c.text;
        EXPECT_EQ(c.asInt, e.evaluateInt(vars, random)) << c.text;
    }
    // A variable holding its own reference does not hang the reading.
    EXPECT_EQ(0, textEntry(kEntryInt, "{Loop}").evaluateInt(vars, random));
}

TEST(ScriptEntryValues, DiceRollWithinTheirFaces)
{
    tRandomGenerator random{};
    random.seed(1234);
    const cScriptEntry e = textEntry(kEntryInt, "roll(6)");
    bool seen[7] = {};
    for (int i = 0; i < 200; ++i) {
        const int32_t r = e.evaluateInt(cNoScriptVariables(), random);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        seen[r] = true;
    }
    for (int face = 1; face <= 6; ++face)
        EXPECT_TRUE(seen[face]) << face;
}

TEST(ScriptVariables, ExpansionKeepsMissingReferencesAndStopsOnLoops)
{
    cTestVariables vars;
    vars.values = {{"A", "x{B}"}, {"B", "y"}, {"Self", "{Self}"}, {"Grow", "{Grow}{Grow}"}};
    EXPECT_EQ("no braces", expandScriptVariables("no braces", vars));
    EXPECT_EQ("xy and {C} and {", expandScriptVariables("{A} and {C} and {", vars));
    EXPECT_EQ("{Self}", expandScriptVariables("{Self}", vars));
    EXPECT_LE(expandScriptVariables("{Grow}", vars).size(), size_t(4) << 20);
}
