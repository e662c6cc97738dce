// The modal question box: a framed window with a rich-text message, an
// optional one-line text field, a Confirm button and an optional Cancel
// button. The box only records the answer of each input pass; the owner reads
// it right after (messageBoxTakeAnswer, takeCancelled), or a subclass acts on
// it in its process(). Escape answers Cancel when there is a cancel button,
// else Confirm.
#pragma once

#include <functional>
#include <string>

#include "ui/labelled_window.h"
#include "ui/text_box.h"
#include "ui/text_input_box.h"

namespace cp {

class cpMessageBox : public cpLabelledWindow {
public:
    cpMessageBox();
    ~cpMessageBox() override;

    // Builds the box (once); it is left shown, so owners hide it at once.
    // The three style values are the window's movable, resizable and
    // title-bar options.
    void open(cpContext* context, const std::string& name, bool movable, bool resizable, bool titled, float x,
              float y, float width, float height, const std::string& message, bool hasCancel, bool hasTextField,
              cpObject* parent);

    // The message (rich text). The title is set with setLabel.
    void setText(const std::string& message) override;
    void setLabel(const std::string& title) { cpLabelledWindow::setText(title); }
    void setConfirmLabel(const std::string& label, const std::string& helpText);
    void setCancelLabel(const std::string& label, const std::string& helpText);
    void setCharacterSize(int size) override;
    std::string getInputText() const { return textField.getTypedText(); }
    void setInputText(const std::string& t) { textField.setText(t); }

    bool takeConfirmed(bool reset);
    bool takeCancelled(bool reset);
    bool takeEscapePressed(bool reset);
    bool hasCancel() const { return cancelShown; }
    bool hasTextField() const { return textFieldShown; }

    void setPosition(float x, float y) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void takeFocus() override;
    void focusConfirmButton() { confirmButton.takeFocus(); }

    cpTextBox& getTextArea() { return textArea; }
    cpButton& getConfirmButton() { return confirmButton; }
    cpButton& getCancelButton() { return cancelButton; }
    cpTextInputBox& getTextField() { return textField; }

    // What a subclass does on Confirm (the file-selection box fills these in).
    void setConfirmAction(std::function<void()> action) { confirmAction = std::move(action); }

    // Hides the box, clears the answer and gives the focus back to the parent.
    void close();

protected:
    // The subclass protocol: one input pass, the parent's input marked as
    // consumed while the pointer is over the box, then Confirm (the action,
    // then close) or Cancel (close).
    void answerProtocol(LiveInput& input);
    virtual void onConfirm()
    {
        if (confirmAction) confirmAction();
    }

    cpTextBox textArea;
    cpButton confirmButton;
    cpButton cancelButton;
    bool cancelled = false;
    bool confirmed = false;
    bool cancelShown = false;
    bool textFieldShown = false;
    bool messageEscapePressed = false;
    cpTextInputBox textField;
    std::function<void()> confirmAction;
};

// Shows or hides the box; clears the answer; with takeFocus focuses it.
void messageBoxOpen(cpMessageBox& box, bool shown, bool takeFocus);
// The Confirm answer of the last input pass (cleared when reset).
bool messageBoxTakeAnswer(cpMessageBox& box, bool reset);

// The confirmation boxes of the file-selection box.
class classDeleteConfirmationBox : public cpMessageBox {
public:
    void process(LiveInput& input) override { answerProtocol(input); }
};

class classImpossibleBox : public cpMessageBox {
public:
    void process(LiveInput& input) override;
};

class classOverwriteConfirmationBox : public cpMessageBox {
public:
    void process(LiveInput& input) override { answerProtocol(input); }
};

class classConfirmDragBox : public cpMessageBox {
public:
    void process(LiveInput& input) override { answerProtocol(input); }
};

class classSingleButtonBoxWithPolymorphicProcess : public cpMessageBox {
public:
    void process(LiveInput& input) override { answerProtocol(input); }
};

// Asks for a new name; a name that is taken is told in an inner notice.
class classRenameBox : public cpMessageBox {
public:
    void open(cpContext* context, const std::string& name, bool movable, bool resizable, bool titled, float x,
              float y, float width, float height, const std::string& message, bool hasCancel, bool hasTextField,
              cpObject* parent);
    void process(LiveInput& input) override;
    void draw() override;
    void showNameTaken(const std::string& name);
    classImpossibleBox& getNotice() { return notice; }

private:
    classImpossibleBox notice;
};

}  // namespace cp
