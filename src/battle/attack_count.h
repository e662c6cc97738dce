#pragma once
// The bookkeeping of the current attack sequence that the acting creature's
// caption shows ("Cleave (", "Attack 1/1 (").
#include <cstdint>

class cAttackCount {
public:
    bool isCleaveActive() const { return m_cleaveActive; }
    void setCleaveActive(bool v) { m_cleaveActive = v; }
    bool isGreatCleaveActive() const { return m_greatCleaveActive; }
    void setGreatCleaveActive(bool v) { m_greatCleaveActive = v; }
    // Number of the current attack in the sequence.
    std::int32_t getAttackNumber() const { return m_attackNumber; }
    void setAttackNumber(std::int32_t v) { m_attackNumber = v; }
    // Number of attacks in the sequence.
    std::int32_t getAttackTotal() const { return m_attackTotal; }
    void setAttackTotal(std::int32_t v) { m_attackTotal = v; }
    // No attack has been counted since the last clear.
    bool isSequenceIdle() const { return m_sequenceIdle; }
    void setSequenceIdle(bool v) { m_sequenceIdle = v; }

    void clear() { *this = cAttackCount(); }

private:
    bool m_cleaveActive = false;
    bool m_greatCleaveActive = false;
    std::int32_t m_attackNumber = 0;
    std::int32_t m_attackTotal = 0;
    bool m_sequenceIdle = true;
};
