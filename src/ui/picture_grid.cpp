#include "ui/picture_grid.h"

#include <algorithm>
#include <cmath>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>

#include "ui/gui_context.h"
#include "media/image_manager.h"
#include "platform/live_input.h"
#include "platform/scissor.h"
#include "ui/context_access.h"
#include "ui/outlined_text.h"

namespace cp {

namespace {

const char* const HoverSoundPath = "Sounds/Interface 5.wav";
const char* const HoverSoundName = "Interface 5.wav";
const sf::Color FrameColour(200, 20, 10, 200);

int roundedUp(int count, int per) { return per > 0 ? (count + per - 1) / per : 0; }

sf::Vector2f pictureSize(const sf::Sprite& s)
{
    const sf::IntRect r = s.getTextureRect();
    return {static_cast<float>(std::abs(r.width)), static_cast<float>(std::abs(r.height))};
}

sf::Color withAlpha(sf::Color c, sf::Uint8 a)
{
    c.a = a;
    return c;
}

}  // namespace

cpPictureGridSelectionBox::cpPictureGridSelectionBox() = default;

cpPictureGridSelectionBox::~cpPictureGridSelectionBox() = default;

// ---------------------------------------------------------------------------
// Construction and layout

// Forgets the cells, entries, selection frames and loaded folders before the
// grid is (re)built.
void cpPictureGridSelectionBox::clearContents(bool scrollBar, bool clip)
{
    cells.clear();
    entries.clear();
    selectionFrames.clear();
    loadedFolders.clear();
    hasScrollBar = scrollBar;
    clipCells = clip;
    selectionChanged = false;
}

void cpPictureGridSelectionBox::create(cpContext* c, int cols, int rows, const std::string& titleIn, bool option1,
                                       float nx, float ny, bool option2, bool option3, bool shapesShown, int cw,
                                       int ch, const std::string& folderIn, bool scrollBarIn, bool clipIn,
                                       cpObject* parentIn)
{
    clearContents(scrollBarIn, clipIn);

    const float margin = hasScrollBar ? 17.f : 0.f;
    const float w = static_cast<float>(cols * cw) + 2 + margin;
    float h = static_cast<float>(rows * ch) + 2 + (searchFieldShown ? 30.f : 0.f);
    cpLabelledWindow::create(c, titleIn, option1, option2, option3, nx, ny, w, h, parentIn, true);
    frame.build(this, "RedGemWindowBig", sf::Color::Black);
    typeCode = TypePictureGrid;
    const float titleH = getTitleHeight();
    if (titleH != 0) {
        h += titleH;
        setSize(w, h);
    }
    cellShapesShown = shapesShown;
    cellWidth = cw;
    cellHeight = ch;
    layoutCells(w, h, titleH, option2, true);
    if (context) context->setReturnKeyEnabled(true);
    if (context) context->setSecondKeyFlag(false);
    setTakesWheel(true);
    title = titleIn;
    searchField.create(c, "", cpTextInputBox::AlignLeft, this, x, y + h - 26, 335, 21);
    searchField.getFrame()->setCaption("Search");
    searchField.setShown(searchFieldShown && shown);
    loadFolder(folderIn, true, false, false);
}

void cpPictureGridSelectionBox::reconfigure(int cols, int rows, const std::string& titleIn, float nx, float ny,
                                            bool shapesShown, int cw, int ch, const std::string& folderIn,
                                            bool scrollBarIn, bool clipIn)
{
    clearContents(scrollBarIn, clipIn);
    const float margin = hasScrollBar ? 17.f : 0.f;
    const float titleH = getTitleHeight();
    const float w = static_cast<float>(cols * cw) + 2 + margin;
    const float h = static_cast<float>(rows * ch) + 2 + (searchFieldShown ? 30.f : 0.f) + titleH;
    setPosition(nx, ny);
    if (searchFieldShown) searchField.setPosition(x, y + h - 26);
    cpLabelledWindow::setSize(w, h);
    cellShapesShown = shapesShown;
    cellWidth = cw;
    cellHeight = ch;
    layoutCells(w, h, titleH, false, false);
    title = titleIn;
    loadFolder(folderIn, true, false, false);
}

void cpPictureGridSelectionBox::layoutCells(float w, float h, float titleH, bool shortBar, bool createBar)
{
    entryCount = selectedIndex = visibleRows = totalRows = firstRow = columns = cellCount = previousFirstRow = 0;
    pressedThisFrame = leftPressed = leftReleased = rightPressed = rightReleased = false;
    labelsShown = hoverChanged = sizeFilter = false;
    selectOnPress = true;
    selectionFrameShown = true;

    const float barLength = h - titleH - 2 - (shortBar ? 4.f : 0.f);
    if (createBar)
        scrollBar.create(context, visibleRows, totalRows, true, this, barLength, x + w - 16, y + titleH + 1);
    else {
        scrollBar.resize(visibleRows, barLength);
        scrollBar.moveTo(x + w - 16, y + titleH + 1);
    }

    const int margin = hasScrollBar ? 17 : 0;
    const int searchExtra = searchFieldShown ? 30 : 0;
    columns = cellWidth > 0 ? (static_cast<int>(w) - 2 - margin) / cellWidth : 0;
    visibleRows = cellHeight > 0 ? (static_cast<int>(h) - 2 - static_cast<int>(titleH) - searchExtra) / cellHeight : 0;
    if (columns < 0) columns = 0;
    if (visibleRows < 0) visibleRows = 0;
    cellCount = columns * visibleRows;
    cells.resize(static_cast<size_t>(cellCount));
    selectionFrames.resize(static_cast<size_t>(cellCount));
    scrollBar.setCounts(visibleRows, totalRows);

    for (int i = 0; i < cellCount; ++i) {
        const int col = i % columns, row = i / columns;
        const float fx1 = x + 5 + col * cellWidth, fy1 = y + titleH + 5 + row * cellHeight;
        const float fx2 = x + (col + 1) * cellWidth - 3, fy2 = y + titleH + (row + 1) * cellHeight - 3;
        selectionFrames[static_cast<size_t>(i)] =
            GradientPolygon::Rectangle({fx1, fy1}, {fx2, fy2}, sf::Color::Transparent, 14.f, FrameColour);
        cpButton& cell = cells[static_cast<size_t>(i)];
        cell.create(context, "Icon", this, "None", x + 1 + col * cellWidth, y + 1 + titleH + row * cellHeight,
                    static_cast<float>(cellWidth), static_cast<float>(cellHeight));
        cell.setShapeShown(cellShapesShown);
        cell.setShownFlag(false);
        cell.setHoverSound(false);
        cell.setTooltipWidth(800);
        ctx::unregisterWidget(context, &cell, true);
    }
    workingFolder = boost::filesystem::current_path().string();
}

void cpPictureGridSelectionBox::updateRange()
{
    totalRows = roundedUp(entryCount, columns);
    scrollBar.setCounts(visibleRows, totalRows);
}

// ---------------------------------------------------------------------------
// Entries

void cpPictureGridSelectionBox::addPicture(const std::string& caption, const std::string& pictureName,
                                           const std::string& labelText, const std::string& corner,
                                           const std::string& overlay, const std::string& state, bool red,
                                           const std::string& badge)
{
    addEntry(pictureName, labelText, corner, overlay, state, red, badge);
    entries.back().caption = caption;
}

void cpPictureGridSelectionBox::addEntry(const std::string& pictureName, const std::string& labelText,
                                         const std::string& corner, const std::string& overlay,
                                         const std::string& state, bool red, const std::string& badge)
{
    ++entryCount;
    entries.resize(static_cast<size_t>(entryCount));
    cPictureGridEntry& e = entries.back();
    e.pictureName = pictureName;
    e.picturePath = workingFolder + "/" + pictureName;
    e.caption = boost::filesystem::path(e.picturePath).stem().string();
    e.label = labelText;
    e.cornerPicture = corner;
    e.overlayPicture = overlay;
    e.stateText = state;
    e.markedRed = red;
    e.badgePicture = badge;
}

void cpPictureGridSelectionBox::addLayeredPicture(const std::string& caption, const bigimage::cBigSprite& l1,
                                                  const bigimage::cBigSprite& l2, const bigimage::cBigSprite& l3,
                                                  const bigimage::cBigSprite& l4)
{
    ++entryCount;
    entries.resize(static_cast<size_t>(entryCount));
    cPictureGridEntry& e = entries.back();
    e.caption = caption;
    e.layers[0] = l1;
    e.layers[1] = l2;
    e.layers[2] = l3;
    e.layers[3] = l4;
    e.isLayered = true;
}

void cpPictureGridSelectionBox::clear()
{
    entryCount = 0;
    entries.clear();
    loadedFolders.clear();
    folder.clear();
    absoluteFolder.clear();
}

void cpPictureGridSelectionBox::showEntryOnCell(int i, const cPictureGridEntry& e, bool centred, bool keepOffset)
{
    cpButton& cell = cells[static_cast<size_t>(i)];
    const sf::Vector2f offset = cell.getPictureOffset();
    if (e.isLayered) {
        cell.setOverlayMode(true);
        if (keepOffset)
            cell.setOverlayPicture(e.layers[0], false, offset.x, offset.y);
        else
            cell.setOverlayPicture(e.layers[0], true);
        cell.setOverlayLayer(1, e.layers[1], false);
        cell.setOverlayLayer(2, e.layers[2], false);
        cell.setOverlayLayer(3, e.layers[3], false);
        // The fourth layer sits at the first layer's offset.
        cell.getOverlayLayer(3)->setPosition(cell.getX() + cell.getPictureOffset().x,
                                             cell.getY() + cell.getPictureOffset().y);
    } else if (e.isBigPicture && folder == "Graphics/Sprites/Modular/MainHand/Male") {
        cell.setOverlayMode(false);
        bigimage::cBigSprite big;
        ctx::bigSprite(context, big, e.pictureName, false);
        cell.setBigPicture(big, false, false, offset.x, offset.y);
    } else {
        cell.setOverlayMode(false);
        const sf::Sprite s = ctx::sprite(context, e.pictureName);
        if (keepOffset)
            cell.setPicture(s, false, offset.x, offset.y);
        else
            cell.setPicture(s, centred, 0, 0);
    }
    cell.setHelpText(e.caption);
    cell.setShownFlag(true);
    cell.setLabel(e.label);
    cell.setLabelShown(false);
}

void cpPictureGridSelectionBox::rebuildGrid()
{
    for (cpButton& cell : cells) cell.setShownFlag(false);
    const int n = std::min(entryCount, cellCount);
    for (int i = 0; i < n && i < static_cast<int>(entries.size()); ++i)
        showEntryOnCell(i, entries[static_cast<size_t>(i)], clipCells, false);
    updateRange();
}

void cpPictureGridSelectionBox::refreshCells(bool saveAll)
{
    scrollBar.layout();
    firstRow = scrollBar.getFirstLine(true);
    for (int c = 0; c < cellCount; ++c) {
        const int index = c + columns * firstRow;
        cpButton& cell = cells[static_cast<size_t>(c)];
        if (index < 0 || index >= static_cast<int>(entries.size())) {
            cell.setShownFlag(false);
            continue;
        }
        showEntryOnCell(c, entries[static_cast<size_t>(index)], false, true);
    }
    setPosition(x, y);
    if (saveAll) allEntries = entries;
}

// ---------------------------------------------------------------------------
// Selection and scrolling

void cpPictureGridSelectionBox::setSelected(int index, bool scrollIntoView)
{
    selectedIndex = index;
    if (scrollIntoView) scrollToSelection(false);
}

void cpPictureGridSelectionBox::scrollToSelection(bool movePointer)
{
    scrollBar.scrollToStart();
    if (selectedIndex > 0 && columns > 0) scrollBar.scrollBy(selectedIndex / columns - 1);
    refreshCells(false);
    if (!movePointer || !renderWindow) return;
    for (int i = 0; i < cellCount; ++i) {
        if (i + columns * firstRow != selectedIndex) continue;
        const cpButton& cell = cells[static_cast<size_t>(i)];
        sf::Mouse::setPosition(sf::Vector2i(static_cast<int>(cell.getX() + cell.getWidth() / 2),
                                            static_cast<int>(cell.getY() + cell.getHeight() / 2)),
                               *renderWindow);
        return;
    }
}

void cpPictureGridSelectionBox::scrollToTop()
{
    scrollBar.scrollToStart();
    refreshCells(false);
}

// ---------------------------------------------------------------------------
// Queries

const cPictureGridEntry* cpPictureGridSelectionBox::entryAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(index)];
}

std::string cpPictureGridSelectionBox::captionAt(int index) const
{
    const cPictureGridEntry* e = entryAt(index);
    return e ? e->caption : std::string();
}

std::string cpPictureGridSelectionBox::pictureNameAt(int index) const
{
    const cPictureGridEntry* e = entryAt(index);
    return e ? e->pictureName : std::string();
}

std::string cpPictureGridSelectionBox::hoveredPictureName() const
{
    return hovered.isSet() ? pictureNameAt(hovered.getValue()) : std::string();
}

std::string cpPictureGridSelectionBox::hoveredCaption() const
{
    return hovered.isSet() ? captionAt(hovered.getValue()) : std::string();
}

std::string cpPictureGridSelectionBox::hoveredLabel() const
{
    const cPictureGridEntry* e = hovered.isSet() ? entryAt(hovered.getValue()) : nullptr;
    return e ? e->label : std::string();
}

// ---------------------------------------------------------------------------
// Cell helpers

void cpPictureGridSelectionBox::resetCellButtons()
{
    mouseOver = inputConsumed = false;
    const int n = std::min(entryCount, cellCount);
    for (int i = 0; i < n; ++i) cells[static_cast<size_t>(i)].resetHighlight();
}

void cpPictureGridSelectionBox::setCellPicturesWhite()
{
    for (cpButton& cell : cells) cell.getPicture()->setColor(sf::Color::White);
}

void cpPictureGridSelectionBox::setCellHoverSound(bool on)
{
    cellHoverSound = on;
    for (cpButton& cell : cells) cell.setHoverSound(on);
}

cpButton* cpPictureGridSelectionBox::cellAt(int i)
{
    if (i < 0 || i >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<size_t>(i)];
}

void cpPictureGridSelectionBox::setCellGrey(int i, int level)
{
    cpButton* cell = cellAt(i);
    if (!cell) return;
    const sf::Uint8 l = static_cast<sf::Uint8>(std::max(0, std::min(255, level)));
    const sf::Color old = cell->getPicture()->getColor();
    cell->getPicture()->setColor(sf::Color(l, l, l, old.a));
}

void cpPictureGridSelectionBox::setCellAlpha(int i, int alpha)
{
    cpButton* cell = cellAt(i);
    if (!cell) return;
    const sf::Color old = cell->getPicture()->getColor();
    cell->getPicture()->setColor(withAlpha(old, static_cast<sf::Uint8>(std::max(0, std::min(255, alpha)))));
}

void cpPictureGridSelectionBox::setCornerPicture(int entryIndex, const std::string& name)
{
    if (entryIndex < 0 || entryIndex >= static_cast<int>(entries.size())) return;
    entries[static_cast<size_t>(entryIndex)].cornerPicture = name;
}

// ---------------------------------------------------------------------------
// Window operations

void cpPictureGridSelectionBox::setPosition(float nx, float ny)
{
    const float oldX = x, oldY = y;
    cpLabelledWindow::setPosition(nx, ny);
    const float dx = x - oldX, dy = y - oldY;
    for (cpButton& cell : cells) cell.setPosition(cell.getX() + dx, cell.getY() + dy);
    for (GradientPolygon& f : selectionFrames) f.move(dx, dy);
    const sf::Vector2f o = scrollBar.getOrigin();
    scrollBar.moveTo(o.x + dx, o.y + dy);
    searchField.setPosition(searchField.getX() + dx, searchField.getY() + dy);
}

void cpPictureGridSelectionBox::setShown(bool s)
{
    setActive(s, false);
    searchField.setShown(s && searchFieldShown);
    pressedThisFrame = false;
}

void cpPictureGridSelectionBox::setFocused(bool f)
{
    cpLabelledWindow::setFocused(f);
    if (!f) {
        scrollBar.setMouseOver(false);
        scrollBar.resetTint();
        scrollBar.resetArrows();
    }
}

int cpPictureGridSelectionBox::handleInput(LiveInput& input)
{
    doubleClickedSameEntry = selectionChanged = false;
    leftPressed = leftReleased = rightPressed = rightReleased = hoverChanged = false;
    hovered.setFlag(false);

    if (!shown) {
        pressedThisFrame = false;
        previousHovered = hovered;
        return StateIdle;
    }
    const int result = cpLabelledWindow::handleInput(input);
    pressedThisFrame = false;

    const bool searchFocused = searchFieldShown && searchField.hasFocus();
    const bool active = (focused || scrollBar.isDragging() || searchFocused) && !moving && !resizing &&
                        !ctx::busy(context);
    if (active) {
        if (titleShowsHover) setText(title);
        const int n = std::min(entryCount, cellCount);
        for (int i = 0; i < n; ++i) {
            cpButton& cell = cells[static_cast<size_t>(i)];
            if (!cell.isShown()) break;
            const int e = i + columns * firstRow;
            cell.handleInput(input);
            if (cell.isMouseOver()) {
                hoveredCell = &cell;
                hovered = cFlaggedInt(true, e);
                if (titleShowsHover) setText(hoveredPictureName());
                if (!previousHovered.isSet() || previousHovered.getValue() != e) {
                    hoverChanged = true;
                    ctx::playSound(context, HoverSoundPath, HoverSoundName);
                }
            }
            if (cell.wasLeftPressEvent()) {
                if (selectOnPress) {
                    if (selectedIndex != e) selectionChanged = true;
                    selectedIndex = e;
                }
                pressedThisFrame = true;
                if (input.isMouseButtonDoubleClicked(MouseLeft)) {
                    if (lastPressed.isSet() && lastPressed.getValue() == hovered.getValue()) {
                        doubleClickedSameEntry = true;
                        lastPressed.reset();
                    } else {
                        lastPressed = hovered;
                    }
                    lastPressWasDoubleClick = true;
                } else {
                    lastPressWasDoubleClick = false;
                    lastPressed = hovered;
                }
            }
            if (cell.wasLeftPressEvent()) leftPressed = true;
            if (cell.wasLeftReleased()) leftReleased = true;
            if (cell.wasRightClicked()) rightPressed = true;
            if (cell.isRightClickReleased()) rightReleased = true;
        }

        const bool overSearch = searchFieldShown && searchField.isMouseInside();
        if (!letterJumpOff && !overSearch && !searchFocused) handleLetterKeys(input);

        auto keyOnce = [&](int32_t key) {
            if (!input.isKeyDown(key)) return false;
            input.setKeyLock(key, true);
            return true;
        };
        const int page = std::max(1, visibleRows - 1);
        if (keyOnce(KeyHome)) scrollBar.scrollToStart();
        if (keyOnce(KeyEnd)) scrollBar.scrollToEnd();
        if (keyOnce(KeyPageUp)) scrollBar.scrollBy(-page);
        if (keyOnce(KeyPageDown)) scrollBar.scrollBy(page);
        if (input.isTimedKeyDown(KeyUp)) scrollBar.scrollBy(-1);
        if (input.isTimedKeyDown(KeyDown)) scrollBar.scrollBy(1);

        const int d = getWheelDelta();
        if (d > 0) scrollBar.scrollBy(-2 * d);
        if (d < 0) scrollBar.scrollBy(2 * -d);
        setWheelDelta(0);

        if (hasScrollBar) firstRow = scrollBar.handleInput(input, false);
        if (firstRow != previousFirstRow) {
            previousFirstRow = firstRow;
            refreshCells(false);
        }

        if (searchFieldShown) {
            searchField.handleInput(input);
            if (searchField.isMouseInside()) {
                searchField.takeFocus();
                inputConsumed = true;
                if (parent) {
                    parent->setInputConsumed(true);
                    if (parent->getParent()) parent->getParent()->setInputConsumed(true);
                }
            }
            if (searchField.takeEntered(true)) applySearch();
        }
    }
    previousHovered = hovered;
    // The search field stays registered so that it can take the keyboard
    // focus, which puts it ahead of the grid in the context's order; the
    // grid served it, so the grid reports its pointer and clears its marks
    // (a hovered widget ahead of the grid would keep the grid from the mouse
    // in the next frame).
    if (searchField.isMouseOver() || searchField.isInputConsumed()) inputConsumed = true;
    searchField.clearHover();
    return result;
}

// ---------------------------------------------------------------------------
// Drawing

void cpPictureGridSelectionBox::drawNamedPicture(const std::string& name, float px, float py, float scale,
                                                 bool rightAlignedAt) const
{
    if (name.empty() || !renderWindow) return;
    sf::Sprite s = ctx::sprite(context, name);
    if (!s.getTexture()) return;
    s.setScale(scale, scale);
    float left = px;
    if (rightAlignedAt) left = px - pictureSize(s).x * scale;
    s.setPosition(left, py);
    renderWindow->draw(s);
}

void cpPictureGridSelectionBox::drawLabel(const cpButton& cell) const
{
    cBitmapFont* bitmap = context ? context->getBitmapFont() : nullptr;
    if (!bitmap) return;
    const std::string text = cell.getText();
    const sf::Vector2f p = cell.getRoundedPosition();
    const float cw = cell.getWidth(), ch = cell.getHeight();
    if (!labelsRightAligned) {
        bitmap->drawOutlinedText(text, sf::Color::White, p.x + labelOffsetX + 3, p.y + labelOffsetY + 3);
        return;
    }
    const size_t L = text.size();
    if (L >= 7) {
        const std::string tail = text.substr(L - 6);
        sf::Color wordColour;
        bool split = true;
        if (tail == " Known")
            wordColour = sf::Color(255, 246, 0);
        else if (tail == " Learn")
            wordColour = sf::Color(198, 255, 0);
        else if (tail == " Later")
            wordColour = sf::Color(145, 255, 94);
        else
            split = false;
        if (split) {
            const std::string head = text.substr(0, L - 6);
            bitmap->drawOutlinedText(tail.substr(1), wordColour, p.x + cw + 16 - 10.f * L, p.y + ch - 62);
            bitmap->drawOutlinedText(head, sf::Color::White, p.x + cw - 10.f * head.size(), p.y + ch - 14);
            return;
        }
    }
    float textWidth = 10.f * L;
    if (measureLabelsWithFont && context) {
        const sf::Font* f = ctx::font(context, ctx::boldFontName(context), 14);
        if (f) textWidth = ByteText(text, *f, 14).measure().width;
    }
    bitmap->drawOutlinedText(text, sf::Color::White, p.x + cw + labelOffsetX - textWidth, p.y + ch + labelOffsetY - 14);
}

void cpPictureGridSelectionBox::draw()
{
    if (!shown || !renderWindow) return;
    cpLabelledWindow::draw();
    const int n = std::min(entryCount, cellCount);
    const unsigned winH = renderWindow->getSize().y;

    // Pictures larger than a cell are scaled down once.
    for (int i = 0; i < n && shrinkToFit; ++i) {
        cpButton& cell = cells[static_cast<size_t>(i)];
        if (!cell.isShown()) break;
        sf::Sprite* pic = cell.getPicture();
        if (pic->getScale().x != 1.f || !pic->getTexture()) continue;
        const sf::Vector2f ps = pictureSize(*pic);
        const float cw = static_cast<float>(cellWidth), ch = static_cast<float>(cellHeight);
        float s = 0;
        if (ps.x > cw && ps.x == ps.y)
            s = cw / ps.x;
        else if (ps.y > ch)
            s = ch / ps.y;
        if (s == 0) continue;
        pic->setScale(s, s);
        for (int l = 1; l <= 2; ++l) {
            bigimage::cBigSprite* layer = cell.getOverlayLayer(l);
            layer->setScale(s / 2, s / 2);
            layer->setPosition(pic->getPosition().x + 9 * s, pic->getPosition().y + 6 * s);
        }
        cell.getOverlayLayer(3)->setScale(s, s);
    }

    if (glowPass && cellCount > 0 && n > 0) {
        const cpButton& F = cells.front();
        const cpButton& L = cells.back();
        const int left = static_cast<int>(F.getX() - 1), top = static_cast<int>(F.getY() - 1);
        const int right = static_cast<int>(L.getX() + L.getWidth() + 11);
        const int bottom = static_cast<int>(L.getY() + L.getHeight() + 1);
        ScissorBox clip(left, top, right - left, bottom - top, winH);
        for (int i = 0; i < n; ++i) {
            cpButton& cell = cells[static_cast<size_t>(i)];
            if (!cell.isShown()) break;
            cell.setGlowShown(true);
            cell.draw();
            cell.setGlowShown(false);
        }
    }

    for (int i = 0; i < n; ++i) {
        cpButton& cell = cells[static_cast<size_t>(i)];
        if (!cell.isShown()) break;
        const int e = i + columns * firstRow;
        if (e >= 0 && e < static_cast<int>(entries.size())) {
            const cPictureGridEntry& entry = entries[static_cast<size_t>(e)];
            sf::Sprite* pic = cell.getPicture();
            const sf::Uint8 a = pic->getColor().a;
            if (entry.stateText == "Yes") pic->setColor(sf::Color(150, 150, 150, a));
            if (entry.stateText == "No") pic->setColor(sf::Color(255, 255, 255, a));
            if (entry.markedRed) {
                const sf::Vector2f p = cell.getRoundedPosition();
                GradientPolygon box = GradientPolygon::Rectangle({p.x + 4, p.y + 2}, {p.x + 59, p.y + 57},
                                                                 sf::Color(200, 0, 0, 70), 0.f,
                                                                 sf::Color(200, 0, 0, 100));
                renderWindow->draw(box);
            }
        }
        if (clipCells) {
            ScissorBox clip(static_cast<int>(cell.getX() - 1), static_cast<int>(cell.getY() - 1),
                            static_cast<int>(cell.getWidth() + 2), static_cast<int>(cell.getHeight() + 2), winH);
            cell.draw();
        } else {
            cell.draw();
        }
    }

    for (int i = 0; i < n; ++i) {
        cpButton& cell = cells[static_cast<size_t>(i)];
        if (!cell.isShown()) break;
        const int e = i + columns * firstRow;
        if (selectionFrameShown && i == selectedIndex - columns * firstRow) {
            GradientPolygon& f = selectionFrames[static_cast<size_t>(i)];
            if (pulsingFrame) {
                pulseLevel += pulseRising ? 10 : -10;
                if (pulseLevel > 255) {
                    pulseLevel = 255;
                    pulseRising = false;
                } else if (pulseLevel < 0) {
                    pulseLevel = 0;
                    pulseRising = true;
                }
                for (size_t k = 0; k < f.getPointCount(); ++k)
                    f.setPointOutlineColor(k, sf::Color(255, static_cast<sf::Uint8>(pulseLevel), 0, 170));
            }
            renderWindow->draw(f);
        }
        if (labelsShown) drawLabel(cell);
        if (e >= 0 && e < static_cast<int>(entries.size())) {
            const cPictureGridEntry& entry = entries[static_cast<size_t>(e)];
            const sf::Vector2f p = cell.getRoundedPosition();
            if (!entry.cornerPicture.empty())
                drawNamedPicture(entry.cornerPicture, p.x + cell.getWidth() - 5 + cornerOffsetX,
                                 p.y + 4 + cornerOffsetY, 1.f, true);
            else if (!entry.overlayPicture.empty())
                drawNamedPicture(entry.overlayPicture, p.x, p.y, 1.f, false);
            if (!entry.badgePicture.empty())
                drawNamedPicture(entry.badgePicture, p.x + badgeOffsetX, p.y + 4 + badgeOffsetY, 1.f, false);
        }
    }

    if (hasScrollBar) scrollBar.draw();
    if (searchFieldShown) searchField.draw();
}

}  // namespace cp
