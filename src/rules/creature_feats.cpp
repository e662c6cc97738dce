// The feat list of a creature: the has-feat test through the name indexes,
// and adding and removing feats with their immediate side effects.
#include "rules/creature.h"

#include <algorithm>

#include "base/text_helpers.h"
#include "rules/creature_rules.h"

namespace {

// A feat's one-time change: apply(creature, add, amount), add set when the
// feat is gained and clear when it is lost.
struct cFeatSideEffect
{
    const char* feat;
    void (*apply)(cCreature& creature, bool add, int amount);
    int amount;
};

void maximumHitPoints(cCreature& c, bool add, int amount) { c.adjustMaximumHitPoints(amount, add); }
void powerPoints(cCreature& c, bool, int) { c.computePowerPoints(false); }
void naturesVigour(cCreature& c, bool add, int) { c.applyNaturesVigour(add); }
// Losing it lowers only the base score; the current one follows at the next recompute.
void barbarianStrength(cCreature& c, bool add, int)
{
    if (add) c.applyBarbarianStrength(true);
    else c.strength().bytePairAddToFirst(-2);
}
void stunningFist(cCreature& c, bool add, int) { c.specialAbilities().addStunningFistUses(add ? 1 : -1); }
void blindingStrike(cCreature& c, bool add, int) { c.specialAbilities().addBlindingStrikeUses(add ? 1 : -1); }
void flankingImmunity(cCreature& c, bool add, int)
{
    c.immunities().slots[kImmFlanking].bytePairSetFirst(add ? kImmunityImmune : 0);
}
void blessedAura(cCreature& c, bool add, int) { c.applyBlessedAuraOfCourage(add); }
void auraOfTerror(cCreature& c, bool add, int) { c.applyAuraOfTerror(add); }
void swiftLifeDrain(cCreature& c, bool add, int) { c.setLifeDrainAction(add); }
void emptyBody(cCreature& c, bool add, int)
{
    cSpecialAbilityList& list = c.specialAbilities();
    list.setConcealment(list.getConcealment() + (add ? 10 : -10));
}
void monkSpellResistance(cCreature& c, bool, int) { c.specialAbilities().setSpellResistanceForMonk(); }
void wizardSpellResistance(cCreature& c, bool, int) { c.specialAbilities().setSpellResistanceForWizard(); }
void damageReduction(cCreature& c, bool add, int) { c.adjustDamageReductionFeat(add); }
// The charge dice that come with the feat (gained) or with the step below it (lost).
void centaurChargeI(cCreature& c, bool add, int) { c.specialAbilities().setCentaurCharge(add ? 10 : 6, 1, 0); }
void centaurChargeII(cCreature& c, bool add, int)
{
    c.specialAbilities().setCentaurCharge(add ? 8 : 10, add ? 2 : 1, 0);
}
void intensifiedEnergy(cCreature& c, bool add, int) { c.adjustIntensifiedEnergy(add); }
void coneBreath(cCreature& c, bool add, int) { c.applyConeBreathWeapon(add); }
void improvedBreath(cCreature& c, bool add, int) { c.applyImprovedBreathWeapon(add); }
void swiftBreath(cCreature& c, bool add, int) { c.setBreathWeaponAction(add); }
void fastElephant(cCreature& c, bool add, int) { c.setElephantBreathAction(add); }
void improvedElephant(cCreature& c, bool add, int) { c.setElephantBreathRange(add); }

const cFeatSideEffect kFeatSideEffects[] = {
    {"[All] Toughness", maximumHitPoints, 4},
    {"[All] Improved Toughness", maximumHitPoints, 6},
    {"[All] Greater Toughness", maximumHitPoints, 8},
    {"[All] Epic Toughness", maximumHitPoints, 20},
    {"[Barbarian] Barbarian Vitality I", maximumHitPoints, 10},
    {"[Barbarian] Barbarian Vitality II", maximumHitPoints, 10},
    {"[Barbarian] Barbarian Vitality III", maximumHitPoints, 10},
    {"[Fighter] Survival I", maximumHitPoints, 2},
    {"[Fighter] Survival II", maximumHitPoints, 2},
    {"[All] Epic Psionic Talent", powerPoints, 0},
    {"[Psionicist] Psionic Talent", powerPoints, 0},
    {"[Psychic Healer] Psionic Talent", powerPoints, 0},
    {"[Psychic Warrior] Psionic Talent", powerPoints, 0},
    {"[Warlock] Psionic Talent", powerPoints, 0},
    {"[Druid] Nature's Vigour", naturesVigour, 0},
    {"[Barbarian] Barbarian Strength I", barbarianStrength, 0},
    {"[Barbarian] Barbarian Strength II", barbarianStrength, 0},
    {"[Barbarian] Barbarian Strength III", barbarianStrength, 0},
    {"[Monk] Extra Stunning Fist", stunningFist, 0},
    {"[Gladiator] Extra Blinding Strike", blindingStrike, 0},
    {"[Gladiator] Improved Uncanny Dodge", flankingImmunity, 0},
    {"[Paladin] Blessed Aura Of Courage", blessedAura, 0},
    {"[Death Knight] Aura Of Terror", auraOfTerror, 0},
    {"[Death Knight] Swift Life Drain", swiftLifeDrain, 0},
    {"[Monk] Improved Empty Body", emptyBody, 0},
    {"[Monk] Improved Spell Resistance", monkSpellResistance, 0},
    {"[Wizard] Improved Spell Resistance", wizardSpellResistance, 0},
    {"[Wizard] Improved Wizard Spell Resistance", wizardSpellResistance, 0},
    {"[Wizard] Greater Spell Resistance", wizardSpellResistance, 0},
    {"[Wizard] Greater Wizard Spell Resistance", wizardSpellResistance, 0},
    {"[Barbarian] Improved Damage Reduction", damageReduction, 0},
    {"[Barbarian] Greater Damage Reduction", damageReduction, 0},
    {"[Samurai] Improved Damage Reduction", damageReduction, 0},
    {"[Samurai] Greater Damage Reduction", damageReduction, 0},
    {"[Fighter] Resistance I", damageReduction, 0},
    {"[Fighter] Resistance II", damageReduction, 0},
    {"[Fighter] Resistance III", damageReduction, 0},
    {"[Swashbuckler] Resistance I", damageReduction, 0},
    {"[Swashbuckler] Resistance II", damageReduction, 0},
    {"[Swashbuckler] Resistance III", damageReduction, 0},
    {"[Centaur] Devastating Charge I", centaurChargeI, 0},
    {"[Centaur] Devastating Charge II", centaurChargeII, 0},
    {"[Half-Salamander] Intensified Energy", intensifiedEnergy, 0},
    {"[Drake] Cone Breath Weapon", coneBreath, 0},
    {"[Drake] Improved Breath Weapon", improvedBreath, 0},
    {"[Drake] Swift Breath Weapon", swiftBreath, 0},
    {"[Barbarian] Fast Spirit Animal Elephant", fastElephant, 0},
    {"[Barbarian] Improved Spirit Animal Elephant", improvedElephant, 0},
};

void applyFeatSideEffect(cCreature& creature, const std::string& feat, bool add)
{
    for (const cFeatSideEffect& row : kFeatSideEffects)
        if (feat == row.feat) {
            row.apply(creature, add, row.amount);
            return;
        }
}

// The thirteen weapon groups, in the order they are granted.
const char* const kWeaponGroups[] = {"Light Swords", "One-Handed Swords", "Two-Handed Swords", "Axes",
                                     "Maces",        "Hammers",           "Flails",            "Picks",
                                     "Natural Weapons", "Spears",         "Reach Weapons",     "Bows",
                                     "Crossbows"};

} // namespace

// Exact test (prefixFree off): the name is looked up as written in the exact
// index. Prefix-free test: the name's bracket group is cut off (a leading "*"
// survives) and the key is looked up in the prefix-free index. With starred, a
// miss is retried with "*" in front. The index is rebuilt first whenever its
// key count differs from the list's size.
int cCreature::hasFeat(const std::string& name, bool starred, bool prefixFree, std::string* foundText) const
{
    if (foundText != nullptr) foundText->clear();
    if (featIndex_.size() != feats_.size()) rebuildFeatIndex();
    if (name.empty()) return 0;

    const cNameIndex& index = prefixFree ? featIndexShort_ : featIndex_;
    auto answer = [&](cNameIndex::const_iterator found) {
        const std::int32_t position = found->second;
        if (position < 0 || static_cast<std::size_t>(position) >= feats_.size()) return 0;
        if (foundText != nullptr) *foundText = feats_[static_cast<std::size_t>(position)];
        return 1;
    };
    if (!prefixFree)
    {
        auto found = index.find(name);
        if (found != index.end()) return answer(found);
        if (!starred) return 0;
        found = index.find("*" + name);
        return found != index.end() ? answer(found) : 0;
    }
    const std::string key = stripFeatPrefix(name, true);
    if (key.empty()) return 0;
    auto found = index.find(key);
    if (found != index.end()) return answer(found);
    if (!starred) return 0;
    found = index.find("*" + key);
    return found != index.end() ? answer(found) : 0;
}

int cCreature::addFeat(const std::string& name, bool withSideEffects)
{
    if (hasFeat(name) != 0) return 0;
    feats_.push_back(name);
    indexNewFeat(name);
    if (withSideEffects) applyFeatSideEffect(*this, name, true);
    return 1;
}

int cCreature::removeFeat(const std::string& name, bool undoSideEffects)
{
    if (name.empty()) return 0;
    if (featIndex_.size() != feats_.size()) rebuildFeatIndex();
    const auto found = featIndex_.find(name);
    if (found == featIndex_.end()) return 0;
    const std::int32_t position = found->second;
    if (position < 0 || static_cast<std::size_t>(position) >= feats_.size()) return 0;
    feats_.erase(feats_.begin() + position);
    rebuildFeatIndex();
    if (undoSideEffects) applyFeatSideEffect(*this, name, false);
    return 1;
}

void cCreature::grantAllWeaponGroups()
{
    for (const char* group : kWeaponGroups) addFeat(std::string("[All] Weapon Group Proficiency ") + group, true);
}

void cCreature::applyAuraOfTerror(bool add)
{
    cSpecialAbility* aura = specialAbilities_.find("Aura");
    if (!aura) return;
    aura->setDataByte(0, aura->getDataByte(0) + (add ? 1 : -1));
    aura->setDataByte(1, aura->getDataByte(1) + (add ? 5 : -5));
}

void cCreature::applyBlessedAuraOfCourage(bool add)
{
    if (cSpecialAbility* aura = specialAbilities_.find("Aura"))
        aura->setDataByte(1, aura->getDataByte(1) + (add ? 5 : -5));
}

void cCreature::adjustDamageReductionFeat(bool add)
{
    cSpecialAbility* reduction = specialAbilities_.findByNameAndDetail("Damage Reduction", "-");
    if (!reduction) {
        if (add) specialAbilities_.setDamageReduction(1, "-", true);
        return;
    }
    if (reduction->data.empty()) reduction->data.resize(1, 0);
    reduction->setDataByte(0, reduction->getDataByte(0) + (add ? 1 : -1));
}

void cCreature::adjustIntensifiedEnergy(bool add)
{
    if (cSpecialAbility* energy = specialAbilities_.find("Energy Damage On Hit"))
        energy->setDataByte(0, energy->getDataByte(0) + (add ? 2 : -2));
}

namespace {

// The text behind the marker of the first entry that begins with it and is
// longer than it; empty when there is none.
std::string pseudoEntryText(const std::vector<std::string>& feats, const std::string& marker)
{
    for (const std::string& feat : feats)
        if (feat.size() > marker.size() && feat.compare(0, marker.size(), marker) == 0)
            return feat.substr(marker.size());
    return std::string();
}

} // namespace

std::string cCreature::featAt(int i, bool cut) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= feats_.size()) return std::string();
    const std::string& feat = feats_[static_cast<std::size_t>(i)];
    return cut ? stripBracketPrefix(feat) : feat;
}

std::string cCreature::getSubrace() const { return pseudoEntryText(feats_, "[Subrace]"); }

std::string cCreature::subraceWord() const
{
    const std::string subrace = getSubrace();
    const std::string& race = getRace();
    if (subrace.size() <= race.size() || subrace.compare(subrace.size() - race.size(), race.size(), race) != 0)
        return std::string();
    return subrace.substr(0, subrace.size() - race.size() - 1);
}

std::string cCreature::eyeColour() const { return pseudoEntryText(feats_, "[Eye Colour]"); }

std::string cCreature::familiarIcon() const { return pseudoEntryText(feats_, "[Familiar Icon]"); }

std::string itemDisplayName(const std::string& name)
{
    const std::string beforeSlash = name.substr(0, name.find('/'));
    return beforeSlash.substr(0, beforeSlash.find('_'));
}
