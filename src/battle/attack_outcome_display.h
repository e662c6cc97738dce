#pragma once
// What the last attack did, kept until the map drawing has played its sound.
#include <string>

class cWeapon;

class cAttackOutcomeDisplay {
public:
    bool isPending() const { return m_pending; }
    void setPending(bool v) { m_pending = v; }
    // The weapon of the attack; may be none.
    cWeapon* getWeapon() const { return m_weapon; }
    void setWeapon(cWeapon* v) { m_weapon = v; }
    bool isRangedAttack() const { return m_rangedAttack; }
    void setRangedAttack(bool v) { m_rangedAttack = v; }
    // "Hit", "Missed Due To Shield Or Armour", "Hit Absorbed By Damage Reduction" ...
    const std::string& getOutcomeText() const { return m_outcomeText; }
    void setOutcomeText(const std::string& v) { m_outcomeText = v; }
    // The attack's name ("Bite", "Claw" ...) when it used no weapon.
    const std::string& getSecondText() const { return m_secondText; }
    void setSecondText(const std::string& v) { m_secondText = v; }
    bool isCriticalHit() const { return m_criticalHit; }
    void setCriticalHit(bool v) { m_criticalHit = v; }

    void clear() { *this = cAttackOutcomeDisplay(); }

private:
    bool m_pending = false;
    cWeapon* m_weapon = nullptr;
    bool m_rangedAttack = false;
    std::string m_outcomeText;
    std::string m_secondText;
    bool m_criticalHit = false;
};
