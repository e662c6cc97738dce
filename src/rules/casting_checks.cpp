// Can a creature cast now, and the preparation of spell, potion and item uses.
#include "rules/casting_checks.h"

#include <cmath>

#include "rules/potion_table.h"

namespace {

const char* const kSpeechConditions[] = {"Mute", "Silenced", "Baleful Polymorph"};
const char* const kBindingConditions[] = {"Paralysed", "Held", "Encased", "Forcecage", "Halted", "Grappling"};
const char* const kPinnedCondition[] = {"Pinned"};

template <std::size_t N>
bool anyFlag(const cCastingQueries& q, const char* const (&flags)[N])
{
    for (const char* flag : flags)
        if (q.casterHasConditionFlag(flag)) return true;
    return false;
}

template <std::size_t N>
std::string firstEffect(const cCastingQueries& q, const char* const (&names)[N])
{
    return q.casterConditionEffect(names, static_cast<int>(N));
}

bool cannotSpeak(const cCastingQueries& q) { return anyFlag(q, kSpeechConditions); }
bool handsBound(const cCastingQueries& q) { return anyFlag(q, kBindingConditions); }

// Writes the name of the caster's first effect of the group, when it has one
// and a reason text is given; the reason is left alone otherwise.
template <std::size_t N>
void writeEffectName(const cCastingQueries& q, const char* const (&names)[N], std::string* reason)
{
    if (!reason) return;
    const std::string name = firstEffect(q, names);
    if (!name.empty()) *reason = name;
}

void write(std::string* reason, const char* text)
{
    if (reason) *reason = text;
}

bool isPsionicCasterClass(const std::string& casterClass)
{
    return casterClass == "Psychic Warrior" || casterClass == "Psionicist";
}

bool isControlledAlly(const std::string& allegiance)
{
    return allegiance == "Party member" || allegiance == "Allied and helps PCs fight under player control";
}

// Step 9: the tests that only apply while combat is on.
bool refusedInCombat(const cCastingQueries& q, const cCastingBattleQueries& b, const std::string& metamagic,
                     bool psionic, bool underWay, bool ignoreActions, std::string* reason)
{
    const std::string action = q.spellCastingAction(b.turnFreeActionUsed());

    if (b.actingCreatureTag() != q.casterTag()) {
        write(reason, "Not the acting character");
        return true;
    }

    if (!ignoreActions && !underWay) {
        if (action == "Full-round action") {
            if (!b.turnHasFullRoundAction()) {
                write(reason, "Full-round action unavailable");
                return true;
            }
        } else if (action == "Standard action") {
            if (!b.turnHasStandardAction()) {
                write(reason, "Standard action unavailable");
                return true;
            }
        } else if (action == "Move action") {
            if (!b.turnHasMoveAction()) {
                write(reason, "Move action unavailable");
                return true;
            }
        } else if (action == "Free action") {
            if (b.turnSpiritBullRushUsed() && !b.turnHasMoveAction()) {
                write(reason, "Move action unavailable");
                return true;
            }
        }
    }

    if (!psionic) {
        if (q.spellHasVerbalComponent(metamagic) && cannotSpeak(q)) {
            writeEffectName(q, kSpeechConditions, reason);
            return true;
        }
        if (q.spellHasSomaticComponent(metamagic) && handsBound(q)) {
            writeEffectName(q, kBindingConditions, reason);
            return true;
        }
    }
    return false;
}

// Step 10: level, slots, Bard uses and power points. Returns whether the
// answer is marked as refused (the walk goes on either way).
bool failsLevelAndResources(const cCastingQueries& q, const std::string& metamagic, bool psionic,
                            std::int32_t knownLevel, std::string* reason)
{
    bool refused = false;
    if (psionic) {
        const std::int32_t level = q.spellStoredLevel();
        const std::int32_t cost = knownLevel > 0 ? knownLevel : q.spellMinimumCasterLevel();
        if (level > q.casterMaxSpellLevel()) {
            write(reason, "Power level too high");
            refused = true;
        } else if (cost > q.casterLevel()) {
            write(reason, "Power cost exceeds manifester's level");
            refused = true;
        } else {
            const std::int32_t points = q.casterPowerPoints();
            if (points < cost || points <= 0) {
                write(reason, "Insufficient power points");
                refused = true;
            }
        }
        return refused;
    }

    const std::int32_t level = knownLevel != 0 ? knownLevel : q.spellLevelFor(metamagic);
    if (level > q.casterMaxSpellLevel()) {
        write(reason, "Spell level too high");
        refused = true;
    } else if (q.casterClassName() == "Bard") {
        std::int32_t usesLeft = 0;
        if (!q.casterSpecialAbilityByte("Bard Songs", 1, &usesLeft) || usesLeft <= 0) {
            write(reason, "Bard uses exhausted");
            refused = true;
        }
    } else if (!q.casterHasSpellSlot(level)) {
        write(reason, "Spell slots exhausted");
        refused = true;
    }
    return refused;
}

// Step 11: gold and experience, for party members only.
bool failsPrice(const cCastingQueries& q, std::string* reason)
{
    if (q.casterAllegiance() != "Party member") return false;
    bool refused = false;
    const std::int32_t gold = q.spellGoldCost();
    if (gold > 0 && q.partyGold() < gold) {
        write(reason, "Insufficient gold");
        refused = true;
    }
    const std::int32_t xp = q.spellXpCost();
    if (xp > 0) {
        // Experience above the threshold of the current level: a caster never
        // pays experience down into a lower level.
        const std::int64_t level =
            static_cast<std::int64_t>(std::trunc(q.casterHitDice())) - q.casterLevelAdjustment();
        const std::int64_t above = static_cast<std::int64_t>(q.casterExperience()) - 500 * level * (level - 1);
        if (above < xp) {
            write(reason, "Insufficient experience points");
            refused = true;
        }
    }
    return refused;
}

}  // namespace

std::int32_t metamagicCode(const std::string& metamagic)
{
    if (metamagic == "Maximise" || metamagic == "Metamagic Maximise") return kMetamagicMaximise;
    if (metamagic == "Empower" || metamagic == "Metamagic Empower") return kMetamagicEmpower;
    if (metamagic == "Widen" || metamagic == "Metamagic Widen") return kMetamagicWiden;
    if (metamagic == "Silent" || metamagic == "Metamagic Silent") return kMetamagicSilent;
    if (metamagic == "Still" || metamagic == "Metamagic Still") return kMetamagicStill;
    return kMetamagicNone;
}

std::string metamagicNameForCode(std::int32_t code)
{
    switch (code) {
    case kMetamagicMaximise: return "Metamagic Maximise";
    case kMetamagicEmpower: return "Metamagic Empower";
    case kMetamagicWiden: return "Metamagic Widen";
    case kMetamagicSilent: return "Metamagic Silent";
    case kMetamagicStill: return "Metamagic Still";
    default: return std::string();
    }
}

std::string longMetamagicName(const std::string& metamagic)
{
    const std::int32_t code = metamagicCode(metamagic);
    return code == kMetamagicNone ? metamagic : metamagicNameForCode(code);
}

bool cannotCastNow(const cCastingQueries& q, const cCastingBattleQueries& b, const std::string& metamagic,
                   bool anyAllegiance, bool underWay,
                   std::int32_t knownLevel, std::string* reason, bool ignoreActions, bool ignoreLevel,
                   bool ignorePrice, bool nauseaAllowed)
{
    const bool psionic = isPsionicCasterClass(q.spellCasterClass());

    // 1. An effect that keeps the creature from acting at all.
    bool blocked = false;
    const std::string blocking = q.casterActionBlockingEffect(nauseaAllowed);
    if (!blocking.empty()) {
        write(reason, blocking.c_str());
        blocked = true;
    } else if (!psionic && q.casterHasConditionFlag("Pinned")) {
        // The flag alone does not block: only with its effect.
        const std::string pinned = firstEffect(q, kPinnedCondition);
        if (!pinned.empty()) {
            write(reason, pinned.c_str());
            blocked = true;
        }
    }

    // 2. One summoned creature at a time.
    bool summonLimit = false;
    if (q.spellIsSummoning() && b.hasCombatantSummonedBy(q.casterTag())) {
        write(reason, "A creature has already been summoned");
        summonLimit = true;
    }

    // 3. Only the player's own creatures, unless any allegiance is accepted.
    if (!anyAllegiance && !isControlledAlly(q.casterAllegiance())) {
        write(reason, "Not a party member");
        return true;
    }

    // 4.
    if (blocked) return true;

    // 5. Bards sing and cast in light armour only, unless trained for more.
    if (q.casterClassName() == "Bard" && !q.casterHasFeatTitle("Armoured Musician")) {
        if (q.casterWearsMediumArmour()) {
            write(reason, "Not while wearing Medium Armour");
            return true;
        }
        if (q.casterWearsHeavyArmour()) {
            write(reason, "Not while wearing Heavy Armour");
            return true;
        }
    }

    // 6.
    if (q.casterHasSpecialAbility("Cannot Cast Spells In Metal Armour") && q.casterWearsMetalArmour()) {
        write(reason, "Not while wearing Metal Armour");
        return true;
    }

    // 7. Outside the editor a game must be running.
    if (!q.isEditorMode() && !q.isGameLaunched()) {
        write(reason, "Please launch a game first");
        return true;
    }

    // 8.
    if (summonLimit) return true;

    // 9.
    if (b.isCombatOn()) {
        if (refusedInCombat(q, b, metamagic, psionic, underWay, ignoreActions, reason)) return true;
    } else if (q.spellIsCombatOnly()) {
        write(reason, "Available during combat only");
        return true;
    }

    // 10 and 11 mark the answer and go on, so a later message wins.
    bool marked = false;
    if (!ignoreLevel && !underWay && failsLevelAndResources(q, metamagic, psionic, knownLevel, reason))
        marked = true;
    if (!ignorePrice && !underWay && failsPrice(q, reason)) marked = true;

    // 12. Gestures need a hand, in and out of combat.
    if (!underWay && q.spellHasSomaticComponent(metamagic) && !q.casterHasFreeHandToCast(q.spellFullName())) {
        write(reason, "No free hand");
        return true;
    }

    // 13, 14.
    if (marked) return true;
    if (psionic) return false;

    // 15. The spell must permit the metamagic chosen.
    switch (metamagicCode(metamagic)) {
    case kMetamagicEmpower:
        if (!q.spellAllowsMetamagic(kMetamagicEmpower)) {
            write(reason, "Cannot be Empowered");
            return true;
        }
        break;
    case kMetamagicMaximise:
        if (!q.spellAllowsMetamagic(kMetamagicMaximise)) {
            write(reason, "Cannot be Maximised");
            return true;
        }
        break;
    case kMetamagicWiden:
        if (!q.spellAllowsMetamagic(kMetamagicWiden)) {
            write(reason, "Cannot be Widened");
            return true;
        }
        break;
    case kMetamagicSilent:
        if (!q.spellAllowsMetamagic(kMetamagicSilent)) {
            write(reason, "Cannot be Silenced");
            return true;
        }
        break;
    case kMetamagicStill:
        if (!q.spellAllowsMetamagic(kMetamagicStill)) {
            write(reason, "Cannot be Stilled");
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool prepareSpellUse(cSpellUseQueries& q, cCastingBattleQueries& b, const std::string& spellName, bool commit,
                     bool checkSelfTarget, bool searchActivationList, std::string* reason,
                     const std::string& parameter, const std::string& contextText, bool ignoreActions,
                     std::string& metamagic, cCreature* carrier, bool ignoreLevel, bool ignorePrice, bool noPotions,
                     cSpellUseResult* result)
{
    // 1. Outputs start cleared; the reason stays as the caller passed it.
    cSpellUseResult local;
    cSpellUseResult& out = result ? *result : local;
    out = cSpellUseResult();
    metamagic = longMetamagicName(metamagic);

    // 2. Where can the creature get the spell?
    const cSpellSource source = q.findSpellSource(spellName, searchActivationList, parameter);
    if (!source.found) return false;

    // 3. The kind of source decides which costs apply.
    bool nauseaAllowed = false;
    cActivationFacts entry;
    if (source.fromActivationList) {
        entry = q.activationEntry(source.activationIndex);
        if (entry.isPotion) {
            out.potionUsed = true;
            out.potionParameter = potionParameter(entry.itemName);
            if (!parameter.empty() && !out.potionParameter.empty() && out.potionParameter != parameter)
                return false;
            if (noPotions) return false;
            if (carrier && carrier != q.caster()) return false;
            nauseaAllowed = true;
        }
        ignoreActions = true;
        ignoreLevel = true;
        ignorePrice = true;
    }

    // 4. The spell record of the current module.
    cSpell* spell = q.selectModuleSpell(source.name);
    out.spell = spell;
    if (!spell) return false;

    // 5.
    if (checkSelfTarget && !q.spellCanTargetCaster()) return false;

    // 6. Silent or Still by itself, for a caster who cannot speak or gesture
    // and knows the feat; only for the creature's own spells.
    const bool verbal = q.spellHasVerbalComponent("");
    const bool somatic = q.spellHasSomaticComponent("");
    const bool freeHand = q.casterHasFreeHandToCast("");
    const bool speechless = cannotSpeak(q);
    const bool bound = handsBound(q);
    const std::int32_t requested = metamagicCode(metamagic);
    std::string automatic;
    if (verbal && speechless) {
        if (somatic && (bound || !freeHand)) {
            // It would take both metamagics at once.
            writeEffectName(q, kSpeechConditions, reason);
            return false;
        }
        if (q.casterHasFeat("[All] Metamagic Silent") && !source.fromActivationList) {
            automatic = "Metamagic Silent";
            out.automaticMetamagic = kMetamagicSilent;
            if (!metamagic.empty() && metamagic != "None" && requested != kMetamagicSilent) {
                writeEffectName(q, kSpeechConditions, reason);
                return false;
            }
        } else {
            writeEffectName(q, kSpeechConditions, reason);
            return false;
        }
    } else if (somatic && (bound || !freeHand)) {
        if (q.casterHasFeat("[All] Metamagic Still") && !source.fromActivationList) {
            automatic = "Metamagic Still";
            out.automaticMetamagic = kMetamagicStill;
            if (!metamagic.empty() && metamagic != "None" && requested != kMetamagicStill) {
                if (bound) writeEffectName(q, kBindingConditions, reason);
                return false;
            }
        } else {
            if (bound) writeEffectName(q, kBindingConditions, reason);
            return false;
        }
    }

    // 7, 8.
    const std::string inForce = automatic.empty() ? metamagic : automatic;
    if (cannotCastNow(q, b, inForce, true, false, 0, reason, ignoreActions, ignoreLevel, ignorePrice, nauseaAllowed))
        return false;

    // 9.
    if (!commit) return true;

    // 10. What the pending action and the turn record receive.
    cSpellUseCommit use;
    use.creature = q.caster();
    use.spellName = source.name;
    use.spell = spell;
    use.option = q.spellAcceptsOption(parameter) ? parameter : std::string();
    use.contextText = contextText;
    use.spellLevel = q.spellLevelFor(b.pendingMetamagicName());
    use.psionic = isPsionicCasterClass(q.spellCasterClass());
    if (use.psionic) use.slotLevel = q.spellMaxCastingLevel();

    const std::string wandSpell = metamagicCode(inForce) == kMetamagicNone ? q.rightHandWandSpell() : std::string();
    if (source.fromActivationList && !wandSpell.empty() && source.name == wandSpell && entry.isWand &&
        entry.isInRightHand) {
        use.activationKind = kActivationWand;
    } else if (source.fromActivationList) {
        use.activationKind = kActivationItem;
        use.activatedItemName = source.name;
        use.specialAbilityFromEntry = entry.specialAbilityName == "Spell Like Ability";
    }
    if (use.activationKind != kActivationOwnSpell) {
        use.activationIndex = source.activationIndex;
        use.entry = entry.record;
        if (!entry.metamagic.empty()) {
            use.optionFromEntry = true;
            use.entryOption = entry.metamagic;
        }
        use.creatureIsCaster = entry.usesCreatureAsOrigin;
    }
    use.metamagicCode = metamagicCode(inForce);
    use.carrier = carrier;
    b.commitSpellUse(use);
    return true;
}

bool cannotUseNamedSpell(cSpellUseQueries& q, const cCastingBattleQueries& b, const std::string& spellName,
                         const std::string& metamagic, bool anyAllegiance, bool underWay, std::string* rangeCategory,
                         bool searchActivationList)
{
    const cSpellSource source = q.findSpellSource(spellName, searchActivationList, std::string());
    if (!source.found) return true;
    if (!q.selectModuleSpell(source.name)) return true;
    if (rangeCategory) *rangeCategory = q.spellRangeCategory();
    return cannotCastNow(q, b, metamagic, anyAllegiance, underWay, 0, nullptr, false, false, false, false);
}
