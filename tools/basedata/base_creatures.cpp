// Writes the creature lists of the program folder's Data: the templates a new
// module starts with (BaseTemplates.cml) and the pre-made characters of the
// character roster (BaseCharacterRoster.cml), from the tab-separated tables
// kept in data-src/, with the program's own creature records and writer.
//
//   qirth2_base_creatures --templates <tsv> --roster <tsv> --out <Data folder>
//
// Exits with 1 and a message naming the line on any fault in the tables.
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "tables.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

using basedata::cRow;
using basedata::decimal;
using basedata::fail;
using basedata::number;
using basedata::readTable;
using basedata::text;

enum eCreatureColumn
{
    kTag, kName, kRace, kCreatureType, kClass, kGender, kAlignment, kHitDice, kHitPoints, kSpeed, kSize, kSquares,
    kAttackBonus, kFortitude, kReflex, kWillpower, kStrength, kDexterity, kConstitution, kIntelligence, kWisdom,
    kCharisma, kNaturalArmour, kChallengeRating, kAllegiance, kToken, kFeats, kProperties, kDescription,
    kCreatureColumns
};

std::vector<std::string> listOf(const cRow& row, std::size_t column)
{
    std::vector<std::string> entries;
    if (row.cells[column] == "-") return entries;
    std::stringstream cells(row.cells[column]);
    for (std::string entry; std::getline(cells, entry, ';');)
        entries.push_back(entry);
    return entries;
}

void setByte(cBytePair& pair, int value)
{
    pair.base = static_cast<std::int8_t>(value);
    pair.current = pair.base;
}

cCreature creatureOf(const cRow& row)
{
    cCreature c;
    c.setTag(text(row, kTag));
    c.setName(text(row, kName));
    c.setRace(text(row, kRace));
    c.setCreatureType(text(row, kCreatureType));
    c.setClassName(text(row, kClass));
    c.setGender(text(row, kGender));
    c.setAlignment(text(row, kAlignment));
    c.setDescription(text(row, kDescription));
    const int hitDice = number(row, kHitDice);
    if (hitDice < 1) fail(row, "a creature has at least one hit die");
    c.hitDice().base = static_cast<float>(hitDice);
    c.hitDice().current = c.hitDice().base;
    c.setBaseHitDice(static_cast<float>(hitDice));
    const int hitPoints = number(row, kHitPoints);
    c.maxHitPoints().base = hitPoints;
    c.maxHitPoints().current = hitPoints;
    c.setHitPoints(hitPoints);
    c.speed().base = number(row, kSpeed);
    c.speed().current = c.speed().base;
    setByte(c.sizeCategory(), number(row, kSize));
    setByte(c.squareSize(), number(row, kSquares));
    setByte(c.baseAttackBonus(), number(row, kAttackBonus));
    setByte(c.fortitude(), number(row, kFortitude));
    setByte(c.reflex(), number(row, kReflex));
    setByte(c.willpower(), number(row, kWillpower));
    setByte(c.strength(), number(row, kStrength));
    setByte(c.dexterity(), number(row, kDexterity));
    setByte(c.constitution(), number(row, kConstitution));
    setByte(c.intelligence(), number(row, kIntelligence));
    setByte(c.wisdom(), number(row, kWisdom));
    setByte(c.charisma(), number(row, kCharisma));
    setByte(c.naturalArmour(), number(row, kNaturalArmour));
    c.setChallengeRating(decimal(row, kChallengeRating));
    c.setAllegiance(text(row, kAllegiance));
    c.setOriginalAllegiance(text(row, kAllegiance));
    c.tokenPicture().base = text(row, kToken);
    c.tokenPicture().current = c.tokenPicture().base;
    c.vision().base = "Normal";
    c.vision().current = "Normal";
    c.setSightRange(60);
    c.setStateByte(1);
    for (const std::string& feat : listOf(row, kFeats))
        c.feats().push_back(feat);
    for (const std::string& property : listOf(row, kProperties)) {
        const std::size_t equals = property.find('=');
        if (equals == std::string::npos || equals == 0) fail(row, "property \"" + property + "\" is not key=value");
        c.properties().push_back(cNamedValue{property.substr(0, equals), property.substr(equals + 1)});
    }
    return c;
}

bool writeList(const std::string& table, const std::string& file)
{
    cCreatureList list;
    std::set<std::string> tags;
    for (const cRow& row : readTable(table, kCreatureColumns)) {
        const cCreature c = creatureOf(row);
        if (c.getTag().empty() || !tags.insert(c.getTag()).second)
            fail(row, "the tag \"" + c.getTag() + "\" is empty or taken");
        list.relinkReferences(c, nullptr, false, nullptr, 0);
    }
    list.rebuildIndex();
    return list.writeFile(file);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string templatesPath, rosterPath, outFolder;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--templates")
            templatesPath = argv[i + 1];
        else if (option == "--roster")
            rosterPath = argv[i + 1];
        else if (option == "--out")
            outFolder = argv[i + 1];
    }
    if (templatesPath.empty() || rosterPath.empty() || outFolder.empty()) {
        std::cerr << "usage: qirth2_base_creatures --templates <tsv> --roster <tsv> --out <Data folder>\n";
        return 1;
    }
    if (!writeList(templatesPath, outFolder + "/BaseTemplates.cml") ||
        !writeList(rosterPath, outFolder + "/BaseCharacterRoster.cml")) {
        std::cerr << outFolder << ": the base creature lists could not be written\n";
        return 1;
    }
    return 0;
}
