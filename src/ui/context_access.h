// The few services of the GUI context that the widgets use, in one place, so
// that widget code stays free of the context's own header. Every function
// accepts a null context and then does nothing (or returns a neutral value).
#pragma once

#include <string>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

class ByteText;
namespace bigimage {
class cBigSprite;
}
namespace sf {
class Font;
class RenderWindow;
}

namespace cp {

class cpContext;
class cpObject;
class cpLabelledWindow;

namespace ctx {

// Widget registry and focus.
void registerWidget(cpContext* c, cpObject* w);
void unregisterWidget(cpContext* c, cpObject* w, bool withChildren);
bool isInInputList(cpContext* c, const cpObject* w);
void setFocus(cpContext* c, cpObject* w);
cpLabelledWindow* activeWindow(cpContext* c);
void setActiveWindow(cpContext* c, cpLabelledWindow* w);
// Lets keyboard focus cycling stop on the widget and its direct children, or not.
void setFocusCycling(cpContext* c, cpObject* w, bool on);

// Per-frame state kept by the context.
sf::Vector2f mouse(cpContext* c);
bool mouseMoved(cpContext* c);
bool busy(cpContext* c);                  // an earlier top-level widget has the mouse
bool thumbDrag(cpContext* c);             // a scroll-bar thumb is being dragged
void setThumbDrag(cpContext* c, bool on);
int leftDragState(cpContext* c);
int rightDragState(cpContext* c);
bool returnSwitch(cpContext* c);
void setReturnSwitch(cpContext* c, bool on);
void setSecondKeyFlag(cpContext* c, bool on);
bool windowMoving(cpContext* c);
void setWindowMoving(cpContext* c, bool on, cpLabelledWindow* w);
void noteServedWindow(cpContext* c, cpLabelledWindow* w);
bool startupComplete(cpContext* c);
double clockSeconds(cpContext* c);

// Window and layout.
sf::RenderWindow* window(cpContext* c);
float screenWidth(cpContext* c);   // the application's window size (1000 x 730 by default)
float screenHeight(cpContext* c);
float renderHeight(cpContext* c);  // the render window's own size
float renderWidth(cpContext* c);

// Fonts.
const sf::Font* font(cpContext* c, const std::string& file, unsigned size);
std::string regularFontName(cpContext* c);
std::string boldFontName(cpContext* c);
unsigned defaultCharacterSize(cpContext* c);

// Pictures and sounds.
sf::Sprite sprite(cpContext* c, const std::string& name);
void bigSprite(cpContext* c, bigimage::cBigSprite& out, const std::string& name, bool registerAnew);
void playSound(cpContext* c, const std::string& path, const std::string& volumeName);

// Label shortening with "..." (see the text helpers): WithEllipsis always
// shortens, ToWidth only when the text is wider than the maximum.
ByteText fitWithEllipsis(const ByteText& text, bool keepStart, bool bisect, float maxWidth);
ByteText fitToWidth(const ByteText& text, bool keepStart, bool bisect, float maxWidth);

// Tooltips.
void showTooltip(cpContext* c, const std::string& text, bool sticky, float w, float h);
bool tooltipEmpty(cpContext* c);

// Editor display options.
bool inEditor(cpContext* c);
bool editorButtonGraphics(cpContext* c);
bool editorTextHighlights(cpContext* c);

// Colours of the context.
sf::Color titleColour(cpContext* c);        // (253,216,172,255)
sf::Color windowTopColour(cpContext* c);    // (253,236,192,200)
sf::Color windowBottomColour(cpContext* c); // (253,190,115,200)
sf::Color tabColour(cpContext* c);          // (253,216,192,255)
float textInset(cpContext* c);
float smallFrameTextInset(cpContext* c);

}  // namespace ctx
}  // namespace cp
