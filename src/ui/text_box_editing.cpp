// Editing in a text box: the caret, the fixed key tables, the editing keys
// and caret placement by mouse. There is no separate buffer: every change
// edits the text and sets it again, keeping the scroll position.
#include <algorithm>
#include <cmath>

#include <SFML/Window/Event.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"
#include "ui/rich_text_layout.h"
#include "ui/text_box.h"

namespace cp {

// ---------------------------------------------------------------------------
// Key tables (UK layout)

char cpTextBox::keyToLetter(int32_t key, bool shift)
{
    if (key >= KeyA && key <= KeyZ) return static_cast<char>((shift ? 'A' : 'a') + (key - KeyA));
    if (key == KeySpace) return ' ';
    return 0;
}

char cpTextBox::keyToShiftedSymbol(int32_t key)
{
    switch (key) {
    case KeyNum0: return ')';
    case KeyNum1: return '!';
    case KeyNum2: return '"';
    case KeyNum3: return PoundSign;
    case KeyNum4: return '$';
    case KeyNum5: return '%';
    case KeyNum6: return '^';
    case KeyNum7: return '&';
    case KeyNum8: return '*';
    case KeyNum9: return '(';
    case KeyComma: return '<';
    case KeyPeriod: return '>';
    case KeySlash: return '?';
    case KeyDash: return '_';
    case KeyEqual: return '+';
    case KeySemiColon: return ':';
    case KeyLBracket: return '{';
    case KeyRBracket: return '}';
    case KeyQuote: return '@';
    default: return 0;
    }
}

char cpTextBox::keyToSymbol(int32_t key)
{
    if (key >= KeyNum0 && key <= KeyNum9) return static_cast<char>('0' + (key - KeyNum0));
    switch (key) {
    case KeyComma: return ',';
    case KeySlash: return '/';
    case KeyDash: return '-';
    case KeyEqual: return '=';
    case KeySemiColon: return ';';
    case KeyLBracket: return '[';
    case KeyRBracket: return ']';
    case KeyQuote: return '\'';
    default: return 0;
    }
}

char cpTextBox::keyToNumpadSymbol(int32_t key)
{
    if (key >= KeyNumpad0 && key <= KeyNumpad9) return static_cast<char>('0' + (key - KeyNumpad0));
    switch (key) {
    case KeyAdd: return '+';
    case KeySubtract: return '-';
    case KeyMultiply: return '*';
    case KeyDivide: return '/';
    default: return 0;
    }
}

namespace {

const int32_t SymbolKeys[] = {KeyNum0, KeyNum1, KeyNum2, KeyNum3, KeyNum4, KeyNum5, KeyNum6,
                              KeyNum7, KeyNum8, KeyNum9, KeyComma, KeyPeriod, KeySlash, KeyDash,
                              KeyEqual, KeySemiColon, KeyLBracket, KeyRBracket, KeyQuote};
const int32_t NumpadKeys[] = {KeyNumpad0, KeyNumpad1, KeyNumpad2, KeyNumpad3, KeyNumpad4, KeyNumpad5, KeyNumpad6,
                              KeyNumpad7, KeyNumpad8, KeyNumpad9, KeyAdd, KeySubtract, KeyMultiply, KeyDivide};

// The first table key pressed this pass and its character (the key is then
// locked until released, so one press gives one character).
char readTableKey(LiveInput& input, bool shift)
{
    for (int32_t k = KeyA; k <= KeyZ; ++k)
        if (input.isKeyDown(k)) {
            input.setKeyLock(k, true);
            return cpTextBox::keyToLetter(k, shift);
        }
    if (input.isKeyDown(KeySpace)) {
        input.setKeyLock(KeySpace, true);
        return ' ';
    }
    for (int32_t k : SymbolKeys)
        if (input.isKeyDown(k)) {
            const char c = shift ? cpTextBox::keyToShiftedSymbol(k) : cpTextBox::keyToSymbol(k);
            if (!c) continue;
            input.setKeyLock(k, true);
            return c;
        }
    for (int32_t k : NumpadKeys)
        if (input.isKeyDown(k)) {
            input.setKeyLock(k, true);
            return cpTextBox::keyToNumpadSymbol(k);
        }
    return 0;
}

// Whether any key of the tables is physically held.
bool tableKeyHeld(const LiveInput& input)
{
    for (int32_t k = KeyA; k <= KeyZ; ++k)
        if (input.isPureKeyDown(k)) return true;
    if (input.isPureKeyDown(KeySpace)) return true;
    for (int32_t k : SymbolKeys)
        if (input.isPureKeyDown(k)) return true;
    for (int32_t k : NumpadKeys)
        if (input.isPureKeyDown(k)) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Caret

void cpTextBox::restartBlink() { lastCaretToggle = static_cast<float>(ctx::clockSeconds(context)); }

void cpTextBox::scrollToCaretLine()
{
    for (int guard = 0; guard <= lineCount && caretLine < firstVisibleLine; ++guard) {
        scrollBar.scrollBy(-1);
        const int32_t f = scrollBar.getFirstLine(true);
        if (f == firstVisibleLine) break;
        firstVisibleLine = f;
    }
    for (int guard = 0; guard <= lineCount && caretLine > firstVisibleLine + visibleLines - 1; ++guard) {
        scrollBar.scrollBy(1);
        const int32_t f = scrollBar.getFirstLine(true);
        if (f == firstVisibleLine) break;
        firstVisibleLine = f;
    }
    placeVisibleWords();
}

void cpTextBox::updateCaret()
{
    caretValid = true;
    if (!words.empty()) {
        lastLine = words.back().line;
        bool toLineEnd = false;
        if (moveUp) {
            moveUp = false;
            if (caretLine >= 1) {
                --caretLine;
                scrollToCaretLine();
                toLineEnd = true;
            }
        }
        if (moveDown) {
            moveDown = false;
            if (caretLine < lastLine) {
                ++caretLine;
                caretColumn = preferredColumn = 0;
                scrollToCaretLine();
            }
        }
        size_t first = words.size();
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i].line == caretLine && !words[i].picture) {
                first = i;
                break;
            }
        if (first == words.size()) {
            caretValid = false;
            return;
        }
        std::string lineText;
        size_t end = first;
        while (end < words.size() && words[end].line == caretLine && !words[end].picture) lineText += words[end++].text;
        int32_t length = static_cast<int32_t>(lineText.size());
        if (length > 0 && (lineText.back() == ' ' || caretLine == lastLine)) --length;
        caretLineLength = length;
        caretColumn = std::min(length, preferredColumn);
        if (toLineEnd) caretColumn = preferredColumn = length;

        const cRichTextWord& w0 = words[first];
        const cByteTextMeasure measure(w0.drawable);
        caretX = w0.drawable.getPosition().x + measure.width(lineText.substr(0, static_cast<size_t>(caretColumn)));
        caretY = w0.drawable.getPosition().y + 2;
        if (caretLine < firstVisibleLine || caretLine > firstVisibleLine + visibleLines - 1) caretValid = false;

        int32_t before = 0;
        size_t holder = first;
        for (size_t k = first; k < end; ++k) {
            const int32_t len = static_cast<int32_t>(words[k].text.size());
            holder = k;
            if (caretColumn < before + len || k + 1 == end) break;
            before += len;
        }
        caretIndex = words[holder].sourceIndex + caretColumn - before;
        caretIndex = std::max(0, std::min(caretIndex, static_cast<int32_t>(text.size())));
    } else {
        caretX = x + 2 + (hasFrameStyle() ? 13.f : 0.f);
        caretY = textOriginY() + 2;
        caretLineLength = lastLine = caretIndex = 0;
        caretLine = caretColumn = 0;
    }
    caretShape.setPosition(caretX, caretY);
    caretShape.setSize({2.f, static_cast<float>(characterSize)});
    caretShape.setFillColor(sf::Color(50, 50, 50));
    caretShape.setOutlineColor(sf::Color::Black);
}

void cpTextBox::placeCaretAt(int32_t index, bool wrapToNextLine)
{
    caretShown = true;
    restartBlink();
    if (words.empty()) {
        caretLine = caretColumn = preferredColumn = 0;
        updateCaret();
        return;
    }
    size_t k = 0;
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i].sourceIndex + static_cast<int32_t>(words[i].text.size()) >= index) {
            k = i;
            break;
        }
    caretLine = words[k].line;
    size_t first = k;
    while (first > 0 && words[first - 1].line == caretLine) --first;
    caretColumn = preferredColumn = index - words[first].sourceIndex;
    int32_t lineLength = 0;
    for (size_t i = first; i < words.size() && words[i].line == caretLine; ++i)
        lineLength += static_cast<int32_t>(words[i].text.size());
    if (caretColumn == lineLength && caretLine != words.back().line && wrapToNextLine) {
        ++caretLine;
        caretColumn = preferredColumn = 0;
    }
    scrollToCaretLine();
    updateCaret();
}

void cpTextBox::placeCaretAtEnd()
{
    for (size_t i = words.size(); i-- > 0;)
        if (words[i].textVisible) {
            placeCaretAt(words[i].sourceIndex + static_cast<int32_t>(words[i].text.size()), false);
            return;
        }
    placeCaretAt(static_cast<int32_t>(text.size()), false);
}

void cpTextBox::insertAtCaret(const std::string& insert)
{
    const size_t at = std::min(static_cast<size_t>(std::max(0, caretIndex)), text.size());
    std::string changed = text;
    changed.insert(at, insert);
    setText(changed, true);
    placeCaretAt(static_cast<int32_t>(at + insert.size()), true);
}

void cpTextBox::editText(const std::string& newText, int32_t caret)
{
    setText(newText, false);
    placeCaretAt(caret, true);
}

void cpTextBox::onTextEntered(const sf::Event& event)
{
    periodTyped = barTyped = false;
    typedCharacter = 0;
    if (!focused || !editable || event.type != sf::Event::TextEntered) return;
    const uint32_t u = event.text.unicode;
    if (u == '.' || u == '|') {
        const double now = ctx::clockSeconds(context);
        if (now - periodClock > 0.2) {
            (u == '.' ? periodTyped : barTyped) = true;
            periodClock = now;
        }
    } else if ((u >= 32 && u <= 126) || (u >= 160 && u <= 255)) {
        typedCharacter = static_cast<char>(u);
    }
}

void cpTextBox::handleEditingKeys(LiveInput& input)
{
    moveUp = moveDown = false;
    const bool shift = input.isPureKeyDown(KeyLShift) || input.isPureKeyDown(KeyRShift);
    const bool control = input.isPureKeyDown(KeyLControl) || input.isPureKeyDown(KeyRControl);
    bool moved = false;
    if (caretValid) {
        const bool otherKeyHeld = tableKeyHeld(input);
        char c = readTableKey(input, shift);
        if (!c && input.isKeyDown(KeyReturn)) {
            input.setKeyLock(KeyReturn, true);
            if (returnInsertsLineEnd) c = '\n';
        }
        if (control) {
            if (input.isKeyDown(KeyDelete)) {
                input.setKeyLock(KeyDelete, true);
                setText("", true);
                placeCaretAt(0, false);
            }
        } else {
            if (!c && periodTyped) {
                c = '.';
                periodTyped = false;
            } else if (!c && barTyped) {
                c = '|';
                barTyped = false;
            } else if (!c && typedCharacter && !otherKeyHeld) {
                // A character no key of the tables gives (another layout's key).
                c = typedCharacter;
            }
            typedCharacter = 0;
            if (c) {
                const size_t at = std::min(static_cast<size_t>(caretIndex), text.size());
                std::string changed = text;
                changed.insert(at, 1, c);
                editText(changed, static_cast<int32_t>(at) + 1);
            }
        }
        if (input.isTimedKeyDown(KeyBack) && caretIndex >= 1 && static_cast<size_t>(caretIndex) <= text.size()) {
            std::string changed = text;
            changed.erase(static_cast<size_t>(caretIndex) - 1, 1);
            editText(changed, caretIndex - 1);
        }
        if (!control && input.isTimedKeyDown(KeyDelete) && caretIndex >= 0 &&
            static_cast<size_t>(caretIndex) < text.size()) {
            std::string changed = text;
            changed.erase(static_cast<size_t>(caretIndex), 1);
            editText(changed, caretIndex);
        }
        const bool modified = input.isKeyDown(KeyLControl) || input.isKeyDown(KeyRControl) ||
                              input.isKeyDown(KeyLShift) || input.isKeyDown(KeyRShift);
        if (input.isTimedKeyDown(KeyHome)) {
            if (modified) caretLine = 0;
            caretColumn = preferredColumn = 0;
            moved = true;
        }
        if (input.isTimedKeyDown(KeyEnd)) {
            if (modified)
                caretLine = lastLine;
            else
                caretColumn = preferredColumn = caretLineLength;
            moved = true;
        }
        if (input.isTimedKeyDown(KeyLeft)) {
            preferredColumn = --caretColumn;
            if (caretColumn < 0) {
                caretColumn = preferredColumn = 0;
                moveUp = true;
            }
            moved = true;
        }
        if (input.isTimedKeyDown(KeyRight)) {
            preferredColumn = ++caretColumn;
            if (caretColumn > caretLineLength) {
                caretColumn = preferredColumn = caretLineLength;
                moveDown = true;
            }
            moved = true;
        }
    }
    int32_t lineMove = 0;
    if (input.isTimedKeyDown(KeyPageDown)) lineMove += visibleLines - 1;
    if (input.isTimedKeyDown(KeyPageUp)) lineMove -= visibleLines - 1;
    if (input.isTimedKeyDown(KeyDown)) lineMove += 1;
    if (input.isTimedKeyDown(KeyUp)) lineMove -= 1;
    if (lineMove != 0) {
        caretLine = std::max(0, std::min(lastLine, caretLine + lineMove));
        moved = true;
    }
    if (moved) {
        scrollToCaretLine();
        caretShown = true;
        restartBlink();
        updateCaret();
    }
}

bool cpTextBox::placeCaretByMouse(const cRichTextWord& w, int32_t)
{
    if (w.picture) return false;
    const float mx = ctx::mouse(context).x;
    const float left = w.drawable.getPosition().x;
    const cByteTextMeasure measure(w.drawable);
    int32_t index = w.sourceIndex + static_cast<int32_t>(w.text.size());
    for (size_t n = 1; n <= w.text.size(); ++n)
        if (mx < left + measure.width(w.text.substr(0, n)) - 1) {
            index = w.sourceIndex + static_cast<int32_t>(n) - 1;
            break;
        }
    restartBlink();
    placeCaretAt(index, false);
    return true;
}

void cpTextBox::placeCaretBesideWords(LiveInput&)
{
    if (!wasChildLeftPressed()) return;
    if (scrollBar.isDragging() || scrollBar.getArrow1().isPressedNow() || scrollBar.getArrow2().isPressedNow() ||
        scrollBar.isMouseOverBar())
        return;
    const float my = ctx::mouse(context).y;
    const cRichTextWord* chosen = nullptr;
    const cRichTextWord* lastVisible = nullptr;
    for (const cRichTextWord& w : words) {
        if (!w.textVisible) continue;
        lastVisible = &w;
        const float top = w.drawable.getPosition().y + 0.25f * characterSize - 1;
        if (top <= my && my <= top + characterSize) chosen = &w;
    }
    if (!chosen) chosen = lastVisible;
    if (!chosen) return;
    placeCaretAt(chosen->sourceIndex + static_cast<int32_t>(chosen->text.size()), false);
}

}  // namespace cp
