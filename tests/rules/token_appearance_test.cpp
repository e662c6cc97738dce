// The token picture (a giant frog while polymorphed) and the paper-doll
// composition of a composed token.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_token_hooks.h"
#include "rules/token_appearance.h"

namespace {

const std::string kBase = "Graphics/Sprites/Modular/Base/";
const std::string kHair = "Graphics/Sprites/Modular/Hair/";

TEST(TokenComposition, PicturesAndCutsByBodyHairAndGender)
{
    using H = cTokenComposition;
    struct Case {
        const char *body, *hair, *gender;
        std::string bodyPicture;
        H::HairMode mode;
        std::string hairPicture;
        const char* cut;
        int left, top, right, bottom;
    } cases[] = {
        {"Goblin3", "24", "Female", kBase + "Goblin3/Goblin3_Paperdoll.png/Smooth", H::kNoHair, "", "286_41", 286, 41,
         376, 141},
        {"Goblin", "24", "Female", kBase + "FemaleGoblin/FemaleGoblin_Paperdoll.png/Smooth", H::kHairPicture,
         kHair + "FemaleHair24/FemaleHair24_Paperdoll.png/Smooth", "287_49", 287, 49, 377, 149},
        {"10", "", "None", kBase + "Male10/Male10_Paperdoll.png/Smooth", H::kHairUnchanged, "", "286_41", 286, 41,
         376, 141},
        {"Skeleton", "5", "Female", kBase + "Skeleton/Skeleton_Paperdoll.png/Smooth", H::kHairPicture,
         kHair + "MaleHair5/MaleHair5_Paperdoll.png/Smooth", "286_41", 286, 41, 376, 141},
        {"7", "No Hair", "Female", kBase + "Female7/Female7_Paperdoll.png/Smooth", H::kNoHair, "", "287_49", 287, 49,
         377, 149},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.body) + "/" + k.hair + "/" + k.gender);
        const cTokenComposition plan = planTokenComposition(k.body, k.hair, k.gender);
        EXPECT_EQ(k.bodyPicture, plan.bodyPicture);
        EXPECT_EQ(k.mode, plan.hair);
        EXPECT_EQ(k.hairPicture, plan.hairPicture);
        EXPECT_EQ(k.cut, plan.cutName);
        EXPECT_EQ(k.left, plan.left);
        EXPECT_EQ(k.top, plan.top);
        EXPECT_EQ(k.right, plan.right);
        EXPECT_EQ(k.bottom, plan.bottom);
        EXPECT_EQ("Graphics/Sprites/Modular/Token/64x64_InGlow_Dark.png", plan.glowPicture);
        EXPECT_EQ("Graphics/Sprites/Modular/Token/64x64_Base.png", plan.basePicture);
    }
}

// Records what the creature asks of its token.
std::vector<std::string> g_pictures;
std::vector<std::string> g_composedBodies;

class TokenAppearance : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = creatureTokenHooks();
        g_pictures.clear();
        g_composedBodies.clear();
        creatureTokenHooks().setTokenPicture = [](cCreatureToken*, const std::string& p) { g_pictures.push_back(p); };
        creatureTokenHooks().composeTokenLayers = [](cCreatureToken*, const cTokenComposition& plan) {
            g_composedBodies.push_back(plan.bodyPicture);
        };
        creature.tokenPicture().base = "Graphics/Tokens/Hero.png";
        creature.tokenPicture().current = "Graphics/Tokens/Old.png";
        creature.dynamicTokenFlag().base = 1;
        creature.dynamicTokenPart3().base = "10";
        creature.dynamicTokenPart2().base = "24";
        creature.squareSize().current = 2;
    }
    void TearDown() override { creatureTokenHooks() = saved; }

    cCreatureTokenHooks saved;
    cCreature creature;
    // Only its address is handed on: the hooks above stand in for the map.
    cCreatureToken* token = reinterpret_cast<cCreatureToken*>(&creature);
};

} // namespace

TEST_F(TokenAppearance, PolymorphShowsTheFrogAndItsEndRestoresTheComposedToken)
{
    creature.setMapToken(token);
    creature.addEffect("Condition", "Baleful Polymorph", 0, "Generic", kDurationPermanent, 0, 0, "Spell", "x", "", 0,
                       0, 0, "", 0, 0);
    creature.applyTokenAppearance(nullptr);
    EXPECT_EQ("Graphics/Tokens/Giant-Frog-2.png", creature.tokenPicture().current);
    EXPECT_EQ(0, creature.dynamicTokenFlag().current);
    EXPECT_EQ(std::vector<std::string>{"Graphics/Tokens/Giant-Frog-2.png"}, g_pictures);
    EXPECT_TRUE(g_composedBodies.empty());

    creature.removeConditionEffects("Baleful Polymorph", "Spell", "x", "");
    ASSERT_EQ(0, creature.hasConditionByName("Baleful Polymorph"));
    creature.applyTokenAppearance(nullptr);
    EXPECT_EQ("Graphics/Tokens/Hero.png", creature.tokenPicture().current);
    EXPECT_EQ(1, creature.dynamicTokenFlag().current);
    EXPECT_EQ("10", creature.dynamicTokenPart3().current);
    EXPECT_EQ("24", creature.dynamicTokenPart2().current);
    EXPECT_EQ("Graphics/Tokens/Hero.png", g_pictures.back());
    EXPECT_EQ(std::vector<std::string>{kBase + "Male10/Male10_Paperdoll.png/Smooth"}, g_composedBodies);
}

TEST_F(TokenAppearance, FootprintsOutsideTheFrogsKeepThePictureAndNoTokenIsTouchedWithoutOne)
{
    creature.addEffect("Condition", "Baleful Polymorph", 0, "Generic", kDurationPermanent, 0, 0, "Spell", "x", "", 0,
                       0, 0, "", 0, 0);
    for (int side : {0, 5}) {
        creature.squareSize().current = static_cast<std::int8_t>(side);
        creature.applyTokenAppearance(nullptr);
        EXPECT_EQ("Graphics/Tokens/Old.png", creature.tokenPicture().current) << side;
    }
    creature.squareSize().current = 4;
    creature.applyTokenAppearance(nullptr);
    EXPECT_EQ("Graphics/Tokens/Giant-Frog-4.png", creature.tokenPicture().current);
    EXPECT_TRUE(g_pictures.empty());
    EXPECT_TRUE(g_composedBodies.empty());
}
