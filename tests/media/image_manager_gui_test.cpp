// Picture managers: names, caching, sheets and rectangles, removal; and the
// large pictures they hold. Pictures are made in a temporary working folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <boost/filesystem.hpp>

#include "media/big_image.h"
#include "media/big_image_manager.h"
#include "media/image_manager.h"
#include "platform/paths.h"
#include "support/gui_fixture.h"

namespace fs = boost::filesystem;

namespace {

class PictureFolder : public GuiFixture {
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        char buffer[4096];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        m_oldFolder = buffer;
        m_folder = fs::temp_directory_path() / fs::unique_path("qirth2-pictures-%%%%%%");
        fs::create_directories(m_folder / "Graphics" / "Icons");
        ASSERT_EQ(chdir(m_folder.string().c_str()), 0);
        clearPathCache();
    }
    void TearDown() override
    {
        if (chdir(m_oldFolder.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << m_oldFolder;
        boost::system::error_code ec;
        fs::remove_all(m_folder, ec);
        clearPathCache();
    }
    // A picture whose pixel (x, y) is (x mod 256, y mod 256, 7, 255), or one
    // colour when given.
    void makePicture(const std::string& path, unsigned w, unsigned h,
                     const sf::Color* fill = nullptr)
    {
        sf::Image image;
        image.create(w, h);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                image.setPixel(x, y, fill ? *fill : sf::Color(x % 256, y % 256, 7, 255));
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(image.saveToFile(path));
    }

    std::string m_oldFolder;
    fs::path m_folder;
};

}  // namespace

TEST_F(PictureFolder, NamesAreCaseInsensitiveAndIconsMaskMagenta)
{
    const sf::Color magenta(255, 0, 255);
    makePicture("Graphics/Icons1.png", 4, 4, &magenta);
    ImageManager m;
    sf::Sprite upper = m.getSprite("Graphics/Icons1.png");
    sf::Sprite lower = m.getSprite("graphics/icons1.png");
    ASSERT_NE(upper.getTexture(), nullptr);
    EXPECT_EQ(upper.getTexture(), lower.getTexture());
    EXPECT_EQ(m.resourceCount(), 1u);
    const sf::Image back = upper.getTexture()->copyToImage();
    EXPECT_EQ(back.getPixel(1, 1).a, 0);  // masked
}

TEST_F(PictureFolder, SmoothMarkerMakesASecondSmoothedPicture)
{
    makePicture("Graphics/Title/Splash.png", 8, 8);
    ImageManager m;
    sf::Sprite plain = m.getSprite("Graphics/Title/Splash.png");
    sf::Sprite smooth = m.getSprite("Graphics/Title/Splash.png/Smooth");
    ASSERT_NE(plain.getTexture(), nullptr);
    ASSERT_NE(smooth.getTexture(), nullptr);
    EXPECT_NE(plain.getTexture(), smooth.getTexture());
    EXPECT_FALSE(plain.getTexture()->isSmooth());
    EXPECT_TRUE(smooth.getTexture()->isSmooth());
    const cPictureName parsed = parsePictureName("Graphics/Title/Splash1000x730.png/Smooth");
    EXPECT_EQ(parsed.path, "graphics/title/splash1000x730.png");
    EXPECT_TRUE(parsed.smooth);
}

TEST_F(PictureFolder, SheetCellsAndRectanglesAreFoundByTheirNames)
{
    makePicture("Graphics/MiniMap/1.png", 5, 3);
    ImageManager m;
    ASSERT_TRUE(m.loadSpriteSheet("Graphics/MiniMap/1.png", 2, 2));
    EXPECT_EQ(m.spriteCount(), 2);  // two columns, one row; leftovers belong to no cell
    const sf::Sprite cell = m.getSprite("graphics/minimap/1.png/1_0");
    EXPECT_EQ(cell.getTextureRect(), sf::IntRect(2, 0, 2, 2));
    EXPECT_EQ(m.getSprite("Graphics/MiniMap/1.png/0_1").getTexture(), nullptr);

    // Cell size 0 or larger than the picture: the whole picture under its own name.
    makePicture("Graphics/Whole.png", 6, 6);
    ASSERT_TRUE(m.loadSpriteSheet("Graphics/Whole.png", 0, 100));
    sf::Sprite whole;
    ASSERT_TRUE(m.findSprite("graphics/whole.png", &whole));
    EXPECT_EQ(whole.getTextureRect(), sf::IntRect(0, 0, 6, 6));

    ASSERT_TRUE(m.registerSprite("Graphics/Whole.png", 2, 1, 5, 6));
    EXPECT_TRUE(m.findSprite("Graphics/Whole.png/2_1"));
    EXPECT_FALSE(m.findSprite("Graphics/Never.png"));
    EXPECT_FALSE(m.registerSprite("Graphics/Missing.png", 0, 0, 1, 1));
    EXPECT_EQ(m.getSprite("").getTexture(), nullptr);
}

TEST_F(PictureFolder, RemovingEntriesKeepsTheMovedEntryReachable)
{
    makePicture("Graphics/A.png", 4, 4);
    makePicture("Graphics/B.png", 4, 4);
    makePicture("Graphics/C.png", 4, 4);
    ImageManager m;
    m.getSprite("Graphics/A.png");
    m.getSprite("Graphics/B.png");
    const sf::Texture* c = m.getSprite("Graphics/C.png").getTexture();
    m.removeSpriteAt(0);
    EXPECT_EQ(m.spriteCount(), 2);
    EXPECT_EQ(m.entryAt(0).name, "graphics/c.png");
    sf::Sprite found;
    ASSERT_TRUE(m.findSprite("graphics/c.png", &found));
    EXPECT_EQ(found.getTexture(), c);
    EXPECT_FALSE(m.findSprite("graphics/a.png"));
    m.removeSpriteAt(1);  // the last entry: nothing to renumber
    EXPECT_TRUE(m.findSprite("graphics/c.png"));
}

TEST_F(PictureFolder, RemovedPictureIsNotReachableThroughOldSprites)
{
    const sf::Color red(255, 0, 0, 255);
    makePicture("Graphics/Preview.png", 16, 16, &red);
    ImageManager m;
    sf::Sprite stale = m.getSprite("Graphics/Preview.png");
    ASSERT_NE(stale.getTexture(), nullptr);
    m.removeSpritesNamed("Graphics/Preview.png");
    EXPECT_FALSE(m.holds("graphics/preview.png"));

    // Drawing the old sprite shows nothing (and does not touch freed memory).
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(32, 32));
    target.clear(sf::Color::Black);
    target.draw(stale);
    target.display();
    EXPECT_EQ(target.getTexture().copyToImage().getPixel(4, 4), sf::Color::Black);

    // A new file under the same name is read again.
    const sf::Color green(0, 255, 0, 255);
    makePicture("Graphics/Preview.png", 16, 16, &green);
    sf::Sprite fresh = m.getSprite("Graphics/Preview.png");
    ASSERT_NE(fresh.getTexture(), nullptr);
    EXPECT_EQ(fresh.getTexture()->copyToImage().getPixel(3, 3), green);
}

TEST_F(PictureFolder, BigPictureGridCellsAndReferenceCounting)
{
    makePicture("Graphics/Back.png", 1000, 730);
    BigImageManager m;
    ASSERT_TRUE(m.cutGridCells("Graphics/Back.png", 0, 0, 8, 8));
    EXPECT_EQ(m.spriteCount(), 64);
    bigimage::cBigSprite cell;
    ASSERT_TRUE(m.findSprite("graphics/back.png/7_7", &cell));
    const auto r = cell.getSubRect();
    EXPECT_EQ(r.left, 875);
    EXPECT_EQ(r.top, 637);
    EXPECT_EQ(r.right, 1000);
    EXPECT_EQ(r.bottom, 728);  // the last two rows belong to no cell
    EXPECT_FALSE(m.findSprite("Graphics/Unregistered.png"));
    EXPECT_EQ(m.resourceCount(), 1u);  // findSprite loads nothing
}

TEST_F(PictureFolder, BigPictureFreedWithTheLastEntryAndOldSpritesShowNothing)
{
    makePicture("Graphics/Logo.png", 40, 20);
    BigImageManager m;
    ASSERT_TRUE(m.registerSprite("Graphics/Logo.png", 0, 0, 0, 0));
    ASSERT_TRUE(m.registerSprite("Graphics/Logo.png", 0, 0, 0, 0));
    bigimage::cBigSprite held;
    m.initBigSprite(held, "Graphics/Logo.png", false);
    ASSERT_NE(held.image(), nullptr);
    EXPECT_EQ(held.getSubRect().right, 40);

    m.removeSprite(held);
    EXPECT_NE(held.image(), nullptr);  // one entry still shows it
    EXPECT_TRUE(m.findSprite("graphics/logo.png"));
    m.removeSprite(held);
    EXPECT_EQ(held.image(), nullptr);  // freed: the copy shows nothing
    EXPECT_FALSE(m.holds("graphics/logo.png"));

    sf::RenderTexture target;
    ASSERT_TRUE(target.create(64, 64));
    target.clear(sf::Color::Black);
    target.draw(held);  // draws nothing
    target.display();
    EXPECT_EQ(target.getTexture().copyToImage().getPixel(5, 5), sf::Color::Black);
}

// ---------------------------------------------------------------------------
// Large pictures drawn over several textures

namespace {
std::vector<sf::Color> gradientPixels(int w, int h)
{
    std::vector<sf::Color> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y * w + x)] = sf::Color(x % 256, (x / 256) * 40, y % 256, 255);
    return px;
}
}  // namespace

class BigImageDrawing : public GuiFixture {
protected:
    void TearDown() override
    {
        bigimage::cBigImage::setTextureSizeLimit(0);
        bigimage::cBigImage::setNonPowerOfTwoSupported(true);
    }
};

TEST_F(BigImageDrawing, SplitsOverTexturesAndDrawsWithoutGaps)
{
    bigimage::cBigImage::setTextureSizeLimit(256);
    bigimage::cBigImage image;
    image.SetSmooth(false);
    const std::vector<sf::Color> px = gradientPixels(600, 300);
    ASSERT_TRUE(image.LoadFromPixels(px, 600, 300, -1, -1));
    EXPECT_EQ(image.getAcross(), 3);
    EXPECT_EQ(image.getDown(), 2);
    unsigned w = 0, h = 0;
    image.GetSubImageSize(2, 1, w, h);
    EXPECT_EQ(w, 88u);
    EXPECT_EQ(h, 44u);

    // A rectangle across sub-image borders lands at the sprite's origin.
    bigimage::cBigSprite sprite;
    sprite.setImage(&image);
    sprite.setSubRect(200, 200, 560, 290);
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(400, 100));
    target.clear(sf::Color::Black);
    target.draw(sprite);
    target.display();
    const sf::Image out = target.getTexture().copyToImage();
    for (int y : {0, 55, 56, 89}) {
        for (int x : {0, 55, 56, 311, 312, 359}) {
            const sf::Color want = px[static_cast<size_t>((200 + y) * 600 + 200 + x)];
            EXPECT_EQ(out.getPixel(x, y), want) << x << "," << y;
        }
    }
    EXPECT_EQ(out.getPixel(361, 50), sf::Color::Black);
}

TEST_F(BigImageDrawing, PowerOfTwoTexturesAndPixelCache)
{
    bigimage::cBigImage::setTextureSizeLimit(1024);
    bigimage::cBigImage::setNonPowerOfTwoSupported(false);
    bigimage::cBigImage image;
    image.SetCachePixels(true);
    ASSERT_TRUE(image.LoadFromPixels(gradientPixels(2500, 4), 2500, 4, -1, -1));
    ASSERT_EQ(image.getAcross(), 3);
    EXPECT_EQ(image.subImage(2).width, 452u);
    EXPECT_EQ(image.subImage(2).textureWidth, 512);
    float tc[4];
    image.SetSmooth(false);
    image.GetTexCoords(2, 0, 0, 0, 452, 4, true, tc);
    EXPECT_FLOAT_EQ(tc[2], 452.f / 512.f);

    EXPECT_EQ(image.GetPixel(2049, 1), sf::Color(2049 % 256, 8 * 40, 1, 255));
    image.SetPixel(2049, 1, sf::Color(1, 2, 3, 255));
    EXPECT_EQ(image.GetPixel(2049, 1), sf::Color(1, 2, 3, 255));
    EXPECT_TRUE(image.subImage(2).changed);
    EXPECT_FALSE(image.subImage(0).changed);
    image.Bind(0, 0);  // uploads only what changed
    EXPECT_FALSE(image.subImage(2).changed);

    // Caching cannot be switched on after loading; switching it off frees it.
    image.SetCachePixels(false);
    image.SetCachePixels(true);
    EXPECT_FALSE(image.getCachePixels());
    EXPECT_EQ(image.GetPixel(0, 0), sf::Color(0, 0, 0, 255));
}

TEST_F(BigImageDrawing, FirstPictureSetsTheRectangleAndLaterOnesKeepIt)
{
    bigimage::cBigImage a, b;
    ASSERT_TRUE(a.LoadFromPixels(gradientPixels(30, 20), 30, 20, -1, -1));
    ASSERT_TRUE(b.LoadFromPixels(gradientPixels(50, 60), 50, 60, -1, -1));
    bigimage::cBigSprite s;
    EXPECT_EQ(s.image(), nullptr);
    s.setImage(&a);
    EXPECT_EQ(s.getSubRect().right, 30);
    s.setImage(&b);
    EXPECT_EQ(s.getSubRect().right, 30);
    s.setSubRect(0, 0, 500, 500);
    EXPECT_EQ(s.getSubRect().right, 50);
    EXPECT_EQ(s.getSubRect().bottom, 60);
    EXPECT_EQ(s.getSize(), sf::Vector2f(50.f, 60.f));
}
