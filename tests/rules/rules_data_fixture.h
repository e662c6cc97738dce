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

#include "support/fake_game_services.h"

// A stand-in game whose own rules database has its tables filled, made once
// for a whole suite; tests may reseed its generator.
class FilledGameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        game = new testsupport::FakeGameServices();
        game->rules.fillTables(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete game;
        game = nullptr;
    }
    inline static testsupport::FakeGameServices* game = nullptr;
};
