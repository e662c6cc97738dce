// The one-line text field: keeps the typed text, shows it in a frame with a
// blinking caret, accepts printable Latin-1 characters while focused and
// refuses a character that would make the text wider than the box. Return
// reports the entry as finished, Delete clears the field and Backspace
// removes the last character at the keyboard repeat rate.
#pragma once

#include <string>

#include "ui/frame.h"
#include "ui/object.h"

namespace sf {
class Event;
}

namespace cp {

class cpTextInputBox : public cpObject {
public:
    enum Alignment { AlignRight = 12, AlignLeft = 13, AlignCentre = 14 };

    void create(cpContext* context, const std::string& text, int alignment, cpObject* parent, float x, float y,
                float width, float height);

    void onTextEntered(const sf::Event& event);
    bool fitText();

    const std::string& getTypedText() const { return text; }
    bool takeEntered(bool clear);
    void clearEntered() { entered = false; }
    bool wasTextChanged() const { return textChanged; }
    cDynamicSizeFrame* getFrame() { return &frame; }
    void setTextInset(float w);
    int getAlignment() const { return alignment; }
    bool isCaretVisible() const { return caretVisible; }
    const GradientPolygon& getCaret() const { return caret; }

    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setFont(const std::string& fontFile, unsigned characterSize) override;
    void setTopColour(const sf::Color& c) override;
    void setTextStyle(unsigned style) override;
    void setCharacterSize(int size) override;
    void setTextColour(const sf::Color& c) override;
    void setText(const std::string& text) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void takeFocus() override;
    void setEnabled(bool enabled) override;
    void updateLayout(const std::string& shownText) override;

private:
    float inset() const;

    GradientPolygon caret;
    bool caretVisible = false;
    std::string text;
    ByteText measureText;
    float caretBlinkTime = 0;
    int32_t alignment = AlignLeft;
    bool entered = false;
    std::string previousText;
    bool textChanged = false;
    cDynamicSizeFrame frame;
    bool customInset = false;
    float insetWidth = 0;
};

}  // namespace cp
