#pragma once
// An optional 32-bit value: a set flag and the value. Lookups that may find
// nothing return one with the flag clear instead of a sentinel value.
#include <cstdint>

struct cFlaggedInt
{
    std::uint8_t flag = 0;
    std::int32_t value = 0;

    bool isSet() const { return flag != 0; }
    std::int32_t getValue() const { return value; }
    void setFlag(std::uint8_t f) { flag = f; }
    void setValue(std::int32_t v) { value = v; }
    void reset() { flag = 0; value = 0; }
    void clearFlagAndValue() { reset(); }
    void decrementValue() { --value; }
};

inline bool flaggedIntIsSet(const cFlaggedInt& f) { return f.flag != 0; }
inline std::int32_t flaggedIntGetValue(const cFlaggedInt& f) { return f.value; }
inline void flaggedIntSetFlag(cFlaggedInt& f, std::uint8_t flag) { f.flag = flag; }
inline void flaggedIntSetValue(cFlaggedInt& f, std::int32_t value) { f.value = value; }
inline void flaggedIntClear(cFlaggedInt& f) { f.reset(); }
