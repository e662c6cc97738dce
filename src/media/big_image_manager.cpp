#include "media/big_image_manager.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include "media/image_manager.h"
#include "base/text_helpers.h"
#include "platform/paths.h"

using bigimage::cBigImage;
using bigimage::cBigSprite;

BigImageManager::~BigImageManager()
{
    m_table.clear();
    m_index.clear();
    releaseAll();
}

void BigImageManager::setWindow(sf::RenderWindow* window)
{
    m_window = window;
    m_table.reserve(10);
}

cBigImage* BigImageManager::loadResource(const std::string& name)
{
    const cPictureName parsed = parsePictureName(name);
    if (parsed.path.empty() || !fileExistsNoCase(parsed.path))
        return nullptr;
    auto* picture = new cBigImage();
    if (!picture->LoadFromFile(resolvePathNoCase(parsed.path).string(), -1, -1)) {
        delete picture;
        return nullptr;
    }
    picture->SetSmooth(parsed.smooth);
    return picture;
}

cBigSprite BigImageManager::spriteOn(cBigImage* picture) const
{
    cBigSprite sprite;
    sprite.setImage(picture);
    return sprite;
}

void BigImageManager::appendEntry(const std::string& storedName, const cBigSprite& sprite)
{
    m_table.push_back({storedName, sprite});
    const std::string key = toLowerCopy(storedName);
    if (m_index.find(key) == m_index.end())
        m_index[key] = static_cast<int>(m_table.size()) - 1;
}

void BigImageManager::initBigSprite(cBigSprite& out, const std::string& name, bool registerAnew)
{
    out = cBigSprite();
    if (name.empty())
        return;
    const std::string lower = toLowerCopy(name);
    if (registerAnew)
        registerSprite(lower, 0, 0, 0, 0);
    auto it = m_index.find(lower);
    if (it == m_index.end() && !registerAnew) {
        registerSprite(lower, 0, 0, 0, 0);
        it = m_index.find(lower);
    }
    if (it != m_index.end())
        out = m_table[static_cast<size_t>(it->second)].sprite;
}

cBigSprite* BigImageManager::makeBigSprite(const std::string& name, bool registerAnew)
{
    auto* sprite = new cBigSprite();
    initBigSprite(*sprite, name, registerAnew);
    return sprite;
}

bool BigImageManager::registerSprite(const std::string& name, int left, int top, int right,
                                     int bottom)
{
    if (name.empty())
        return false;
    const std::string lower = toLowerCopy(name);
    cBigImage* picture = get(lower);
    if (!picture)
        return false;
    cBigSprite sprite = spriteOn(picture);
    if (left != 0 || top != 0 || right != 0 || bottom != 0)
        sprite.setSubRect(left, top, right, bottom);
    const std::string stored = (left == 0 && top == 0)
                                   ? lower
                                   : lower + "/" + std::to_string(left) + "_" + std::to_string(top);
    appendEntry(stored, sprite);
    return true;
}

bool BigImageManager::cutGridCells(const std::string& name, int cellWidth, int cellHeight,
                                   int columns, int rows)
{
    if (name.empty())
        return false;
    cBigImage* picture = get(toLowerCopy(name));
    if (!picture)
        return false;
    const int W = picture->width();
    const int H = picture->height();
    int cw = (cellWidth == 0 || cellWidth > W) ? W : cellWidth;
    int ch = (cellHeight == 0 || cellHeight > H) ? H : cellHeight;
    if (cw <= 0 || ch <= 0)
        return false;
    int cols = W / cw;
    int rws = H / ch;
    if (columns != 0 && rows != 0) {
        cols = columns;
        rws = rows;
        cw = W / cols;
        ch = H / rws;
    }
    const bool single = cols == 1 && rws == 1;
    for (int r = 0; r < rws; ++r) {
        for (int c = 0; c < cols; ++c) {
            cBigSprite sprite = spriteOn(picture);
            sprite.setSubRect(c * cw, r * ch, c * cw + cw, r * ch + ch);
            appendEntry(single ? name : cellName(name, c, r), sprite);
        }
    }
    return true;
}

bool BigImageManager::findSprite(const std::string& name, cBigSprite* out) const
{
    auto it = m_index.find(toLowerCopy(name));
    if (it == m_index.end())
        return false;
    if (out)
        *out = m_table[static_cast<size_t>(it->second)].sprite;
    return true;
}

bool BigImageManager::isPictureInUse(const std::string& name)
{
    if (name.empty())
        return false;
    cBigImage* picture = get(toLowerCopy(name));
    if (!picture)
        return false;
    for (const NamedBigSprite& e : m_table)
        if (e.sprite.image() == picture)
            return true;
    return false;
}

void BigImageManager::removeEntry(int p)
{
    const int n = static_cast<int>(m_table.size());
    cBigImage* picture = m_table[static_cast<size_t>(p)].sprite.image();
    const std::string storedName = m_table[static_cast<size_t>(p)].name;
    bool otherUses = false;
    for (int i = 0; i < n; ++i)
        if (i != p && m_table[static_cast<size_t>(i)].sprite.image() == picture)
            otherUses = true;
    std::swap(m_table[static_cast<size_t>(p)], m_table.back());
    m_table.pop_back();
    for (auto it = m_index.begin(); it != m_index.end(); ++it) {
        if (it->second == p) {
            m_index.erase(it);
            break;
        }
    }
    if (p != n - 1) {
        for (auto& entry : m_index)
            if (entry.second == n - 1)
                entry.second = p;
    }
    if (!otherUses) {
        // Freed: every sprite that still shows it now shows nothing, since
        // sprites of cached pictures watch the picture's lifetime.
        releaseResource(picture);
        return;
    }
    const std::string key = toLowerCopy(storedName);
    if (m_index.find(key) == m_index.end()) {
        for (size_t i = 0; i < m_table.size(); ++i) {
            if (m_table[i].sprite.image() == picture) {
                m_index[key] = static_cast<int>(i);
                break;
            }
        }
    }
}

void BigImageManager::removeSprite(const cBigSprite& sprite)
{
    cBigImage* picture = sprite.image();
    if (!picture)
        return;
    for (size_t i = 0; i < m_table.size(); ++i) {
        if (m_table[i].sprite.image() == picture) {
            removeEntry(static_cast<int>(i));
            return;
        }
    }
}

void BigImageManager::removeSpriteNamed(const std::string& name)
{
    if (name.empty())
        return;
    auto it = m_index.find(toLowerCopy(name));
    if (it == m_index.end())
        return;
    const cBigSprite copy = m_table[static_cast<size_t>(it->second)].sprite;
    removeSprite(copy);
}

void BigImageManager::removeSpriteAt(int position)
{
    if (position < 0 || position >= static_cast<int>(m_table.size()))
        return;
    const cBigSprite copy = m_table[static_cast<size_t>(position)].sprite;
    removeSprite(copy);
}

void BigImageManager::releasePicture(const std::string& name)
{
    const std::string lower = toLowerCopy(name);
    auto it = m_resources.find(lower);
    if (it == m_resources.end() || !it->second)
        return;
    cBigImage* picture = it->second.get();
    for (int i = static_cast<int>(m_table.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(m_table.size()) &&
            m_table[static_cast<size_t>(i)].sprite.image() == picture)
            removeEntry(i);
    }
    release(lower);
}

void BigImageManager::clear()
{
    m_table.clear();
    m_index.clear();
    releaseAll();
}

void BigImageManager::drawSpriteAt(int position)
{
    if (m_window && position >= 0 && position < static_cast<int>(m_table.size()))
        m_window->draw(m_table[static_cast<size_t>(position)].sprite);
}

const cBigSprite& BigImageManager::spriteAt(int position) const
{
    return m_table[static_cast<size_t>(position)].sprite;
}
