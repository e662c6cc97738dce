// A rules database with its tables filled, made once for a whole suite and
// shared by its tests, which only read it.
#pragma once

#include <gtest/gtest.h>

#include "rules/rules_data.h"

class FilledRulesDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        rules = new cRulesData();
        rules->fillTables(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete rules;
        rules = nullptr;
    }
    inline static cRulesData* rules = nullptr;
};
