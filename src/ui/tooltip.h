// The help-text box that follows the mouse. The GUI context owns one; any
// widget sets its text while it handles input, and the context sizes and
// draws it after everything else. It is a widget kept out of the context's
// lists, so it is never served or drawn as one. Its text is rich text, laid
// out and drawn as a text box does (colour runs show in their colours).
#pragma once

#include <string>
#include <vector>

#include "ui/frame.h"
#include "ui/object.h"
#include "ui/rich_text.h"

namespace cp {

class cpTooltip : public cpObject {
public:
    cpTooltip();
    void create(cpContext* context, float x, float y, float w, float h);

    void setTooltipText(const std::string& text);
    const std::string& getTooltipText() const { return m_text; }

    void setSize(float w, float h) override;
    void draw() override;

    float getLeftInset() const;
    float getTopInset() const { return 6.f; }
    float getLineHeight() const;
    // Width of the widest laid-out line.
    float getWidestLineWidth() const;
    bool hasHyphenBreak() const;
    bool showsAllText() const;
    // Width of the plain text on one line.
    float measurePlain(const std::string& text) const;
    // The plain text of each laid-out line.
    const std::vector<std::string>& getLines() const { return m_lines; }

private:
    void layout();

    std::string m_text;
    std::vector<std::string> m_lines;
    std::vector<cRichTextWord> m_words;
    int m_lineCount = 0;
    cDynamicSizeFrame m_frame;
    bool m_frameBuilt = false;
};

}  // namespace cp
