#pragma once
// Fixed tuples of integers: a triple, and a pair with a name.
#include <cstdint>
#include <string>

struct cIntTriple {
    int32_t a = 0, b = 0, c = 0;
};

// Two integers and a name (doors and portcullises between squares).
struct cIntPairWithText {
    int32_t first = 0;
    int32_t second = 0;
    std::string name;
};
