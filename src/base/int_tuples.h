#pragma once
// Fixed tuples of integers: a triple, and a pair with a name.
#include <cstdint>
#include <string>

struct cIntTriple {
    int32_t a = 0, b = 0, c = 0;

    cIntTriple() = default;
    cIntTriple(int32_t a_, int32_t b_, int32_t c_) : a(a_), b(b_), c(c_) {}

    int32_t getA() const { return a; }
    int32_t getB() const { return b; }
    int32_t getC() const { return c; }
    void setA(int32_t v) { a = v; }
    void setB(int32_t v) { b = v; }
    void setC(int32_t v) { c = v; }
};

// Two integers and a name (doors and portcullises between squares).
struct cIntPairWithText {
    int32_t first = 0;
    int32_t second = 0;
    std::string name;

    int32_t getFirst() const { return first; }
    int32_t getSecond() const { return second; }
    void setFirst(int32_t v) { first = v; }
    void setSecond(int32_t v) { second = v; }
    const std::string& getName() const { return name; }
    void setName(const std::string& n) { name = n; }
};
