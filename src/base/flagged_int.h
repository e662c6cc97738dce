#pragma once
// Optional integers: a flag and a value instead of a sentinel. Lookups that
// may find nothing return a cFlaggedInt with the flag clear.
#include <cstdint>

struct cFlaggedInt {
    unsigned char flag = 0;
    int32_t value = 0;

    cFlaggedInt() = default;
    cFlaggedInt(bool isSet, int32_t v) : flag(isSet ? 1 : 0), value(v) {}

    bool isSet() const { return flag != 0; }
    int32_t getValue() const { return value; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    // Clears flag and value (three names for one operation).
    void reset() { flag = 0; value = 0; }
    void clearFlagAndValue() { reset(); }
    // value - 1; the flag stays as it is.
    void decrementValue() { --value; }
};

inline bool flaggedIntIsSet(const cFlaggedInt& f) { return f.flag != 0; }
inline int32_t flaggedIntGetValue(const cFlaggedInt& f) { return f.value; }
inline void flaggedIntSetFlag(cFlaggedInt& f, bool flag) { f.setFlag(flag); }
inline void flaggedIntSetValue(cFlaggedInt& f, int32_t v) { f.value = v; }
inline void flaggedIntClear(cFlaggedInt& f) { f.reset(); }

// The empty value returned by lookups that find nothing.
inline constexpr cFlaggedInt noFlaggedInt{};

// A flag followed directly by an unaligned 32-bit value (little-endian bytes).
struct cPackedFlaggedInt {
    unsigned char flag = 0;
    unsigned char valueBytes[4] = {0, 0, 0, 0};

    int32_t getValue() const
    {
        const uint32_t u = static_cast<uint32_t>(valueBytes[0]) | (static_cast<uint32_t>(valueBytes[1]) << 8) |
                           (static_cast<uint32_t>(valueBytes[2]) << 16) |
                           (static_cast<uint32_t>(valueBytes[3]) << 24);
        return static_cast<int32_t>(u);
    }
    void setValue(int32_t v)
    {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) valueBytes[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
    }
};
