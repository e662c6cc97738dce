#include "ui/text_box.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "base/enum_names.h"
#include "ui/gui_context.h"
#include "ui/text_fitting.h"
#include "platform/live_input.h"
#include "ui/help_database.h"
#include "ui/context_access.h"
#include "ui/rich_text_layout.h"

namespace cp {

namespace {

const cRichTextSpellSource* spellSource = nullptr;

float roundHalfUp(float v) { return std::floor(v + 0.5f); }

const sf::Color HoverColour(200, 30, 100);

bool isSmallFrameStyle(const std::string& s)
{
    return s == "SmallTextButtonBright" || s == "SmallTextButtonDarkGreen" || s == "SmallTextButton";
}

}  // namespace

// ---------------------------------------------------------------------------
// Services of the GUI context

void setRichTextSpellSource(const cRichTextSpellSource* source) { spellSource = source; }

int32_t cContextRichTextServices::findHelpKeyword(const std::string& key) const
{
    return ::findHelpKeyword(context ? context->getHelpPages() : nullptr, key);
}

const cSpell* cContextRichTextServices::findSpell(const std::string& name) const
{
    return spellSource ? spellSource->findSpell(name) : nullptr;
}

std::string cContextRichTextServices::spellDescription(const std::string& name) const
{
    return spellSource ? spellSource->spellDescription(name) : std::string();
}

cHelpPage cContextRichTextServices::helpEntry(int32_t page) const
{
    return findHelpPage(context ? context->getHelpPages() : nullptr, page);
}

std::string cContextRichTextServices::helpPageTitle(int32_t page) const
{
    return findHelpPageTitle(context ? context->getHelpPages() : nullptr, page);
}

sf::Sprite cContextRichTextServices::getSprite(const std::string& name) const { return ctx::sprite(context, name); }

// ---------------------------------------------------------------------------
// Construction

cpTextBox::cpTextBox() = default;

cpTextBox::~cpTextBox() { destroyNavigationButtons(); }

void cpTextBox::destroyNavigationButtons()
{
    backButton.reset();
    forwardButton.reset();
    upButton.reset();
}

void cpTextBox::setServices(const cRichTextServices* s) { services = s; }

const cRichTextServices& cpTextBox::getServices() const
{
    static const cContextRichTextServices none(nullptr);
    if (services) return *services;
    return contextServices ? *contextServices : none;
}

void cpTextBox::create(cpContext* c, const std::string& name, bool movableIn, bool resizableIn, bool nav, float nx,
                       float ny, float w, float h, bool titleBar, bool withScrollBar, bool editableIn,
                       cpObject* parentIn, const std::string& style)
{
    destroyNavigationButtons();
    cpLabelledWindow::create(c, name, movableIn, resizableIn, titleBar, nx, ny, w, h, parentIn, !style.empty());
    typeCode = TypeTextBox;
    frameStyle = style;
    if (hasFrameStyle()) frame.build(this, style, sf::Color::Black);
    setPaperGradient();
    cpObject::updateLayout(titleButton.getText());
    setTakesWheel(true);
    contextServices = std::make_unique<cContextRichTextServices>(c);

    characterSize = static_cast<int32_t>(getCharacterSize());
    lineHeight = static_cast<float>(characterSize + lineSpacing);
    words.clear();
    wordCount = lineCount = firstVisibleLine = 0;
    hoveredWord = -1;
    hoveredLinkOrdinal = 0;
    caretColumn = caretLine = preferredColumn = caretLineLength = lastLine = caretIndex = 0;
    caretValid = caretShown = moveUp = moveDown = false;
    history.clear();
    historyIndex = currentPage = parentPage = 0;
    navigationButtons = nav;
    editable = editableIn;
    scrollBarShown = withScrollBar || editableIn;
    recomputeVisibleLines();

    if (nav) {
        const float titleH = titleButton.getHeight();
        titleButton.setSize(titleButton.getWidth() - 51, titleH);
        navigationOffset = titleButton.getWidth();
        auto make = [&](std::unique_ptr<cpButton>& b, float dx, const char* picture) {
            b = std::make_unique<cpButton>();
            b->create(c, "", this, "None", x + navigationOffset + dx, y + 1, 15, titleH);
            b->setPicture(ctx::sprite(c, picture), true);
            ctx::unregisterWidget(c, b.get(), true);
        };
        make(backButton, 3, "Graphics/Buttons/ScrollBarLeft.png");
        make(upButton, 20, "Graphics/Buttons/ScrollBarUp.png");
        make(forwardButton, 37, "Graphics/Buttons/ScrollBarRight.png");
    }
    const float T = titleHeight();
    scrollBar.create(c, visibleLines, lineCount, true, this, h - T - 2 - (resizable ? 4.f : 0.f), x + w - 16,
                     y + T + 1);
    plainTextColour = sf::Color::Black;
    linkColour = sf::Color(60, 60, 190);
    highlightColour = sf::Color(10, 140, 10);
}

// ---------------------------------------------------------------------------
// Text

void cpTextBox::setText(const std::string& newText, bool scrollToTop, bool followEnd, bool clearHistory,
                        const std::string& firstHistoryText)
{
    if (keepScrollOnce) {
        keepScrollOnce = false;
        scrollToTop = false;
    }
    if (clearHistory) {
        history.clear();
        historyIndex = currentPage = parentPage = 0;
        history.push_back(cHelpHistoryEntry{0, 0, firstHistoryText});
    }
    textWasSet = true;
    text = newText;
    linkTooltips.clear();
    if (scrollToTop) scrollToTopRequest = true;
    if (followEnd && scrollBar.isAtEnd()) scrollToEndRequest = true;
    layoutRichText();
}

void cpTextBox::layoutRichText()
{
    words.clear();
    wordCount = lineCount = 0;
    wrapped = false;
    if (!text.empty()) {
        ByteText style = label;
        style.setString("");
        style.setColor(textColour);
        cRichTextStyle st;
        st.editable = editable;
        st.linkColour = linkColour;
        st.highlightColour = highlightColour;
        st.namedLinkColours = namedLinkColours;
        st.colourNames = &colourNames;
        st.label = &style;
        st.renderTarget = renderWindow;
        st.context = context;
        tokenizeRichText(text, st, getServices(), words);
        const cRichTextLines lines =
            breakRichTextLines(words, width - getHorizontalMargin(), lineHeight, editable, cByteTextMeasure(style));
        lineCount = lines.lineCount;
        wrapped = lines.wrapped;
        if (editable)
            for (cRichTextWord& w : words)
                if (w.text == "\n" || w.text.empty()) w.setText(" ");
    }
    scrollBar.setCounts(visibleLines, lineCount);
    scrollBar.clampPosition();
    firstVisibleLine = scrollBar.getFirstLine(true);
    wordCount = static_cast<int32_t>(words.size());
    placeVisibleWords();
    if (editable) updateCaret();
    applyTextColour();
}

void cpTextBox::applyTextColour()
{
    if (plainTextColour == sf::Color(0, 0, 0, 255)) return;
    for (cRichTextWord& w : words)
        if (!w.isLink() && !w.highlighted) w.setColour(plainTextColour, false, 0, nullptr);
}

void cpTextBox::setFittedText(const std::string& t)
{
    ByteText probe = label;
    probe.setString(t);
    const ByteText fitted = fitTextToWidth(probe, false, false, width - getHorizontalMargin());
    setText(fitted.getString(), true);
}

void cpTextBox::setLabelStyle()
{
    setTextColour(sf::Color::White);
    outlined = true;
    setFont(ctx::boldFontName(context), titleButton.getCharacterSize());
}

void cpTextBox::setTitleColour(const sf::Color& c) { titleButton.setTextColour(c); }

// ---------------------------------------------------------------------------
// Colours

void cpTextBox::setPlainTextColour(const sf::Color& c)
{
    plainTextColour = c;
    for (cRichTextWord& w : words)
        if (!w.isLink() && !w.highlighted) w.setColour(c, false, 0, nullptr);
}

void cpTextBox::setLinkColour(const sf::Color& c)
{
    linkColour = c;
    for (cRichTextWord& w : words)
        if (w.isLink()) w.setColour(c, false, 0, nullptr);
}

void cpTextBox::setHighlightColour(const sf::Color& c)
{
    highlightColour = c;
    for (cRichTextWord& w : words)
        if (w.highlighted) w.setColour(c, false, 0, nullptr);
}

// ---------------------------------------------------------------------------
// Geometry

int32_t cpTextBox::modalCount() const { return context ? context->getLeftDragState() : 0; }

bool cpTextBox::popupFlagSet() const { return context && context->isTooltipSticky(); }

float cpTextBox::frameBorder() const
{
    return isSmallFrameStyle(frame.getStyleName()) ? ctx::smallFrameTextInset(context) : ctx::textInset(context);
}

float cpTextBox::getHorizontalMargin() const
{
    return (scrollBarShown ? 21.f : 4.f) + (hasFrameStyle() ? frameBorder() : 0.f);
}

void cpTextBox::recomputeVisibleLines()
{
    const float frameInset = hasFrameStyle() ? 10.f : 0.f;
    const float avail = height - titleHeight() - frameInset - getResizeStripHeight() + lineSpacing + 1 - 2;
    visibleLines = std::max(1, static_cast<int32_t>(std::floor(avail / lineHeight)));
}

float cpTextBox::verticalCentring() const
{
    return (height - titleHeight() - getResizeStripHeight() + lineSpacing + 1 - visibleLines * lineHeight) * 0.5f;
}

float cpTextBox::textOriginY() const
{
    return y + titleHeight() + verticalCentring() - 0.25f * characterSize - firstVisibleLine * lineHeight;
}

const cRichTextWord& cpTextBox::getWord(int32_t index) const
{
    static const cRichTextWord empty;
    if (index < 0 || static_cast<size_t>(index) >= words.size()) return empty;
    return words[static_cast<size_t>(index)];
}

int32_t cpTextBox::getLastWordLine() const { return words.empty() ? 0 : words.back().line; }

bool cpTextBox::hasHyphenatedWord() const
{
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& t = words[i].text;
        if (words[i].isBlank() || t.back() != '-') continue;
        if (t.size() >= 2) {
            if (t[t.size() - 2] != ' ') return true;
        } else if (i > 0 && words[i - 1].text != " ") {
            return true;
        }
    }
    return false;
}

float cpTextBox::getContentWidth() const
{
    float widest = 0;
    const cByteTextMeasure measure(label);
    for (const cRichTextWord& w : words) {
        if (w.picture)
            widest = std::max(widest, w.x + w.width);
        else if (!w.isBlank())
            widest = std::max(widest, w.x + measure.width(w.text));
    }
    return widest;
}

void cpTextBox::placeVisibleWords()
{
    for (cRichTextWord& w : words) w.textVisible = w.pictureVisible = false;
    if (words.empty()) return;
    const float a = 2.f + (hasFrameStyle() ? frameBorder() * 0.5f : 0.f);
    const float t = verticalCentring();
    const float y0 = y + titleHeight() + t - 0.25f * characterSize - firstVisibleLine * lineHeight;
    const int32_t lastShown = std::min(firstVisibleLine + visibleLines - 1, getLastWordLine());
    for (cRichTextWord& w : words) {
        if (w.line > lastShown) break;
        if (w.picture || w.line < firstVisibleLine) continue;
        w.textVisible = true;
        w.drawable.setPosition(roundHalfUp(x + a + w.x), roundHalfUp(y0 + w.y));
    }
    const float B = y + titleHeight() + t;
    const float areaEnd = B + visibleLines * lineHeight;
    const float rightEdge = x + width - getHorizontalMargin() + a;
    for (cRichTextWord& w : words) {
        if (!w.picture) continue;
        if (w.line + w.lineSpan - 1 < firstVisibleLine || w.line > lastShown) continue;
        const float A = w.y + y0 + 0.25f * characterSize;
        const float left = x + a + w.x;
        w.sprite.setPosition(left, std::max(A, B));
        w.pictureVisible = true;
        const int32_t fullW = w.fullRight - w.fullLeft, fullH = w.fullBottom - w.fullTop;
        const int32_t topCut = static_cast<int32_t>(std::max(0.f, B - A));
        const int32_t bottomCut = static_cast<int32_t>(std::max(0.f, A + fullH - areaEnd));
        const int32_t rightCut = static_cast<int32_t>(std::max(0.f, left + fullW - rightEdge));
        w.sprite.setTextureRect(sf::IntRect(w.fullLeft, w.fullTop + topCut, std::max(0, fullW - rightCut),
                                            std::max(0, fullH - topCut - bottomCut)));
    }
}

void cpTextBox::onScroll()
{
    firstVisibleLine = scrollBar.getFirstLine(true);
    cpObject::updateLayout(titleButton.getText());
    placeVisibleWords();
    if (editable) updateCaret();
}

// ---------------------------------------------------------------------------
// Slot overrides

void cpTextBox::moveNavigationButtons()
{
    if (!navigationButtons || !backButton) return;
    backButton->setPosition(x + navigationOffset + 3, y + 1);
    upButton->setPosition(x + navigationOffset + 20, y + 1);
    forwardButton->setPosition(x + navigationOffset + 37, y + 1);
}

void cpTextBox::setPosition(float nx, float ny)
{
    cpLabelledWindow::setPosition(nx, ny);
    scrollBar.moveTo(x + width - 16, y + titleHeight() + 1);
    moveNavigationButtons();
    if (outlined) {
        layoutRichText();
    } else {
        placeVisibleWords();
        if (editable) updateCaret();
        applyTextColour();
    }
    cpObject::updateLayout(titleButton.getText());
}

void cpTextBox::setSize(float w, float h)
{
    cpLabelledWindow::setSize(w, h);
    if (!moving && !resizing) {
        recomputeVisibleLines();
        layoutRichText();
    }
    const float T = titleHeight();
    scrollBar.resize(visibleLines, height - T - 2 - (resizable ? 4.f : 0.f));
    scrollBar.moveTo(x + width - 16, y + T + 1);
    if (navigationButtons) {
        navigationOffset = titleButton.getWidth();
        moveNavigationButtons();
    }
    cpObject::updateLayout(titleButton.getText());
}

void cpTextBox::setFont(const std::string& fontFile, unsigned size)
{
    cpObject::setFont(fontFile, size);
    characterSize = static_cast<int32_t>(size);
    lineHeight = static_cast<float>(characterSize + lineSpacing);
    recomputeVisibleLines();
    layoutRichText();
}

void cpTextBox::setCharacterSize(int size)
{
    cpObject::setCharacterSize(size);
    characterSize = size;
    lineHeight = static_cast<float>(characterSize + lineSpacing);
    recomputeVisibleLines();
    layoutRichText();
}

void cpTextBox::setTextStyle(unsigned style)
{
    cpObject::setTextStyle(style);
    layoutRichText();
}

void cpTextBox::setTopColour(const sf::Color& c)
{
    cpObject::setTopColour(c);
    cpObject::updateLayout(titleButton.getText());
}

void cpTextBox::render() { cpObject::render(); }

void cpTextBox::takeFocus()
{
    if (!focused) {
        if (editable && caretIndex == 0) placeCaretAtEnd();
        caretShown = true;
        restartBlink();
    }
    cpObject::takeFocus();
}

// ---------------------------------------------------------------------------
// Drawing

void cpTextBox::draw()
{
    if (!shown || !renderWindow) return;
    if (drawWindowFlag) cpLabelledWindow::draw();
    if (editable) {
        const double now = ctx::clockSeconds(context);
        if (now - lastCaretToggle > 0.3) {
            caretShown = !caretShown;
            lastCaretToggle = static_cast<float>(now);
        }
        if (focused && caretShown && caretValid) renderWindow->draw(caretShape);
    }
    if (navigationButtons && backButton) {
        backButton->draw();
        upButton->draw();
        forwardButton->draw();
    }
    if ((editable || lineCount > visibleLines) && scrollBarShown) scrollBar.draw();

    for (size_t i = 0; i < words.size(); ++i) {
        const cRichTextWord& w = words[i];
        if (!w.textVisible) continue;
        const bool hovered = w.isLink() && hoverActive &&
                             (static_cast<int32_t>(i) == hoveredWord ||
                              (hoveredLinkOrdinal != 0 && w.linkOrdinal == hoveredLinkOrdinal));
        ByteText shown = w.drawable;
        shown.setColor(hovered ? HoverColour : w.colour);
        if (outlined) {
            ByteText ring = w.drawable;
            ring.setColor(sf::Color::Black);
            const sf::Vector2f p = w.drawable.getPosition();
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    if (std::abs(dx) != 2 && std::abs(dy) != 2) continue;
                    ring.setPosition(p.x + dx, p.y + dy);
                    renderWindow->draw(ring);
                }
        }
        renderWindow->draw(shown);
    }

    for (size_t i = 0; i < words.size(); ++i) {
        const cRichTextWord& w = words[i];
        if (!w.picture || !w.pictureVisible) continue;
        cRichTextGlow glow;
        if (w.outerGlow && glowForPictureWidth(w.fullRight - w.fullLeft, glow)) {
            sf::Sprite g = ctx::sprite(context, glow.picture);
            float scale = glow.scale;
            // The stretched glow is sized by the picture actually loaded.
            if (glow.scale != 1 && g.getTextureRect().width > 0)
                scale = 96.f / static_cast<float>(g.getTextureRect().width);
            g.setScale(scale, scale);
            g.setColor(sf::Color(0, 0, 0, 220));
            const sf::Vector2f p = w.sprite.getPosition();
            g.setPosition(p.x - glow.offset, p.y - glow.offset);
            renderWindow->draw(g);
        }
        renderWindow->draw(w.sprite);
        if (w.helpLink && hoverActive && static_cast<int32_t>(i) == hoveredWord) {
            const sf::FloatRect r = w.sprite.getGlobalBounds();
            pictureHighlight.setPosition(r.left, r.top);
            pictureHighlight.setSize({r.width, r.height});
            pictureHighlight.setFillColor(sf::Color::Transparent);
            pictureHighlight.setOutlineColor(sf::Color::Blue);
            pictureHighlight.setOutlineThickness(1);
            renderWindow->draw(pictureHighlight);
        }
    }
}

// ---------------------------------------------------------------------------
// Input

void cpTextBox::applyScrollRequests()
{
    if (scrollToTopRequest) {
        scrollBar.scrollToStart();
        onScroll();
    }
    if (scrollToEndRequest || scrollToLastTextRequest) {
        scrollBar.scrollToEnd();
        onScroll();
        if (scrollToLastTextRequest) {
            const int32_t last = findLastTextLine();
            scrollBar.setLine(std::max(0, last - visibleLines + 1));
            onScroll();
            for (int guard = 0; guard < lineCount && last > firstVisibleLine + visibleLines - 1; ++guard) {
                const float before = scrollBar.getPosition();
                scrollBar.scrollBy(1);
                onScroll();
                if (scrollBar.getPosition() == before) break;
            }
        }
    }
    scrollToTopRequest = scrollToEndRequest = scrollToLastTextRequest = false;
}

int32_t cpTextBox::findLastTextLine() const
{
    for (size_t i = words.size(); i-- > 0;) {
        const std::string& t = words[i].text;
        if (t.empty() || t == " " || t == "\n") continue;
        if (t.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        return words[i].line;
    }
    return 0;
}

void cpTextBox::showLinkTooltip(int32_t page)
{
    if (tooltipPage != page || tooltipText.empty()) {
        tooltipText = capitaliseKeepingAbbreviations(getServices().helpPageTitle(page), true);
        tooltipPage = page;
    }
    ctx::showTooltip(context, tooltipText, false, 0, 0);
}

bool cpTextBox::isUnderMouse(const cRichTextWord& w, bool linksOnly) const
{
    if (linksOnly && !w.isLink()) return false;
    const sf::Vector2f m = ctx::mouse(context);
    if (w.picture) {
        if (!w.pictureVisible) return false;
        return w.sprite.getGlobalBounds().contains(m);
    }
    if (!w.textVisible) return false;
    const sf::Vector2f p = w.drawable.getPosition();
    const float wide = w.drawable.localRect().width;
    const float top = p.y + 0.25f * characterSize - 1;
    return p.x <= m.x && m.x <= p.x + wide && top <= m.y && m.y <= top + characterSize;
}

cFlaggedInt cpTextBox::getTextIndexAtMouse() const
{
    const float mx = ctx::mouse(context).x;
    for (const cRichTextWord& w : words) {
        if (!isUnderMouse(w, false)) continue;
        const sf::Vector2f p = w.drawable.getPosition();
        ByteText probe = w.drawable;
        for (size_t n = 0; n < w.text.size(); ++n) {
            probe.setString(w.text.substr(0, n + 1));
            if (p.x + probe.localRect().width - 1 > mx) return cFlaggedInt(true, w.sourceIndex + static_cast<int32_t>(n));
        }
        return cFlaggedInt(true, w.sourceIndex + static_cast<int32_t>(w.text.size()));
    }
    return cFlaggedInt();
}

void cpTextBox::handleScrollKeys(LiveInput& input)
{
    bool moved = false;
    if (input.isKeyDown(KeyHome)) {
        input.setKeyLock(KeyHome, true);
        scrollBar.scrollToStart();
        moved = true;
    }
    if (input.isKeyDown(KeyEnd)) {
        input.setKeyLock(KeyEnd, true);
        scrollBar.scrollToEnd();
        moved = true;
    }
    if (input.isKeyDown(KeyPageUp)) {
        input.setKeyLock(KeyPageUp, true);
        scrollBar.pageBack();
        moved = true;
    }
    if (input.isKeyDown(KeyPageDown)) {
        input.setKeyLock(KeyPageDown, true);
        scrollBar.pageForward();
        moved = true;
    }
    if (input.isTimedKeyDown(KeyDown)) {
        scrollBar.scrollBy(1);
        moved = true;
    }
    if (input.isTimedKeyDown(KeyUp)) {
        scrollBar.scrollBy(-1);
        moved = true;
    }
    if (moved) onScroll();
}

int cpTextBox::handleInput(LiveInput& input)
{
    if (!shown) return 0;
    textWasSet = false;
    // Every latch of the pass starts cleared, also for a box without the focus.
    clickedHelpPage.reset();
    hoveredLinkNumber.reset();
    clickedLinkNumber.reset();
    rightClickedLinkNumber.reset();
    hoverActive = false;
    const int state = cpLabelledWindow::handleInput(input);
    if (scrollBarShown) applyScrollRequests();
    if (!focused || moving || resizing || popupFlagSet()) return state;

    if (editable) handleEditingKeys(input);
    if (navigationButtons) handleNavigation(input);
    if (!editable && modalCount() == 0) handleScrollKeys(input);

    if (wheelDelta != 0) {
        const int notches = std::abs(wheelDelta);
        for (int i = 0; i < notches * 2; ++i) scrollBar.scrollBy(wheelDelta > 0 ? -1 : 1);
        wheelDelta = 0;
        onScroll();
    }
    if (scrollBarShown && (editable || lineCount > visibleLines)) {
        scrollBar.handleInput(input, false);
        onScroll();
    }
    handleLinks(input);

    cpObject::updateLayout(titleButton.getText());
    placeVisibleWords();
    if (editable) updateCaret();
    return state;
}

void cpTextBox::handleLinks(LiveInput& input)
{
    hoverActive = false;
    hoveredLinkNumber.reset();
    clickedLinkNumber.reset();
    rightClickedLinkNumber.reset();
    const bool pressAllowed = modalCount() == 0 && !scrollBar.isDragging();
    const bool linksOnly = !(editable && input.isPureMouseButtonDown(MouseLeft));
    for (size_t i = 0; i < words.size(); ++i) {
        const cRichTextWord& w = words[i];
        if (!isUnderMouse(w, linksOnly)) continue;
        const bool left = pressAllowed && input.isMouseButtonDown(MouseLeft);
        const bool right = pressAllowed && input.isMouseButtonDown(MouseRight);
        if (w.isLink()) {
            hoveredWord = static_cast<int32_t>(i);
            hoveredLinkOrdinal = w.linkOrdinal;
            hoverActive = true;
        }
        if (w.numberedLink) {
            const size_t n = static_cast<size_t>(w.page);
            const bool ownTip = w.page >= 0 && n < linkTooltips.size();
            ctx::showTooltip(context, ownTip ? linkTooltips[n] : std::string("Hyperlink"), false, 0, 0);
            hoveredLinkNumber = cFlaggedInt(true, w.page);
            if (left) {
                input.setMouseLock(MouseLeft, true);
                clickedLinkNumber = cFlaggedInt(true, w.page);
                hoverActive = false;
            } else if (right) {
                input.setMouseLock(MouseRight, true);
                rightClickedLinkNumber = cFlaggedInt(true, w.page);
                hoverActive = false;
            }
        } else if (w.spellLink) {
            ctx::showTooltip(context, w.spellName, false, 800, 0);
            if (left) {
                input.setMouseLock(MouseLeft, true);
                const std::string spellName = w.spellName;  // the words change when the spell opens
                clickedSpellName.set(spellName);
                clickedSpell = w.spell;
                hoverActive = false;
                if (navigationButtons) openLinkInside(0, spellName);
            }
        } else if (w.helpLink) {
            showLinkTooltip(w.page);
            if (left && w.page != 0) {
                input.setMouseLock(MouseLeft, true);
                clickedHelpPage = cFlaggedInt(true, w.page);
                hoverActive = false;
                if (navigationButtons) openLinkInside(w.page, std::string());
            }
        } else if (editable) {
            if (placeCaretByMouse(w, static_cast<int32_t>(i))) return;
        }
        break;
    }
    if (editable) placeCaretBesideWords(input);
}

}  // namespace cp
