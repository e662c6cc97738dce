#include "ui/tooltip.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "ui/gui_context.h"
#include "base/text_helpers.h"
#include "platform/byte_text.h"
#include "ui/rich_text_layout.h"
#include "ui/text_box.h"

namespace cp {

cpTooltip::cpTooltip() = default;

void cpTooltip::create(cpContext* ctx, float nx, float ny, float w, float h)
{
    init(ctx, "", 7, nullptr, true, nx, ny, w, h);
    cpObject::setSize(w, h);
    textColour = sf::Color::Black;
    label.setColor(textColour);
    if (ctx)
        ctx->unregisterWidget(this, true);
}

float cpTooltip::getLeftInset() const
{
    return context ? context->getSmallFrameTextInset() : 14.f;
}

float cpTooltip::getLineHeight() const
{
    return static_cast<float>(label.getCharacterSize()) + 1.f;
}

float cpTooltip::measurePlain(const std::string& text) const
{
    if (!label.getFont())
        return 0.f;
    ByteText t(text, *label.getFont(), label.getCharacterSize());
    t.setStyle(label.getStyle());
    const sf::FloatRect r = t.localRect();
    return r.width;
}

// Widgets hand their tooltip over every frame they are hovered, and the
// sizing grows the box a line at a time: the text is laid out again only
// when it or the box width changes (the height does not move any word).
void cpTooltip::setTooltipText(const std::string& text)
{
    if (text == m_text && (m_text.empty() || !m_words.empty()))
        return;
    m_text = text;
    layout();
}

void cpTooltip::setSize(float w, float h)
{
    const bool relayout = w != width || m_words.empty();
    cpObject::setSize(w, h);
    m_frameBuilt = false;
    if (relayout)
        layout();
}

void cpTooltip::layout()
{
    m_lines.clear();
    m_words.clear();
    m_lineCount = 0;
    if (m_text.empty() || !label.getFont())
        return;
    ByteText style = label;
    style.setString("");
    style.setColor(textColour);
    cRichTextStyle st;
    st.label = &style;
    st.renderTarget = renderWindow;
    st.context = context;
    const cContextRichTextServices services(context);
    tokenizeRichText(m_text, st, services, m_words);
    // One pixel of slack: the fitted width is floored to whole pixels.
    const float avail = std::max(1.f, width - getLeftInset() + 1.f);
    const cRichTextLines lines =
        breakRichTextLines(m_words, avail, getLineHeight(), false, cByteTextMeasure(style));
    m_lineCount = std::max(0, lines.lineCount);
    m_lines.assign(static_cast<size_t>(m_lineCount), std::string());
    for (const cRichTextWord& w : m_words) {
        if (w.picture || w.line < 0 || w.line >= m_lineCount || w.text == "\n")
            continue;
        m_lines[static_cast<size_t>(w.line)] += w.text;
    }
    // A gap before a line break stays with the line; the line's text ends at its last word.
    for (std::string& line : m_lines)
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
}

float cpTooltip::getWidestLineWidth() const
{
    if (!label.getFont())
        return 0.f;
    const cByteTextMeasure measure(label);
    float widest = 0.f;
    for (const cRichTextWord& w : m_words) {
        if (w.picture)
            widest = std::max(widest, w.x + w.width);
        else if (!w.isBlank() && w.text != "\n")
            widest = std::max(widest, w.x + measure.width(w.text));
    }
    return widest;
}

bool cpTooltip::hasHyphenBreak() const
{
    // A word cut at the line end carries a hyphen right after its letters.
    for (size_t i = 0; i < m_words.size(); ++i) {
        const std::string& t = m_words[i].text;
        if (m_words[i].isBlank() || t.back() != '-')
            continue;
        if (t.size() >= 2) {
            if (t[t.size() - 2] != ' ')
                return true;
        } else if (i > 0 && m_words[i - 1].text != " ") {
            return true;
        }
    }
    return false;
}

bool cpTooltip::showsAllText() const
{
    const float needed = getTopInset() + getLineHeight() * static_cast<float>(m_lineCount);
    return needed <= height + 0.5f;
}

void cpTooltip::draw()
{
    if (!renderWindow || m_text.empty())
        return;
    // Plain background first, the decorated frame over it.
    GradientPolygon back;
    const sf::Color top(255, 250, 235, 240), bottom(245, 232, 200, 240);
    back.addPoint(x, y, top, sf::Color::Black);
    back.addPoint(x + width, y, top, sf::Color::Black);
    back.addPoint(x + width, y + height, bottom, sf::Color::Black);
    back.addPoint(x, y + height, bottom, sf::Color::Black);
    back.setOutlineWidth(1.f);
    renderWindow->draw(back);
    if (!m_frameBuilt) {
        m_frame.build(this, "SmallTextButtonBright", sf::Color(255, 255, 255, 255));
        m_frameBuilt = true;
    }
    m_frame.draw();
    const float left = x + getLeftInset() * 0.5f;
    const float top0 = y + getTopInset() - 3.f;
    for (const cRichTextWord& w : m_words) {
        if (w.picture) {
            sf::Sprite sprite = w.sprite;
            sprite.setPosition(std::floor(left + w.x + 0.5f), std::floor(top0 + w.y + 0.5f));
            renderWindow->draw(sprite);
            continue;
        }
        if (w.isBlank() || w.text == "\n")
            continue;
        ByteText t = w.drawable;
        t.setColor(w.colour);
        t.setPosition(std::floor(left + w.x + 0.5f), std::floor(top0 + w.y + 0.5f));
        renderWindow->draw(t);
    }
}

// ---------------------------------------------------------------------------
// Tooltips

void cpContext::showTooltip(const std::string& text, bool sticky, float width, float height)
{
    if (!m_tooltip)
        return;
    if (m_tooltipSticky) {
        const int dx = std::abs(static_cast<int>(m_mouseX - m_stickyX));
        const int dy = std::abs(static_cast<int>(m_mouseY - m_stickyY));
        if (dx >= 25 || dy >= 25)
            m_tooltipSticky = false;
        else
            return;
    }
    m_tooltip->setTooltipText(text);
    if (width == 0.f) {
        if (text.size() > 70)
            width = 350.f;
        else if (text.size() > 50)
            width = 250.f;
    }
    m_tooltipWidth = width;
    m_tooltipHeight = height;
    if (sticky) {
        m_tooltipSticky = true;
        m_stickyX = m_mouseX;
        m_stickyY = m_mouseY;
    }
}

void cpContext::clearTooltip()
{
    m_tooltipSticky = false;
    if (m_tooltip)
        m_tooltip->setTooltipText("");
}

std::pair<float, float> cpContext::getTooltipBoxSize() const
{
    if (!m_tooltip)
        return {0.f, 0.f};
    return {m_tooltip->getWidth(), m_tooltip->getHeight()};
}

bool cpContext::isTooltipEmpty() const { return !m_tooltip || m_tooltip->getTooltipText().empty(); }

std::string cpContext::getTooltipText() const
{
    return m_tooltip ? m_tooltip->getTooltipText() : std::string();
}

void cpContext::drawTooltip()
{
    if (!m_tooltip)
        return;
    const std::string text = m_tooltip->getTooltipText();
    if (text.empty())
        return;
    if (text != m_lastTooltipText) {
        m_lastTooltipText = text;
        if (m_tooltipWidth != 0.f && m_tooltipHeight != 0.f) {
            m_tooltip->setSize(m_tooltipWidth, m_tooltipHeight);
        } else {
            const float maxWidth = m_tooltipWidth != 0.f ? m_tooltipWidth : 220.f;
            const float textWidth = m_tooltip->measurePlain(plainTextFromRichText(text));
            const float line = m_tooltip->getLineHeight();
            const float left = m_tooltip->getLeftInset();
            const float top = m_tooltip->getTopInset();
            bool done = false;
            if (textWidth < 250.f) {
                m_tooltip->setSize(left + textWidth, top + line);
                done = m_tooltip->showsAllText();
            }
            if (!done) {
                int n = 1;
                m_tooltip->setSize(maxWidth, top + line);
                while (!m_tooltip->showsAllText() && n < 200) {
                    ++n;
                    m_tooltip->setSize(maxWidth, top + static_cast<float>(n) * line);
                }
                if (!m_tooltip->hasHyphenBreak())
                    m_tooltip->setSize(std::floor(left + m_tooltip->getWidestLineWidth()),
                                       m_tooltip->getHeight());
            }
        }
        placeTooltip();
    }
    m_tooltip->draw();
}

}  // namespace cp
