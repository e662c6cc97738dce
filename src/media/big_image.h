// Large pictures: a picture held as a grid of sub-images, each in a texture of
// its own, so that pictures larger than the largest texture the graphics card
// accepts can be drawn. cBigSprite draws a rectangle of such a picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Transformable.hpp>

namespace sf {
class Image;
class Texture;
class RenderTarget;
}  // namespace sf

namespace bigimage {

// The texture size a card gives for a wanted size: the size itself when it
// accepts any size, else the next power of two.
int validTextureSize(int size, bool nonPowerOfTwoSupported);

// How a picture is cut into sub-images.
struct TileLayout {
    int across = 0;
    int down = 0;
    int subWidth = 0;
    int subHeight = 0;
    int lastWidth = 0;    // width of the sub-images of the last column
    int lastHeight = 0;   // height of those of the last row
    bool subWidthClamped = false;
    bool subHeightClamped = false;
};
// Sub sizes of -1 mean "as large as the card allows"; larger ones are lowered
// to maxTextureSize. Sizes must be positive otherwise.
TileLayout computeTiling(int width, int height, int subWidth, int subHeight, int maxTextureSize,
                         bool nonPowerOfTwoSupported);

class cBigImage : public std::enable_shared_from_this<cBigImage> {
public:
    struct SubImage {
        std::vector<sf::Color> pixels;  // empty unless pixels are cached
        bool changed = false;
        std::unique_ptr<sf::Texture> texture;
        unsigned width = 0;
        unsigned height = 0;
        int textureWidth = 0;
        int textureHeight = 0;
    };

    cBigImage();
    ~cBigImage();
    cBigImage(const cBigImage&) = delete;
    cBigImage& operator=(const cBigImage&) = delete;

    bool LoadFromFile(const std::string& path, int subWidth = -1, int subHeight = -1);
    bool LoadFromPixels(const std::vector<sf::Color>& pixels, int width, int height, int subWidth,
                        int subHeight);
    bool LoadFromImage(const sf::Image& image, bool bottomRowFirst);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void SetCachePixels(bool on);
    void SetSmooth(bool smooth);
    sf::Color GetPixel(unsigned x, unsigned y) const;
    void SetPixel(unsigned x, unsigned y, const sf::Color& colour);
    bool UpdateTextures(bool force);
    bool CreateTextures();
    // The texture of a sub-image, after uploading changed pixels; null for an
    // index outside the grid (with a diagnostic line).
    const sf::Texture* Bind(int column, int row);
    void GetSubImageSize(int column, int row, unsigned& width, unsigned& height) const;
    // The rectangle (left, top, right, bottom) divided by the sub-image's
    // texture size; the 0.5 inset applies to smooth pictures when asked.
    void GetTexCoords(int column, int row, int left, int top, int right, int bottom, bool adjust,
                      float out[4]) const;
    void Clear();
    void DeleteTextures();
    void FreePixels();

    int getAcross() const { return m_across; }
    int getDown() const { return m_down; }
    int getSubWidth() const { return m_subWidth; }
    int getSubHeight() const { return m_subHeight; }
    bool getCachePixels() const { return m_cachePixels; }
    bool getSmooth() const { return m_smooth; }
    bool isChanged() const { return m_changed; }
    int getSubImageCount() const { return static_cast<int>(m_subImages.size()); }
    const SubImage& subImage(int index) const { return m_subImages[static_cast<size_t>(index)]; }

    // The largest texture size used by the tiling; 0 (the default) asks the
    // card. Tests set a smaller limit to exercise the tiling.
    static void setTextureSizeLimit(int limit);
    static int textureSizeLimit();
    // Whether textures of any size are accepted (default: yes).
    static void setNonPowerOfTwoSupported(bool supported);

private:
    bool tile(const std::vector<sf::Color>& pixels, int width, int height, int subWidth,
              int subHeight);

    int m_across = 0;
    int m_down = 0;
    int m_subWidth = 0;
    int m_subHeight = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_cachePixels = false;
    bool m_smooth = true;
    bool m_changed = false;
    std::vector<SubImage> m_subImages;
};

// Shows the rectangle (left, top, right, bottom; right and bottom exclusive)
// of a large picture. Copies share the picture. A sprite whose picture was
// released by the big-picture manager shows nothing any more.
class cBigSprite : public sf::Drawable, public sf::Transformable {
public:
    cBigSprite();
    explicit cBigSprite(cBigImage* image);
    ~cBigSprite() override = default;

    void setImage(cBigImage* image);
    cBigImage* image() const;
    void setSubRect(int left, int top, int right, int bottom);
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Rect getSubRect() const { return m_rect; }
    // (right - left) x scale x, (bottom - top) x scale y.
    sf::Vector2f getSize() const;
    void setColor(const sf::Color& colour) { m_colour = colour; }
    const sf::Color& getColor() const { return m_colour; }

    bool operator==(const cBigSprite& other) const;
    bool operator!=(const cBigSprite& other) const { return !(*this == other); }

    // Draws in local pixel coordinates (top-left corner at the origin).
    virtual void Render(sf::RenderTarget& target, sf::RenderStates states) const;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    Rect m_rect;
    cBigImage* m_image = nullptr;
    std::weak_ptr<cBigImage> m_guard;  // set when the picture is shared-owned
    bool m_guarded = false;
    sf::Color m_colour = sf::Color::White;
};

}  // namespace bigimage
