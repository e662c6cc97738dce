// A composed token's layers, cut from paper-doll sheets and drawn: the body
// and hair cuts at half size, the empty hair layer of a bald body.
#include <unistd.h>

#include <boost/filesystem.hpp>

#include <SFML/Graphics/Image.hpp>

#include "map/creature_token.h"
#include "map/creature_token_list.h"
#include "rules/creature.h"
#include "support/context_fixture.h"

namespace fs = boost::filesystem;

namespace {

// A 400 x 200 sheet, grey outside and the colour inside the rectangle.
void sheet(const fs::path& file, int left, int top, int right, int bottom, sf::Color colour)
{
    fs::create_directories(file.parent_path());
    sf::Image img;
    img.create(400, 200, sf::Color(90, 90, 90));
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y) img.setPixel(x, y, colour);
    ASSERT_TRUE(img.saveToFile(file.string()));
}

class TokenAppearanceGui : public ContextFixture {
protected:
    void SetUp() override
    {
        ContextFixture::SetUp();
        installCreatureTokenHooks();
        code = "Test" + std::to_string(getpid());
        const fs::path modular = fs::current_path() / "Graphics/Sprites/Modular";
        folders = {modular / "Base" / ("Male" + code), modular / "Base" / ("Female" + code),
                   modular / "Hair" / ("FemaleHair" + code)};
        sheet(folders[0] / ("Male" + code + "_Paperdoll.png"), 286, 41, 376, 141, sf::Color::Red);
        sheet(folders[1] / ("Female" + code + "_Paperdoll.png"), 287, 49, 377, 149, sf::Color::Green);
        sheet(folders[2] / ("FemaleHair" + code + "_Paperdoll.png"), 287, 49, 377, 149, sf::Color::Blue);
        token.init(ctx.get(), nullptr, 0, "Token", {0, 0}, 0, "", false, 0, true, {0, 0}, 0, 0, {0, 0}, 0,
                   &creature, nullptr);
        creature.setMapToken(&token);
        creature.dynamicTokenFlag().base = 1;
        creature.dynamicTokenPart3().base = code;
        creature.dynamicTokenPart2().base = code;
    }
    void TearDown() override
    {
        creature.setMapToken(nullptr);
        boost::system::error_code ec;
        for (const fs::path& f : folders) fs::remove_all(f, ec);
        ContextFixture::TearDown();
    }
    sf::Color drawn(bigimage::cBigSprite& layer, unsigned x, unsigned y)
    {
        window().clear(sf::Color::Black);
        window().draw(layer);
        return pixel(x, y);
    }

    std::string code;
    std::vector<fs::path> folders;
    cCreature creature;
    cCreatureToken token;
};

} // namespace

TEST_F(TokenAppearanceGui, FemaleBodyAndHairAreCutAtTheirRectangleAndHalved)
{
    creature.setGender("Female");
    creature.applyTokenAppearance(nullptr);
    EXPECT_EQ(sf::Vector2f(45.f, 50.f), token.bodyLayer().getSize());
    EXPECT_EQ(sf::Color::Green, drawn(token.bodyLayer(), 1, 1));
    EXPECT_EQ(sf::Color::Green, drawn(token.bodyLayer(), 44, 49));
    EXPECT_EQ(sf::Color::Black, drawn(token.bodyLayer(), 46, 51));
    EXPECT_EQ(sf::Color::Blue, drawn(token.hairLayer(), 20, 20));
    // A second pass finds the registered cuts and draws the same.
    creature.applyTokenAppearance(nullptr);
    EXPECT_EQ(sf::Color::Green, drawn(token.bodyLayer(), 20, 20));
    EXPECT_EQ(sf::Color::Blue, drawn(token.hairLayer(), 20, 20));
}

TEST_F(TokenAppearanceGui, ABodyWithoutGenderUsesTheMaleSheetAndBaldLeavesNoHair)
{
    creature.setGender("None");
    creature.dynamicTokenPart2().base = "No Hair";
    creature.applyTokenAppearance(nullptr);
    EXPECT_EQ("None", creature.getGender());
    EXPECT_EQ(sf::Color::Red, drawn(token.bodyLayer(), 20, 20));
    EXPECT_EQ(nullptr, token.hairLayer().image());
    EXPECT_EQ(sf::Color::Black, drawn(token.hairLayer(), 20, 20));
}
