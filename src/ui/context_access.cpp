#include "ui/context_access.h"

#include <algorithm>

#include <SFML/Graphics/RenderWindow.hpp>

#include "media/big_image.h"
#include "ui/gui_context.h"
#include "media/big_image_manager.h"
#include "base/game_options.h"
#include "media/image_manager.h"
#include "media/sound_effects.h"
#include "ui/text_fitting.h"
#include "platform/byte_text.h"

namespace cp {
namespace ctx {

void registerWidget(cpContext* c, cpObject* w)
{
    if (c) c->registerWidget(w);
}

void unregisterWidget(cpContext* c, cpObject* w, bool withChildren)
{
    if (c) c->unregisterWidget(w, withChildren);
}

bool isInInputList(cpContext* c, const cpObject* w)
{
    if (!c) return false;
    const auto& l = c->getInputList();
    return std::find(l.begin(), l.end(), w) != l.end();
}

void setFocus(cpContext* c, cpObject* w)
{
    if (c) c->setFocus(w);
}

cpLabelledWindow* activeWindow(cpContext* c) { return c ? c->getActiveWindow() : nullptr; }
void setActiveWindow(cpContext* c, cpLabelledWindow* w)
{
    if (c) c->setActiveWindow(w);
}
void setFocusCycling(cpContext* c, cpObject* w, bool on)
{
    if (c) c->setTabFocusable(w, on);
}

sf::Vector2f mouse(cpContext* c) { return c ? sf::Vector2f(c->getMouseX(), c->getMouseY()) : sf::Vector2f(); }
bool mouseMoved(cpContext* c) { return c && c->isMouseMoved(); }
bool busy(cpContext* c) { return c && c->isBusy(); }
bool thumbDrag(cpContext* c) { return c && c->isScrollThumbDragged(); }
void setThumbDrag(cpContext* c, bool on)
{
    if (c) c->setScrollThumbDragged(on);
}
int leftDragState(cpContext* c) { return c ? c->getLeftDragState() : 0; }
int rightDragState(cpContext* c) { return c ? c->getRightDragState() : 0; }
bool returnSwitch(cpContext* c) { return c ? c->isReturnKeyEnabled() : true; }
void setReturnSwitch(cpContext* c, bool on)
{
    if (c) c->setReturnKeyEnabled(on);
}
void setSecondKeyFlag(cpContext* c, bool on)
{
    if (c) c->setSecondKeyFlag(on);
}
bool windowMoving(cpContext* c) { return c && c->isWindowMoving(); }
void setWindowMoving(cpContext* c, bool on, cpLabelledWindow* w)
{
    if (!c) return;
    c->setWindowMoving(on);
    if (on) c->setMovingWindow(w);
}
void noteServedWindow(cpContext* c, cpLabelledWindow* w)
{
    if (c) c->getHost().getWindowsServedThisFrame().push_back(w);
}
bool startupComplete(cpContext* c) { return c && c->getHost().isStartupDone(); }
double clockSeconds(cpContext* c) { return c ? c->getClockSeconds() : 0.0; }

sf::RenderWindow* window(cpContext* c) { return c ? c->getWindow() : nullptr; }
float screenWidth(cpContext* c)
{
    if (!c) return 1000.f;
    const int w = c->getScreenWidth();
    return w > 0 ? static_cast<float>(w) : 1000.f;
}
float screenHeight(cpContext* c)
{
    if (!c) return 730.f;
    const int h = c->getScreenHeight();
    return h > 0 ? static_cast<float>(h) : 730.f;
}
float renderWidth(cpContext* c)
{
    if (c && c->getWindow()) return static_cast<float>(c->getWindow()->getSize().x);
    return screenWidth(c);
}
float renderHeight(cpContext* c)
{
    if (c && c->getWindow()) return static_cast<float>(c->getWindow()->getSize().y);
    return screenHeight(c);
}

const sf::Font* font(cpContext* c, const std::string& file, unsigned size)
{
    return c ? c->getFont(file, size) : nullptr;
}
std::string regularFontName(cpContext* c) { return c ? c->getRegularFontName() : "Graphics/Text/Vera.ttf"; }
std::string boldFontName(cpContext* c) { return c ? c->getDefaultFontName() : "Graphics/Text/VeraBd.ttf"; }
unsigned defaultCharacterSize(cpContext* c) { return c ? c->getDefaultCharacterSize() : 16; }

sf::Sprite sprite(cpContext* c, const std::string& name)
{
    if (!c) return sf::Sprite();
    return c->getImageManager().getSprite(name);
}

void bigSprite(cpContext* c, bigimage::cBigSprite& out, const std::string& name, bool registerAnew)
{
    if (!c) {
        out = bigimage::cBigSprite();
        return;
    }
    c->getBigImageManager().initBigSprite(out, name, registerAnew);
}

void playSound(cpContext* c, const std::string& path, const std::string& volumeName)
{
    if (!c) return;
    c->getSoundManager().playSound(path, false, true, false, false, 1.0f,
                                   c->getDefaultSoundVolume(volumeName));
}

ByteText fitWithEllipsis(const ByteText& text, bool keepStart, bool bisect, float maxWidth)
{
    return fitTextWithEllipsis(text, keepStart, bisect, maxWidth);
}

ByteText fitToWidth(const ByteText& text, bool keepStart, bool bisect, float maxWidth)
{
    return fitTextToWidth(text, keepStart, bisect, maxWidth);
}

void showTooltip(cpContext* c, const std::string& text, bool sticky, float w, float h)
{
    if (c) c->showTooltip(text, sticky, w, h);
}
bool tooltipEmpty(cpContext* c) { return !c || c->isTooltipEmpty(); }

bool inEditor(cpContext* c) { return c && c->getHost().getModeName() == "Editor"; }
bool editorButtonGraphics(cpContext* c)
{
    return !c || !c->getOptions() || c->getOptions()->displayEditorButtonGraphics != 0;
}
bool editorTextHighlights(cpContext* c)
{
    return !c || !c->getOptions() || c->getOptions()->displayEditorButtonHighlights != 0;
}

sf::Color titleColour(cpContext* c) { return c ? c->getHighlightColour3() : sf::Color(253, 216, 172, 255); }
sf::Color windowTopColour(cpContext* c) { return c ? c->getHighlightColour1() : sf::Color(253, 236, 192, 200); }
sf::Color windowBottomColour(cpContext* c)
{
    return c ? c->getHighlightColour2() : sf::Color(253, 190, 115, 200);
}
sf::Color tabColour(cpContext* c) { return c ? c->getHighlightColour4() : sf::Color(253, 216, 192, 255); }
float textInset(cpContext* c) { return c ? c->getTextInset() : 26.f; }
float smallFrameTextInset(cpContext* c) { return c ? c->getSmallFrameTextInset() : 14.f; }

}  // namespace ctx
}  // namespace cp
