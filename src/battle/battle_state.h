#pragma once
// The battle state. So far only the animation delays that the combat-speed
// options set and the direction-mark flag of the movement marks; everything
// else of the battle state joins it here.
#include <cstdint>
#include <string>

class cBattleState {
public:
    static constexpr int kAnimationDelayCount = 11;

    // The eleven animation delays (frames), in the order the combat-speed
    // options set them. Out-of-range indexes are ignored and read as 0.
    void setAnimationDelay(int index, int32_t frames)
    {
        if (index >= 0 && index < kAnimationDelayCount) m_animationDelays[index] = frames;
    }
    int32_t getAnimationDelay(int index) const
    {
        return (index >= 0 && index < kAnimationDelayCount) ? m_animationDelays[index] : 0;
    }

    // The delays whose meaning is known by name.
    int32_t getDamageDisplayFrames() const { return m_animationDelays[1]; }
    int32_t getStarsDisplayFrames() const { return m_animationDelays[3]; }
    int32_t getSparkleDisplayFrames() const { return m_animationDelays[4]; }
    int32_t getExplosionDisplayFrames() const { return m_animationDelays[5]; }
    int32_t getGasDisplayFrames() const { return m_animationDelays[6]; }

    // Set whenever a direction mark (codes 25 to 32) is written into a movement
    // grid; the module screen clears it before a movement recompute.
    void setDirectionMarkFlag(uint8_t flag) { m_directionMarkFlag = flag; }
    uint8_t getDirectionMarkFlag() const { return m_directionMarkFlag; }

    // Spell-name tests of the healing and wounding spells. The name is compared
    // whole; with cutSuffix it is first cut before its first "(". They read
    // nothing of the battle state.
    bool isSingleTargetHealingSpell(const std::string& spellName, bool cutSuffix) const;
    bool isInflictSpell(const std::string& spellName, bool cutSuffix) const;
    bool isCureSpell(const std::string& spellName, bool cutSuffix) const;

private:
    uint8_t m_directionMarkFlag = 0;
    // Normal combat speed.
    int32_t m_animationDelays[kAnimationDelayCount] = {100, 45, 100, 28, 48, 54, 100, 44, 100, 50, 100};
};
