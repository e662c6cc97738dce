// Checks of the terms of a breakdown list: {name, value, extra text} in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modifier_list.h"

namespace breakdownterms {

struct Term
{
    std::string name;
    int value;
    std::string extra;
};

inline void expectTerms(const cModifierList& list, const std::vector<Term>& expected)
{
    ASSERT_EQ(expected.size(), list.entries.size()) << list.name;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const cModifier& m = list.entries[i];
        EXPECT_EQ(expected[i].name, m.name) << list.name;
        EXPECT_EQ(expected[i].value, m.value) << list.name << " " << m.name;
        EXPECT_EQ(expected[i].extra, m.extraText) << list.name << " " << m.name;
    }
}

}  // namespace breakdownterms
