#include "media/image_manager.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "base/text_helpers.h"
#include "platform/paths.h"

cPictureName parsePictureName(const std::string& name)
{
    static const std::string suffix = "/smooth";
    cPictureName result;
    result.path = toLowerCopy(name);
    const std::string& lower = result.path;
    if (lower.size() >= suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0) {
        result.path.resize(lower.size() - suffix.size());
        result.smooth = true;
    }
    return result;
}

std::string cellName(const std::string& sheet, int column, int row)
{
    return sheet + "/" + std::to_string(column) + "_" + std::to_string(row);
}

ImageManager::~ImageManager() = default;

sf::Texture* ImageManager::loadResource(const std::string& name)
{
    const cPictureName parsed = parsePictureName(name);
    if (parsed.path.empty())
        return nullptr;
    if (!fileExistsNoCase(parsed.path))
        return nullptr;
    sf::Image image;
    if (!image.loadFromFile(resolvePathNoCase(parsed.path).string()))
        return nullptr;
    if (stringContains(parsed.path, "icons") || stringContains(parsed.path, "text"))
        image.createMaskFromColor(sf::Color(255, 0, 255), 0);
    auto* texture = new sf::Texture();
    if (!texture->loadFromImage(image)) {
        delete texture;
        return nullptr;
    }
    texture->setSmooth(parsed.smooth);
    return texture;
}

const sf::Texture* ImageManager::getPicture(const std::string& name)
{
    if (name.empty())
        return nullptr;
    return get(toLowerCopy(name));
}

void ImageManager::appendEntry(const std::string& storedName, const sf::Sprite& sprite)
{
    m_table.push_back({storedName, sprite});
    const std::string key = toLowerCopy(storedName);
    if (m_index.find(key) == m_index.end())
        m_index[key] = static_cast<int>(m_table.size()) - 1;
}

sf::Sprite ImageManager::getSprite(const std::string& name)
{
    if (name.empty())
        return sf::Sprite();
    const std::string lower = toLowerCopy(name);
    auto it = m_index.find(lower);
    if (it == m_index.end()) {
        loadSpriteSheet(lower, 0, 0);
        it = m_index.find(lower);
    }
    if (it == m_index.end())
        return sf::Sprite();
    return m_table[static_cast<size_t>(it->second)].sprite;
}

bool ImageManager::loadSpriteSheet(const std::string& name, int cellWidth, int cellHeight)
{
    if (name.empty())
        return false;
    const sf::Texture* picture = get(toLowerCopy(name));
    if (!picture)
        return false;
    const int W = static_cast<int>(picture->getSize().x);
    const int H = static_cast<int>(picture->getSize().y);
    const int cw = (cellWidth == 0 || cellWidth > W) ? W : cellWidth;
    const int ch = (cellHeight == 0 || cellHeight > H) ? H : cellHeight;
    if (cw <= 0 || ch <= 0)
        return false;
    const int columns = W / cw;
    const int rows = H / ch;
    const bool single = columns == 1 && rows == 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            sf::Sprite sprite(*picture, sf::IntRect(c * cw, r * ch, cw, ch));
            appendEntry(single ? name : cellName(name, c, r), sprite);
        }
    }
    return true;
}

bool ImageManager::registerSprite(const std::string& name, int left, int top, int right, int bottom)
{
    if (name.empty())
        return false;
    const sf::Texture* picture = get(toLowerCopy(name));
    if (!picture)
        return false;
    sf::Sprite sprite(*picture);
    sprite.setTextureRect(sf::IntRect(left, top, right - left, bottom - top));
    const std::string stored = (left == 0 && top == 0)
                                   ? name
                                   : name + "/" + std::to_string(left) + "_" + std::to_string(top);
    appendEntry(stored, sprite);
    return true;
}

bool ImageManager::findSprite(const std::string& name, sf::Sprite* out) const
{
    auto it = m_index.find(toLowerCopy(name));
    if (it == m_index.end())
        return false;
    if (out)
        *out = m_table[static_cast<size_t>(it->second)].sprite;
    return true;
}

bool ImageManager::isPictureInUse(const std::string& name)
{
    if (name.empty())
        return false;
    const sf::Texture* picture = get(toLowerCopy(name));
    if (!picture)
        return false;
    for (const NamedSprite& e : m_table)
        if (e.sprite.getTexture() == picture)
            return true;
    return false;
}

void ImageManager::retirePicture(const sf::Texture* picture)
{
    std::shared_ptr<sf::Texture> owned = sharedOf(picture);
    if (!owned)
        return;
    releaseResource(owned.get());
    // Blank it: a 1 x 1 transparent texture. Stale sprites keep a valid
    // texture and draw nothing; the picture's memory is freed.
    const sf::Uint8 clear[4] = {0, 0, 0, 0};
    if (owned->create(1, 1))
        owned->update(clear);
    m_retired.push_back(owned);
}

void ImageManager::removeSpriteAt(int position)
{
    const int n = static_cast<int>(m_table.size());
    if (position < 0 || position >= n)
        return;
    const sf::Texture* picture = m_table[static_cast<size_t>(position)].sprite.getTexture();
    bool otherUses = false;
    for (int i = 0; i < n; ++i)
        if (i != position && m_table[static_cast<size_t>(i)].sprite.getTexture() == picture)
            otherUses = true;
    std::swap(m_table[static_cast<size_t>(position)], m_table.back());
    m_table.pop_back();
    if (!otherUses && picture)
        retirePicture(picture);
    for (auto it = m_index.begin(); it != m_index.end(); ++it) {
        if (it->second == position) {
            m_index.erase(it);
            break;
        }
    }
    if (position != n - 1) {
        for (auto& entry : m_index)
            if (entry.second == n - 1)
                entry.second = position;
    }
}

void ImageManager::removeSpritesNamed(const std::string& name)
{
    if (name.empty())
        return;
    const std::string lower = toLowerCopy(name);
    for (int i = static_cast<int>(m_table.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(m_table.size()) && m_table[static_cast<size_t>(i)].name == lower)
            removeSpriteAt(i);
    }
}

void ImageManager::releasePicture(const std::string& name)
{
    const std::string lower = toLowerCopy(name);
    auto it = m_resources.find(lower);
    if (it == m_resources.end() || !it->second)
        return;
    const sf::Texture* picture = it->second.get();
    for (int i = static_cast<int>(m_table.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(m_table.size()) &&
            m_table[static_cast<size_t>(i)].sprite.getTexture() == picture)
            removeSpriteAt(i);
    }
    if (holds(lower))
        retirePicture(picture);
}

void ImageManager::clear()
{
    m_table.clear();
    m_index.clear();
    std::vector<const sf::Texture*> all;
    for (const auto& entry : m_resources)
        all.push_back(entry.second.get());
    for (const sf::Texture* t : all)
        retirePicture(t);
}

void ImageManager::drawSpriteAt(int position)
{
    if (m_window && position >= 0 && position < static_cast<int>(m_table.size()))
        m_window->draw(m_table[static_cast<size_t>(position)].sprite);
}

const sf::Sprite& ImageManager::spriteAt(int position) const
{
    return m_table[static_cast<size_t>(position)].sprite;
}
