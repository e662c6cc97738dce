#include "ui/drop_down_box.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "base/sorted_list.h"
#include "base/text_helpers.h"
#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
float roundPixel(float v) { return std::floor(v + 0.5f); }
const char* const PageSoundPath = "Sounds/Page flip scroll.wav";
const char* const PageSoundName = "Page flip scroll.wav";
}  // namespace

cpDropDownBox::cpDropDownBox() = default;

cpDropDownBox::~cpDropDownBox() = default;

void cpDropDownBox::create(cpContext* c, const std::string& l, cpObject* p, float nx, float ny, float w)
{
    if (expandButton) ctx::unregisterWidget(context, expandButton.get(), true);
    if (list) ctx::unregisterWidget(context, list.get(), true);
    expandButton.reset();
    list.reset();
    frame.reset();
    const float charSize = static_cast<float>(ctx::defaultCharacterSize(c));
    rowStep = charSize + 5;
    init(c, l, TypeDropDownBox, p, false, nx, ny, w, charSize + 2);
    topColour = savedTopColour = sf::Color::White;
    textColour = sf::Color(180, 180, 180);
    labelColour = sf::Color::Black;
    maxListHeight = 300.0f;
    listHeight = height - 6;
    listHovered = pressOnEntries = false;
    cpDropDownBox::updateLayout(l);
    shortenLabel();

    expandButton.reset(new cpButton());
    expandButton->create(c, "Expand DropDown", this, "None", x + width - height + 2, y + 1, height - 3, height - 2);
    expandButton->setCornerCut(2.51f);
    sf::Sprite pic = ctx::sprite(c, "Graphics/Buttons/ExpandDropDownBox.png");
    const sf::IntRect r = pic.getTextureRect();
    const float bw = expandButton->getWidth(), bh = expandButton->getHeight();
    expandButton->setPicture(pic, false, std::floor((bw - r.width) * 0.5f + 0.5f),
                             std::floor((bh - r.height) * 0.5f + 0.5f));
    expandButton->setShapeShown(false);
    expandButton->setLabelShown(false);

    list.reset(new cpSelectionBox());
    list->create(c, true, false, this, x, y + height, width, height);
    placeListAboveWhenLow();
    closeList(false, false);
    ctx::unregisterWidget(c, expandButton.get(), true);
    list->getFrame().build(list.get(), "Graphics/DynamicSize/SmallTextButton", sf::Color::Black);
    frame.reset(new cDynamicSizeFrame());
    frame->build(this, "Graphics/DynamicSize/SmallTextButtonDarkGreen", sf::Color::Black);
    cpObject::setFont(ctx::boldFontName(c), 16);
    textColour = labelColour = sf::Color::White;
    cpDropDownBox::updateLayout(label.getString());
}

void cpDropDownBox::placeListAboveWhenLow()
{
    if (!list) return;
    if (y + height + list->getHeight() > ctx::renderHeight(context))
        list->setPosition(list->getX(), y - list->getHeight());
}

void cpDropDownBox::growList()
{
    if (listHeight + rowStep <= maxListHeight) {
        list->setSize(list->getWidth(), listHeight + rowStep);
        listHeight += rowStep;
    }
}

void cpDropDownBox::addEntry(const std::string& text, int32_t value)
{
    if (!list) return;
    growList();
    list->addItem(text, 0, 0, nullptr, value);
    if (y + listHeight + rowStep > ctx::renderHeight(context)) list->setPosition(list->getX(), y - listHeight);
}

void cpDropDownBox::addEntries(const std::vector<std::string>& texts, bool selectFirst, bool skipFirst,
                               const std::string& prefix)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (skipFirst && i == 0) continue;
        const std::string& t = texts[i];
        if (!prefix.empty() && t.compare(0, prefix.size(), prefix) == 0)
            addEntry(t.substr(prefix.size()), 0);
        else
            addEntry(t, 0);
    }
    if (selectFirst) select(0, false, true);
}

void cpDropDownBox::addFolderFiles(const std::string& folder, const std::string& extension, bool relativePaths)
{
    std::vector<std::string> names;
    listFilesWithExtension(folder, extension, relativePaths, names);
    for (const auto& n : names) addEntry(n, 0);
}

void cpDropDownBox::removeEntry(const std::string& text)
{
    if (!list) return;
    list->removeItem(text);
    listHeight = static_cast<float>(ctx::defaultCharacterSize(context)) + 2 - 6;
    list->setSize(width, listHeight);
    for (int i = 0; i < list->getCount(); ++i) growList();
}

void cpDropDownBox::removeLastEntry()
{
    if (list) list->removeLastItem();
}

void cpDropDownBox::clearEntries()
{
    if (!list) return;
    listHeight = static_cast<float>(ctx::defaultCharacterSize(context)) + 2 - 6;
    list->setSize(width, listHeight);
    while (list->getCount() > 0) list->removeLastItem();
    list->setPosition(x, y + height);
    placeListAboveWhenLow();
    currentIndex = 0;
}

void cpDropDownBox::sortEntries()
{
    if (!list) return;
    std::vector<std::pair<std::string, int32_t>> items;
    list->copyItems(items);
    cSortList sorted;
    for (const auto& it : items) {
        cSortEntry e;
        e.setText(it.first);
        e.setIntKey(it.second);
        sorted.getVector().push_back(e);
    }
    sorted.sortByText();
    clearEntries();
    for (const cSortEntry& e : sorted.getVector()) addEntry(e.getText(), e.getIntKey());
}

void cpDropDownBox::select(int index, bool takeFocusIn, bool close)
{
    if (!list) return;
    selectionChanged = index != currentIndex;
    const int old = list->getSelected();
    list->setSelected(index);
    if (old != index) list->setChanged(true);
    currentIndex = index;
    if (index >= 0 && index < list->getCount()) {
        cpObject::setText(list->getItemText(index));
        shortenLabel();
    }
    if (close) closeList(false, false);
    if (takeFocusIn) ctx::setFocus(context, this);
    textColour = labelColour;
}

void cpDropDownBox::selectByText(const std::string& text, bool takeFocusIn, bool close, bool addIfMissing)
{
    if (!list) return;
    for (int i = 0; i < list->getCount(); ++i)
        if (list->getItemText(i) == text) {
            select(i, takeFocusIn, close);
            return;
        }
    if (!text.empty() && addIfMissing) {
        addEntry(text, 0);
        select(list->getCount() - 1, takeFocusIn, close);
        return;
    }
    select(0, takeFocusIn, close);
}

void cpDropDownBox::selectLast(bool takeFocusIn, bool close)
{
    if (list && list->getCount() > 0) select(list->getCount() - 1, takeFocusIn, close);
}

void cpDropDownBox::closeList(bool reselect, bool sound)
{
    if (!list) return;
    list->setShown(false);
    listClosed = true;
    if (reselect) select(currentIndex, false, false);
    if (sound) ctx::playSound(context, PageSoundPath, PageSoundName);
}

std::string cpDropDownBox::getSelectedText()
{
    if (!list || list->getCount() == 0) return std::string();
    if (list->getSelected() >= list->getCount()) select(list->getCount() - 1, false, false);
    return list->getItemText(list->getSelected());
}

std::string cpDropDownBox::getChosenText() const
{
    if (!list) return std::string();
    return list->getItemText(currentIndex);
}

int cpDropDownBox::getSelectedIndex() const { return list ? list->getSelected() : 0; }
int32_t cpDropDownBox::getSelectedValue() const { return list ? list->getValue(list->getSelected()) : 0; }
std::string cpDropDownBox::getEntryText(int i) const { return list ? list->getItemText(i) : std::string(); }
int cpDropDownBox::getEntryCount() const { return list ? list->getCount() : 0; }

bool cpDropDownBox::hasEntry(const std::string& text) const
{
    if (!list) return false;
    for (int i = 0; i < list->getCount(); ++i)
        if (list->getItemText(i) == text) return true;
    return false;
}

bool cpDropDownBox::takeRightClicked()
{
    if (!list) return false;
    return list->takeRightClicked(true).isSet();
}

int32_t cpDropDownBox::takeRightClickedValue()
{
    if (!list) return 0;
    const cFlaggedInt r = list->takeRightClicked(true);
    return list->getValue(r.getValue());
}

bool cpDropDownBox::takeSelectionChanged(bool clear)
{
    const bool v = selectionChanged;
    if (clear) selectionChanged = false;
    return v;
}

bool cpDropDownBox::takeListClosed(bool clear)
{
    const bool v = listClosed;
    if (clear) listClosed = false;
    return v;
}

bool cpDropDownBox::takeListSelectionChanged(bool clear) { return list && list->takeChangedLatch(clear); }

bool cpDropDownBox::isListShown() const { return list && list->isShown(); }

void cpDropDownBox::setEnabledWithColour(bool e, bool recolour)
{
    enabled = e;
    if (recolour) textColour = labelColour = e ? sf::Color(255, 255, 255) : sf::Color(175, 175, 175);
    cpDropDownBox::updateLayout(label.getString());
}

void cpDropDownBox::setLabelCharacterSize(int size) { cpObject::setCharacterSize(size); }

void cpDropDownBox::setFontAndSize(const std::string& f, unsigned size)
{
    cpObject::setFont(f, size);
    width = width;
    height = static_cast<float>(size) + 2;
    if (list) list->setFont(f, size);
}

void cpDropDownBox::shortenLabel()
{
    label = ctx::fitToWidth(label, shrinkKeepsStart, false, width - height - 10);
}

void cpDropDownBox::setPosition(float nx, float ny)
{
    x = roundPixel(nx);
    y = roundPixel(ny);
    if (expandButton) expandButton->setPosition(x + width - height + 2, y + 1);
    if (list) {
        list->setPosition(x, y + height);
        for (int i = 0; i < list->getCount(); ++i) list->fitItemWidth(i);
        placeListAboveWhenLow();
    }
    cpDropDownBox::updateLayout(label.getString());
}

void cpDropDownBox::setSize(float w, float h)
{
    width = w;
    height = h;
    shortenLabel();
    if (expandButton) expandButton->setSize(h - 3, h - 2);
    cpDropDownBox::updateLayout(label.getString());
    if (frame && frame->isShown()) frame->fitToWidget();
    if (list) {
        list->setSize(w, list->getHeight());
        for (int i = 0; i < list->getCount(); ++i) list->fitItemWidth(i);
    }
}

void cpDropDownBox::setTopColour(const sf::Color& c)
{
    topColour = savedTopColour = c;
    if (list) list->setTopColour(c);
    cpDropDownBox::updateLayout(label.getString());
}

void cpDropDownBox::setTextStyle(unsigned style)
{
    label.setStyle(style);
    shortenLabel();
    if (list) list->setTextStyle(style);
}

void cpDropDownBox::setCharacterSize(int n)
{
    rowStep = static_cast<float>(n) + 5;
    cpObject::setCharacterSize(n);
    if (list) list->setCharacterSize(n);
}

void cpDropDownBox::setTextColour(const sf::Color& c)
{
    textColour = c;
    if (list) list->setTextColour(c);
    labelColour = c;
}

void cpDropDownBox::setShown(bool s)
{
    if (shown && !s) pressOnEntries = pressArmed = listHovered = selectionChanged = toggled = entryChosen = false;
    closeList(false, false);
    shown = s;
}

void cpDropDownBox::updateLayout(const std::string&)
{
    const float c = static_cast<float>(label.getCharacterSize());
    label.setPosition(x + 4, std::floor(y + height / 2 - 0.75f * c + 1));
    label.setColor(enabled ? textColour : sf::Color(150, 150, 150));
}

void cpDropDownBox::jumpToLetter(char letter)
{
    if (!list) return;
    const int n = list->getCount();
    if (n == 0) return;
    const int s = list->getSelected();
    const int start = (s + 1 == n) ? 0 : s + 1;
    bool bracketed = true;
    for (int i = 0; i < n; ++i) {
        const std::string t = list->getItemText(i);
        if (t.empty() || t[0] != '[') {
            bracketed = false;
            break;
        }
    }
    auto matches = [&](int i) {
        std::string t = list->getItemText(i);
        if (bracketed) t = stripFeatPrefix(t, true);
        if (t.empty()) return false;
        char f = t[0];
        if (f >= 'a' && f <= 'z') f = static_cast<char>(f - 'a' + 'A');
        return f == letter;
    };
    auto jump = [&](int i) {
        if (list->getSelected() != i) list->setChanged(true);
        list->setSelected(i);
        list->centreOnSelection();
    };
    for (int i = start; i < n; ++i)
        if (matches(i)) return jump(i);
    for (int i = 0; i <= s && i < n; ++i)
        if (matches(i)) return jump(i);
}

void cpDropDownBox::handleTypeAhead(LiveInput& input)
{
    if (!isListShown()) return;
    for (int k = KeyA; k <= KeyZ; ++k) {
        if (input.isKeyDown(k)) {
            input.setKeyLock(k, true);
            jumpToLetter(static_cast<char>('A' + (k - KeyA)));
            return;
        }
    }
}

int cpDropDownBox::handleInput(LiveInput& input)
{
    inputConsumed = rightClicked = toggled = entryChosen = false;
    if (!shown || !enabled || !list || !expandButton) return StateIdle;
    const int state = cpObject::handleInput(input);
    if (mouseOver && ctx::tooltipEmpty(context) && !list->isShown())
        ctx::showTooltip(context, "\xA3" + getSelectedText() + "|dark red\xA3", false, 800, 0);
    outlineColour = state == StateIdle ? (focused ? colours::FocusedIdleOutline : sf::Color::Black)
                                       : inputOutlineColour;
    const int e = expandButton->handleInput(input);
    const int b = list->handleInput(input);

    if (list->isShown()) {
        if (list->isMouseOver()) {
            inputConsumed = true;
            if (!list->getScrollBar().isMouseOver()) ctx::showTooltip(context, "Click to select", false, 300, 0);
        }
        listHovered = inputConsumed;
        bool confirm = false, cancel = false;
        if (list->hasFocus() || focused) {
            if (input.isKeyDown(KeyReturn)) {
                input.setKeyLock(KeyReturn, true);
                confirm = true;
            } else if (input.isKeyDown(KeyEscape)) {
                input.setKeyLock(KeyEscape, true);
                confirm = cancel = true;
            }
        }
        if (input.isMouseButtonDown(MouseLeft)) {
            input.setMouseLock(MouseLeft, true);
            if (list->isMouseOverEntries()) {
                pressOnEntries = true;
                pressArmed = false;
            } else {
                pressOnEntries = false;
                pressArmed = mouseOver;
            }
        }
        if (list->isMouseOverEntries() && b == StateClick && pressOnEntries) confirm = true;
        if (confirm) {
            entryChosen = true;
            closeList(false, true);
            const int i = (cancel || list->getCount() == 0) ? currentIndex : list->getSelected();
            select(i, true, true);
            ctx::setFocus(context, this);
            textColour = labelColour;
        }
    }
    if (focused && !list->isShown()) {
        const bool ret = input.isKeyDown(KeyReturn), down = input.isKeyDown(KeyDown);
        if (ret || down) {
            if (ret) input.setKeyLock(KeyReturn, true);
            if (down) input.setKeyLock(KeyDown, true);
            list->setShown(true);
            ctx::setFocus(context, list.get());
        }
    }
    if (focused && !list->isShown()) {
        if (input.isMouseButtonDown(MouseLeft)) {
            pressOnEntries = pressArmed = false;
            if (mouseOver) {
                pressArmed = true;
                input.setMouseLock(MouseLeft, true);
            }
        } else if (!input.isPureMouseButtonDown(MouseLeft)) {
            if (expandButton->takeClicked(true)) {
                pressOnEntries = false;
                pressArmed = true;
            }
        }
        if (input.isMouseButtonDown(MouseRight)) {
            rightArmed = mouseOver;
            if (rightArmed) input.setMouseLock(MouseRight, true);
        }
    }
    if ((e == StateClick || state == StateClick) && pressArmed) {
        toggled = true;
        if (list->isShown()) {
            closeList(true, true);
        } else {
            ctx::playSound(context, PageSoundPath, PageSoundName);
            list->setShown(true);
        }
        if (list->isShown()) ctx::setFocus(context, list.get());
    }
    if ((e == StateRightClick || state == StateRightClick) && rightArmed) rightClicked = true;
    handleTypeAhead(input);
    cpDropDownBox::updateLayout(label.getString());
    return state;
}

void cpDropDownBox::draw()
{
    if (!shown || !renderWindow) return;
    const bool editor = ctx::inEditor(context);
    if (frame) {
        if (!editor || ctx::editorButtonGraphics(context)) frame->draw();
        drawOutlinedLabel(label, !editor || ctx::editorTextHighlights(context));
    } else {
        renderWindow->draw(GradientPolygon::Rectangle({x, y}, {x + width, y + height}, topColour, 1.f, outlineColour));
        renderWindow->draw(label);
    }
    if (expandButton) expandButton->draw();
    if (list) list->draw();
}

}  // namespace cp
