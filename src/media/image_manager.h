// Pictures by resource name. A resource name is a path relative to the
// working folder, looked up without regard to case; a final "/Smooth" loads
// the picture smoothed. Sprite-sheet cells ("<sheet>/<column>_<row>") and
// registered rectangles ("<picture>/<left>_<top>") are found by name once
// they were registered. Paths containing "icons" or "text" show magenta
// (255, 0, 255) as transparent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "media/resource_manager.h"

namespace sf {
class RenderWindow;
}

// Splits a resource name into the file path (lower-cased) and the smoothing
// choice: only a last piece "/smooth" (any case) asks for smoothing and is cut
// off. An empty name gives an empty path.
struct cPictureName {
    std::string path;
    bool smooth = false;
};
cPictureName parsePictureName(const std::string& name);
// The name of a sheet cell or of a registered rectangle.
std::string cellName(const std::string& sheet, int column, int row);

struct NamedSprite {
    std::string name;
    sf::Sprite sprite;
};

class ImageManager : public ResourceManager<sf::Texture> {
public:
    ImageManager() = default;
    ~ImageManager() override;

    void setWindow(sf::RenderWindow* window) { m_window = window; }

    // A copy of the sprite registered under the name; an unregistered plain
    // picture name is loaded and registered whole first. A sprite without
    // picture when nothing is found.
    sf::Sprite getSprite(const std::string& name);
    bool loadSpriteSheet(const std::string& name, int cellWidth, int cellHeight);
    bool registerSprite(const std::string& name, int left, int top, int right, int bottom);
    bool findSprite(const std::string& name, sf::Sprite* out = nullptr) const;
    bool isPictureInUse(const std::string& name);
    void removeSpriteAt(int position);
    void removeSpritesNamed(const std::string& name);
    void releasePicture(const std::string& name);
    void clear();
    void drawSpriteAt(int position);
    const sf::Sprite& spriteAt(int position) const;
    int spriteCount() const { return static_cast<int>(m_table.size()); }
    const NamedSprite& entryAt(int position) const { return m_table[static_cast<size_t>(position)]; }
    // The picture of a resource name (loaded on first use), or null.
    const sf::Texture* getPicture(const std::string& name);

protected:
    sf::Texture* loadResource(const std::string& name) override;

private:
    void appendEntry(const std::string& storedName, const sf::Sprite& sprite);
    // Takes a picture out of the cache. Sprites handed out earlier may still
    // point at it, so it is not deleted: its pixels are dropped and it is
    // kept as a blank, transparent texture, which such sprites draw as
    // nothing.
    void retirePicture(const sf::Texture* picture);

    sf::RenderWindow* m_window = nullptr;
    std::vector<NamedSprite> m_table;
    std::map<std::string, int> m_index;
    std::vector<std::shared_ptr<sf::Texture>> m_retired;
};
