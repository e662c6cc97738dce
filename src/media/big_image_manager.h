// Large pictures by resource name (same name rules as the picture manager,
// without the colour mask). The sprite table entries act as references: when
// the last entry showing a picture is removed, the picture is freed, and
// sprites handed out earlier then show nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "media/big_image.h"
#include "media/resource_manager.h"

namespace sf {
class RenderWindow;
}

struct NamedBigSprite {
    std::string name;
    bigimage::cBigSprite sprite;
};

class BigImageManager : public ResourceManager<bigimage::cBigImage> {
public:
    BigImageManager() = default;
    ~BigImageManager() override;

    void setWindow(sf::RenderWindow* window);

    void initBigSprite(bigimage::cBigSprite& out, const std::string& name, bool registerAnew);
    bigimage::cBigSprite* makeBigSprite(const std::string& name, bool registerAnew);
    bool registerSprite(const std::string& name, int left, int top, int right, int bottom);
    bool cutGridCells(const std::string& name, int cellWidth, int cellHeight, int columns, int rows);
    bool findSprite(const std::string& name, bigimage::cBigSprite* out = nullptr) const;
    bool isPictureInUse(const std::string& name);
    void removeSprite(const bigimage::cBigSprite& sprite);
    void removeSpriteNamed(const std::string& name);
    void removeSpriteAt(int position);
    void releasePicture(const std::string& name);
    void clear();
    void drawSpriteAt(int position);
    const bigimage::cBigSprite& spriteAt(int position) const;
    int spriteCount() const { return static_cast<int>(m_table.size()); }
    const NamedBigSprite& entryAt(int position) const { return m_table[static_cast<size_t>(position)]; }

protected:
    bigimage::cBigImage* loadResource(const std::string& name) override;

private:
    void appendEntry(const std::string& storedName, const bigimage::cBigSprite& sprite);
    void removeEntry(int position);
    bigimage::cBigSprite spriteOn(bigimage::cBigImage* picture) const;

    sf::RenderWindow* m_window = nullptr;
    std::vector<NamedBigSprite> m_table;
    std::map<std::string, int> m_index;
};
