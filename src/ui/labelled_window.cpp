#include "ui/labelled_window.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "base/text_helpers.h"
#include "platform/live_input.h"
#include "ui/context_access.h"
#include "ui/drop_down_box.h"
#include "ui/tab_list.h"

namespace cp {

namespace {

// Return or the left button ends keyboard moving and resizing; the press is
// locked so it acts only once.
bool takeConfirmation(LiveInput& input)
{
    if (input.isKeyDown(KeyReturn)) {
        input.setKeyLock(KeyReturn, true);
        return true;
    }
    if (input.isMouseButtonDown(MouseLeft)) {
        input.setMouseLock(MouseLeft, true);
        return true;
    }
    return false;
}
float roundPixel(float v) { return std::floor(v + 0.5f); }

sf::Color unpack(uint32_t c)
{
    return sf::Color(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
}
uint32_t pack(const sf::Color& c)
{
    return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16) | (uint32_t(c.a) << 24);
}
sf::Color withAlphaPercent(const sf::Color& c, int percent) { return unpack(colourWithAlphaPercent(pack(c), percent)); }

bool isPopupKind(int t)
{
    return t == TypeDropDownBox || t == TypeSelectionBox || t == TypeMenu || t == TypeDropDownPictureGrid;
}
}  // namespace

cpLabelledWindow::cpLabelledWindow() = default;
cpLabelledWindow::~cpLabelledWindow() = default;

bool cpLabelledWindow::isOpenPopup(cpObject* child) { return child && child->isPopupOpen(); }

void cpLabelledWindow::create(cpContext* c, const std::string& title, bool movableIn, bool resizableIn,
                              bool titleShownIn, float nx, float ny, float w, float h, cpObject* parentIn,
                              bool withShape)
{
    children.clear();
    focusOnHover.clear();
    childWindows.clear();
    buttons.clear();
    init(c, title, TypeWindow, parentIn, withShape, nx, ny, w, h);
    isWindow = true;
    const float titleH = c ? static_cast<float>(ctx::defaultCharacterSize(c) + 2) : 0.f;
    titleButton.create(c, title, this, "None", x + 1, y + 1, w - 2, titleH);
    titleButton.setCornerCut(2.51f);
    titleButton.setBottomColour(ctx::titleColour(c));
    ctx::unregisterWidget(c, &titleButton, true);
    moving = resizing = false;
    movable = movableIn;
    resizable = resizableIn;
    titleShown = titleShownIn;
    titleOffsetX = 0;
    if (resizable) {
        const float cc = cornerCut;
        gripShape = GradientPolygon();
        gripShape.addPoint({0, 0}, sf::Color(220, 255, 255));
        gripShape.addPoint({width + 1, 0}, sf::Color(220, 255, 255));
        gripShape.addPoint({width + 1 - cc, cc}, sf::Color(70, 110, 190));
        gripShape.addPoint({cc, cc}, sf::Color(70, 110, 190));
        gripShape.enableFill(true);
        gripShape.enableOutline(false);
        resizeGrip.create(c, false, false, "", false, x, y + height - cc, 0, 0, 0);
        resizeGrip.setShape(gripShape);
        resizeGrip.setParent(this);
        resizeGrip.setPosition(x, y + height - cc);
        ctx::unregisterWidget(c, &resizeGrip, true);
    }
    escapePressed = swallowEscape = false;
}

void cpLabelledWindow::placeGrip()
{
    if (!resizable) return;
    resizeGrip.setShape(gripShape);
    resizeGrip.setPosition(x, y + height - cornerCut);
}

void cpLabelledWindow::addWidget(cpObject* w, bool hoverFocus)
{
    children.push_back(w);
    focusOnHover.push_back(hoverFocus);
    if (auto* win = dynamic_cast<cpLabelledWindow*>(w)) win->embedded = true;
}

void cpLabelledWindow::addChildWindow(cpLabelledWindow* w, bool hide)
{
    childWindows.push_back(w);
    w->isChildWindow = true;
    if (hide) w->setActive(false, false);
}

void cpLabelledWindow::addButton(cpButton* b) { buttons.push_back(b); }

void cpLabelledWindow::collectButtons()
{
    for (cpObject* c : children)
        if (c->getTypeCode() == TypeButton)
            if (auto* b = dynamic_cast<cpButton*>(c)) buttons.push_back(b);
}

cpButton* cpLabelledWindow::takeClickedButton()
{
    for (cpButton* b : buttons)
        if (b->takeClicked(true)) return b;
    return nullptr;
}

void cpLabelledWindow::setActive(bool s, bool takeFocusIn)
{
    if (!context) return;
    for (cpObject* c : children) c->setShown(s);
    shown = s;
    if (s) {
        keepListsOpen = false;
        if (takeFocusIn) takeFocus();
        ctx::setActiveWindow(context, this);
    } else {
        cpObject* w = parent ? parent->findWindow(false) : nullptr;
        ctx::setActiveWindow(context, dynamic_cast<cpLabelledWindow*>(w));
    }
    auto focusOpenLists = [](cpLabelledWindow* w) {
        for (cpObject* c : w->children) {
            if (c->getTypeCode() == TypeDropDownBox) {
                auto* box = dynamic_cast<cpDropDownBox*>(c);
                if (box && box->isListShown() && box->getList()) ctx::setFocus(box->getContext(), box->getList());
            }
        }
    };
    if (s) {
        cpLabelledWindow* w = findShownChildWindow(true);
        if (w->typeCode == TypeWindow) focusOpenLists(w);
    } else {
        mouseOver = inputConsumed = false;
        if (parent && parent->getTypeCode() == TypeWindow)
            if (auto* pw = dynamic_cast<cpLabelledWindow*>(parent)) focusOpenLists(pw);
    }
}

void cpLabelledWindow::centreOnScreen(bool keep)
{
    if (keep) keepCentred = true;
    setPosition((ctx::screenWidth(context) - width) / 2, (ctx::screenHeight(context) - height) / 2);
}

std::string cpLabelledWindow::getTitle(bool stripMark) const
{
    std::string t = titleButton.getText();
    if (stripMark && t.size() > 1 && t.back() == '*') t.pop_back();
    return t;
}

void cpLabelledWindow::setTitleWidth(float w) { titleButton.setSize(w, titleButton.getHeight()); }

void cpLabelledWindow::setTitleOffset(float dx)
{
    titleOffsetX = dx;
    titleButton.setPosition(x + dx + 1, y + 1);
}

bool cpLabelledWindow::takeEscapePressed(bool clear)
{
    const bool e = escapePressed;
    if (clear) escapePressed = false;
    return e;
}

cpLabelledWindow* cpLabelledWindow::findShownChildWindow(bool orSelf)
{
    for (cpLabelledWindow* w : childWindows)
        if (w->isShown()) return w;
    return orSelf ? this : nullptr;
}

bool cpLabelledWindow::hasShownChildWindow() const
{
    for (cpLabelledWindow* w : childWindows)
        if (w->isShown()) return true;
    return false;
}

bool cpLabelledWindow::hasShownNonOverlayChild() const
{
    for (cpLabelledWindow* w : childWindows)
        if (w->isShown() && !w->overlayChild) return true;
    return false;
}

bool cpLabelledWindow::hasOpenPopup() const
{
    for (cpObject* c : children)
        if ((c->getTypeCode() == TypeDropDownBox || c->getTypeCode() == TypeDropDownPictureGrid) &&
            c->isPopupOpen())
            return true;
    return false;
}

void cpLabelledWindow::focusHoveredTextField()
{
    if (!shown || hasOpenPopup()) return;
    for (cpObject* c : children) {
        const int t = c->getTypeCode();
        if ((t == TypeTextBox || t == TypeTextInputBox || t == TypeListBox) && c->isMouseOver() && !c->hasFocus()) {
            c->takeFocus();
            return;
        }
    }
}

void cpLabelledWindow::applyContextColours()
{
    topColour = ctx::windowTopColour(context);
    bottomColour = ctx::windowBottomColour(context);
}

void cpLabelledWindow::setTextColourWithTitle(const sf::Color& c)
{
    textColour = c;
    titleButton.setTextColour(c);
    cpObject::updateLayout(titleButton.getText());
}

void cpLabelledWindow::setCharacterSizeWithTitle(int size)
{
    setCharacterSize(size);
    titleButton.setCharacterSize(size);
}

void cpLabelledWindow::resetChildButtons()
{
    for (cpObject* c : children)
        if (c->getTypeCode() == TypeButton)
            if (auto* b = dynamic_cast<cpButton*>(c)) b->resetHighlight();
}

void cpLabelledWindow::clearChildHighlights()
{
    for (cpObject* c : children) {
        c->clearHover();
        if (c->getTypeCode() == TypeButton)
            if (auto* b = dynamic_cast<cpButton*>(c)) b->restoreBottomColour();
    }
}

bool cpLabelledWindow::isTitleHovered(LiveInput& input) { return titleButton.handleInput(input) == StateOver; }

bool cpLabelledWindow::isPopupType(int t)
{
    return t == TypeDropDownBox || t == TypeSelectionBox || t == TypeMenu || t == TypePictureGrid ||
           t == TypeDropDownPictureGrid;
}

void cpLabelledWindow::setPresetColours()
{
    titleButton.setTopColour(sf::Color(254, 249, 236, 255));
    titleButton.setBottomColour(sf::Color(244, 216, 172, 255));
    setTopColour(sf::Color(199, 203, 185, 200));
    setBottomColour(sf::Color(91, 31, 33, 200));
}

void cpLabelledWindow::setText(const std::string& text)
{
    titleButton.setText(text);
    cpObject::setText(text);
}

void cpLabelledWindow::setPosition(float nx, float ny)
{
    const float oldX = x, oldY = y;
    x = roundPixel(nx);
    y = roundPixel(ny);
    const float dx = x - oldX, dy = y - oldY;
    if (background.image()) background.move(dx, dy);
    for (cpObject* c : children) c->setPosition(c->getX() + dx, c->getY() + dy);
    for (cpLabelledWindow* w : childWindows) {
        if (w->keepCentred)
            w->centreOnScreen(false);
        else
            w->setPosition(w->getX() + dx, w->getY() + dy);
    }
    if (resizable) resizeGrip.setPosition(x, y + height - cornerCut);
    titleButton.setPosition(titleButton.getX() + dx, titleButton.getY() + dy);
    cpObject::updateLayout(titleButton.getText());
}

void cpLabelledWindow::setSize(float w, float h)
{
    const float oldW = width;
    width = std::floor(w);
    height = std::floor(h);
    sizeFollowsLabel = false;
    if (resizing && gripShape.getPointCount() == 4) {
        const float cc = cornerCut;
        gripShape.setPointPosition(0, {0, 0});
        gripShape.setPointPosition(1, {width + 1, 0});
        gripShape.setPointPosition(2, {width + 1 - cc, cc});
        gripShape.setPointPosition(3, {cc, cc});
        placeGrip();
    }
    titleButton.setSize(titleButton.getWidth() + (width - oldW), titleButton.getHeight());
    cpObject::updateLayout(titleButton.getText());
    if (frame.isShown()) {
        const sf::Color tint = frame.getTint();
        frame.build(this, frame.getFolderPath(), sf::Color::Black);
        frame.setTint(tint);
    }
}

int cpLabelledWindow::handleInput(LiveInput& input)
{
    escapePressed = childLeftPressed = childRightPressed = false;
    if (!embedded) ctx::noteServedWindow(context, this);
    if (typeCode == TypeWindow) inputConsumed = false;
    for (cpObject* c : children) c->clearHover();

    enum Outcome { None, Hovered, Consumed } outcome = None;
    std::vector<bool> served(children.size(), false);
    auto serve = [&](std::size_t i) {
        served[i] = true;
        const int r = children[i]->handleInput(input);
        if (r == StateRightDown) childRightPressed = true;
        if (r == StateLeftDown) childLeftPressed = true;
    };
    bool stop = false;
    // Pass 1: open pop-ups.
    for (std::size_t i = 0; i < children.size() && !stop; ++i) {
        cpObject* c = children[i];
        const int t = c->getTypeCode();
        if (!(t == TypeDropDownBox || t == TypeMenu || t == TypeDropDownPictureGrid)) continue;
        if (!c->isShown() || !c->isEnabled() || !c->isPopupOpen()) continue;
        serve(i);
        if (c->isInputConsumed()) {
            inputConsumed = true;
            outcome = Consumed;
            if (!serveAllChildren) stop = true;
        } else if (c->isMouseOver()) {
            inputConsumed = true;
            if (outcome == None) outcome = Hovered;
        }
    }
    // Pass 2: the other pop-up kinds.
    bool skip3 = false;
    for (std::size_t i = 0; i < children.size() && !stop; ++i) {
        if (served[i]) continue;
        cpObject* c = children[i];
        if (!isPopupKind(c->getTypeCode()) || !c->isShown() || !c->isEnabled()) continue;
        serve(i);
        if (c->isInputConsumed()) {
            inputConsumed = true;
            outcome = Consumed;
            if (!serveAllChildren) stop = true;
        } else if (c->isMouseOver()) {
            inputConsumed = true;
            cpObject* p = c->getParent();
            const int pt = p ? p->getTypeCode() : -1;
            const int ct = c->getTypeCode();
            if ((pt == TypeDropDownBox || pt == TypeDropDownPictureGrid || pt == TypeMenu) &&
                (ct == TypeSelectionBox || ct == TypePictureGrid))
                outcome = Consumed;
            else if (outcome == None)
                outcome = Hovered;
        }
    }
    if (outcome == Consumed && !serveAllChildren) skip3 = true;
    // Pass 3: everything else.
    for (std::size_t i = 0; i < children.size() && !stop && !skip3; ++i) {
        if (served[i]) continue;
        cpObject* c = children[i];
        if (isPopupKind(c->getTypeCode()) || !c->isShown() || !c->isEnabled()) continue;
        serve(i);
        if (c->isInputConsumed()) {
            inputConsumed = true;
            if (parent) parent->setInputConsumed(true);
            outcome = Consumed;
            stop = true;
        } else if (c->isMouseOver()) {
            inputConsumed = true;
            if (parent) parent->setInputConsumed(true);
            if (outcome == None) outcome = Hovered;
        }
        if (!stop && i < focusOnHover.size() && focusOnHover[i] && c->isMouseOver()) c->takeFocus();
    }

    if (input.isKeyDown(KeyEscape)) {
        escapePressed = true;
        if (swallowEscape) input.setKeyLock(KeyEscape, true);
    }
    if (outcome != None) return StateIdle;

    const bool anyMoving = ctx::windowMoving(context);
    int t = 0;
    if (titleShown && movable && !anyMoving) {
        t = titleButton.handleInput(input);
        if (t == StateOver || t == StateClick) ctx::showTooltip(context, "Click to move window", false, 0, 0);
    }
    int g = 0;
    if (!anyMoving && resizable) {
        g = resizeGrip.handleInput(input);
        if (g == StateOver || g == StateClick) ctx::showTooltip(context, "Click to resize window", false, 0, 0);
    }
    if (resizable && gripShape.getPointCount() == 4) {
        sf::Color a(220, 255, 255), b(70, 110, 190);
        if (resizing || g == StateLeftDown) {
            a = sf::Color(255, 130, 200);
            b = sf::Color(190, 90, 160);
        } else if (g == StateOver || g == StateClick) {
            a = sf::Color(255, 190, 150);
            b = sf::Color(190, 110, 70);
        }
        gripShape.setPointColor(0, a);
        gripShape.setPointColor(1, a);
        gripShape.setPointColor(2, b);
        gripShape.setPointColor(3, b);
        placeGrip();
    }

    const float SW = ctx::screenWidth(context), SH = ctx::screenHeight(context);
    if (resizing) {
        if (isMouseInside())
            ctx::showTooltip(context, "Use the arrow keys to resize, Enter to confirm", false, 0, 0);
        float w = width, h = height;
        bool fired = false;
        if (input.isTimedKeyDown(KeyUp)) { h -= 5; fired = true; }
        if (input.isTimedKeyDown(KeyDown)) { h += 5; fired = true; }
        if (input.isTimedKeyDown(KeyLeft)) { w -= 5; fired = true; }
        if (input.isTimedKeyDown(KeyRight)) { w += 5; fired = true; }
        if (fired) {
            h = std::max(80.f, h);
            const float minW = titleButton.labelWidth() + 20;
            if (w < minW) w = minW;
            w = std::max(120.f, w);
            if (x + w > SW) w = roundPixel(SW - x);
            if (y + h > SH) h = roundPixel(SH - y);
            setSize(w, h);
        }
        if (takeConfirmation(input)) {
            resizing = false;
            ctx::setWindowMoving(context, false, nullptr);
            setSize(w, h);
        }
    }
    if (moving) {
        if (isMouseInside()) ctx::showTooltip(context, "Use the arrow keys to move, Enter to confirm", false, 0, 0);
        float nx = x, ny = y;
        bool fired = false;
        if (input.isTimedKeyDown(KeyDown)) { ny += 5; fired = true; }
        if (input.isTimedKeyDown(KeyUp)) { ny -= 5; fired = true; }
        if (input.isTimedKeyDown(KeyLeft)) { nx -= 5; fired = true; }
        if (input.isTimedKeyDown(KeyRight)) { nx += 5; fired = true; }
        if (input.isTimedKeyDown(KeyEnd)) { nx -= 5; ny += 5; fired = true; }
        if (input.isTimedKeyDown(KeyPageDown)) { nx += 5; ny += 5; fired = true; }
        if (input.isTimedKeyDown(KeyHome)) { nx -= 5; ny -= 5; fired = true; }
        if (input.isTimedKeyDown(KeyPageUp))
            setPosition(nx + 5, ny - 5);
        else if (fired)
            setPosition(nx, ny);
        if (takeConfirmation(input)) {
            moving = false;
            ctx::setWindowMoving(context, false, nullptr);
            titleButton.setBottomColour(sf::Color(220, 230, 255));
        }
    }
    if (!ctx::thumbDrag(context) && ctx::leftDragState(context) == 0) {
        if (!moving && t == StateLeftDown) {
            input.setMouseLock(MouseLeft, true);
            moving = true;
            titleButton.setBottomColour(sf::Color(44, 98, 139));
            ctx::setWindowMoving(context, true, this);
        }
        if (!resizing && g == StateLeftDown) {
            input.setMouseLock(MouseLeft, true);
            resizing = true;
            ctx::setWindowMoving(context, true, this);
        }
    }
    const int result = cpObject::handleInput(input);
    if (result == StateRightDown) childRightPressed = true;
    if (result == StateLeftDown) childLeftPressed = true;
    cpObject::updateLayout(titleButton.getText());
    return result;
}

void cpLabelledWindow::process(LiveInput&) {}

int cpLabelledWindow::dialogHandleInput(LiveInput& input)
{
    mouseOver = inputConsumed = false;
    findShownChildWindow(true)->process(input);
    getParentWindow();
    return StateIdle;
}

bool cpLabelledWindow::dialogProcess(LiveInput& input, int& state)
{
    state = StateIdle;
    mouseOver = inputConsumed = false;
    if (cpLabelledWindow* child = findShownChildWindow(false)) {
        child->process(input);
        getParentWindow();
        return false;
    }
    state = cpLabelledWindow::handleInput(input);
    getParentWindow();
    if (cpButton* b = takeClickedButton()) {
        b->onClick();
        return false;
    }
    return true;
}

void cpLabelledWindow::draw() { drawWindow(true); }

void cpLabelledWindow::drawWindow(bool drawFrame)
{
    if (!shown || !renderWindow) return;
    if (moving) {
        render();
        return;
    }
    bool drewBackground = false;
    if (background.image()) {
        renderWindow->draw(background);
        drewBackground = true;
    }
    if (frame.isShown())
        frame.draw();
    else if (!drewBackground && drawFrame && hasShape())
        renderWindow->draw(shape);
    if (titleShown) titleButton.draw();
    if (resizable) resizeGrip.draw();

    auto deferred = [](cpObject* c) {
        const int t = c->getTypeCode();
        if (t == TypeSelectionBox || t == TypeMenu || t == TypePictureGrid) return true;
        if ((t == TypeDropDownBox || t == TypeDropDownPictureGrid) && c->isPopupOpen()) return true;
        if (t == TypeTabList) {
            if (auto* tabs = dynamic_cast<cpTabList*>(c)) {
                cpObject* page = tabs->getCurrentWidget();
                auto* pw = dynamic_cast<cpLabelledWindow*>(page);
                if (page && page->getTypeCode() == TypeWindow && pw && pw->hasOpenPopup()) return true;
            }
        }
        return false;
    };
    for (cpObject* c : children)
        if (!deferred(c)) c->draw();
    for (cpObject* c : children)
        if (deferred(c)) c->draw();
}

void cpLabelledWindow::drawWithChildWindows(bool drawFrame)
{
    if (!shown) return;
    if (ctx::startupComplete(context)) {
        for (cpLabelledWindow* w : childWindows)
            if (w->isShown() && !w->overlayChild) {
                w->draw();
                return;
            }
    }
    drawWindow(drawFrame);
    drawShownChildWindow();
}

void cpLabelledWindow::drawShownChildWindow()
{
    if (!shown) return;
    cpLabelledWindow* child = findShownChildWindow(false);
    if (!child) return;
    if (!child->hasShownChildWindow()) drawModalShade();
    child->draw();
}

void cpLabelledWindow::drawFirstShownChildWindow()
{
    if (!shown) return;
    if (cpLabelledWindow* child = findShownChildWindow(false)) child->draw();
}

void cpLabelledWindow::drawModalShade()
{
    if (!renderWindow) return;
    renderWindow->draw(GradientPolygon::Rectangle(
        {0, 0}, {ctx::screenWidth(context), ctx::screenHeight(context)}, sf::Color(100, 100, 100, 160)));
}

// ---------------------------------------------------------------------------

cpButtonMenu::cpButtonMenu() = default;

void cpButtonMenu::create(cpContext* c, int cap, const std::string& title, bool movableIn, bool resizableIn,
                          float nx, float ny, bool titleShownIn, cpObject* parentIn)
{
    createWithWidth(c, cap, title, movableIn, resizableIn, nx, ny, 500, titleShownIn, parentIn);
}

void cpButtonMenu::createWithWidth(cpContext* c, int cap, const std::string& title, bool movableIn,
                                   bool resizableIn, float nx, float ny, float w, bool titleShownIn,
                                   cpObject* parentIn)
{
    cpLabelledWindow::create(c, title, movableIn, resizableIn, titleShownIn, nx, ny, w, 400, parentIn, false);
    typeCode = TypeButtonMenu;
    resetMenu();
    clearButtons(cap);
    tabFocusable = false;
}

void cpButtonMenu::resetMenu()
{
    fadeDelay = fadeDuration = fadeStart = 0;
    chosen = false;
    chosenIndex = 0;
    buttonCount = 0;
    rightClickedButton = cFlaggedInt();
    shownOnce = false;
    drawFrameFlag = true;
    buttonSpacing = 60.0f;
}

void cpButtonMenu::clearButtons(int cap)
{
    for (auto& b : menuButtons) {
        ctx::unregisterWidget(context, &b, true);
        children.erase(std::remove(children.begin(), children.end(), &b), children.end());
    }
    focusOnHover.resize(children.size());
    menuButtons.clear();
    buttonCount = 0;
    capacity = cap;
}

cpButton* cpButtonMenu::addButton(const std::string& l, int64_t action, const std::string& help,
                                  const std::string& picturePath, const std::string& hoverPath, bool shapeShownIn)
{
    const float titleH = titleShown ? getTitleHeight() + 2 : 0.f;
    menuButtons.emplace_back();
    cpButton& b = menuButtons.back();
    b.create(context, l, this, "None", x + 20, y + titleH + 20 + buttonSpacing * buttonCount, width - 40, 40);
    b.setActionValue(action);
    b.setShapeShown(shapeShownIn);
    if (!picturePath.empty()) {
        bigimage::cBigSprite big;
        ctx::bigSprite(context, big, picturePath, false);
        b.setBigPicture(big, true, false);
    }
    if (!hoverPath.empty()) {
        bigimage::cBigSprite big;
        ctx::bigSprite(context, big, hoverPath, false);
        b.setBigHoverPicture(big, true);
    }
    if (!help.empty()) b.setHelpText(help);
    addWidget(&b, false);
    ++buttonCount;
    cpLabelledWindow::setSize(width, titleH + 20 + buttonCount * buttonSpacing);
    return &b;
}

void cpButtonMenu::setWidth(float w)
{
    const float d = w - width;
    cpLabelledWindow::setSize(w, height);
    for (auto& b : menuButtons) b.setSize(b.getWidth() + d, b.getHeight());
}

void cpButtonMenu::setButtonsTopColour(const sf::Color& c)
{
    titleButton.setTopColour(c);
    for (auto& b : menuButtons) b.setTopColour(c);
}

void cpButtonMenu::setButtonsBottomColour(const sf::Color& c)
{
    titleButton.setBottomColour(c);
    for (auto& b : menuButtons) b.setBottomColour(c);
}

void cpButtonMenu::setButtonsTextColour(const sf::Color& c)
{
    titleButton.setTextColour(c);
    for (auto& b : menuButtons) b.setTextColour(c);
}

void cpButtonMenu::setButtonsOutlineColour(const sf::Color& c)
{
    outlineColour = c;
    titleButton.applyOutlineColour(c);
    for (auto& b : menuButtons) b.applyOutlineColour(c);
}

void cpButtonMenu::setButtonEnabled(const std::string& l, bool e, bool recolour)
{
    for (auto& b : menuButtons)
        if (b.getText() == l) {
            b.setEnabled(e, recolour);
            return;
        }
}

int cpButtonMenu::takeChosenIndex(bool clear)
{
    const int i = chosenIndex;
    if (clear) clearChosen();
    return i;
}

void cpButtonMenu::setChosen(int index)
{
    chosenIndex = index;
    chosen = true;
}

void cpButtonMenu::clearChosen()
{
    chosen = false;
    chosenIndex = 0;
}

int64_t cpButtonMenu::takeChosenAction(bool clear)
{
    int64_t v = 0;
    if (chosen && chosenIndex >= 0 && chosenIndex < buttonCount) v = menuButtons[chosenIndex].getActionValue();
    if (clear) clearChosen();
    return v;
}

std::string cpButtonMenu::takeChosenLabel(bool clear)
{
    std::string s;
    if (chosen && chosenIndex >= 0 && chosenIndex < buttonCount) s = menuButtons[chosenIndex].getText();
    if (clear) clearChosen();
    return s;
}

int64_t cpButtonMenu::takeRightClickedAction(bool clear)
{
    int64_t v = 0;
    const int i = rightClickedButton.getValue();
    if (rightClickedButton.isSet() && i >= 0 && i < buttonCount) v = menuButtons[i].getActionValue();
    if (clear) rightClickedButton = cFlaggedInt();
    return v;
}

int cpButtonMenu::handleInput(LiveInput& input)
{
    mouseOver = inputConsumed = false;
    chosenIndex = 0;
    chosen = false;
    const int result = cpLabelledWindow::handleInput(input);
    for (int j = 0; j < buttonCount; ++j) {
        cpButton& b = menuButtons[j];
        if (b.takeClicked(true)) {
            chosen = true;
            chosenIndex = j;
            break;
        }
        if (b.isRightClickReleased()) {
            rightClickedButton = cFlaggedInt(true, j);
            break;
        }
    }
    return result;
}

void cpButtonMenu::setShown(bool s)
{
    setActive(s, false);
    if (s && !shownOnce) {
        shownOnce = true;
        fadeStart = static_cast<float>(ctx::clockSeconds(context));
    }
    if (!s) clearChosen();
}

void cpButtonMenu::draw()
{
    if (shown) drawWindow(drawFrameFlag);
}

void cpButtonMenu::setEnabled(bool e)
{
    enabled = e;
    for (auto& b : menuButtons) b.setEnabled(e, false);
}

void cpButtonMenu::startFade(float delay, float duration)
{
    fadeDelay = delay;
    fadeDuration = duration;
    setEnabled(false);
    fadeFromWindowTop = topColour;
    fadeFromWindowBottom = bottomColour;
    fadeFromTitleText = titleButton.getTextColour();
    if (!menuButtons.empty()) {
        fadeFromButtonTop = menuButtons.front().getTopColour();
        fadeFromButtonBottom = menuButtons.front().getBottomColour();
    }
    fadeFromOutline = titleButton.getOutlineColour();
    applyFade(0);
    fadeStart = static_cast<float>(ctx::clockSeconds(context));
}

void cpButtonMenu::stepFade()
{
    if (fadeDuration == 0) return;
    const float now = static_cast<float>(ctx::clockSeconds(context));
    float elapsed = now - fadeStart;
    if (fadeDelay != 0) {
        if (fadeDelay > elapsed) return;
        setEnabled(true);
        fadeDelay = 0;
        fadeStart = now;
        elapsed = 0;
    }
    if (elapsed >= fadeDuration) {
        fadeDuration = 0;
        applyFade(100);
    } else {
        applyFade(100 - static_cast<int>((fadeDuration - elapsed) / fadeDuration * 100));
    }
}

void cpButtonMenu::finishFade()
{
    fadeDuration = 0;
    applyFade(100);
    setEnabled(true);
    fadeDelay = 0;
    fadeStart = static_cast<float>(ctx::clockSeconds(context));
}

void cpButtonMenu::applyFade(int p)
{
    topColour = withAlphaPercent(fadeFromWindowTop, p);
    bottomColour = withAlphaPercent(fadeFromWindowBottom, p);
    cpObject::updateLayout(titleButton.getText());
    const sf::Color bt = withAlphaPercent(fadeFromButtonTop, p);
    const sf::Color bb = withAlphaPercent(fadeFromButtonBottom, p);
    const sf::Color ol = withAlphaPercent(fadeFromOutline, p);
    const sf::Color tx = withAlphaPercent(fadeFromTitleText, p);
    outlineColour = ol;
    auto apply = [&](cpButton& b) {
        b.cpObject::setTopColour(bt);
        b.setBottomColour(bb);
        b.setOutlineColour(ol);
        b.setTextColour(tx);
    };
    apply(titleButton);
    for (auto& b : menuButtons) apply(b);
}

}  // namespace cp
