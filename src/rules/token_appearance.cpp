// The token picture of a creature (a giant frog while polymorphed) and the
// composition of a composed token from paper-doll sprites.
#include "rules/token_appearance.h"

#include "rules/creature.h"
#include "rules/creature_token_hooks.h"

namespace {

const char* const kFrogPictures[] = {
    "Graphics/Tokens/Giant-Frog-1.png",
    "Graphics/Tokens/Giant-Frog-2.png",
    "Graphics/Tokens/Giant-Frog-3.png",
    "Graphics/Tokens/Giant-Frog-4.png",
};

// The cut of the paper-doll sheets by gender column.
struct cPaperDollCut
{
    const char* cutName;
    int left, top, right, bottom;
    const char* bodyStem;  // + body + "/" + stem + body + "_Paperdoll.png/Smooth"
    const char* hairStem;
};
const cPaperDollCut kMaleCut = {"286_41", 286, 41, 376, 141, "Male", "MaleHair"};
const cPaperDollCut kFemaleCut = {"287_49", 287, 49, 377, 149, "Female", "FemaleHair"};

std::string paperDoll(const std::string& folder, const std::string& stem)
{
    return "Graphics/Sprites/Modular/" + folder + "/" + stem + "/" + stem + "_Paperdoll.png/Smooth";
}

} // namespace

cTokenComposition planTokenComposition(const std::string& body, const std::string& hairCode,
                                       const std::string& genderCode)
{
    const bool goblin = body.size() > 6 && body.compare(0, 6, "Goblin") == 0;
    std::string gender = genderCode;
    std::string hair = hairCode;
    if (goblin || body == "Skeleton" || gender == "None") gender = "Male";
    if (goblin) hair = "No Hair";
    const cPaperDollCut& cut = gender == "Female" ? kFemaleCut : kMaleCut;

    cTokenComposition plan;
    if (goblin)
        plan.bodyPicture = paperDoll("Base", "Goblin" + body.substr(body.size() - 1));
    else if (body == "Skeleton")
        plan.bodyPicture = paperDoll("Base", "Skeleton");
    else
        plan.bodyPicture = paperDoll("Base", cut.bodyStem + body);
    if (hair == "No Hair")
        plan.hair = cTokenComposition::kNoHair;
    else if (!hair.empty())
    {
        plan.hair = cTokenComposition::kHairPicture;
        plan.hairPicture = paperDoll("Hair", cut.hairStem + hair);
    }
    plan.cutName = cut.cutName;
    plan.left = cut.left;
    plan.top = cut.top;
    plan.right = cut.right;
    plan.bottom = cut.bottom;
    plan.glowPicture = "Graphics/Sprites/Modular/Token/64x64_InGlow_Dark.png";
    plan.basePicture = "Graphics/Sprites/Modular/Token/64x64_Base.png";
    return plan;
}

void cCreature::applyTokenAppearance(cGameServices* game)
{
    (void)game;
    cCreatureToken* token = getMapToken();
    const cCreatureTokenHooks& hooks = creatureTokenHooks();
    if (hasConditionByName("Baleful Polymorph") != 0)
    {
        dynamicTokenFlag().current = 0;
        const int side = squareSize().current;
        if (side >= 1 && side <= 4) tokenPicture().current = kFrogPictures[side - 1];
    }
    else
    {
        dynamicTokenFlag().resetSecond();
        tokenPicture().resetSecond();
    }
    if (token != nullptr && hooks.setTokenPicture != nullptr) hooks.setTokenPicture(token, tokenPicture().current);
    if (dynamicTokenFlag().current == 0) return;
    dynamicTokenPart1().resetSecond();
    dynamicTokenPart2().resetSecond();
    dynamicTokenPart3().resetSecond();
    if (token != nullptr && hooks.composeTokenLayers != nullptr)
        hooks.composeTokenLayers(token, planTokenComposition(dynamicTokenPart3().current,
                                                             dynamicTokenPart2().current, getGender()));
}
