#pragma once
// Damage dice together with the size of creature they are given for.
#include <cstdint>
#include <string>

class cSizedDice
{
public:
    cSizedDice() = default;

    std::int32_t getDiceCount() const { return diceCount; }
    void setDiceCount(std::int32_t n) { diceCount = n; }
    std::int32_t getDieSides() const { return dieSides; }
    void setDieSides(std::int32_t n) { dieSides = n; }
    std::string getSizeName() const { return sizeName; }
    void setSizeName(const std::string& s) { sizeName = s; }
    bool isValid() const { return valid != 0; }
    void setValid(bool v) { valid = v ? 1 : 0; }

private:
    std::int32_t diceCount = 0;
    std::int32_t dieSides = 0;
    std::string sizeName;
    std::uint8_t valid = 0;
};
