#pragma once
// One effect of an item or weapon: an enchantment, an attribute, a bonus, a
// spell cast on use, a resistance.
#include <cstdint>
#include <string>

class cItemEffect
{
public:
    cItemEffect() = default;
    cItemEffect(const std::string& k, const std::string& d, const std::string& b, std::int32_t a)
        : kind(k), data(d), bonusType(b), amount(a) {}

    std::string getKind() const { return kind; }
    void setKind(const std::string& v) { kind = v; }
    std::string getData() const { return data; }
    void setData(const std::string& v) { data = v; }
    std::string getBonusType() const { return bonusType; }
    void setBonusType(const std::string& v) { bonusType = v; }
    std::int32_t getAmount() const { return amount; }
    void setAmount(std::int32_t v) { amount = v; }

private:
    std::string kind;        // "Weapon enchantment", "Give bonus" ...
    std::string data;        // what it applies to: "+1 Enhancement", "Attack Rolls" ...
    std::string bonusType;
    std::int32_t amount = 0;
};
