#include "ui/message_box.h"

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

cpMessageBox::cpMessageBox() = default;
cpMessageBox::~cpMessageBox() = default;

void cpMessageBox::open(cpContext* c, const std::string& name, bool movableIn, bool resizableIn, bool titled,
                        float nx, float ny, float w, float h, const std::string& message, bool withCancel,
                        bool withTextField, cpObject* parentIn)
{
    cpLabelledWindow::create(c, name, movableIn, resizableIn, titled, nx, ny, w, h, parentIn, true);
    typeCode = TypeMessageBox;
    frame.build(this, "RedGemWindowBig", sf::Color::Black);
    setHoverOutline(false);
    cancelled = confirmed = messageEscapePressed = false;
    cancelShown = withCancel;
    textFieldShown = withTextField;

    const float T = getTitleHeightWithGap();
    const float textTop = ny + 10 + T;
    const float textHeight = h - 66 - T - (withTextField ? 25.f : 0.f);
    textArea.create(c, "Text field", false, false, false, nx + 10, textTop, w - 20, textHeight, false, true, false,
                    this, "SmallTextButton");
    textArea.setOutlined(true);
    textArea.setPlainTextColour(sf::Color::White);
    textArea.setFont(ctx::boldFontName(c), 14);
    textArea.setText(message, true);
    textArea.setHoverOutline(false);

    const float bw = (width - 30) * 0.5f;
    const float by = ny + h - 45;
    confirmButton.create(c, "", this, "", withCancel ? nx + 10 : nx + 10 + 0.5f * bw, by, bw, 35);
    cancelButton.create(c, "", this, "", nx + w - bw - 10, by, bw, 35);
    cancelButton.setShown(withCancel);
    confirmButton.setPicture(ctx::sprite(c, "Graphics/Icons1.png/3_3"), true);
    confirmButton.setHelpText(withCancel ? "Confirm" : "Okay");
    cancelButton.setPicture(ctx::sprite(c, "Graphics/Icons1.png/2_2"), true);
    cancelButton.setHelpText("Cancel");

    textField.create(c, "", cpTextInputBox::AlignLeft, this, nx + 10, textTop + textHeight + 9, w - 20, 18);
    textField.setCharacterSize(13);
    textField.setShown(withTextField);

    ctx::unregisterWidget(c, &textArea, true);
}

void cpMessageBox::setText(const std::string& message) { textArea.setText(message, true); }

void cpMessageBox::setConfirmLabel(const std::string& label, const std::string& helpText)
{
    confirmButton.setLabel(label);
    confirmButton.setHelpText(helpText);
}

void cpMessageBox::setCancelLabel(const std::string& label, const std::string& helpText)
{
    cancelButton.setLabel(label);
    cancelButton.setHelpText(helpText);
}

void cpMessageBox::setCharacterSize(int size)
{
    cpObject::setCharacterSize(size);
    titleButton.setCharacterSize(size);
    textArea.setCharacterSize(size);
}

bool cpMessageBox::takeConfirmed(bool reset)
{
    const bool v = confirmed;
    if (reset) confirmed = false;
    return v;
}

bool cpMessageBox::takeCancelled(bool reset)
{
    const bool v = cancelled;
    if (reset) cancelled = false;
    return v;
}

bool cpMessageBox::takeEscapePressed(bool reset)
{
    const bool v = messageEscapePressed;
    if (reset) messageEscapePressed = false;
    return v;
}

int cpMessageBox::handleInput(LiveInput& input)
{
    cancelled = confirmed = messageEscapePressed = false;
    const int state = cpLabelledWindow::handleInput(input);
    textArea.handleInput(input);
    confirmButton.handleInput(input);
    cancelButton.handleInput(input);
    textField.handleInput(input);
    if (confirmButton.takeClicked(true)) confirmed = true;
    if (cancelButton.takeClicked(true)) cancelled = true;
    if (textField.takeEntered(true)) confirmed = true;
    if (input.isKeyDown(KeyEscape)) {
        input.setKeyLock(KeyEscape, true);
        messageEscapePressed = true;
        if (cancelButton.isShown())
            cancelled = true;
        else
            confirmed = true;
    }
    return state;
}

void cpMessageBox::takeFocus()
{
    cpObject::takeFocus();
    if (textFieldShown)
        textField.takeFocus();
    else if (cancelShown)
        cancelButton.takeFocus();
    else
        confirmButton.takeFocus();
}

void cpMessageBox::draw()
{
    if (!shown) return;
    cpLabelledWindow::draw();
    textArea.draw();
    textField.draw();
    confirmButton.draw();
    cancelButton.draw();
}

void cpMessageBox::setPosition(float nx, float ny)
{
    const float oldX = x, oldY = y;
    cpLabelledWindow::setPosition(nx, ny);
    const float dx = x - oldX, dy = y - oldY;
    textArea.setPosition(textArea.getX() + dx, textArea.getY() + dy);
    confirmButton.setPosition(confirmButton.getX() + dx, confirmButton.getY() + dy);
    cancelButton.setPosition(cancelButton.getX() + dx, cancelButton.getY() + dy);
    textField.setPosition(textField.getX() + dx, textField.getY() + dy);
}

void cpMessageBox::close()
{
    setActive(false, false);
    confirmed = cancelled = false;
    if (parent) parent->takeFocus();
}

void cpMessageBox::answerProtocol(LiveInput& input)
{
    cpObject* owner = getParent();
    cpMessageBox::handleInput(input);
    if (isMouseOver() && owner) owner->setInputConsumed(true);
    if (takeConfirmed(true)) {
        onConfirm();
        close();
    } else if (takeCancelled(true)) {
        close();
    }
}

void messageBoxOpen(cpMessageBox& box, bool shown, bool takeFocus)
{
    box.setActive(shown, false);
    box.takeConfirmed(true);
    box.takeCancelled(true);
    if (shown && takeFocus) box.takeFocus();
}

bool messageBoxTakeAnswer(cpMessageBox& box, bool reset) { return box.takeConfirmed(reset); }

// ---------------------------------------------------------------------------

void classImpossibleBox::process(LiveInput& input)
{
    answerProtocol(input);
    if (isShown() && takeEscapePressed(false)) close();
}

void classRenameBox::open(cpContext* c, const std::string& name, bool movableIn, bool resizableIn, bool titled,
                          float nx, float ny, float w, float h, const std::string& message, bool withCancel,
                          bool withTextField, cpObject* parentIn)
{
    cpMessageBox::open(c, name, movableIn, resizableIn, titled, nx, ny, w, h, message, withCancel, withTextField,
                       parentIn);
    notice.open(c, "Impossible Box", false, false, true, nx + 25, ny + 25, 480, 180, "Impossible", false, false,
                this);
    addChildWindow(&notice, true);
}

void classRenameBox::process(LiveInput& input)
{
    clearHover();
    if (cpLabelledWindow* child = findShownChildWindow(false)) {
        child->process(input);
        return;
    }
    answerProtocol(input);
}

void classRenameBox::draw()
{
    cpMessageBox::draw();
    if (shown) drawShownChildWindow();
}

void classRenameBox::showNameTaken(const std::string& name)
{
    notice.setText("A file or folder called '" + name + "' already exists. Please select a different name.");
    notice.setActive(true, false);
    notice.takeConfirmed(true);
    notice.takeCancelled(true);
    notice.setLabel("Impossible");
    notice.takeFocus();
    notice.setPosition(x + 25, y + 25);
}

}  // namespace cp
