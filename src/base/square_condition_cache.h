#pragma once
// The cached condition of one square for movement and sight.
#include <cstdint>

// A known flag and a value, then nine (known, value) byte pairs. Indexes
// outside 0..8 read as 0 and are not stored.
struct cSquareConditionCache {
    static constexpr int kPairCount = 9;

    unsigned char known = 0;
    int32_t value = 0;
    unsigned char pairKnown[kPairCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char pairValue[kPairCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

    bool isKnown() const { return known != 0; }
    void setValue(int32_t v) { value = v; known = 1; }

    unsigned char getPairKnown(int i) const { return inRange(i) ? pairKnown[i] : 0; }
    unsigned char getPairValue(int i) const { return inRange(i) ? pairValue[i] : 0; }
    void setPairKnown(int i, unsigned char k)
    {
        if (inRange(i)) pairKnown[i] = k;
    }
    void setPairValue(int i, unsigned char v)
    {
        if (!inRange(i)) return;
        pairValue[i] = v;
        pairKnown[i] = 1;
    }

private:
    static bool inRange(int i) { return i >= 0 && i < kPairCount; }
};
