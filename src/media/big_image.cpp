#include "media/big_image.h"

#include <algorithm>
#include <iostream>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Window/Context.hpp>

#include <boost/filesystem.hpp>

namespace bigimage {

namespace {
int g_textureSizeLimit = 0;
bool g_npotSupported = true;

int maximumTextureSize()
{
    if (g_textureSizeLimit > 0)
        return g_textureSizeLimit;
    // Asking the card needs a current context; sf::Texture makes one itself.
    return static_cast<int>(sf::Texture::getMaximumSize());
}
}  // namespace

int validTextureSize(int size, bool nonPowerOfTwoSupported)
{
    if (nonPowerOfTwoSupported || size <= 0)
        return size;
    int p = 1;
    while (p < size)
        p <<= 1;
    return p;
}

TileLayout computeTiling(int width, int height, int subWidth, int subHeight, int maxTextureSize,
                         bool nonPowerOfTwoSupported)
{
    TileLayout t;
    if (subWidth == -1)
        subWidth = maxTextureSize;
    if (subWidth > maxTextureSize) {
        subWidth = maxTextureSize;
        t.subWidthClamped = true;
    }
    if (subHeight == -1)
        subHeight = maxTextureSize;
    if (subHeight > maxTextureSize) {
        subHeight = maxTextureSize;
        t.subHeightClamped = true;
    }
    subWidth = validTextureSize(subWidth, nonPowerOfTwoSupported);
    subHeight = validTextureSize(subHeight, nonPowerOfTwoSupported);
    if (subWidth <= 0 || subHeight <= 0 || width <= 0 || height <= 0)
        return t;
    t.subWidth = subWidth;
    t.subHeight = subHeight;
    t.across = width / subWidth;
    t.down = height / subHeight;
    t.lastWidth = subWidth;
    t.lastHeight = subHeight;
    if (width % subWidth != 0) {
        ++t.across;
        t.lastWidth = width % subWidth;
    }
    if (height % subHeight != 0) {
        ++t.down;
        t.lastHeight = height % subHeight;
    }
    return t;
}

void cBigImage::setTextureSizeLimit(int limit) { g_textureSizeLimit = limit; }
int cBigImage::textureSizeLimit() { return maximumTextureSize(); }
void cBigImage::setNonPowerOfTwoSupported(bool supported) { g_npotSupported = supported; }

cBigImage::cBigImage() = default;

cBigImage::~cBigImage() { Clear(); }

bool cBigImage::LoadFromFile(const std::string& path, int subWidth, int subHeight)
{
    boost::system::error_code ec;
    if (!boost::filesystem::exists(path, ec) || ec)
        return false;
    Clear();
    sf::Image image;
    if (!image.loadFromFile(path))
        return false;
    const sf::Vector2u size = image.getSize();
    const sf::Uint8* raw = image.getPixelsPtr();
    std::vector<sf::Color> pixels(static_cast<size_t>(size.x) * size.y);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = sf::Color(raw[4 * i], raw[4 * i + 1], raw[4 * i + 2], raw[4 * i + 3]);
    tile(pixels, static_cast<int>(size.x), static_cast<int>(size.y), subWidth, subHeight);
    return true;
}

bool cBigImage::LoadFromPixels(const std::vector<sf::Color>& pixels, int width, int height,
                               int subWidth, int subHeight)
{
    Clear();
    if (width < 0 || height < 0 ||
        pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;  // not enough pixels for the stated size
    tile(pixels, width, height, subWidth, subHeight);
    return true;
}

bool cBigImage::LoadFromImage(const sf::Image& image, bool bottomRowFirst)
{
    const sf::Vector2u size = image.getSize();
    std::vector<sf::Color> pixels;
    pixels.reserve(static_cast<size_t>(size.x) * size.y);
    for (unsigned r = 0; r < size.y; ++r) {
        const unsigned row = bottomRowFirst ? size.y - 1 - r : r;
        for (unsigned c = 0; c < size.x; ++c)
            pixels.push_back(image.getPixel(c, row));
    }
    Clear();
    tile(pixels, static_cast<int>(size.x), static_cast<int>(size.y), -1, -1);
    return true;
}

bool cBigImage::tile(const std::vector<sf::Color>& pixels, int width, int height, int subWidth,
                     int subHeight)
{
    m_width = width;
    m_height = height;
    const TileLayout t =
        computeTiling(width, height, subWidth, subHeight, maximumTextureSize(), g_npotSupported);
    if (t.subWidthClamped)
        std::cout << "cBigImage::LoadFromFile subWidth > graphic-card supported texture size. Using "
                     "max allowed\n";
    if (t.subHeightClamped)
        std::cout << "cBigImage::LoadFromFile subHeight > graphic-card supported texture size. "
                     "Using max allowed\n";
    m_subWidth = t.subWidth;
    m_subHeight = t.subHeight;
    m_across = t.across;
    m_down = t.down;
    if (t.across == 0 || t.down == 0)
        return true;
    m_subImages.resize(static_cast<size_t>(t.across) * static_cast<size_t>(t.down));
    for (int r = 0; r < t.down; ++r) {
        for (int c = 0; c < t.across; ++c) {
            SubImage& s = m_subImages[static_cast<size_t>(c + r * t.across)];
            s.width = static_cast<unsigned>(c == t.across - 1 ? t.lastWidth : t.subWidth);
            s.height = static_cast<unsigned>(r == t.down - 1 ? t.lastHeight : t.subHeight);
            s.pixels.resize(static_cast<size_t>(s.width) * s.height);
            const size_t x0 = static_cast<size_t>(c) * static_cast<size_t>(t.subWidth);
            const size_t y0 = static_cast<size_t>(r) * static_cast<size_t>(t.subHeight);
            for (unsigned y = 0; y < s.height; ++y) {
                const sf::Color* src = &pixels[(y0 + y) * static_cast<size_t>(width) + x0];
                std::copy(src, src + s.width, s.pixels.begin() + static_cast<long>(y) * s.width);
            }
            s.changed = true;
        }
    }
    m_changed = true;
    if (!CreateTextures())
        return true;  // the picture was cleared; it draws nothing
    if (!m_cachePixels)
        FreePixels();
    return true;
}

void cBigImage::SetCachePixels(bool on)
{
    if (on) {
        if (!m_subImages.empty()) {
            std::cerr << "cBigImage::SetCachePixels(): You can't activate pixel caching on an "
                         "already loaded image.Those pixels are already gone!\n";
            return;
        }
        m_cachePixels = true;
    } else {
        m_cachePixels = false;
        FreePixels();
    }
}

void cBigImage::SetSmooth(bool smooth)
{
    if (smooth == m_smooth)
        return;
    m_smooth = smooth;
    for (SubImage& s : m_subImages)
        if (s.texture)
            s.texture->setSmooth(smooth);
}

sf::Color cBigImage::GetPixel(unsigned x, unsigned y) const
{
    if (!m_cachePixels || x >= static_cast<unsigned>(m_width) ||
        y >= static_cast<unsigned>(m_height) || m_subImages.empty()) {
        std::cerr << "cBigImage::GetPixel(): no cached pixel at " << x << "," << y << "\n";
        return sf::Color(0, 0, 0, 255);
    }
    const unsigned c = x / static_cast<unsigned>(m_subWidth);
    const unsigned r = y / static_cast<unsigned>(m_subHeight);
    const SubImage& s = m_subImages[c + r * static_cast<unsigned>(m_across)];
    const size_t i = (x % static_cast<unsigned>(m_subWidth)) +
                     static_cast<size_t>(y % static_cast<unsigned>(m_subHeight)) * s.width;
    if (i >= s.pixels.size())
        return sf::Color(0, 0, 0, 255);
    return s.pixels[i];
}

void cBigImage::SetPixel(unsigned x, unsigned y, const sf::Color& colour)
{
    if (!m_cachePixels) {
        std::cerr << "cBigImage::SetPixel(): Image does not cache pixels\n";
        return;
    }
    if (x >= static_cast<unsigned>(m_width)) {
        std::cerr << "cBigImage::SetPixel(): X out of bounds\n";
        return;
    }
    if (y >= static_cast<unsigned>(m_height)) {
        std::cerr << "cBigImage::SetPixel(): Y out of bounds\n";
        return;
    }
    const unsigned c = x / static_cast<unsigned>(m_subWidth);
    const unsigned r = y / static_cast<unsigned>(m_subHeight);
    SubImage& s = m_subImages[c + r * static_cast<unsigned>(m_across)];
    const size_t i = (x % static_cast<unsigned>(m_subWidth)) +
                     static_cast<size_t>(y % static_cast<unsigned>(m_subHeight)) * s.width;
    if (i >= s.pixels.size())
        return;
    s.pixels[i] = colour;
    s.changed = true;
    m_changed = true;
}

bool cBigImage::UpdateTextures(bool force)
{
    if (!force && !m_cachePixels) {
        std::cerr << "cBigImage::UpdateTextures(): This image does not cache pixels!\n";
        return false;
    }
    for (SubImage& s : m_subImages) {
        if (!s.changed)
            continue;
        if (!s.texture) {
            std::cerr << "cBigImage::UpdateTextures(): Texture doesn't exist!\n";
            return false;
        }
        s.changed = false;
        if (s.pixels.size() == static_cast<size_t>(s.width) * s.height && !s.pixels.empty())
            s.texture->update(reinterpret_cast<const sf::Uint8*>(s.pixels.data()), s.width,
                              s.height, 0, 0);
    }
    return true;
}

bool cBigImage::CreateTextures()
{
    sf::Context guard;  // textures need a current context
    for (SubImage& s : m_subImages) {
        if (s.texture) {
            std::cerr << "cBigImage::CreateTextures(): Texture already exists!\n";
            Clear();
            return false;
        }
        s.textureWidth = validTextureSize(static_cast<int>(s.width), g_npotSupported);
        s.textureHeight = validTextureSize(static_cast<int>(s.height), g_npotSupported);
        s.texture = std::make_unique<sf::Texture>();
        if (!s.texture->create(static_cast<unsigned>(s.textureWidth),
                               static_cast<unsigned>(s.textureHeight))) {
            std::cerr << "cBigImage::CreateTextures(): texture creation failed\n";
            Clear();
            return false;
        }
        s.texture->setSmooth(m_smooth);
    }
    if (!UpdateTextures(true)) {
        Clear();
        return false;
    }
    if (!m_cachePixels)
        FreePixels();
    return true;
}

const sf::Texture* cBigImage::Bind(int column, int row)
{
    if (m_changed && m_cachePixels)
        UpdateTextures(false);
    const int index = column + row * m_across;
    if (column < 0 || row < 0 || index < 0 || index >= m_across * m_down ||
        index >= static_cast<int>(m_subImages.size())) {
        std::cerr << "cBigImage::Bind(): Index out of bounds\n";
        return nullptr;
    }
    return m_subImages[static_cast<size_t>(index)].texture.get();
}

void cBigImage::GetSubImageSize(int column, int row, unsigned& width, unsigned& height) const
{
    const int index = column + row * m_across;
    if (column < 0 || row < 0 || column >= m_across || row >= m_down ||
        index >= static_cast<int>(m_subImages.size())) {
        std::cerr << "cBigImage::GetSubImageSize(): Index out of bounds\n";
        return;
    }
    width = m_subImages[static_cast<size_t>(index)].width;
    height = m_subImages[static_cast<size_t>(index)].height;
}

void cBigImage::GetTexCoords(int column, int row, int left, int top, int right, int bottom,
                             bool adjust, float out[4]) const
{
    const int index = column + row * m_across;
    if (index < 0 || index >= static_cast<int>(m_subImages.size()))
        return;
    const SubImage& s = m_subImages[static_cast<size_t>(index)];
    float l = static_cast<float>(left), t = static_cast<float>(top);
    float r = static_cast<float>(right), b = static_cast<float>(bottom);
    if (adjust && m_smooth) {
        l += 0.5f;
        t += 0.5f;
        r -= 0.5f;
        b -= 0.5f;
    }
    out[0] = l / static_cast<float>(s.textureWidth);
    out[1] = t / static_cast<float>(s.textureHeight);
    out[2] = r / static_cast<float>(s.textureWidth);
    out[3] = b / static_cast<float>(s.textureHeight);
}

void cBigImage::Clear()
{
    DeleteTextures();
    m_subImages.clear();
    m_subImages.shrink_to_fit();
    m_across = m_down = m_subWidth = m_subHeight = m_width = m_height = 0;
    m_changed = false;
}

void cBigImage::DeleteTextures()
{
    for (SubImage& s : m_subImages)
        s.texture.reset();
}

void cBigImage::FreePixels()
{
    for (SubImage& s : m_subImages) {
        s.pixels.clear();
        s.pixels.shrink_to_fit();
    }
}

// ---------------------------------------------------------------------------

cBigSprite::cBigSprite() { m_rect = {0, 0, 1, 1}; }

cBigSprite::cBigSprite(cBigImage* image)
{
    m_rect = {0, 0, 0, 0};
    setImage(image);
}

void cBigSprite::setImage(cBigImage* image)
{
    if (!this->image() && image && image->width() > 0 && image->height() > 0)
        m_rect = {0, 0, image->width(), image->height()};
    m_image = image;
    m_guard.reset();
    m_guarded = false;
    if (image) {
        m_guard = image->weak_from_this();
        m_guarded = !m_guard.expired();
    }
}

cBigImage* cBigSprite::image() const
{
    if (m_guarded && m_guard.expired())
        return nullptr;  // the picture was freed
    return m_image;
}

void cBigSprite::setSubRect(int left, int top, int right, int bottom)
{
    m_rect = {left, top, right, bottom};
    if (cBigImage* img = image()) {
        if (m_rect.right > img->width())
            m_rect.right = img->width();
        if (m_rect.bottom > img->height())
            m_rect.bottom = img->height();
    }
}

sf::Vector2f cBigSprite::getSize() const
{
    return {static_cast<float>(m_rect.right - m_rect.left) * getScale().x,
            static_cast<float>(m_rect.bottom - m_rect.top) * getScale().y};
}

bool cBigSprite::operator==(const cBigSprite& other) const
{
    return image() == other.image() && m_rect.left == other.m_rect.left &&
           m_rect.top == other.m_rect.top && m_rect.right == other.m_rect.right &&
           m_rect.bottom == other.m_rect.bottom;
}

void cBigSprite::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    states.transform *= getTransform();
    Render(target, states);
}

namespace {
void drawPiece(sf::RenderTarget& target, sf::RenderStates states, const sf::Texture* texture,
               const sf::Color& colour, bool smooth, float x, float y, int l, int t, int r, int b)
{
    if (!texture)
        return;
    float tl = static_cast<float>(l), tt = static_cast<float>(t);
    float tr = static_cast<float>(r), tb = static_cast<float>(b);
    if (smooth) {
        tl += 0.5f;
        tt += 0.5f;
        tr -= 0.5f;
        tb -= 0.5f;
    }
    const float w = static_cast<float>(r - l), h = static_cast<float>(b - t);
    sf::Vertex quad[4] = {
        sf::Vertex({x, y}, colour, {tl, tt}),
        sf::Vertex({x, y + h}, colour, {tl, tb}),
        sf::Vertex({x + w, y + h}, colour, {tr, tb}),
        sf::Vertex({x + w, y}, colour, {tr, tt}),
    };
    states.texture = texture;
    target.draw(quad, 4, sf::Quads, states);
}
}  // namespace

void cBigSprite::Render(sf::RenderTarget& target, sf::RenderStates states) const
{
    cBigImage* img = image();
    if (!img || img->getSubImageCount() == 0)
        return;
    const bool smooth = img->getSmooth();
    const int across = img->getAcross();
    const int down = img->getDown();
    if (across * down == 1) {
        const sf::Texture* tex = img->Bind(0, 0);
        drawPiece(target, states, tex, m_colour, smooth, 0.f, 0.f, m_rect.left, m_rect.top,
                  m_rect.right, m_rect.bottom);
        return;
    }
    const bool clipped = !(m_rect.left == 0 && m_rect.top == 0 && m_rect.right == img->width() &&
                           m_rect.bottom == img->height());
    const int subW = img->getSubWidth();
    const int subH = img->getSubHeight();
    int y = 0;
    int dx = 0, dy = 0;
    int firstCol = -1, firstRow = -1;
    for (int k = 0; k < down; ++k) {
        int x = 0;
        int rowHeight = 0;
        bool drewInRow = false;
        for (int c = 0; c < across; ++c) {
            unsigned w = 0, h = 0;
            img->GetSubImageSize(c, k, w, h);
            const int A = c * subW, C = k * subH;
            const int iw = static_cast<int>(w), ih = static_cast<int>(h);
            int l = 0, t = 0, r = iw, b = ih;
            if (clipped) {
                if (m_rect.left > A + iw)
                    continue;
                if (m_rect.top > C + ih)
                    break;
                if (m_rect.right < A)
                    break;
                if (m_rect.bottom < C)
                    return;
                if (m_rect.left > A) {
                    l = m_rect.left - A;
                    dx = l;
                }
                if (m_rect.top > C) {
                    t = m_rect.top - C;
                    dy = t;
                }
                if (m_rect.right < A + iw)
                    r = m_rect.right - A;
                if (m_rect.bottom < C + ih)
                    b = m_rect.bottom - C;
                if (r <= l || b <= t) {
                    x += iw;
                    continue;
                }
            }
            if (firstCol < 0) {
                firstCol = c;
                firstRow = k;
            }
            const int px = (c > firstCol) ? x - dx : 0;
            const int py = (k > firstRow) ? y - dy : 0;
            drawPiece(target, states, img->Bind(c, k), m_colour, smooth, static_cast<float>(px),
                      static_cast<float>(py), l, t, r, b);
            drewInRow = true;
            rowHeight = ih;
            x += iw;
        }
        if (drewInRow)
            y += rowHeight;
    }
}

}  // namespace bigimage
