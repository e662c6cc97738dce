// Decorated frames for widgets of any size, made of twelve pictures of a
// style folder under "Graphics/DynamicSize/": four corners, four edges, a
// background texture and a three-part title band, cut and stretched to the
// framed widget's size. Each style family places its pieces by its own
// offsets because its pictures carry their own margins.
#pragma once

#include <string>
#include <vector>

#include <SFML/Graphics/Color.hpp>

#include "media/big_image.h"
#include "platform/byte_text.h"

namespace cp {

class cpObject;

class cDynamicSizeFrame {
public:
    enum Piece {
        TopLeft = 0, TopRight, BottomLeft, BottomRight,
        TopEdge, LeftEdge, RightEdge, BottomEdge,
        Back, LabelLineTop, LabelLineBottom, LabelTexture,
        PieceCount
    };

    cDynamicSizeFrame();

    // Loads the style's pictures and fits them to the widget's current size.
    // A style without "/" names a folder under "Graphics/DynamicSize/".
    void build(cpObject* widget, const std::string& style, const sf::Color& colour);
    void draw();
    // Cuts the pieces again for the widget's current size, as a build would,
    // without touching the widget: owners call it when they change size, so
    // that the background and title band never keep the cut of an older size.
    void fitToWidget();

    void setCaption(const std::string& text);
    void setTint(const sf::Color& colour);
    bigimage::cBigSprite* getBackPiece();

    bool isShown() const { return shown; }
    void setShown(bool s) { shown = s; }
    sf::Color getFillColour() const { return fillColour; }
    void setFillColour(const sf::Color& c) { fillColour = c; }
    cpObject* getWidget() const { return widget; }
    void setWidget(cpObject* w) { widget = w; }
    sf::Color getTint() const { return tint; }
    const ByteText& getCaption() const { return caption; }
    bool isBackDrawn() const { return drawBack; }
    void setBackDrawn(bool d) { drawBack = d; }
    float getCaptionOffsetX() const { return captionOffsetX; }
    void setCaptionOffsetX(float v) { captionOffsetX = v; }
    float getCaptionOffsetY() const { return captionOffsetY; }
    void setCaptionOffsetY(float v) { captionOffsetY = v; }
    std::string getStyleName() const { return styleName; }
    void setStyleName(const std::string& s) { styleName = s; }
    std::string getFolderPath() const { return folderPath; }
    void setFolderPath(const std::string& p) { folderPath = p; }
    std::size_t pieceCount() const { return pieces.size(); }
    const bigimage::cBigSprite& piece(std::size_t i) const { return pieces[i]; }

    // The style's default colour, or opaque black when it has none.
    static sf::Color defaultColour(const std::string& styleName);

private:
    bool shown = false;
    std::vector<bigimage::cBigSprite> pieces;
    cpObject* widget = nullptr;
    sf::Color fillColour = sf::Color::Black;
    std::string folderPath;
    std::string styleName;
    sf::Color tint = sf::Color::Black;
    ByteText caption;
    bool drawBack = true;
    float captionOffsetX = 0;
    float captionOffsetY = 0;
};

}  // namespace cp

using cp::cDynamicSizeFrame;
