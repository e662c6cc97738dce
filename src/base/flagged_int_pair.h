#pragma once
// Optional pair of integers (a square, a cell, a position): a flag and two
// values instead of a sentinel.
#include <cstdint>
#include <cstdio>

// isSet(true) reads the flag once and clears it, for click and selection
// events that must be acted on only once.
struct cFlaggedIntPair {
    int32_t first = 0;
    int32_t second = 0;
    unsigned char flag = 0;

    cFlaggedIntPair() = default;
    cFlaggedIntPair(int32_t a, int32_t b, bool f = true) : first(a), second(b), flag(f ? 1 : 0) {}

    void clear() { first = 0; second = 0; flag = 0; }
    int32_t getFirst() const { return first; }
    int32_t getSecond() const { return second; }
    void setFirst(int32_t v) { first = v; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    // Returns the flag; when consume is true the flag is cleared afterwards.
    bool isSet(bool consume = false)
    {
        const bool was = flag != 0;
        if (consume) flag = 0;
        return was;
    }
    bool peekSet() const { return flag != 0; }
    // first in the low 32 bits, second in the high 32 bits.
    uint64_t getPair() const
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(first)) |
               (static_cast<uint64_t>(static_cast<uint32_t>(second)) << 32);
    }

    // 9 bytes: first, second (32-bit little-endian each), flag (1 byte).
    // write reports whether every byte was written; read whether every byte was read.
    // (Defined with the other binary file primitives.)
    bool write(FILE* stream) const;
    bool read(FILE* stream);
};

inline int32_t intPairGetFirst(const cFlaggedIntPair& p) { return p.first; }
inline int32_t intPairGetSecond(const cFlaggedIntPair& p) { return p.second; }
inline void intPairSetSecond(cFlaggedIntPair& p, int32_t v) { p.second = v; }

// The empty value returned by lookups that find nothing.
inline constexpr cFlaggedIntPair noFlaggedIntPair{};
