#pragma once
// Domain powers of clerics and bishops. A creature holds a domain as the feat
// "[Class] Domain Power " + the domain's name; granting the domain adds that
// feat and everything else the domain gives (further feats, a spell-like
// ability, uses of class abilities, AI percentages, spell slots, hit points),
// revoking it takes them away again.
#include <string>
#include <vector>

#include "rules/creature_fwd.h"

// The 41 domains in the order they are tested.
const std::vector<std::string>& domainNames();

// Grants (grant true) or revokes one domain, given by its name or by its full
// feat name. addedFeats, when given, is emptied and then receives the further
// feats a grant newly added. A name that is no domain changes nothing beyond
// the turning-use bookkeeping every call does.
void applyDomainPower(cCreature& creature, const std::string& domain, bool grant,
                      std::vector<std::string>* addedFeats = nullptr);

