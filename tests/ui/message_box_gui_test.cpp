// Message boxes: layout of their parts, the focus rule, answers by button,
// Return and Escape, and the close protocol of the subclasses.
#include <cmath>

#include "ui/message_box.h"
#include "support/widget_fixture.h"

using namespace cp;

namespace {

class MessageBoxTest : public WidgetTest {
protected:
    void ask(cpMessageBox& box, bool withCancel, bool withField)
    {
        box.open(context.get(), "", false, false, true, 200, 150, 550, 180, "", withCancel, withField, nullptr);
        messageBoxOpen(box, false, false);
        box.setLabel("Confirm delete");
        box.setText("Delete \xA3it\xA3?");
        messageBoxOpen(box, true, true);
        moveMouse(20, 20);
    }
    // One frame in which the owner serves the box and reads its answer.
    void ownerFrame(cpMessageBox& box)
    {
        clock->advance(15);
        input.beginFrame(clock->nowMs());
        context->trackMouse(input);
        box.handleInput(input);
    }
};

}  // namespace

TEST_F(MessageBoxTest, PartsArePlacedAroundTheMessage)
{
    cpMessageBox plain, withField;
    ask(plain, true, false);
    ask(withField, true, true);
    EXPECT_EQ(TypeMessageBox, plain.getTypeCode());
    const float T = plain.getTitleHeightWithGap();
    EXPECT_EQ(180 - 66 - T, plain.getTextArea().getHeight());
    EXPECT_EQ(plain.getTextArea().getHeight() - 25, withField.getTextArea().getHeight());
    const cpTextBox& area = withField.getTextArea();
    EXPECT_EQ(area.getY() + area.getHeight() + 9, withField.getTextField().getY());
    EXPECT_FALSE(plain.getTextField().isShown());
    EXPECT_EQ("Confirm delete", plain.getTitle(false));
    EXPECT_EQ("Delete \xA3it\xA3?", plain.getTextArea().getText());
    // The text area is served by its box only.
    EXPECT_FALSE(context->isRegistered(&plain.getTextArea()));

    // Without a cancel button the confirm button is centred.
    cpMessageBox notice;
    ask(notice, false, false);
    const float bw = (550 - 30) * 0.5f;
    EXPECT_EQ(std::floor(200 + 10 + 0.5f * bw + 0.5f), notice.getConfirmButton().getX());
    EXPECT_FALSE(notice.getCancelButton().isShown());
    EXPECT_EQ("Okay", notice.getConfirmButton().getHelpText());

    // Moving the box moves its parts with it.
    const float fieldX = withField.getTextField().getX();
    withField.setPosition(withField.getX() + 30, withField.getY() + 10);
    EXPECT_EQ(fieldX + 30, withField.getTextField().getX());
}

TEST_F(MessageBoxTest, FocusGoesToTheFieldElseCancelElseConfirm)
{
    cpMessageBox a, b, c;
    ask(a, true, true);
    EXPECT_TRUE(a.getTextField().hasFocus());
    ask(b, true, false);
    EXPECT_TRUE(b.getCancelButton().hasFocus());
    ask(c, false, false);
    EXPECT_TRUE(c.getConfirmButton().hasFocus());
}

TEST_F(MessageBoxTest, EscapeAnswersCancelOrConfirmAndIsLocked)
{
    struct Case {
        bool withCancel;
        bool confirmed;
        bool cancelled;
    } cases[] = {{true, false, true}, {false, true, false}};
    for (const Case& k : cases) {
        cpMessageBox box;
        ask(box, k.withCancel, false);
        ownerFrame(box);
        keyDown(KeyEscape);
        ownerFrame(box);
        EXPECT_EQ(k.confirmed, messageBoxTakeAnswer(box, true));
        EXPECT_EQ(k.cancelled, box.takeCancelled(true));
        EXPECT_TRUE(box.takeEscapePressed(false));
        EXPECT_FALSE(input.isKeyDown(KeyEscape)) << "locked for the other widgets";
        ownerFrame(box);
        EXPECT_FALSE(box.takeCancelled(true)) << "one answer per press";
        keyUp(KeyEscape);
        ownerFrame(box);
    }
}

TEST_F(MessageBoxTest, ReturnInTheFieldConfirmsAndTheFieldKeepsItsText)
{
    cpMessageBox box;
    ask(box, true, true);
    context->dispatchEvent(inputEvents::textEntered('O'));
    context->dispatchEvent(inputEvents::textEntered('k'));
    EXPECT_EQ("Ok", box.getInputText());
    ownerFrame(box);
    keyDown(KeyReturn);
    ownerFrame(box);
    keyUp(KeyReturn);
    bool answered = messageBoxTakeAnswer(box, true);
    ownerFrame(box);
    answered = answered || messageBoxTakeAnswer(box, true);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(box.takeCancelled(true));
    box.setInputText("new name");
    EXPECT_EQ("new name", box.getInputText());
}

TEST_F(MessageBoxTest, ClickingConfirmAnswersOnce)
{
    cpMessageBox box;
    ask(box, true, false);
    const cpButton& ok = box.getConfirmButton();
    const int bx = static_cast<int>(ok.getX() + 20), by = static_cast<int>(ok.getY() + 10);
    moveMouse(bx, by);
    ownerFrame(box);
    pressLeft(bx, by);
    ownerFrame(box);
    releaseLeft(bx, by);
    ownerFrame(box);
    EXPECT_TRUE(messageBoxTakeAnswer(box, false));
    ownerFrame(box);
    EXPECT_FALSE(messageBoxTakeAnswer(box, false)) << "the next pass clears it";
}

TEST_F(MessageBoxTest, SubclassesCloseAndStopTheClickReachingTheOwner)
{
    cpLabelledWindow owner;
    owner.create(context.get(), "Owner", false, false, true, 0, 0, 100, 100, nullptr, true);
    int confirmations = 0;
    classDeleteConfirmationBox box;
    box.open(context.get(), "", false, false, true, 200, 150, 480, 180, "Delete?", true, false, &owner);
    box.setConfirmAction([&] { ++confirmations; });
    owner.addChildWindow(&box, true);
    messageBoxOpen(box, true, true);

    // A click on the box marks the owner's input as consumed.
    moveMouse(300, 200);
    frame();
    owner.setInputConsumed(false);
    clock->advance(15);
    input.beginFrame(clock->nowMs());
    context->trackMouse(input);
    box.process(input);
    EXPECT_TRUE(owner.isInputConsumed());

    // Escape (with a cancel button) closes without the action.
    keyDown(KeyEscape);
    clock->advance(15);
    input.beginFrame(clock->nowMs());
    box.process(input);
    EXPECT_FALSE(box.isShown());
    EXPECT_EQ(0, confirmations);
    keyUp(KeyEscape);

    // Confirm runs the action, then closes.
    messageBoxOpen(box, true, true);
    box.focusConfirmButton();
    keyDown(KeyReturn);
    clock->advance(15);
    input.beginFrame(clock->nowMs());
    box.process(input);
    keyUp(KeyReturn);
    clock->advance(15);
    input.beginFrame(clock->nowMs());
    box.process(input);
    EXPECT_EQ(1, confirmations);
    EXPECT_FALSE(box.isShown());

    // The notice closes on Escape even when it was given a cancel button.
    classImpossibleBox impossible;
    impossible.open(context.get(), "", false, false, true, 200, 150, 480, 180, "No.", true, false, &owner);
    messageBoxOpen(impossible, true, true);
    keyDown(KeyEscape);
    clock->advance(15);
    input.beginFrame(clock->nowMs());
    impossible.process(input);
    EXPECT_FALSE(impossible.isShown());
    keyUp(KeyEscape);
}

TEST_F(MessageBoxTest, RenameBoxServesItsNoticeFirst)
{
    classRenameBox rename;
    rename.open(context.get(), "", false, false, true, 200, 150, 480, 230, "New name:", true, true, nullptr);
    messageBoxOpen(rename, true, true);
    rename.showNameTaken("Maps");
    classImpossibleBox& notice = rename.getNotice();
    ASSERT_TRUE(notice.isShown());
    EXPECT_EQ("Impossible", notice.getTitle(false));
    EXPECT_EQ("A file or folder called 'Maps' already exists. Please select a different name.",
              notice.getTextArea().getText());
    EXPECT_EQ(rename.getX() + 25, notice.getX());

    // Escape now closes the notice only.
    keyDown(KeyEscape);
    clock->advance(15);
    input.beginFrame(clock->nowMs());
    rename.process(input);
    EXPECT_FALSE(notice.isShown());
    EXPECT_TRUE(rename.isShown());
    keyUp(KeyEscape);
}
