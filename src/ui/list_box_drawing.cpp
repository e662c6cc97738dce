// Laying out and drawing a list box: the header texts, the fitted cell texts
// and placed pictures of the visible rows, then the window, highlights, grid,
// header, cells, shadows and glows, in that order.
#include <algorithm>
#include <cmath>
#include <ctime>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "ui/gui_context.h"
#include "ui/text_fitting.h"
#include "base/text_helpers.h"
#include "ui/context_access.h"
#include "ui/list_box.h"

namespace cp {

namespace {
float roundHalfUp(float v) { return std::floor(v + 0.5f); }

float spriteWidth(const sf::Sprite& s) { return s.getTexture() ? s.getGlobalBounds().width : 0.f; }
float spriteHeight(const sf::Sprite& s) { return s.getTexture() ? s.getGlobalBounds().height : 0.f; }
bool hasImage(const sf::Sprite& s) { return s.getTexture() != nullptr; }
bool hasImage(const bigimage::cBigSprite& s) { return s.image() != nullptr; }

// "%d/%m" of a calendar time in local time; empty when it cannot be converted.
std::string dayAndMonth(int64_t time)
{
    char buffer[80] = {0};
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return std::string();
    std::strftime(buffer, sizeof buffer, "%d/%m", &local);
    return std::string(buffer);
}
}  // namespace

float cpListBox::columnLeft(int column) const
{
    float left = innerLeft;
    for (int i = 0; i < column && i < static_cast<int>(columns.size()); ++i)
        left += static_cast<float>(columns[static_cast<std::size_t>(i)].width);
    return left;
}

float cpListBox::rowTop(int row) const
{
    return innerTop + headerHeight + static_cast<float>((row - firstVisibleRow) * (rowHeight + 1));
}

int cpListBox::lastLaidOutRow() const
{
    return std::min(std::max(0, firstVisibleRow + visibleRowCount - 1), static_cast<int>(rows.size()) - 1);
}

void cpListBox::layoutHeader()
{
    ByteText prototype = getLabel();
    const float c = static_cast<float>(prototype.getCharacterSize());
    const float lineY = roundHalfUp((innerTop + (innerTop + headerHeight) - 1) / 2 - 1.25f * c / 2);
    float left = innerLeft;
    for (cListBoxColumn& col : columns) {
        ByteText t = prototype;
        t.setString(col.title);
        if (!noHeaderFitting) t = fitTextToWidth(t, true, false, static_cast<float>(col.width) - textMargin);
        if (headerTextColourSet) t.setColor(headerTextColour);
        const float right = left + static_cast<float>(col.width);
        t.setPosition(roundHalfUp((left + right) / 2 - textWidth(t) / 2), lineY);
        col.headerText = t;
        left = right;
    }
}

void cpListBox::layoutVisibleCells()
{
    if (columns.empty() || rows.empty()) return;
    const int f = firstVisibleRow;
    const int last = lastLaidOutRow();
    const ByteText prototype = getLabel();
    const float c = static_cast<float>(prototype.getCharacterSize());
    float left = innerLeft;
    for (std::size_t ci = 0; ci < columns.size(); ++ci) {
        const cListBoxColumn& col = columns[ci];
        const int column = static_cast<int>(ci);
        const float right = left + static_cast<float>(col.width);
        const float centre = (left + right) / 2;
        ByteText colProto = prototype;
        const int32_t s = getColumnFontSize(column);
        if (s > 0) {
            if (const sf::Font* font = ctx::font(context, fontName, static_cast<unsigned>(s))) colProto.setFont(*font);
            colProto.setCharacterSize(static_cast<unsigned>(s));
        }
        const float lineHeight = 1.25f * (s > 0 ? static_cast<float>(s) : c);
        const float offset = -lineHeight / 2;
        const bool ellipsis = isColumnEllipsis(column);
        const float maxWidth = static_cast<float>(col.width) - textMargin;
        auto fit = [&](const ByteText& t) { return fitTextToWidth(t, true, !ellipsis, maxWidth); };
        auto fitIfEllipsis = [&](const ByteText& t) {
            return ellipsis ? fitTextToWidth(t, true, false, maxWidth) : t;
        };
        auto placeX = [&](float textW) {
            return col.leftAligned ? roundHalfUp(left + 5) : roundHalfUp(centre - textW / 2);
        };

        for (int r = f; r <= last; ++r) {
            cListBoxDataCell* cell = cellAt(column, r);
            if (!cell) continue;
            const float top = rowTop(r);
            const float bottom = top + static_cast<float>(rowHeight) + 1;
            const float middle = (top + bottom) / 2;
            const int kind = col.kind;
            switch (kind) {
            case ColumnText:
            case ColumnNumericText: {
                ByteText t = colProto;
                const std::string shown = cell->getDisplayText();
                if (shown.empty()) {
                    t.setString(cell->getText());
                    t = fit(t);
                    cell->setDisplayText(t.getString());
                } else {
                    t.setString(shown);
                }
                cell->setString(t);
                break;
            }
            case ColumnColouredText:
            case ColumnDualText: {
                const std::string shown = cell->getDisplayText();
                ByteText* own = cell->getStringPointer();
                if (shown.empty()) {
                    if (own && own->getString().empty()) {
                        ByteText t = colProto;
                        t.setString(cell->getText());
                        t.setColor(cell->getColour());
                        t = fit(t);
                        cell->setString(t);
                        cell->setDisplayText(t.getString());
                    }
                } else {
                    ByteText t = colProto;
                    t.setString(shown);
                    cell->setString(t);
                }
                break;
            }
            case ColumnNumber: {
                ByteText t = colProto;
                t.setString(toString(cell->getNumber()));
                cell->setString(fitIfEllipsis(t));
                break;
            }
            case ColumnTime: {
                ByteText t = colProto;
                t.setString(dayAndMonth(cell->getTime()));
                cell->setString(fitIfEllipsis(t));
                break;
            }
            case ColumnPicture: {
                const sf::Sprite sprite = cell->getSprite();
                cell->setSpritePosition(roundHalfUp(centre - spriteWidth(sprite) / 2),
                                        roundHalfUp(middle - spriteHeight(sprite) / 2));
                const bigimage::cBigSprite l1 = cell->getLayer1(), l2 = cell->getLayer2(), l3 = cell->getLayer3(),
                                           l4 = cell->getLayer4();
                auto placeLayer = [&](const bigimage::cBigSprite& l, void (cListBoxDataCell::*set)(float, float)) {
                    const sf::Vector2f size = l.getSize();
                    (cell->*set)(roundHalfUp(centre - size.x / 2), roundHalfUp(middle - size.y / 2));
                };
                placeLayer(l1, &cListBoxDataCell::setLayer1Position);
                placeLayer(l2, &cListBoxDataCell::setLayer2Position);
                placeLayer(l3, &cListBoxDataCell::setLayer3Position);
                placeLayer(l4, &cListBoxDataCell::setLayer4Position);
                break;
            }
            default:
                break;
            }

            if (kind == ColumnText || kind == ColumnNumericText || kind == ColumnColouredText || kind == ColumnNumber ||
                kind == ColumnTime || kind == ColumnDualText) {
                const ByteText* t = cell->getStringPointer();
                const float w = t ? textWidth(*t) : 0.f;
                cell->setStringPosition(placeX(w), roundHalfUp(middle + offset) - 1);
            }
            if (kind == ColumnDualText) {
                const ByteText* t = cell->getStringPointer();
                const float w = t ? textWidth(*t) : 0.f;
                const float h = bottom - top;
                cell->setStringPosition(placeX(w), roundHalfUp(top + h * 0.25f + offset) + 2);
                const std::string shown2 = cell->getDisplayText2();
                ByteText* own2 = cell->getString2Pointer();
                if (shown2.empty()) {
                    if (own2 && own2->getString().empty()) {
                        ByteText t2 = colProto;
                        t2.setString(cell->getText2());
                        t2.setColor(cell->getColour());
                        t2 = fitIfEllipsis(t2);
                        cell->setString2(t2);
                        cell->setDisplayText2(t2.getString());
                    }
                } else {
                    ByteText t2 = colProto;
                    t2.setString(shown2);
                    cell->setString2(t2);
                }
                own2 = cell->getString2Pointer();
                const float w2 = own2 ? textWidth(*own2) : 0.f;
                cell->setString2Position(placeX(w2), roundHalfUp(top + h * 0.75f + offset) - 1);
            }
        }
        left = right;
    }
}

// ---- drawing --------------------------------------------------------------------

void cpListBox::drawRectangle(float left, float top, float right, float bottom, const sf::Color& fill)
{
    if (!renderWindow) return;
    renderWindow->draw(GradientPolygon::Rectangle({left, top}, {right, bottom}, fill));
}

void cpListBox::drawLine(float x1, float y1, float x2, float y2)
{
    if (!renderWindow) return;
    // One pixel wide: a horizontal line covers the pixel row below y, a
    // vertical one the pixel column right of x.
    if (y1 == y2)
        drawRectangle(x1, y1, x2, y1 + 1, lineColour);
    else
        drawRectangle(x1, y1, x1 + 1, y2, lineColour);
}

void cpListBox::drawTextOutlined(const ByteText& text, const sf::Color& colour, bool outline)
{
    if (!renderWindow) return;
    ByteText t = text;
    if (outline) {
        const sf::Vector2f p = text.getPosition();
        t.setColor(sf::Color(0, 0, 0, 255));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                if (std::abs(dx) != 2 && std::abs(dy) != 2) continue;
                t.setPosition(p.x + static_cast<float>(dx), p.y + static_cast<float>(dy));
                renderWindow->draw(t);
            }
        t.setPosition(std::trunc(p.x), std::trunc(p.y));
    }
    t.setColor(colour);
    renderWindow->draw(t);
}

void cpListBox::draw()
{
    if (!shown || !renderWindow) return;

    // Title colour.
    sf::Color titleColour(0, 0, 0, 255);
    if (titleButton.hasLabelOutline() && !(ctx::inEditor(context) && !ctx::editorButtonGraphics(context)))
        titleColour = sf::Color(255, 255, 255, 255);
    titleButton.setTextColour(titleColour);

    drawWindow(drawFrameFlag);

    if (sortModeButtonPresent) sortModeButton.draw();
    if (multiSelection && titleShown) {
        selectAllButton.draw();
        deselectAllButton.draw();
    }

    const float left = innerLeft, top = innerTop, right = innerRight, bottom = innerBottom;
    const float rh = static_cast<float>(rowHeight);

    // Title underline (scroll-paper look).
    if (titleShown && scrollPaper && titleUnderline) {
        const ByteText* title = titleButton.getDisplayLabel();
        const sf::FloatRect r = title->measure();
        const float ly = r.top + static_cast<float>(title->getCharacterSize()) + 3 + (titleUnderlineLower ? 1 : 0);
        drawLine(r.left, ly, r.left + r.width + 1, ly);
    }

    if (showHeaders && !scrollPaper && lineColour != sf::Color(0, 0, 0, 0)) renderWindow->draw(headerGradient);

    // Empty row slots.
    if (!scrollPaper && rowCount < visibleRowCount) {
        for (int i = rowCount; i < visibleRowCount; ++i) {
            const float y = top + headerHeight + static_cast<float>(i) * (rh + 1);
            if (top <= y + 2 && y + rh <= bottom) drawRectangle(left + 1, y + 1, right, y + rh + 2, emptyRowColour);
        }
    }

    const int f = firstVisibleRow;
    const int lastRow = std::min(f + visibleRowCount - 1, static_cast<int>(rows.size()) - 1);
    auto insideSlot = [&](float y) { return top <= y + 2 && y + rh <= bottom; };
    auto isVisible = [&](int r) { return r >= f && r <= lastRow; };

    // Highlights.
    if (!cellSelection) {
        if (multiSelection) {
            for (int32_t r : selection) {
                if (!isVisible(r)) continue;
                const float y = rowTop(r);
                if (insideSlot(y)) drawRectangle(left + 1, y + 1, right, y + rh + 2, selectionColour);
            }
        } else if (showSelection && highlightSelectedRow && isVisible(currentRow)) {
            const float y = rowTop(currentRow);
            if (insideSlot(y)) drawRectangle(left + 2, y + 1, right - 1, y + rh + 2, selectionColour);
        }
        if (mouseOverRow && hoverHighlight && !hoverGlow && isVisible(rowUnderMouse)) {
            const float y = rowTop(rowUnderMouse);
            if (top <= y + 3 && y + rh - 1 <= bottom) {
                GradientPolygon outline = GradientPolygon::Rectangle(
                    {left + 2, y + 2}, {right - 1, y + rh + 1}, hoverFill ? hoverColour : sf::Color(0, 0, 0, 0), 1.f,
                    sf::Color(0, 0, 0, 255));
                outline.enableFill(hoverFill);
                renderWindow->draw(outline);
            }
        }
    } else if (!multiSelection && highlightSelectedRow && showSelection && !hideSelectedRowInCellMode &&
               isVisible(currentRow)) {
        const float y = rowTop(currentRow);
        if (insideSlot(y)) drawRectangle(left + 2, y + 1, right - 1, y + rh + 2, selectionColour);
    }

    // Header borders.
    if (showHeaders && columnLines && headerLines) {
        if (!scrollPaper) drawLine(left, top, right + 1, top);
        drawLine(left, top + headerHeight, right + 1, top + headerHeight);
    }

    // Row lines and the left border.
    if (!scrollPaper) {
        for (int i = 1; i <= visibleRowCount; ++i) {
            if (!allRowLines && i != visibleRowCount) continue;
            const float y = top + headerHeight + static_cast<float>(i) * (rh + 1);
            drawLine(left, y, right + 1, y);
        }
        drawLine(left + 1, top, left + 1, bottom);
    }

    const int shownColumns = std::min(visibleColumnCount, static_cast<int>(columns.size()));
    // Columns: separators, header texts and the hovered header.
    if (shownColumns > 0 && columnLines) {
        for (int i = 0; i < shownColumns; ++i) {
            const cListBoxColumn& col = columns[static_cast<std::size_t>(i)];
            if (!col.shown) continue;
            const float cl = columnLeft(i);
            const float cr = cl + static_cast<float>(col.width);
            if (!scrollPaper && (allRowLines || i == shownColumns - 1)) drawLine(cr + 1, top, cr + 1, bottom);
            if (!showHeaders) continue;
            drawTextOutlined(col.headerText, col.headerText.getColor(), outlinedText);
            if (mouseOverHeader && headerColumnUnderMouse == i)
                drawRectangle(cl, top, cr, top + headerHeight, headerHoverColour);
        }
    }

    // Shadows behind pictures.
    if (shadows) {
        sf::Sprite glow = ctx::sprite(context, ShadowPicture);
        glow.setColor(sf::Color(0, 0, 0, 220));
        const float glowWidth = spriteWidth(glow);
        for (int i = 0; i < shownColumns; ++i) {
            const cListBoxColumn& col = columns[static_cast<std::size_t>(i)];
            if (!col.shown || col.kind != ColumnPicture) continue;
            if (shadowColumn.isSet() && shadowColumn.getValue() != i) continue;
            for (int r = f; r <= lastRow; ++r) {
                cListBoxDataCell* cell = cellAt(i, r);
                if (!cell) continue;
                const bigimage::cBigSprite* l1 = cell->getLayer1Pointer();
                const sf::Sprite* sp = cell->getSpritePointer();
                sf::Vector2f pos;
                float refWidth = 0;
                if (l1 && hasImage(*l1)) {
                    pos = l1->getPosition();
                    refWidth = l1->getSize().x;
                } else if (sp && hasImage(*sp)) {
                    pos = sp->getPosition();
                    refWidth = spriteWidth(*sp);
                } else {
                    continue;
                }
                sf::Sprite g = glow;
                if (refWidth == 32 && glowWidth > 0) {
                    g.setScale(96.f / glowWidth, 96.f / glowWidth);
                    g.setPosition(pos.x - 32, pos.y - 32);
                } else {
                    g.setPosition(pos.x - 64, pos.y - 64);
                }
                renderWindow->draw(g);
            }
        }
    }

    // Cells.
    for (int i = 0; i < shownColumns; ++i) {
        const cListBoxColumn& col = columns[static_cast<std::size_t>(i)];
        if (!col.shown) continue;
        for (int r = f; r <= lastRow; ++r) {
            cListBoxDataCell* cell = cellAt(i, r);
            if (!cell) continue;
            if (col.kind == ColumnPicture) {
                if (const sf::Sprite* sp = cell->getSpritePointer())
                    if (hasImage(*sp)) renderWindow->draw(*sp);
                bigimage::cBigSprite* layers[4] = {cell->getLayer1Pointer(), cell->getLayer2Pointer(),
                                                   cell->getLayer3Pointer(), cell->getLayer4Pointer()};
                for (bigimage::cBigSprite* l : layers)
                    if (l && hasImage(*l)) renderWindow->draw(*l);
                continue;
            }
            const ByteText* t = cell->getStringPointer();
            if (!t) continue;
            const bool coloured = col.kind == ColumnColouredText || col.kind == ColumnDualText;
            const sf::Color colour = coloured ? cell->getColour() : t->getColor();
            drawTextOutlined(*t, colour, outlinedText);
            if (col.kind == ColumnDualText && !outlinedText)
                if (const ByteText* t2 = cell->getString2Pointer()) drawTextOutlined(*t2, colour, false);
        }
    }

    // Rotating glows and picture numbers.
    if (shadows) {
        sf::Sprite glow = ctx::sprite(context, std::string(GlowPicture) + "/Smooth");
        const float angle = context ? context->getRotationPhase() : 0.f;
        // The glow turns about its centre (56, 56) moved by the context's glow offset on both axes.
        const float o = context ? context->getThirdPhase() : 0.f;
        const bool hoverRow = hoverGlow && mouseOver && mouseOverRow && firstVisibleRowAtInput == firstVisibleRow;
        for (int i = 0; i < shownColumns; ++i) {
            const cListBoxColumn& col = columns[static_cast<std::size_t>(i)];
            if (!col.shown || col.kind != ColumnPicture) continue;
            for (int r = f; r <= lastRow; ++r) {
                cListBoxDataCell* cell = cellAt(i, r);
                if (!cell) continue;
                const sf::Sprite* sp = cell->getSpritePointer();
                const bigimage::cBigSprite* l1 = cell->getLayer1Pointer();
                const bool spriteImage = sp && hasImage(*sp);
                const bool layerImage = l1 && hasImage(*l1);
                if (!spriteImage && !layerImage) continue;
                const sf::Vector2f ref = spriteImage ? sp->getPosition() : l1->getPosition();
                const sf::Vector2f g(ref.x - 24, ref.y - 24);
                auto drawGlow = [&](const sf::Color& colour) {
                    sf::Sprite s = glow;
                    s.setOrigin(o + 56, o + 56);
                    s.setRotation(-angle);
                    s.setPosition(o + 56 + g.x, o + 56 + g.y);
                    s.setColor(colour);
                    renderWindow->draw(s);
                };
                if (redGlow.isSet() && redGlow.getValue() == r) drawGlow(sf::Color(255, 0, 0, 255));
                if (orangeGlow.isSet() && orangeGlow.getValue() == r) drawGlow(sf::Color(252, 178, 62, 255));
                if (hoverRow && rowUnderMouse == r) drawGlow(sf::Color(252, 178, 62, 255));
            }
        }
        if (pictureNumbers) {
            for (int i = 0; i < shownColumns; ++i) {
                const cListBoxColumn& col = columns[static_cast<std::size_t>(i)];
                if (!col.shown || col.kind != ColumnPicture) continue;
                for (int r = f; r <= lastRow; ++r) {
                    cListBoxDataCell* cell = cellAt(i, r);
                    const bigimage::cBigSprite* l1 = cell ? cell->getLayer1Pointer() : nullptr;
                    if (!l1 || !hasImage(*l1)) continue;
                    ByteText number = getLabel();
                    if (const sf::Font* font = ctx::font(context, fontName, 24)) number.setFont(*font);
                    number.setCharacterSize(24);
                    const cListBoxDataCell* first = cellAt(0, r);
                    number.setString(toString((first ? first->getNumber() : 0) + 1));
                    const sf::Vector2f p = l1->getPosition();
                    number.setPosition(std::trunc(p.x + 11), std::trunc(p.y + 37));
                    drawTextOutlined(number, sf::Color(255, 255, 255, 255), true);
                }
            }
        }
    }

    // Cell selection.
    if (cellSelection) {
        if (mouseOverRow && hoverHighlight)
            drawRectangle(hoveredLeft, hoveredTop, hoveredRight, hoveredBottom, hoverColour);
        if (showSelection && selectedCell.peekSet())
            drawRectangle(selectedCellRect.left, selectedCellRect.top, selectedCellRect.right, selectedCellRect.bottom,
                          selectionColour);
    }

    if (scrollBarShown) scrollBar.draw();
}

}  // namespace cp
