// Writes the seed files of the fuzz harnesses whose formats have a writer in
// the project, with that writer: qirth2_fuzz_write_seeds <tests/fuzz/corpus>.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/binary_file.h"
#include "base/game_options.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"
#include "rules/quickbar_property.h"

namespace {

bool folder(const std::string& path)
{
    mkdir(path.c_str(), 0755);
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

bool writeBytes(const std::string& path, const uint8_t* bytes, size_t size)
{
    return writeFileReplacing(path, [&](FILE* f) { return std::fwrite(bytes, 1, size, f) == size; });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string corpus = argv[1];
    bool ok = folder(corpus + "/settings") && folder(corpus + "/window_layout");

    // Settings.dat: the defaults, a changed record, an old version (its
    // weather flags forced on when read) and a file cut inside a field.
    cGameOptions defaults;
    ok = saveSettingsFile(corpus + "/settings/defaults.dat", defaults) && ok;
    cGameOptions changed;
    changed.fullScreen = 1;
    changed.musicVolume = 35;
    changed.windowPositionStored = 1;
    changed.windowX = -20;
    changed.windowY = 4000;
    changed.voiceFrequency = 80;
    ok = saveSettingsFile(corpus + "/settings/changed.dat", changed) && ok;
    cGameOptions old;
    old.version = 157;
    const auto oldBytes = encodeSettings(old);
    ok = writeBytes(corpus + "/settings/version157.dat", oldBytes.data(), oldBytes.size()) && ok;
    const auto bytes = encodeSettings(changed);
    ok = writeBytes(corpus + "/settings/cut.dat", bytes.data(), 50) && ok;

    // Config.dat: the window record, then widgets.
    ok = writeWindowLayoutFile(corpus + "/window_layout/window_only.dat", {{1000, 0, 0, 1000, 730}}) && ok;
    ok = writeWindowLayoutFile(corpus + "/window_layout/widgets.dat",
                               {{1000, 0, 0, 1280, 1024}, {12, 40, 60, 300, 200}, {13, -5, 700, 80, 20}}) &&
         ok;
    // Creature lists: one plain creature, and a monster with feats, spells,
    // an effect, a special ability, a natural attack and a bag of equipment.
    ok = folder(corpus + "/creature_list") && ok;
    cCreatureList plain;
    cCreature guard;
    guard.setName("Guard");
    guard.setTag("Guard");
    plain.relinkReferences(guard, nullptr, true, nullptr, 0);
    ok = plain.writeFile(corpus + "/creature_list/plain.cml") && ok;
    cCreatureList monsters;
    cCreature goblin;
    goblin.setName("Goblin Shaman");
    goblin.setTag("GoblinShaman");
    goblin.subtypes() = {"Goblinoid"};
    goblin.setGridX(3);
    goblin.setGridY(4);
    goblin.feats() = {"[All] Dodge", "[All] Toughness"};
    goblin.spells() = {"Bless"};
    goblin.properties().push_back(cNamedValue{"Use charge %", "50"});
    goblin.specialAbilities().abilities.push_back(cSpecialAbility{"Rage", "None", {1, 2, 3}});
    cNaturalAttack claw;
    claw.name = "Claw";
    claw.damage.push_back(cNaturalDamage{"Slashing", 1, 4, 0, "None"});
    goblin.naturalAttacks().push_back(claw);
    cEquipmentEntry bag{"Bag", 0, "Backpack", 1, 0, {}};
    bag.contents.push_back(cEquipmentEntry{"Rope", 0, "Bag", 1, 0, {}});
    goblin.equipment().entries.push_back(bag);
    cMagicEffect prone;
    prone.type = "Condition";
    prone.name = "Prone";
    goblin.effects().push_back(prone);
    monsters.relinkReferences(goblin, nullptr, true, nullptr, 0);
    monsters.relinkReferences(guard, nullptr, true, nullptr, 0);
    ok = monsters.writeFile(corpus + "/creature_list/monsters.cml") && ok;
    // Special abilities of every length: a flag, an entry shorter than its
    // layout, a full breath weapon with bytes above 127, one longer than its
    // layout; the whole file, the same cut inside the ability section, and a
    // record of that section alone (as files made before the other sections).
    cCreature beast;
    beast.setName("Cave Beast");
    beast.setTag("CaveBeast");
    beast.specialAbilities().add("Pounce", "None", {});
    beast.specialAbilities().add("Rage", "Normal", {2});
    beast.specialAbilities().add("Breath Weapon", "Fire Damage", {1, 30, 6, -126, 2, 4, 1, -1, 0});
    beast.specialAbilities().add("Turn Undead", "None", {3, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    cCreatureList beasts;
    beasts.relinkReferences(beast, nullptr, true, nullptr, 0);
    const std::string abilitiesPath = corpus + "/creature_list/abilities.cml";
    ok = beasts.writeFile(abilitiesPath) && ok;
    std::vector<uint8_t> whole;
    if (FILE* f = std::fopen(abilitiesPath.c_str(), "rb")) {
        for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) whole.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    const std::string marker = "SPECIAL ABILITIES VERSION 1";
    const auto at = std::search(whole.begin(), whole.end(), marker.begin(), marker.end());
    ok = at != whole.end() && ok;
    if (at != whole.end())
        ok = writeBytes(corpus + "/creature_list/abilities_cut.cml", whole.data(),
                        static_cast<size_t>(at - whole.begin()) + marker.size() + 40) &&
             ok;
    ok = writeFileReplacing(corpus + "/creature_list/abilities_only.cml", [&](FILE* f) {
        return writeInt32(1, f) && writeSpecialAbilitiesSection(beast, f) && writeString("CREATURE DATA END", f);
    }) && ok;

    // Quickbar property texts: none, a spell slot, an item slot with every
    // field set next to a spell slot with a hotkey, and that text cut inside
    // its second slot.
    ok = folder(corpus + "/quickbar") && ok;
    const auto writeText = [&](const std::string& name, const std::string& text) {
        return writeBytes(corpus + "/quickbar/" + name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    ok = writeText("empty.txt", rules::quickbarPropertyText({})) && ok;
    cSpellEntry bless;
    bless.displayName = "Bless";
    bless.name = "Bless";
    ok = writeText("spell.txt", rules::quickbarPropertyText({bless})) && ok;
    cSpellEntry wand;
    wand.displayName = "Wand of Fire";
    wand.name = "Burning Hands";
    wand.itemName = "Wand of Burning Hands";
    wand.isWeapon = 1;
    wand.itemEffectKind = "Cast or learn spell upon use";
    wand.itemEffectData = "Burning Hands";
    wand.slotsLeft = 12;
    wand.slotsMax = 50;
    wand.actionCode = 2;
    wand.fromActivable = 1;
    wand.casterClass = "Wizard";
    wand.valid = 1;
    wand.neverRemove = 1;
    wand.iconPath = "Graphics/Icons/Wand.png";
    wand.tradition = "Arcane";
    wand.isWand = 1;
    wand.hotkey = "Shift+F3";
    bless.hotkey = "F2";
    const std::string both = rules::quickbarPropertyText({wand, bless});
    ok = writeText("item_and_spell.txt", both) && ok;
    ok = writeText("cut.txt", both.substr(0, both.find("Shortcut 1") + 16)) && ok;

    if (!ok)
        std::fprintf(stderr, "some seeds could not be written\n");
    return ok ? 0 : 1;
}
