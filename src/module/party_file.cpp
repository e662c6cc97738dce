// The party of a saved game (SaveChar.cml, a creature file of copies of the
// members) and the export of the party to the player's character roster.
#include <string>
#include <vector>

#include "module/module_paths.h"
#include "module/player_state.h"
#include "platform/paths.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"
#include "rules/out_of_action.h"

namespace {

const char* const kCompanionStatus = "Companion status";

std::string companionStatus(const cCreature& creature)
{
    const cNamedValue* status = creature.getProperty(kCompanionStatus);
    return status ? status->value : std::string();
}

bool namesLeader(const std::string& tag) { return !tag.empty() && tag != "None"; }

// The new leader takes the place of the old: the old one gets the new one's
// offset to the leader, the new one none.
void takeOver(cCreature& newLeader, cCreature& oldLeader)
{
    oldLeader.offsetToLeader() = newLeader.offsetToLeader();
    newLeader.offsetToLeader() = cIntValuePair();
}

// The tag of the party's leader in a party file just read.
std::string findLeaderTag(cCreatureList& list)
{
    if (list.empty()) return std::string();
    cCreature* chosen = nullptr;
    if (list.size() < 2 || list.at(0)->getStateByte() != 0) {
        chosen = list.at(0);
    } else {
        for (cCreature& c : list.creatures())
            if (c.getStateByte() != 0) {
                chosen = &c;
                break;
            }
        if (!chosen) {
            const cCreature& first = *list.at(0);
            return namesLeader(first.getLeaderTag()) ? first.getLeaderTag() : first.getTag();
        }
    }
    const std::string named = chosen->getLeaderTag();
    if (!namesLeader(named)) return chosen->getTag();
    cCreature* former = list.findByTag(named);
    if (former && former != chosen && former->getStateByte() == 0) {
        takeOver(*chosen, *former);
        return chosen->getTag();
    }
    return named;
}

// Aura data of a Death Knight or Paladin saved before the aura kept them.
void updateAura(cCreature& c, const char* detail, const char* feat)
{
    const int hitDice = static_cast<int>(c.hitDice().base);
    const int level = c.classLevel().base;
    if (hitDice < 3 || level < 3) return;
    cSpecialAbility* aura = c.specialAbilities().findByNameAndDetail("Aura", detail);
    if (!aura) return;
    const bool hasFeat = c.hasFeat(feat, false, true) != 0;
    int strength = 1;
    if (hitDice > 11 && level > 11) ++strength;
    const bool terror = std::string(feat) == "Aura Of Terror";
    if (terror && hasFeat) ++strength;
    const int range = hasFeat ? 15 : 10;
    if (aura->getDataByte(0) == strength && aura->getDataByte(1) == range && aura->dataCount() >= 2) return;
    if (aura->dataCount() < 2) aura->data.resize(2, 0);
    aura->setDataByte(0, strength);
    aura->setDataByte(1, range);
}

void setText(cStringPair& pair, const char* value)
{
    pair.base = value;
    pair.current = pair.base;
}

void setOn(cBoolPair& pair)
{
    pair.base = 1;
    pair.current = pair.base;
}

// Named companions of saves made before they were drawn from parts.
void updateCompanionLooks(cCreature& c)
{
    if (!c.spriteBody().base.empty()) return;
    const std::string status = companionStatus(c);
    if (status != "Permanent Companion" && status != "Temporary Companion" && status != "Companion") return;
    const std::string& name = c.getName();
    if (name == "Velquinne") {
        setText(c.spriteArmour(), "4");
        setText(c.spriteHair(), "16");
        setText(c.spriteBody(), "7");
        setText(c.spriteHeight(), "100%");
        setOn(c.showsWings());
        setText(c.wingsPart(), "Red");
        setOn(c.usesComposedToken());
        setOn(c.usesComposedSprite());
    } else if (name == "Dormelle") {
        setText(c.spriteArmour(), "17");
        setText(c.spriteHair(), "13");
        setText(c.spriteBody(), "9");
        setText(c.spriteHeight(), "100%");
        setOn(c.darkArmour());
        setOn(c.usesComposedToken());
        setOn(c.usesComposedSprite());
    } else if (name == "Tavrosk") {
        setText(c.spriteArmour(), "Item-Based Armour");
        setText(c.spriteHair(), "No Hair");
        setText(c.spriteBody(), "12");
        setText(c.spriteHeight(), "75%");
        setOn(c.usesComposedSprite());
    } else if (name == "Gulbrecht") {
        setText(c.spritePicture(), "Graphics/Sprites/Complete/Demon_Balor_Red_Greater/Demon_Balor_Red_Greater_Face.png");
    }
}

}  // namespace

void updateSavedPartyCreature(cCreature& c)
{
    if (c.getClassName() == "Death Knight")
        updateAura(c, "Penalty To AC And Saving Throws Of Enemies", "Aura Of Terror");
    else if (c.getClassName() == "Paladin")
        updateAura(c, "Bonus To Willpower Saving Throws Of Allies", "Blessed Aura Of Courage");
    updateCompanionLooks(c);
}

namespace {

std::int32_t positionOfTag(const cCreatureList& list, const std::string& tag)
{
    const cFlaggedInt found = list.positionOfTag(tag);
    return found.isSet() ? found.getValue() : 0;
}

bool isExported(const cCreature& c)
{
    if (isOutOfAction(c, true, true, nullptr, true)) return false;
    const std::string status = companionStatus(c);
    return status != "Permanent Companion" && status != "Temporary Companion" && status != "Permanent Summon" &&
           status != "Temporary Summon" && status != "Permanent Undead Servant" &&
           status != "Temporary Undead Servant";
}

std::string joinTags(const std::vector<std::string>& tags)
{
    if (tags.empty()) return "None";
    std::string text;
    for (const std::string& tag : tags) {
        if (!text.empty()) text += ", ";
        text += tag;
    }
    return text;
}

// The roster as it stands: from the user folder, else from the program
// folder's copy; empty when neither can be read.
cCreatureList readRoster(cGameServices* game)
{
    cCreatureList roster;
    const std::string user = cPlayerState::rosterPath();
    if (pathExistsNoCase(user))
        loadCreatureListFile(roster, game, resolvePathNoCase(user).string());
    else if (fileExistsNoCase("Saves/CharacterRoster.cml"))
        loadCreatureListFile(roster, game, resolvePathNoCase("Saves/CharacterRoster.cml").string());
    return roster;
}

}  // namespace

bool cPlayerState::writePartyFile(const std::string& path) const
{
    cCreatureList members;
    for (const cCreature* member : party)
        if (member) members.relinkReferences(*member, nullptr, false, nullptr, 0);
    return members.writeFile(resolvePathNoCase(path).string());
}

bool cPlayerState::readPartyFile(cGameServices* game, cCreatureList& moduleCreatures, const std::string& path)
{
    cCreatureList loaded;
    if (path.empty() || !loadCreatureListFile(loaded, game, resolvePathNoCase(path).string())) return false;

    std::string leaderTag = findLeaderTag(loaded);
    for (cCreature& c : loaded.creatures())
        updateSavedPartyCreature(c);
    const std::int32_t leaderAt = positionOfTag(loaded, leaderTag);
    const std::int32_t avatarAt = positionOfTag(loaded, details.avatarTag);
    const std::int32_t n = loaded.size();

    loaded.appendListKeepingTags(moduleCreatures);
    moduleCreatures.assignFrom(loaded);

    // A party creature whose tag collided with a module creature's has a new
    // one: the leader and the avatar are found again by position.
    if (leaderAt < n) {
        const cCreature* leader = moduleCreatures.at(leaderAt);
        if (leader && leader->getTag() != leaderTag) {
            leaderTag = leader->getTag();
            for (std::int32_t i = 0; i < n; ++i)
                moduleCreatures.at(i)->setLeaderTag(leaderTag);
        }
    }
    if (avatarAt < n) {
        const cCreature* avatar = moduleCreatures.at(avatarAt);
        if (avatar && avatar->getTag() != details.avatarTag) details.avatarTag = avatar->getTag();
    }
    rebuildParty(moduleCreatures);
    setPartyLeader(leaderTag.empty() ? nullptr : moduleCreatures.findByTag(leaderTag), true);
    return true;
}

std::vector<const cCreature*> cPlayerState::exportedMembers() const
{
    std::vector<const cCreature*> exported;
    for (const cCreature* member : party)
        if (member && isExported(*member)) exported.push_back(member);
    return exported;
}

std::string cPlayerState::exportList() const
{
    std::vector<std::string> tags;
    for (const cCreature* c : exportedMembers())
        tags.push_back(c->getTag());
    return joinTags(tags);
}

std::string cPlayerState::rosterOverwriteList(cGameServices* game) const
{
    cCreatureList roster = readRoster(game);
    std::vector<std::string> tags;
    for (const cCreature* c : exportedMembers())
        if (roster.findByTag(c->getTag())) tags.push_back(c->getTag());
    return joinTags(tags);
}

std::string cPlayerState::rosterPath() { return joinPath(userSavesFolder(), "CharacterRoster.cml"); }

bool cPlayerState::exportToRoster(cGameServices* game, const std::function<void(cCreature&)>& refresh) const
{
    cCreatureList exported;
    for (const cCreature* member : exportedMembers()) {
        cCreature copy(*member);
        copy.equipment().entries.clear();
        copy.equipment().order.clear();
        if (refresh) refresh(copy);
        exported.relinkReferences(copy, nullptr, false, nullptr, 0);
    }
    cCreatureList roster = readRoster(game);
    roster.mergeList(exported);
    return roster.writeFile(resolvePathNoCase(rosterPath()).string());
}
