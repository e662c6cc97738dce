// The six name indexes of a creature: feats by whole and short name, spells by
// name, short name and their lower-case forms. A key shared by several entries
// keeps the lowest position (a map insert never replaces).
#include "rules/creature.h"

#include <cctype>

#include "base/text_helpers.h"

namespace {

// Bookkeeping entries of the feat list, indexed under their whole text.
const char* const kWholeNameFeatPrefixes[] = {"Picked Proficiencies", "Picked Feats", "Picked Spells", "[Subrace]",
                                              "[HP Rolls]", "[Eye Colour]", "[Familiar Icon]"};

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

void insertFeatKeys(cNameIndex& whole, cNameIndex& shortIndex, const std::string& feat, std::int32_t position)
{
    whole.insert({feat, position});
    shortIndex.insert({cCreature::shortFeatKey(feat), position});
}

void insertSpellKeys(cCreature& creature, const std::string& spell, std::int32_t position)
{
    const std::string shortKey = cCreature::shortSpellKey(spell);
    creature.spellIndex().insert({spell, position});
    creature.spellIndexShort().insert({shortKey, position});
    creature.spellIndexLower().insert({cCreature::lowerCaseKey(spell), position});
    creature.spellIndexLowerShort().insert({cCreature::lowerCaseKey(shortKey), position});
}

} // namespace

std::string cCreature::shortFeatKey(const std::string& feat)
{
    for (const char* prefix : kWholeNameFeatPrefixes)
        if (startsWith(feat, prefix)) return feat;
    return stripFeatPrefix(feat, true);
}

std::string cCreature::shortSpellKey(const std::string& spell)
{
    const std::size_t open = spell.find('(');
    if (open == std::string::npos || open == 0) return spell;
    std::string key = spell.substr(0, open);
    if (key.size() > 1 && key.back() == ' ') key.pop_back();
    return key;
}

std::string cCreature::lowerCaseKey(const std::string& text)
{
    std::string key = text;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

void cCreature::rebuildFeatIndex() const
{
    featIndex_.clear();
    featIndexShort_.clear();
    for (std::size_t i = 0; i < feats_.size(); ++i)
        insertFeatKeys(featIndex_, featIndexShort_, feats_[i], static_cast<std::int32_t>(i));
}

void cCreature::rebuildSpellIndexes()
{
    spellIndex_.clear();
    spellIndexShort_.clear();
    spellIndexLower_.clear();
    spellIndexLowerShort_.clear();
    for (std::size_t i = 0; i < spells_.size(); ++i) insertSpellKeys(*this, spells_[i], static_cast<std::int32_t>(i));
}

void cCreature::indexNewFeat(const std::string& feat)
{
    if (!feats_.empty() && feats_.back() == feat)
        insertFeatKeys(featIndex_, featIndexShort_, feat, static_cast<std::int32_t>(feats_.size() - 1));
    else
        rebuildFeatIndex();
}

void cCreature::updateSpellIndexes(const std::string& spell)
{
    if (!spells_.empty() && spells_.back() == spell)
        insertSpellKeys(*this, spell, static_cast<std::int32_t>(spells_.size() - 1));
    else
        rebuildSpellIndexes();
}
