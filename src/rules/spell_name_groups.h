#pragma once
// Named groups of spells that several rules single out. With cutSuffix the
// name is first cut before its "(" suffix.
#include <string>

bool isSingleTargetHealingSpellName(const std::string& spellName, bool cutSuffix);
bool isInflictSpellName(const std::string& spellName, bool cutSuffix);
bool isCureSpellName(const std::string& spellName, bool cutSuffix);
