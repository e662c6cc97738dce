// The combat overlay pictures: a white square, movement arrows in four
// colours and eight directions, and crossed swords. The fill only names
// them; the sprites come from the picture manager given to the fill on first use,
// so the rules database fills without a window.
#include "rules/rules_data.h"

#include <SFML/Graphics/Sprite.hpp>

#include "media/image_manager.h"

void cRulesData::fillCombatOverlays()
{
    // The arrow of colour c and direction d stands at 1 + 8 c + d: the
    // positions are the marks of the movement grid.
    static const char* const kColours[4] = {"Green", "Yellow", "Red", "Blue"};
    static const char* const kDirections[8] = {"Right",       "Bottom",      "Left",       "Top",
                                               "TopRight",    "BottomRight", "BottomLeft", "TopLeft"};
    combatOverlayNames.clear();
    combatOverlayNames.reserve(kCombatOverlayCount);
    combatOverlayNames.push_back("Graphics/Combat/WhiteSquare.png");
    for (const char* colour : kColours)
        for (const char* direction : kDirections)
            combatOverlayNames.push_back(std::string("Graphics/Combat/") + colour + "Arrow" + direction + ".png");
    combatOverlayNames.push_back("Graphics/Combat/CrossedSwords.png");
    combatOverlaySprites.clear();
}

const sf::Sprite& cRulesData::combatOverlay(std::int32_t i) const
{
    static const sf::Sprite kEmpty;
    if (i < 0 || static_cast<std::size_t>(i) >= combatOverlayNames.size())
        return kEmpty;
    if (combatOverlaySprites.empty())
    {
        if (pictures == nullptr)
            return kEmpty;
        combatOverlaySprites.reserve(combatOverlayNames.size());
        for (const std::string& name : combatOverlayNames)
            combatOverlaySprites.push_back(pictures->getSprite(name));
    }
    return combatOverlaySprites[static_cast<std::size_t>(i)];
}
