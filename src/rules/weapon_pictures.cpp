// The pictures of weapons, armour and shields: the glowing icon variants, the
// default sprite sheets of each type and their coloured variants, the
// goblin-body sheets, the paperdoll pictures and the two sheet layouts.
#include "rules/weapon.h"

#include <iterator>
#include <vector>

#include "base/text_helpers.h"
#include "rules/rules_data.h"

namespace {

const std::string kModular = "Graphics/Sprites/Modular/";
const std::string kMainHand = kModular + "MainHand/Male/";
const std::string kOffHand = kModular + "OffHand/Male/";
const std::string kArmour = kModular + "Armour/";

// The glow colours in the order in which names are tested; a robe's icon
// base looks only for the first twelve.
const char* const kGlowColours[] = {"Acid",      "Acidfrost",   "Blood",      "Bloodenergy", "Energy", "Firebright",
                                    "Firedark",  "Frost",       "Shock",      "Shockacid",   "Shockenergy",
                                    "Shockfrost", "Flaming",    "Black",      "Blue",        "Red",    "Ice"};
const std::size_t kRobeGlowCount = 12;

// The seven colours sprite sheets come in.
const char* const kSpriteColours[] = {"Acid", "Black", "Blue", "Flaming", "Ice", "Red", "Shock"};

bool endsWith(const std::string& text, const std::string& ending)
{
    return text.size() > ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool beginsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool isSpriteColour(const std::string& colour)
{
    for (const char* c : kSpriteColours)
        if (colour == c)
            return true;
    return false;
}

std::vector<std::string> splitAtSlash(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t slash = text.find('/', start);
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

std::string part(const std::vector<std::string>& parts, std::size_t i)
{
    return i < parts.size() ? parts[i] : std::string();
}

std::string withoutPng(const std::string& name)
{
    return endsWith(name, ".png") ? name.substr(0, name.size() - 4) : name;
}

// The glow colour ending a name, looking at the first `count` colours.
std::string glowAtEnd(const std::string& name, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (endsWith(name, kGlowColours[i]))
            return kGlowColours[i];
    return std::string();
}

// Rule R: the sprite colour a recoloured sheet takes for a glow; an unknown
// word stays itself (and then changes no sheet).
std::string recolourSpriteColour(const std::string& glow)
{
    if (glow.empty() || textIsOneOf(glow, {"Shockenergy", "Shockfrost"}))
        return "Blue";
    if (textIsOneOf(glow, {"Acid", "Acidfrost"}))
        return "Acid";
    if (textIsOneOf(glow, {"Blood", "Bloodenergy"}))
        return "Red";
    if (glow == "Energy")
        return "Black";
    if (textIsOneOf(glow, {"Firebright", "Firedark"}))
        return "Flaming";
    if (glow == "Frost")
        return "Ice";
    if (textIsOneOf(glow, {"Shock", "Shockacid"}))
        return "Shock";
    return glow;
}

// Rule D: the sprite colour of default sheets for a glow; "" for none.
std::string defaultSpriteColour(const std::string& glow)
{
    if (textIsOneOf(glow, {"Acid", "Shockacid"}))
        return "Acid";
    if (textIsOneOf(glow, {"Acidfrost", "Frost"}))
        return "Ice";
    if (glow == "Blood")
        return "Red";
    if (textIsOneOf(glow, {"Bloodenergy", "Energy", "Shock"}))
        return "Shock";
    if (textIsOneOf(glow, {"Firebright", "Firedark"}))
        return "Flaming";
    if (glow == "Shockenergy")
        return "Blue";
    if (glow == "Shockfrost")
        return "Black";
    if (textIsOneOf(glow, {"Flaming", "Black", "Blue", "Red", "Ice"}))
        return glow;
    return std::string();
}

std::string armourSheet(const std::string& armourName)
{
    return kArmour + armourName + "/" + armourName + "_Walk.png";
}

// The armour sheet of a colour of family 8 or 9; "" when the colour has none.
std::string armourNumberForColour(const std::string& colour, bool family8)
{
    struct cRow { const char* colour; const char* family8; const char* family9; };
    static const cRow kRows[] = {{"Acid", "8E", "15"}, {"Black", "8D", "11"},   {"Blue", "8B", "14"},
                                 {"Flaming", "8C", "12"}, {"Ice", "8B", "9"}, {"Red", "8", "13"},
                                 {"Shock", "8D", "10"}};
    for (const cRow& row : kRows)
        if (colour == row.colour)
            return family8 ? row.family8 : row.family9;
    return std::string();
}

std::string recolourSheet(const std::string& sheet, const std::string& glow)
{
    const std::string colour = recolourSpriteColour(glow);
    const std::vector<std::string> parts = splitAtSlash(sheet);
    if (parts.size() < 5)
        return sheet;
    if (parts[3] == "Armour")
    {
        const std::string prefix = beginsWith(parts[4], "Male") ? "MaleArmour" : "FemaleArmour";
        if (!beginsWith(parts[4], prefix))
            return sheet;
        const std::string number = parts[4].substr(prefix.size());
        const bool family8 = textIsOneOf(number, {"8", "8B", "8C", "8D", "8E"});
        const bool family9 = textIsOneOf(number, {"9", "10", "11", "12", "13", "14", "15", "22"});
        if (!family8 && !family9)
            return sheet;
        const std::string newNumber = armourNumberForColour(colour, family8);
        if (newNumber.empty())
            return sheet;
        return armourSheet(prefix + newNumber);
    }
    if (parts[3] != "MainHand" && parts[3] != "OffHand")
        return sheet;
    if (!isSpriteColour(colour))
        return sheet;
    const std::string folder = sheet.substr(0, sheet.rfind('/') + 1);
    const std::string file = parts.back();
    std::string stem = file.size() > 4 ? file.substr(0, file.size() - 4) : file;
    for (const char* c : kSpriteColours)
        if (endsWith(stem, std::string("-") + c))
        {
            stem.resize(stem.size() - 1 - std::char_traits<char>::length(c));
            break;
        }
    return folder + stem + "-" + colour + ".png";
}

// The default sheets by type: main hand, off hand ("" keeps nothing: every
// type of the table sets both).
struct cDefaultSheets { std::vector<const char*> types; std::string sprite1; std::string sprite2; };

const std::vector<cDefaultSheets>& defaultSheets()
{
    static const std::string ms = "/Mastersheet.png";
    static const std::vector<cDefaultSheets> kRows = {
        {{"Spiked gauntlets"}, "None", "None"},
        {{"Quarterstaff", "Wand"}, kMainHand + "New_Staff1/Walk.png", kOffHand + "Mace1" + ms},
        {{"Dagger"}, kMainHand + "Dagger" + ms, kOffHand + "Dagger" + ms},
        {{"Club", "Light mace"}, kMainHand + "Mace1" + ms, kOffHand + "Mace1" + ms},
        {{"Short sword", "Rapier"}, kMainHand + "ShortSword" + ms, kOffHand + "ShortSword" + ms},
        {{"Sickle"}, kMainHand + "Sickle" + ms, kOffHand + "Sickle" + ms},
        {{"Kukri"}, kMainHand + "New_Dagger/Walk.png", kOffHand + "New_Dagger/Walk.png"},
        {{"Longsword"}, kMainHand + "Longsword1" + ms, kOffHand + "Longsword1" + ms},
        {{"Broadsword"}, kMainHand + "Longsword2" + ms, kOffHand + "Longsword1" + ms},
        {{"Scimitar"}, kMainHand + "Scimitar" + ms, kOffHand + "Scimitar" + ms},
        {{"Katana"}, kMainHand + "New_Longsword1/Walk.png", kOffHand + "Longsword1" + ms},
        {{"Greatsword"}, kMainHand + "Greatsword" + ms, kOffHand + "Longsword1" + ms},
        {{"Falchion"}, kMainHand + "Falchion" + ms, kOffHand + "Scimitar" + ms},
        {{"Bastard sword"}, kMainHand + "BastardSword" + ms, kOffHand + "Longsword1" + ms},
        {{"Handaxe"}, kMainHand + "Handaxe" + ms, kOffHand + "Handaxe" + ms},
        {{"Battleaxe"}, kMainHand + "New_Waraxe/Walk.png", kOffHand + "Handaxe" + ms},
        {{"Greataxe", "Waraxe"}, kMainHand + "Greataxe" + ms, kOffHand + "Handaxe" + ms},
        {{"Heavy mace", "Greatmace", "Flail", "Heavy flail", "Triple flail"}, kMainHand + "Mace2" + ms,
         kOffHand + "Mace2" + ms},
        {{"Light hammer", "Warhammer"}, kMainHand + "Warhammer" + ms, kOffHand + "Mace1" + ms},
        {{"Maul"}, kMainHand + "Maul" + ms, kOffHand + "Mace1" + ms},
        {{"Light pick", "Heavy pick"}, kMainHand + "Pick" + ms, kOffHand + "Pick" + ms},
        {{"Scythe"}, kMainHand + "New_Scythe/Walk.png", kOffHand + "New_Scythe/Walk.png"},
        {{"Spear", "Trident"}, kMainHand + "Spear" + ms, "None"},
        {{"Halberd", "Glaive", "Guisarme", "Ranseur"}, kMainHand + "Halberd" + ms, "None"},
        {{"Robe"}, armourSheet("MaleArmour12"), "None"},
        {{"Leather"}, armourSheet("MaleArmour21"), "None"},
        {{"Brigandine"}, armourSheet("MaleArmour1"), "None"},
        {{"Hide"}, armourSheet("MaleArmour5"), "None"},
        {{"Scale mail", "Chainmail"}, armourSheet("MaleArmour7"), "None"},
        {{"Cuirass"}, armourSheet("MaleArmour4"), "None"},
        {{"Half-plate", "Full plate"}, armourSheet("MaleArmour8"), "None"},
        {{"Light shield"}, "None", kOffHand + "New_Shield1/Walk.png"},
        {{"Heavy shield"}, "None", kOffHand + "New_Shield2/Walk.png"},
        {{"Tower shield"}, "None", kOffHand + "New_Shield3/Walk.png"},
    };
    return kRows;
}

std::string withSpriteColour(const std::string& sheet, const std::string& colour)
{
    return endsWith(sheet, ".png") ? withoutPng(sheet) + "-" + colour + ".png" : sheet;
}

// The goblin armour sheet of a male armour name; "" when there is none.
std::string goblinArmour(const std::string& armourName)
{
    struct cRow { std::vector<const char*> names; const char* number; };
    static const cRow kRows[] = {
        {{"MaleArmour5"}, "1"},
        {{"MaleArmour3", "MaleArmour16", "MaleArmour20"}, "2"},
        {{"MaleArmour4", "MaleArmour7", "MaleArmour8", "MaleArmour8B", "MaleArmour8C", "MaleArmour8D",
          "MaleArmour8E", "MaleArmour18", "MaleArmour19"},
         "3"},
        {{"MaleArmour1", "MaleArmour21"}, "4"},
        {{"MaleArmour17", "MaleArmour22"}, "5"},
        {{"MaleArmour12"}, "6"},
        {{"MaleArmour13"}, "7"},
        {{"MaleArmour6", "MaleArmour15"}, "8"},
        {{"MaleArmour9", "MaleArmour14"}, "9"},
        {{"MaleArmour10"}, "10"},
        {{"MaleArmour2", "MaleArmour11"}, "11"},
    };
    for (const cRow& row : kRows)
        if (textIsOneOf(armourName, row.names))
            return armourSheet(std::string("GoblinArmour") + row.number);
    return std::string();
}

// The goblin weapon sheet of a weapon folder and file; "" when there is none.
std::string goblinWeapon(const std::string& folder, const std::string& file)
{
    struct cRow { std::vector<const char*> folders; bool newStyle; const char* goblinFolder; };
    static const cRow kRows[] = {
        {{"BastardSword", "Falchion", "Greatsword", "Halberd", "Longsword1", "Longsword2", "Longsword3", "Scimitar",
          "Spear"},
         false, "New_Longsword1"},
        {{"Dagger", "ShortSword", "Sickle"}, false, "New_Dagger1"},
        {{"Greataxe", "Handaxe", "Pick"}, false, "New_Axe1"},
        {{"Mace1", "Mace2", "Maul", "Warhammer"}, false, "New_Mace1"},
        {{"New_Longsword1", "New_Longsword2", "New_Scythe"}, true, "New_Longsword1"},
        {{"New_Dagger"}, true, "New_Dagger1"},
        {{"New_Waraxe"}, true, "New_Axe1"},
        {{"New_Staff1", "New_Staff2"}, true, "New_Staff1"},
    };
    for (const cRow& row : kRows)
    {
        if (!textIsOneOf(folder, row.folders))
            continue;
        const std::string from = row.newStyle ? "Walk" : "Mastersheet";
        std::string goblinFile;
        if (file == from + ".png")
            goblinFile = "Walk.png";
        for (const char* c : {"Acid", "Ice", "Blue", "Shock", "Black", "Flaming", "Red"})
            if (file == from + "-" + c + ".png")
                goblinFile = std::string("Walk-") + c + ".png";
        if (goblinFile.empty())
            return std::string();
        return kModular + "MainHand/Goblin/" + row.goblinFolder + "/" + goblinFile;
    }
    return std::string();
}

std::string paperdollOf(const std::string& sheet, bool* newStyle)
{
    const std::vector<std::string> parts = splitAtSlash(sheet);
    if (parts.size() < 5)
        return std::string();
    if (parts[3] == "Armour")
        return sheet.substr(0, sheet.size() >= 9 ? sheet.size() - 9 : 0) + "_Paperdoll.png/Smooth";
    if (parts[3] != "MainHand" && parts[3] != "OffHand")
        return std::string();
    const std::string folderPart = part(parts, 5);
    if (newStyle != nullptr && folderPart.size() > 4 && beginsWith(folderPart, "New_"))
        *newStyle = true;
    const std::string folder = sheet.substr(0, sheet.rfind('/') + 1);
    for (const char* c : {"Acid", "Ice", "Blue", "Shock", "Black", "Flaming", "Red"})
        if (endsWith(parts.back(), std::string("-") + c + ".png"))
            return folder + "Paperdoll-" + c + ".png/Smooth";
    return folder + "Paperdoll.png/Smooth";
}

}  // namespace

std::string cWeapon::getGlowFromIcon() const
{
    return glowAtEnd(withoutPng(iconPath), std::size(kGlowColours));
}

std::string cWeapon::getIconBase() const
{
    const std::string name = withoutPng(iconPath);
    const std::string glow = glowAtEnd(name, type == "Robe" ? kRobeGlowCount : std::size(kGlowColours));
    return glow.empty() ? name + "-" : name.substr(0, name.size() - glow.size());
}

std::string cWeapon::iconForGlow(const std::string& glow) const
{
    const std::string base = getIconBase();
    // Without a glow the plain icon: its base ends with the separator.
    return glow.empty() ? base.substr(0, base.size() - 1) + ".png" : base + glow + ".png";
}

std::string cWeapon::recolourSprite1(const std::string& glow) const
{
    return recolourSheet(sprite1, glow);
}

std::string cWeapon::recolourSprite2(const std::string& glow) const
{
    return recolourSheet(sprite2, glow);
}

void cWeapon::assignDefaultSprites(const cRulesData& rules)
{
    for (const cDefaultSheets& row : defaultSheets())
        if (textIsOneOf(type, row.types))
        {
            sprite1 = row.sprite1;
            sprite2 = row.sprite2;
            break;
        }
    if (textIsOneOf(type, {"Robe", "Leather", "Brigandine", "Hide", "Scale mail", "Chainmail", "Cuirass", "Half-plate",
                       "Full plate"}))
        return;
    const std::string colour = defaultSpriteColour(glowOfTopEnchantment(rules));
    if (colour.empty())
        return;
    sprite1 = withSpriteColour(sprite1, colour);
    sprite2 = withSpriteColour(sprite2, colour);
}

bool cWeapon::ensureGoblinSprite1()
{
    if (goblinSpriteKnown != 0)
        return true;
    if (!sprite1.empty())
    {
        const std::vector<std::string> parts = splitAtSlash(sprite1);
        if (part(parts, 3) == "Armour")
            goblinSprite1 = goblinArmour(part(parts, 4));
        else if (!part(parts, 5).empty())
            goblinSprite1 = goblinWeapon(part(parts, 5), part(parts, 6));
        else
            goblinSprite1.clear();
    }
    goblinSpriteKnown = 1;
    return true;
}

bool cWeapon::ensureSpriteStyles()
{
    if (spriteStylesKnown != 0)
        return true;
    sprite1IsNewStyle = sprite1.find("/New_") != std::string::npos ? 1 : 0;
    sprite2IsNewStyle = sprite2.find("/New_") != std::string::npos ? 1 : 0;
    spriteStylesKnown = 1;
    return true;
}

std::string cWeapon::getMainPaperdoll(bool* newStyle, bool goblin)
{
    if (goblin)
    {
        ensureGoblinSprite1();
        return paperdollOf(goblinSprite1, newStyle);
    }
    return paperdollOf(sprite1, newStyle);
}

std::string cWeapon::getOffHandPaperdoll(bool* newStyle) const
{
    return paperdollOf(sprite2, newStyle);
}
