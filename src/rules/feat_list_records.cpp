// Records kept as entries of the feat list, a bracketed marker followed by
// the data: the hit-point rolls of future levels, the eye colour, the
// familiar's picture and the kill statistics of party members.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "base/dice.h"
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/game_services.h"

namespace {

const std::string kHitPointRolls = "[HP Rolls]";
const std::string kEyeColour = "[Eye Colour]";
const std::string kFamiliarIcon = "[Familiar Icon]";
const std::string kStatistic = "[Statistic]";
const std::string kKillCount = "Number Of Monsters Killed";
const std::string kBestKill = "Most Powerful Monster Killed";

// Eye colours by the highest roll of a 100-sided die that gives them.
struct cEyeColour
{
    int upTo;
    const char* colour;
};
const cEyeColour kEyeColours[] = {{20, "Brown"}, {40, "Hazel"}, {55, "Amber"},
                                  {70, "Blue"},  {85, "Grey"},  {100, "Green"}};

// The pictures of a familiar, one of which a roll chooses.
struct cFamiliarPictures
{
    const char* familiar;
    std::vector<const char*> pictures;
};
const cFamiliarPictures kFamiliarPictures[] = {
    {"Toad", {"Familiar-Toad-Brown.png", "Familiar-Toad-Green.png"}},
    {"Cat", {"Familiar-Cat-Black.png", "Familiar-Cat-Brown.png", "Familiar-Cat-Silver.png"}},
    {"Owl", {"Familiar-Owl.png", "Familiar-Owl-White.png"}},
    {"Lizard", {"Familiar-Lizard-Black.png", "Familiar-Lizard-Brown.png", "Familiar-Lizard-Red.png"}},
    {"Snake", {"Familiar-Snake-Orange.png", "Familiar-Snake-Yellow.png"}},
    {"Spider", {"Familiar-Spider.png", "Familiar-Spider-Fire.png"}},
    {"Firefly", {"Familiar-Firefly.png", "Familiar-Firefly-Red.png"}},
    {"Raven", {"Familiar-Raven-Bright.png", "Familiar-Raven-Dark.png"}},
};

// Position of the first entry that begins with the marker and is longer than
// minimumLength; -1 when there is none.
int findRecord(const std::vector<std::string>& feats, const std::string& marker, std::size_t minimumLength)
{
    for (std::size_t i = 0; i < feats.size(); ++i)
        if (feats[i].size() > minimumLength && feats[i].compare(0, marker.size(), marker) == 0)
            return static_cast<int>(i);
    return -1;
}

int readInteger(const std::string& text)
{
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void cCreature::rollPersonalTraits(cGameServices* game)
{
    if (!game) return;
    tRandomGenerator& dice = game->getRandomGenerator();
    const auto removeRecord = [this](const std::string& marker) {
        const int position = findRecord(feats_, marker, marker.size() - 1);
        if (position >= 0) removeFeat(std::string(feats_[static_cast<std::size_t>(position)]), false);
    };

    removeRecord(kHitPointRolls);
    const int sides = hitDieSize(game->getRulesData());
    std::string rolls;
    for (int level = 2; level <= 20; ++level) {
        const int first = rollDice(dice, sides, 1);
        const int second = rollDice(dice, sides, 1);
        rolls += std::to_string(first) + "/" + std::to_string(second);
        if (level < 20) rolls += "/";
    }
    addFeat(kHitPointRolls + rolls, true);

    removeRecord(kEyeColour);
    if (creatureType_ == "Humanoid") {
        const int roll = rollDice(dice, 100, 1);
        for (const cEyeColour& row : kEyeColours)
            if (roll <= row.upTo) {
                addFeat(kEyeColour + row.colour, true);
                break;
            }
    }

    if (className_ != "Wizard") return;
    removeRecord(kFamiliarIcon);
    const std::string familiar = familiarName();
    for (const cFamiliarPictures& row : kFamiliarPictures) {
        if (familiar != row.familiar) continue;
        const int roll = rollDice(dice, static_cast<int>(row.pictures.size()), 1);
        if (roll >= 1 && roll <= static_cast<int>(row.pictures.size()))
            addFeat(kFamiliarIcon + row.pictures[static_cast<std::size_t>(roll - 1)], true);
        return;
    }
}

void cCreature::recordKill(const std::string& victimName, float victimChallengeRating)
{
    // Reads the statistics; returns the position of the entry of that kind (-1 when none).
    int count = 0;
    float best = 0.0f;
    const auto readStatistics = [&](const std::string& kind) {
        int position = -1;
        for (std::size_t i = 0; i < feats_.size(); ++i) {
            const std::string& entry = feats_[i];
            if (entry.size() <= kStatistic.size() || entry.compare(0, kStatistic.size(), kStatistic) != 0) continue;
            std::vector<std::string> parts;
            splitString(entry.substr(kStatistic.size()), parts, '/');
            if (parts.empty()) continue;
            if (parts[0] == kKillCount) {
                if (parts.size() > 1) count = readInteger(parts[1]);
                if (kind == kKillCount) position = static_cast<int>(i);
            } else if (parts[0] == kBestKill) {
                if (parts.size() > 2) best = std::strtof(parts[2].c_str(), nullptr);
                if (kind == kBestKill) position = static_cast<int>(i);
            }
        }
        return position;
    };

    const int countAt = readStatistics(kKillCount);
    if (countAt >= 0) removeFeat(std::string(feats_[static_cast<std::size_t>(countAt)]), false);
    const int newCount = count == std::numeric_limits<int>::max() ? count : count + 1;
    addFeat(kStatistic + kKillCount + "/" + std::to_string(newCount), true);

    if (victimChallengeRating < best) return;
    const int bestAt = readStatistics(kBestKill);
    if (bestAt >= 0) removeFeat(std::string(feats_[static_cast<std::size_t>(bestAt)]), false);
    std::ostringstream rating;
    rating << victimChallengeRating;
    addFeat(kStatistic + kBestKill + "/" + victimName + "/" + rating.str(), true);
}
