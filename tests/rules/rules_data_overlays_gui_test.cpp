// The combat overlay sprites come from the GUI context's picture manager; a
// missing picture leaves an empty sprite at its own position only.
#include <unistd.h>

#include <boost/filesystem.hpp>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "media/image_manager.h"
#include "rules/rules_data.h"
#include "support/gui_fixture.h"

namespace {

class CombatOverlaysGuiTest : public GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        folder = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("overlays-%%%%-%%%%");
        boost::filesystem::create_directories(folder / "Graphics" / "Combat");
        ASSERT_NE(nullptr, getcwd(previous, sizeof previous));
        ASSERT_EQ(0, chdir(folder.string().c_str()));
    }
    void TearDown() override
    {
        ASSERT_EQ(0, chdir(previous));
        boost::system::error_code ec;
        boost::filesystem::remove_all(folder, ec);
    }
    void makePicture(const std::string& path, unsigned size)
    {
        sf::Image image;
        image.create(size, size, sf::Color::White);
        ASSERT_TRUE(image.saveToFile((folder / path).string()));
    }
    boost::filesystem::path folder;
    char previous[4096] = {};
};

TEST_F(CombatOverlaysGuiTest, SpritesShowTheirOwnPictureAndAMissingOneStaysEmpty)
{
    makePicture("Graphics/Combat/WhiteSquare.png", 64);
    makePicture("Graphics/Combat/RedArrowBottomRight.png", 32);
    makePicture("Graphics/Combat/CrossedSwords.png", 48);

    ImageManager pictures;
    cRulesData rules;
    rules.fillTables(&pictures);

    ASSERT_NE(nullptr, rules.combatOverlay(0).getTexture());
    EXPECT_EQ(64u, rules.combatOverlay(0).getTexture()->getSize().x);
    EXPECT_EQ(nullptr, rules.combatOverlay(1).getTexture());   // GreenArrowRight is missing
    ASSERT_NE(nullptr, rules.combatOverlay(22).getTexture());
    EXPECT_EQ(32u, rules.combatOverlay(22).getTexture()->getSize().x);
    ASSERT_NE(nullptr, rules.combatOverlay(33).getTexture());
    EXPECT_EQ(48u, rules.combatOverlay(33).getTexture()->getSize().x);
    EXPECT_EQ(nullptr, rules.combatOverlay(34).getTexture());
}

}  // namespace
