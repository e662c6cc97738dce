// Drop-down boxes (open, browse, choose, cancel, type-ahead, list growth)
// and text input boxes (typing, limits, editing keys).
#include "ui/drop_down_box.h"
#include "ui/text_input_box.h"
#include "support/widget_fixture.h"

using namespace cp;

namespace {
const std::vector<std::string> Feats = {"[All] Alertness", "[All] Point Blank Shot", "[All] Power Attack",
                                        "[Fighter] Cleave", "[All] Precise Shot"};
}

TEST_F(WidgetTest, DropDownOpensOnReleaseAndChoosesByClick)
{
    cpDropDownBox box;
    box.create(context.get(), "", nullptr, 100, 100, 200);
    box.addEntries({"Alpha", "Beta", "Gamma"}, true, false, "");
    EXPECT_EQ("Alpha", box.getChosenText());
    ASSERT_FALSE(box.isListShown());

    moveMouse(150, 108);
    frame();
    pressLeft(150, 108);
    frame();
    EXPECT_FALSE(box.isListShown()) << "opens on the release";
    releaseLeft(150, 108);
    frame();
    ASSERT_TRUE(box.isListShown());
    EXPECT_TRUE(box.getList()->hasFocus());

    // Browse by hovering over the third row, then click it.
    cpSelectionBox* list = box.getList();
    drawFrame();
    const float rowY = list->getY() + (list->getHeight() - list->getVisibleRows() * list->getRowPitch()) / 2 +
                       2 * list->getRowPitch() + 5;
    moveMouse(150, static_cast<int>(rowY));
    frame();
    EXPECT_EQ(2, box.getSelectedIndex());
    EXPECT_EQ(0, box.getCurrentIndex()) << "browsing does not choose";
    pressLeft(150, static_cast<int>(rowY));
    frame();
    releaseLeft(150, static_cast<int>(rowY));
    frame();
    EXPECT_FALSE(box.isListShown());
    EXPECT_EQ("Gamma", box.getChosenText());
    EXPECT_TRUE(box.takeSelectionChanged(true));
    EXPECT_TRUE(box.takeListClosed(true));
}

TEST_F(WidgetTest, DropDownKeysOpenEscapeKeepsAndLettersJump)
{
    cpDropDownBox box;
    box.create(context.get(), "", nullptr, 100, 100, 250);
    box.addEntries(Feats, true, false, "");
    context->setFocus(&box);
    moveMouse(600, 600);
    frame();
    tapKey(KeyDown);
    ASSERT_TRUE(box.isListShown());

    // "P" jumps past the bracketed prefixes, again to the next, then wraps.
    tapKey(KeyP);
    EXPECT_EQ(1, box.getSelectedIndex());
    tapKey(KeyP);
    EXPECT_EQ(2, box.getSelectedIndex());
    tapKey(KeyP);
    EXPECT_EQ(4, box.getSelectedIndex());
    tapKey(KeyP);
    EXPECT_EQ(1, box.getSelectedIndex());

    // Escape closes as chosen but keeps the current entry.
    keyDown(KeyEscape);
    frame();
    EXPECT_TRUE(box.wasEntryChosen());
    EXPECT_FALSE(box.isListShown());
    EXPECT_EQ(0, box.getCurrentIndex());
    keyUp(KeyEscape);
    frame();

    // Return chooses the browsed entry.
    tapKey(KeyReturn);
    ASSERT_TRUE(box.isListShown());
    tapKey(KeyC);
    keyDown(KeyReturn);
    frame();
    EXPECT_TRUE(box.wasEntryChosen());
    EXPECT_EQ("[Fighter] Cleave", box.getChosenText());
    keyUp(KeyReturn);
    frame();
}

TEST_F(WidgetTest, DropDownClickOnOpenBoxRestoresAndToggles)
{
    cpDropDownBox box;
    box.create(context.get(), "", nullptr, 100, 100, 200);
    box.addEntries({"One", "Two", "Three"}, true, false, "");
    click(150, 108);
    ASSERT_TRUE(box.isListShown());
    box.getList()->setSelected(2);  // as if browsed
    moveMouse(150, 108);
    frame();
    pressLeft(150, 108);
    frame();
    releaseLeft(150, 108);
    frame();
    EXPECT_TRUE(box.wasToggled());
    EXPECT_FALSE(box.wasEntryChosen());
    EXPECT_FALSE(box.isListShown());
    EXPECT_EQ(0, box.getSelectedIndex()) << "browsing undone";
}

TEST_F(WidgetTest, DropDownListGrowsToItsLimitAndOpensAboveNearTheBottom)
{
    cpDropDownBox box;
    box.create(context.get(), "", nullptr, 100, 100, 200);
    EXPECT_EQ(12.f, box.getListHeight());
    for (int i = 0; i < 20; ++i) box.addEntry("Entry " + std::to_string(i), i);
    EXPECT_EQ(12.f + 13 * 21, box.getListHeight());
    EXPECT_EQ(285.f, box.getList()->getHeight());

    cpDropDownBox low;
    low.create(context.get(), "", nullptr, 100, 650, 200);
    for (int i = 0; i < 8; ++i) low.addEntry("Entry " + std::to_string(i), i);
    EXPECT_LT(low.getList()->getY() + low.getList()->getHeight(), 651.f);

    // Lookups by text: missing texts fall back to entry 0 or are added.
    low.selectByText("Missing", false, true, false);
    EXPECT_EQ(0, low.getCurrentIndex());
    low.selectByText("Added", false, true, true);
    EXPECT_EQ("Added", low.getChosenText());
    EXPECT_EQ(9, low.getEntryCount());

    cpDropDownBox prefixed;
    prefixed.create(context.get(), "", nullptr, 400, 100, 200);
    prefixed.addEntries({"Data/Maps/", "Data/Maps/a.map", "Other"}, false, false, "Data/Maps/");
    EXPECT_EQ("", prefixed.getEntryText(0));
    EXPECT_EQ("a.map", prefixed.getEntryText(1));
    EXPECT_EQ("Other", prefixed.getEntryText(2));
    prefixed.sortEntries();
    EXPECT_EQ("", prefixed.getEntryText(0));
    EXPECT_EQ("Other", prefixed.getEntryText(1)) << "bytes compare: capitals first";
    EXPECT_EQ("a.map", prefixed.getEntryText(2));
}

TEST_F(WidgetTest, TextInputTakesPrintableLatin1WithinItsWidth)
{
    cpTextInputBox box;
    box.create(context.get(), "", 0, nullptr, 100, 100, 120, 24);
    EXPECT_EQ(cpTextInputBox::AlignLeft, box.getAlignment());

    typeText("ab");
    EXPECT_EQ("", box.getText()) << "only the focused box takes text";
    context->setFocus(&box);
    moveMouse(600, 600);
    frame();
    typeText("Caf\xE9");
    context->dispatchEvent(inputEvents::textEntered(8));     // control character
    context->dispatchEvent(inputEvents::textEntered(0xA3));  // 163: outside 192-255
    context->dispatchEvent(inputEvents::textEntered(0x1E9)); // not a Latin-1 letter
    EXPECT_EQ("Caf\xE9", box.getText());

    // Typing into a full box drops the new characters.
    typeText(std::string(40, 'W'));
    const std::string full = box.getText();
    EXPECT_LT(full.size(), 40u + 5u);
    ByteText measure = box.getLabel();
    EXPECT_LE(measure.localRect().width, 120 - 8 - 14);
    typeText("W");
    EXPECT_EQ(full, box.getText());

    // setText keeps only the longest prefix that fits.
    box.setText(std::string(60, 'M'));
    EXPECT_LT(box.getText().size(), 60u);
    EXPECT_FALSE(box.getText().empty());
}

TEST_F(WidgetTest, TextInputEditingKeys)
{
    cpTextInputBox box;
    box.create(context.get(), "", 13, nullptr, 100, 100, 300, 24);
    context->setFocus(&box);
    moveMouse(600, 600);
    frame();
    typeText("abcdefghij");
    frame();
    EXPECT_TRUE(box.wasTextChanged());

    // Backspace: one at the press, then at the repeat rate.
    keyDown(KeyBack);
    frame();
    EXPECT_EQ("abcdefghi", box.getText());
    frame(20);  // 300 ms
    EXPECT_EQ("abcdefghi", box.getText());
    frame(20);  // past the repeat delay
    EXPECT_LT(box.getText().size(), 9u);
    EXPECT_GT(box.getText().size(), 4u);
    keyUp(KeyBack);
    frame();

    tapKey(KeyDelete);
    EXPECT_EQ("", box.getText());
    keyDown(KeyBack);
    frame();
    EXPECT_EQ("", box.getText());
    keyUp(KeyBack);
    frame();

    keyDown(KeyReturn);
    frame();
    EXPECT_TRUE(box.takeEntered(true));
    frame();
    EXPECT_FALSE(box.takeEntered(true)) << "Return is locked after the first frame";
    keyUp(KeyReturn);
    frame();

    box.setEnabled(false);
    EXPECT_EQ(sf::Color(150, 150, 150), box.getLabel().getColor());
}
