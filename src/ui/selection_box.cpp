#include "ui/selection_box.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
float roundPixel(float v) { return std::floor(v + 0.5f); }
const sf::Color HighlightColour(19, 93, 11, 255);
}

cpSelectionBox::cpSelectionBox() = default;

void cpSelectionBox::create(cpContext* c, bool hover, bool tick, cpObject* p, float nx, float ny, float w, float h)
{
    entries.clear();
    ticks.clear();
    shortcutKeys.clear();
    secondKeys.clear();
    userData.clear();
    values.clear();
    init(c, "Selection Box", TypeSelectionBox, p, false, nx, ny, w, h);
    hoverSelects = hover;
    selected = firstVisible = count = 0;
    scrollBarWidth = 0;
    scrollBarShown = false;
    topColour = sf::Color::White;
    cpSelectionBox::updateLayout("");
    rowHeight = label.getCharacterSize();
    visibleRows = static_cast<int32_t>(std::trunc((height - 5) / (rowHeight + 5)));
    mouseInList = false;
    takesWheel = true;
    scrollBar.create(c, visibleRows, count, true, this, height - 2, x + width - 16, y + 1);
    ctx::setReturnSwitch(c, true);
    ctx::setSecondKeyFlag(c, false);
    tickColumn = tick;
    tickSprite = ctx::sprite(c, "Graphics/Icons3.png/0_0");
    tickColumnWidth = tick ? 20.f : 0.f;
}

void cpSelectionBox::markChanged()
{
    changedThisFrame = true;
    changedLatch = true;
}

void cpSelectionBox::addItem(const std::string& text, int32_t key, int32_t second, void* data, int32_t value)
{
    shortcutKeys.push_back(key);
    secondKeys.push_back(second);
    ticks.push_back(false);
    userData.push_back(data);
    values.push_back(value);
    ByteText e = label;
    e.setString(text);
    entries.push_back(e);
    fitItemWidth(static_cast<int>(entries.size()) - 1);
    count = static_cast<int32_t>(entries.size());
    scrollBar.setCounts(visibleRows, count);
    updateScrollBarShown();
    const std::string style = (width < 162 || height < 218) ? "SmallTextButtonBright" : "SmallScrollPaper";
    if (frame.getStyleName() != style || !frame.isShown())
        frame.build(this, "Graphics/DynamicSize/" + style, sf::Color::Black);
    cpSelectionBox::updateLayout("");
}

void cpSelectionBox::updateScrollBarShown()
{
    scrollBarShown = visibleRows < count;
    scrollBarWidth = scrollBarShown ? 16.f : 0.f;
}

void cpSelectionBox::removeItem(const std::string& text)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].getString() != text) continue;
        entries.erase(entries.begin() + i);
        shortcutKeys.erase(shortcutKeys.begin() + i);
        secondKeys.erase(secondKeys.begin() + i);
        ticks.erase(ticks.begin() + i);
        userData.erase(userData.begin() + i);
        values.erase(values.begin() + i);
        --count;
        if (firstVisible > 0) --firstVisible;
        if (selected >= count && selected > 0) --selected;
        scrollBar.setCounts(visibleRows, count);
        scrollBar.setPosition(0);
        scrollBar.clampPosition();
        updateScrollBarShown();
        const std::string style = (width < 162 || height < 218) ? "SmallTextButtonBright" : "SmallScrollPaper";
        if (frame.getStyleName() != style) frame.build(this, "Graphics/DynamicSize/" + style, sf::Color::Black);
        return;
    }
}

void cpSelectionBox::removeLastItem()
{
    if (entries.empty()) return;
    removeItem(entries.back().getString());
}

void cpSelectionBox::copyItems(std::vector<std::pair<std::string, int32_t>>& list) const
{
    list.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) list.emplace_back(entries[i].getString(), values[i]);
}

void cpSelectionBox::getItemTexts(std::vector<std::string>& list) const
{
    list.clear();
    for (const auto& e : entries) list.push_back(e.getString());
}

std::string cpSelectionBox::getItemText(int i) const
{
    return i >= 0 && i < count ? entries[static_cast<std::size_t>(i)].getString() : std::string();
}

int32_t cpSelectionBox::getValue(int i) const { return i >= 0 && i < count ? values[std::size_t(i)] : 0; }
void* cpSelectionBox::getUserData(int i) const { return i >= 0 && i < count ? userData[std::size_t(i)] : nullptr; }
bool cpSelectionBox::isTicked(int i) const { return i >= 0 && i < count && ticks[std::size_t(i)]; }

void cpSelectionBox::select(int index, bool centre)
{
    if (index != selected) markChanged();
    selected = index;
    if (centre) centreOnSelection();
}

void cpSelectionBox::setChanged(bool flag)
{
    changedThisFrame = flag;
    if (flag) changedLatch = true;
}

bool cpSelectionBox::takeChangedLatch(bool clear)
{
    const bool l = changedLatch;
    if (clear) changedLatch = false;
    return l;
}

cFlaggedInt cpSelectionBox::takeRightClicked(bool clear)
{
    const cFlaggedInt r = rightClicked;
    if (clear) rightClicked.setFlag(false);
    return r;
}

bool cpSelectionBox::isRowHidden(int index) const
{
    return index < firstVisible || index > firstVisible + visibleRows - 1;
}

void cpSelectionBox::scrollSelectionIntoView()
{
    scrollBar.clampPosition();
    if (selected < firstVisible) {
        while (firstVisible > selected) {
            scrollBar.scrollBy(-1);
            --firstVisible;
        }
    } else if (firstVisible + visibleRows - 1 < selected) {
        while (firstVisible + visibleRows - 1 < selected) {
            scrollBar.scrollBy(1);
            ++firstVisible;
        }
    }
}

void cpSelectionBox::centreOnSelection()
{
    scrollBar.clampPosition();
    if (selected < firstVisible) {
        while (firstVisible > selected - visibleRows / 2 && firstVisible >= 1) {
            scrollBar.scrollBy(-1);
            --firstVisible;
        }
    } else if (selected > firstVisible + visibleRows - 1) {
        while (firstVisible + visibleRows < visibleRows / 2 + selected && firstVisible + 1 < count - 1) {
            scrollBar.scrollBy(1);
            ++firstVisible;
        }
    }
}

void cpSelectionBox::setTicked(int index, bool t)
{
    if (index < 0 || index >= count) return;
    ticks[std::size_t(index)] = t;
    if (t)
        lastTicked = cFlaggedInt(true, index);
    else if (lastTicked.isSet() && lastTicked.getValue() == index)
        lastTicked = cFlaggedInt();
}

bool cpSelectionBox::selectByShortcut(LiveInput& input)
{
    const bool ctrl = input.isPureKeyDown(KeyLControl) || input.isPureKeyDown(KeyRControl);
    const bool shift = input.isPureKeyDown(KeyLShift) || input.isPureKeyDown(KeyRShift);
    const bool alt = input.isPureKeyDown(KeyLAlt);
    for (int i = 0; i < count; ++i) {
        const int32_t k = shortcutKeys[std::size_t(i)];
        const int32_t m = secondKeys[std::size_t(i)];
        if (k == 0) continue;
        if (!(input.isKeyDown(k) || (k == KeyLControl && input.isKeyDown(KeyRControl)))) continue;
        if (m != 0 && !input.isKeyDown(m)) continue;
        if (k != KeyLControl && ctrl) continue;
        if (k != KeyLShift && shift) continue;
        if (k != KeyLAlt && alt) continue;
        if (k != KeyLControl && k != KeyLShift && k != KeyLAlt) input.setKeyLock(k, true);
        if (m != 0) input.setKeyLock(m, true);
        selected = i;
        return true;
    }
    return false;
}

void cpSelectionBox::setWidth(float w)
{
    width = w;
    cpSelectionBox::updateLayout(label.getString());
    scrollBar.moveTo(x + width - 15, y);
    if (frame.isShown()) frame.fitToWidget();
}

void cpSelectionBox::fitItemWidth(int index)
{
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    const ByteText& e = entries[std::size_t(index)];
    if (!e.getString().empty()) {
        const float available = width - (scrollBarWidth + 20 + tickColumnWidth);
        const float needed = e.localRect().width + 10;
        if (available < needed) setWidth(std::min(700.f, width + needed - available));
    }
    const float W = ctx::renderWidth(context);
    if (x + width + 20 > W) cpSelectionBox::setPosition(x - (x + width + 20 + 1 - W), y);
}

void cpSelectionBox::fitAllItemWidths()
{
    for (int i = 0; i < count; ++i) fitItemWidth(i);
}

void cpSelectionBox::setPosition(float nx, float ny)
{
    x = roundPixel(nx);
    y = roundPixel(ny);
    scrollBar.moveTo(nx + width - 15, ny);
    cpSelectionBox::updateLayout("");
}

void cpSelectionBox::setSize(float w, float h)
{
    width = w;
    height = h;
    cpSelectionBox::updateLayout(label.getString());
    visibleRows = static_cast<int32_t>(std::trunc((height - 5) / (rowHeight + 5)));
    scrollBar.resize(visibleRows, height);
    scrollBar.moveTo(x + width - 15, y);
    if (frame.isShown()) frame.fitToWidget();
}

void cpSelectionBox::setFont(const std::string& f, unsigned size)
{
    cpObject::setFont(f, size);
    for (auto& e : entries) {
        if (font) e.setFont(*font);
        e.setCharacterSize(size);
    }
    rowHeight = size;
    visibleRows = static_cast<int32_t>(std::trunc((height - 5) / (rowHeight + 5)));
    if (count > 0) fitAllItemWidths();
    scrollBar.resize(visibleRows, height);
}

void cpSelectionBox::setCharacterSize(int size)
{
    cpObject::setCharacterSize(size);
    for (auto& e : entries) {
        if (font) e.setFont(*font);
        e.setCharacterSize(static_cast<unsigned>(size));
    }
    rowHeight = static_cast<uint32_t>(size);
    visibleRows = static_cast<int32_t>(std::trunc((height - 5) / (rowHeight + 5)));
    if (count > 0) fitAllItemWidths();
    scrollBar.resize(visibleRows, height);
}

void cpSelectionBox::setTextStyle(unsigned style)
{
    label.setStyle(style);
    for (auto& e : entries) e.setStyle(style);
    fitAllItemWidths();
}

void cpSelectionBox::setTopColour(const sf::Color& c)
{
    topColour = savedTopColour = c;
    cpSelectionBox::updateLayout("");
}

void cpSelectionBox::setShown(bool s)
{
    if (s) centreOnSelection();
    shown = s;
    cpObject::setFocused(false);
}

float cpSelectionBox::rowTop(int row) const
{
    const float pitch = static_cast<float>(rowHeight) + 5;
    return std::floor(row * pitch + y + 0.5f + (height - visibleRows * pitch) / 2);
}

void cpSelectionBox::updateLayout(const std::string& text)
{
    cpObject::updateLayout(text);
    // Keep the visible rows placed where the drawing puts them, so that the
    // mouse tests of the next input pass find them.
    const float textX = std::floor(x + 0.5f + 10) + tickColumnWidth;
    for (int i = 0; i < visibleRows && firstVisible + i < count; ++i)
        entries[std::size_t(firstVisible + i)].setPosition(textX, rowTop(i));
}

void cpSelectionBox::draw()
{
    if (!shown || !renderWindow) return;
    if (frame.isShown())
        frame.draw();
    else if (hasShape())
        renderWindow->draw(shape);
    else
        renderWindow->draw(GradientPolygon::Rectangle({x, y}, {x + width, y + height}, topColour, 1.f, outlineColour));
    if (scrollBarShown) scrollBar.draw();
    if (entries.empty()) return;
    const int rows = visibleRows < count ? visibleRows : count;
    const float pitch = static_cast<float>(rowHeight) + 5;
    if (selected >= firstVisible && selected < firstVisible + rows && selected < count) {
        const float top = (selected - firstVisible) * pitch + y + (height - visibleRows * pitch) / 2;
        entries[std::size_t(selected)].setPosition(x + 10, top);
        renderWindow->draw(
            GradientPolygon::Rectangle({x, top}, {x + width - scrollBarWidth, top + pitch}, HighlightColour));
    }
    const float tickX = std::floor(x + 0.5f + 10);
    const float textX = tickX + tickColumnWidth;
    const float limit = scrollBarShown ? 700 - scrollBarWidth - 15 : 700;
    const sf::Font* bold = ctx::font(context, ctx::boldFontName(context), rowHeight);
    for (int i = 0; firstVisible + i < count && i < rows; ++i) {
        const std::size_t idx = std::size_t(firstVisible + i);
        const float top = rowTop(i);
        if (tickColumn && ticks[idx]) {
            tickSprite.setPosition(tickX, top + 2);
            renderWindow->draw(tickSprite);
        }
        ByteText& e = entries[idx];
        e.setPosition(textX, top);
        ByteText shownText = e;
        if (static_cast<int>(idx) == selected) {
            shownText.setColor(sf::Color::White);
            if (bold) shownText.setFont(*bold);
        } else {
            shownText.setColor(textColour);
        }
        if (shownText.localRect().width > limit) shownText = ctx::fitWithEllipsis(shownText, true, false, limit);
        renderWindow->draw(shownText);
    }
}

int cpSelectionBox::handleInput(LiveInput& input)
{
    mouseInList = changedThisFrame = mouseOverEntries = false;
    rightClicked.setFlag(false);
    if (!shown) return StateIdle;
    const int result = cpObject::handleInput(input);
    const sf::Vector2f m = ctx::mouse(context);
    outlineColour = result == StateIdle ? (focused ? colours::FocusedIdleOutline : sf::Color::Black)
                                        : inputOutlineColour;
    if (scrollBarShown) firstVisible = scrollBar.handleInput(input, false);
    if (wheelDelta != 0) {
        const int d = wheelDelta;
        for (int i = 0; i < 2 * std::abs(d); ++i) scrollBar.scrollBy(d > 0 ? -1 : 1);
        if (visibleRows >= count && count > 0) {
            selected = std::clamp(selected - d, 0, count - 1);
            markChanged();
        }
        wheelDelta = 0;
    }
    if (focused) {
        if (input.isKeyDown(KeyHome)) {
            input.setKeyLock(KeyHome, true);
            if (selected != 0) markChanged();
            selected = 0;
            centreOnSelection();
        }
        if (input.isKeyDown(KeyEnd)) {
            input.setKeyLock(KeyEnd, true);
            if (selected != count - 1) markChanged();
            selected = count - 1;
            centreOnSelection();
        }
        if (input.isKeyDown(KeyPageUp)) {
            input.setKeyLock(KeyPageUp, true);
            for (int i = 0; i < visibleRows - 1 && selected > 0; ++i) {
                --selected;
                scrollSelectionIntoView();
            }
        }
        if (input.isKeyDown(KeyPageDown)) {
            input.setKeyLock(KeyPageDown, true);
            for (int i = 0; i < visibleRows - 1 && selected < count - 1; ++i) {
                ++selected;
                scrollSelectionIntoView();
            }
        }
        if (input.isTimedKeyDown(KeyDown) && !input.isPureKeyDown(KeyUp) && selected < count - 1) {
            markChanged();
            ++selected;
            if (selected >= firstVisible + visibleRows) scrollSelectionIntoView();
        }
        if (input.isTimedKeyDown(KeyUp) && !input.isPureKeyDown(KeyDown) && selected > 0) {
            markChanged();
            --selected;
            if (selected < firstVisible) scrollSelectionIntoView();
        }
    }
    mouseInList = x <= m.x && m.x <= x + width - scrollBarWidth && y <= m.y && m.y <= y + height;
    const float pitch = static_cast<float>(rowHeight) + 5;
    if (mouseInList && count > 0) {
        const float firstTop = entries[std::size_t(firstVisible < count ? firstVisible : 0)].getPosition().y;
        const int lastIdx = std::min(count, firstVisible + visibleRows) - 1;
        const float lastTop = entries[std::size_t(std::max(0, lastIdx))].getPosition().y;
        mouseOverEntries = m.y >= firstTop && m.y <= lastTop + pitch;
    }
    auto rowUnderMouse = [&]() -> int {
        for (int i = 0; i < std::min(count, visibleRows); ++i) {
            const int idx = firstVisible + i;
            if (idx >= count) break;
            const float top = entries[std::size_t(idx)].getPosition().y;
            if (m.y >= top && m.y <= top + pitch) return idx;
        }
        return -1;
    };
    if ((input.isPureMouseButtonDown(MouseLeft) || (hoverSelects && ctx::mouseMoved(context))) && mouseInList) {
        const int idx = rowUnderMouse();
        if (idx >= 0) {
            if (idx != selected) markChanged();
            selected = idx;
        }
    }
    if (result == StateRightDown && mouseInList) {
        const int idx = rowUnderMouse();
        if (idx >= 0) rightClicked = cFlaggedInt(true, idx);
    }
    cpSelectionBox::updateLayout("");
    return result;
}

}  // namespace cp
