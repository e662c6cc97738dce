// The file-selection box on a temporary folder tree: listing (folders first,
// extension filters), navigation, typed names for opening and saving (kept
// inside the folder shown), new folder, rename, delete, moving files by
// dropping them, and the two searches.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include <boost/filesystem.hpp>

#include "base/binary_file.h"
#include "platform/paths.h"
#include "ui/file_selection_box.h"
#include "support/widget_fixture.h"

namespace fs = boost::filesystem;

namespace {

class FileSelectionTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        root = fs::temp_directory_path() / fs::unique_path("fsbox-%%%%-%%%%");
        fs::create_directories(root / "Beta");
        fs::create_directories(root / "alpha" / "inner");
        fs::create_directories(root / "Empty");
        file("a.cml", "A");
        file("b.CML", "B");
        file("c.txt", "C");
        file("d.cml", "D");
        file("alpha/inner/deep.cml", "deep");
        file("Beta/d.cml", "old d");
        clearPathCache();
    }
    void TearDown() override
    {
        boxes.clear();
        boost::system::error_code ec;
        fs::remove_all(root, ec);
        WidgetTest::TearDown();
    }
    void file(const std::string& name, const std::string& content)
    {
        std::ofstream out((root / name).string(), std::ios::binary);
        out << content;
    }
    std::string read(const std::string& name)
    {
        std::ifstream in((root / name).string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool has(const std::string& name) { return fs::exists(root / name); }
    // A dialog at (100, 50) on the tree; shown and focused.
    cp::cpFileSelectionBox& open(const std::string& ext, bool withField, bool save, bool searches = false)
    {
        // Widgets stay registered with the context: keep every box until the end.
        boxes.push_back(std::make_unique<cp::cpFileSelectionBox>());
        box = boxes.back().get();
        box->setSearchFilename(searches);
        box->setSearchInScripts(searches);
        box->openDialog(context.get(), "Files", false, false, true, 100, 50, root.string(), ext, withField, save,
                        nullptr, false);
        box->setShown(true);
        box->takeFocus();
        return *box;
    }
    int rowOf(const std::string& name)
    {
        const std::vector<std::string> names = box->listedNames();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    void select(const std::string& name)
    {
        const int r = rowOf(name);
        ASSERT_GE(r, 0) << name;
        box->getList().selectRow(r, true, false);
    }
    // Window position of a row of the list.
    sf::Vector2i rowPoint(int row)
    {
        cp::cpListBox& l = box->getList();
        const float top = l.getInnerTop() + l.getHeaderHeight() +
                          static_cast<float>((row - l.getFirstVisibleRow()) * (l.getRowHeight() + 1));
        return {static_cast<int>(l.getInnerLeft() + 150), static_cast<int>(top + l.getRowHeight() / 2)};
    }
    // Prompts are answered from the keyboard: Return on the focused Confirm
    // button, Escape for Cancel.
    void confirm(cp::cpMessageBox& prompt)
    {
        prompt.focusConfirmButton();
        tapKey(KeyReturn);
    }
    void cancel() { tapKey(KeyEscape); }
    void clickButton(cp::cpButton& b)
    {
        click(static_cast<int>(b.getX() + b.getWidth() / 2), static_cast<int>(b.getY() + b.getHeight() / 2));
    }

    fs::path root;
    std::vector<std::unique_ptr<cp::cpFileSelectionBox>> boxes;
    cp::cpFileSelectionBox* box = nullptr;
};

}  // namespace

TEST_F(FileSelectionTest, ListsFoldersFirstWithTheExtensionFilter)
{
    cp::cpFileSelectionBox& b = open(".cml", false, false);
    const std::vector<std::string> names = b.listedNames();
    ASSERT_EQ(5u, names.size());
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(b.isFolderRow(r)) << names[static_cast<size_t>(r)];
    EXPECT_FALSE(b.isFolderRow(3));
    // Upper-case extensions and other files are not listed.
    EXPECT_EQ(-1, rowOf("b.CML"));
    EXPECT_EQ(-1, rowOf("c.txt"));
    EXPECT_GE(rowOf("a.cml"), 3);
    EXPECT_GE(rowOf("d.cml"), 3);
    EXPECT_EQ(root.string(), b.getCurrentFolder());
    EXPECT_EQ(cp::TypeFileSelectionBox, b.getTypeCode());
    EXPECT_EQ(405.f, b.getHeight());

    // Sorting by name keeps the folders on top.
    b.getList().setSortMode(true);
    b.refreshCurrentFolder();
    EXPECT_EQ((std::vector<std::string>{"Beta", "Empty", "alpha", "a.cml", "d.cml"}), b.listedNames());

    // An empty extension lists every file; ".jpg" lists ".png" too.
    file("p.png", "P");
    file("q.jpg", "Q");
    clearPathCache();
    cp::cpFileSelectionBox& all = open("", false, false);
    EXPECT_EQ(9u, all.listedNames().size());
    cp::cpFileSelectionBox& pictures = open(".jpg", false, false);
    EXPECT_GE(rowOf("p.png"), 0);
    EXPECT_GE(rowOf("q.jpg"), 0);
    EXPECT_EQ(5u, pictures.listedNames().size());
}

TEST_F(FileSelectionTest, NavigatesByDoubleClickBackspaceAndKeepsTheFolderWhenNotFresh)
{
    cp::cpFileSelectionBox& b = open(".cml", false, false);
    b.getList().setSortMode(true);
    b.refreshCurrentFolder();
    const sf::Vector2i alphaRow = rowPoint(rowOf("alpha"));
    moveMouse(alphaRow.x, alphaRow.y);
    frame();
    pressLeft(alphaRow.x, alphaRow.y);
    frame();
    releaseLeft(alphaRow.x, alphaRow.y);
    frame();
    pressLeft(alphaRow.x, alphaRow.y);
    frame();
    releaseLeft(alphaRow.x, alphaRow.y);
    frame();
    EXPECT_EQ((root / "alpha").string(), b.getCurrentFolder());
    EXPECT_EQ((std::vector<std::string>{"inner"}), b.listedNames());

    tapKey(KeyBack);
    EXPECT_EQ(root.string(), b.getCurrentFolder());

    // An owner passing "only if fresh" keeps the folder the player left.
    b.refreshFileList((root / "alpha").string(), true, false, false, false);
    b.refreshFileList(root.string(), true, false, true, false);
    EXPECT_EQ((root / "alpha").string(), b.getCurrentFolder());

    // Going up at the root of the file system stays there.
    b.refreshFileList("/", true, false, false, false);
    b.goUp();
    EXPECT_EQ("/", b.getCurrentFolder());
}

TEST_F(FileSelectionTest, OpensAFileBySelectionOrByName)
{
    cp::cpFileSelectionBox& b = open(".cml", false, false);
    select("d.cml");
    b.openSelected();
    EXPECT_TRUE(cp::fileSelectionBoxTakeConfirmed(b, false));
    EXPECT_EQ((root / "d.cml").string(), cp::fileSelectionBoxGetFilePath(b));
    EXPECT_EQ("d", cp::fileSelectionBoxGetFileName(b));
    EXPECT_TRUE(cp::fileSelectionBoxTakeConfirmed(b, true));
    EXPECT_FALSE(cp::fileSelectionBoxTakeConfirmed(b, false));

    // Escape cancels.
    keyDown(KeyEscape);
    frame();
    EXPECT_TRUE(cp::fileSelectionBoxTakeCancelled(b, true));
    keyUp(KeyEscape);
    frame();

    cp::cpFileSelectionBox& named = open(".cml", true, false);
    named.setFileNameText("a");
    named.openByName();
    EXPECT_TRUE(named.takeConfirmed(true));
    EXPECT_EQ((root / "a.cml").string(), named.getChosenPath());
    named.setFileNameText("missing");
    named.openByName();
    EXPECT_FALSE(named.takeConfirmed(true));
    // A name that names a folder opens nothing.
    named.setFileNameText("Beta");
    named.openByName();
    EXPECT_FALSE(named.takeConfirmed(true));
}

TEST_F(FileSelectionTest, SavingAsksBeforeOverwritingAndRefusesEscapingNames)
{
    cp::cpFileSelectionBox& b = open(".cml", true, true);
    struct Case {
        const char* typed;
        const char* expectedFile;
    };
    // A typed name gets the extension unless it already ends in it (case included).
    for (const Case& c : {Case{"new", "new.cml"}, Case{"abc", "abc.cml"}, Case{"x.cml", "x.cml"},
                          Case{"a.CML", "a.CML.cml"}, Case{".cml", ".cml.cml"}}) {
        b.setFileNameText(c.typed);
        b.checkSaveName();
        EXPECT_TRUE(b.takeConfirmed(true)) << c.typed;
        EXPECT_EQ((root / c.expectedFile).string(), b.getChosenPath()) << c.typed;
    }

    // An existing file asks first; confirming answers Confirm.
    b.setFileNameText("a");
    b.checkSaveName();
    EXPECT_FALSE(b.takeConfirmed(false));
    ASSERT_TRUE(b.getOverwritePrompt().isShown());
    EXPECT_EQ("Overwrite File", b.getOverwritePrompt().getTitle(false));
    confirm(b.getOverwritePrompt());
    EXPECT_TRUE(b.takeConfirmed(true));
    EXPECT_FALSE(b.getOverwritePrompt().isShown());
    EXPECT_EQ((root / "a.cml").string(), b.getChosenPath());

    // A folder of that name refuses.
    fs::create_directories(root / "Folder.cml");
    clearPathCache();
    b.setFileNameText("Folder");
    b.checkSaveName();
    EXPECT_FALSE(b.takeConfirmed(true));
    EXPECT_TRUE(b.getNotice().isShown());
    b.getNotice().close();

    // Names that would leave the folder are refused with a notice.
    for (const char* bad : {"../escape", "/tmp/escape", "sub/file", "..", "."}) {
        b.setFileNameText(bad);
        b.checkSaveName();
        EXPECT_FALSE(b.takeConfirmed(true)) << bad;
        EXPECT_TRUE(b.getNotice().isShown()) << bad;
        b.getNotice().close();
    }
}

TEST_F(FileSelectionTest, NewFolderIsNamedAtOnceAndRenamesFollowTheRules)
{
    cp::cpFileSelectionBox& b = open(".cml", false, false);
    b.createFolderAction();
    ASSERT_TRUE(has("New Folder"));
    ASSERT_TRUE(b.getRenamePrompt().isShown());
    EXPECT_EQ("New Folder", b.getRenamePrompt().getInputText());
    EXPECT_EQ("Rename Folder", b.getRenamePrompt().getTitle(false));
    // A folder is renamed without an extension.
    b.getRenamePrompt().setInputText("Maps");
    b.renameSelected();
    EXPECT_FALSE(b.getRenamePrompt().isShown());
    EXPECT_TRUE(has("Maps"));
    EXPECT_FALSE(has("New Folder"));

    // Creating twice in a row: the second attempt is refused.
    b.createFolderAction();
    b.getRenamePrompt().close();
    b.createFolderAction();
    EXPECT_TRUE(b.getNotice().isShown());
    b.getNotice().close();

    // A file gets the extension appended, unless the name ends in it.
    select("a.cml");
    b.askNewName();
    EXPECT_EQ("a", b.getRenamePrompt().getInputText());
    EXPECT_EQ("Rename File", b.getRenamePrompt().getTitle(false));
    b.getRenamePrompt().setInputText("renamed");
    b.renameSelected();
    EXPECT_TRUE(has("renamed.cml"));
    EXPECT_EQ("A", read("renamed.cml"));
    select("renamed.cml");
    b.askNewName();
    b.getRenamePrompt().setInputText("again.cml");
    b.renameSelected();
    EXPECT_TRUE(has("again.cml"));

    // Onto an existing name: the prompt stays open and the inner notice tells it.
    select("again.cml");
    b.askNewName();
    b.getRenamePrompt().setInputText("d");
    b.renameSelected();
    EXPECT_TRUE(b.getRenamePrompt().isShown());
    EXPECT_TRUE(b.getRenamePrompt().getNotice().isShown());
    EXPECT_EQ("D", read("d.cml"));
    b.getRenamePrompt().getNotice().close();

    // Names leaving the folder are refused; nothing moves.
    for (const char* bad : {"../escaped", "Beta/inside", ".."}) {
        b.getRenamePrompt().setInputText(bad);
        b.renameSelected();
        EXPECT_TRUE(b.getRenamePrompt().getNotice().isShown()) << bad;
        b.getRenamePrompt().getNotice().close();
    }
    EXPECT_TRUE(has("again.cml"));
    EXPECT_FALSE(fs::exists(root.parent_path() / "escaped.cml"));
    EXPECT_FALSE(has("Beta/inside.cml"));

    // The same name closes the prompt.
    b.getRenamePrompt().setInputText("again");
    b.renameSelected();
    EXPECT_FALSE(b.getRenamePrompt().isShown());

    // A rename the file system refuses (the file vanished) is reported.
    select("again.cml");
    b.askNewName();
    fs::remove(root / "again.cml");
    b.getRenamePrompt().setInputText("gone");
    b.renameSelected();
    EXPECT_TRUE(b.getNotice().isShown());
    EXPECT_FALSE(has("gone.cml"));
}

TEST_F(FileSelectionTest, DeletesFilesAndEmptyFoldersOnly)
{
    cp::cpFileSelectionBox& b = open(".cml", false, false);
    select("alpha");
    b.confirmDelete();
    EXPECT_TRUE(b.getNotice().isShown());
    EXPECT_FALSE(b.getDeletePrompt().isShown());
    b.getNotice().close();
    EXPECT_TRUE(has("alpha/inner/deep.cml"));

    select("Empty");
    b.confirmDelete();
    ASSERT_TRUE(b.getDeletePrompt().isShown());
    EXPECT_EQ("Delete Folder", b.getDeletePrompt().getTitle(false));
    // The focus is on Cancel; a click on Confirm answers all the same.
    EXPECT_TRUE(b.getDeletePrompt().getCancelButton().hasFocus());
    clickButton(b.getDeletePrompt().getConfirmButton());
    EXPECT_FALSE(has("Empty"));
    EXPECT_FALSE(b.getDeletePrompt().isShown());
    EXPECT_EQ(-1, rowOf("Empty"));

    // Cancelling leaves the file.
    select("d.cml");
    b.confirmDelete();
    EXPECT_EQ("Delete File", b.getDeletePrompt().getTitle(false));
    cancel();
    EXPECT_TRUE(has("d.cml"));

    // A delete that fails is reported, not taken for done.
    select("d.cml");
    b.confirmDelete();
    fs::remove(root / "d.cml");
    b.deleteSelected();
    EXPECT_TRUE(b.getNotice().isShown());
}

TEST_F(FileSelectionTest, DroppingMovesFilesAndAsksBeforeReplacing)
{
    cp::cpFileSelectionBox& b = open(".cml", false, false);
    b.getList().setSortMode(true);
    b.refreshCurrentFolder();
    // Points at a place of the list, then drops the file there as a drag ends.
    auto dropAt = [&](const std::string& file, const sf::Vector2i& p) {
        b.getList().takeFocus();
        moveMouse(p.x, p.y);
        frame(2);
        b.setDragSource((root / file).string());
        EXPECT_TRUE(b.isDragging());
        frame();  // the button is up: the drag ends where the pointer is
        EXPECT_FALSE(b.isDragging());
    };
    auto onRow = [&](const std::string& name) { return rowPoint(rowOf(name)); };

    // Onto a folder that already holds a file of that name: asks; cancel keeps both.
    dropAt("d.cml", onRow("Beta"));
    ASSERT_TRUE(b.getDropPrompt().isShown());
    EXPECT_EQ("Overwrite File", b.getDropPrompt().getTitle(false));
    cancel();
    EXPECT_FALSE(b.getDropPrompt().isShown());
    EXPECT_EQ("D", read("d.cml"));
    EXPECT_EQ("old d", read("Beta/d.cml"));
    // Confirming replaces it.
    dropAt("d.cml", onRow("Beta"));
    ASSERT_TRUE(b.getDropPrompt().isShown());
    confirm(b.getDropPrompt());
    EXPECT_FALSE(has("d.cml"));
    EXPECT_EQ("D", read("Beta/d.cml"));

    // Onto a folder without that name: moved at once.
    dropAt("a.cml", onRow("alpha"));
    EXPECT_FALSE(has("a.cml"));
    EXPECT_EQ("A", read("alpha/a.cml"));

    // Onto its own folder's list area: nothing happens.
    file("e.cml", "E");
    clearPathCache();
    b.refreshCurrentFolder();
    dropAt("e.cml", rowPoint(b.getList().getRowCount() + 2));
    EXPECT_TRUE(has("e.cml"));
    EXPECT_FALSE(b.getNotice().isShown());
    EXPECT_FALSE(b.getDropPrompt().isShown());

    // A folder in the way of the move is reported; the file stays.
    fs::create_directories(root / "Beta" / "e.cml");
    clearPathCache();
    dropAt("e.cml", onRow("Beta"));
    EXPECT_TRUE(has("e.cml"));
    EXPECT_TRUE(b.getNotice().isShown());
}

TEST_F(FileSelectionTest, SearchesByFileNameAndInsideScripts)
{
    auto script = [&](const std::string& name, const std::string& command, const std::string& text, int value) {
        FILE* f = std::fopen((root / name).string().c_str(), "wb");
        ASSERT_NE(nullptr, f);
        writeString("BASIC DATA VERSION 1", f);
        writeInt32(1, f);
        writeString(command, f);
        writeInt32(2, f);
        writeInt32(1, f);  // text entry
        writeInt32(static_cast<int32_t>(text.size()), f);
        std::fwrite(text.data(), 1, text.size(), f);
        writeInt32(12, f);  // a value entry
        writeInt32(value, f);
        writeString("SCRIPT DATA END", f);
        std::fclose(f);
    };
    script("Guard_Talk.mls", "Dialogue", "Hello_there traveller", 7);
    script("Trap.mls", "Damage", "Ouch", 4242);
    script("Broken.mls", "Say", "Hello", 1);
    // A truncated script keeps nothing and matches nothing.
    fs::resize_file(root / "Broken.mls", 30);
    clearPathCache();

    cp::cpFileSelectionBox& b = open(".mls", false, false, true);
    EXPECT_EQ(405.f + 80.f, b.getHeight());
    EXPECT_EQ(6u, b.listedNames().size());
    // The box asks the installed matcher about each script (the editor
    // installs the script reader's search); here, what the files were given.
    std::vector<std::string> asked;
    b.setScriptMatcher([&asked](const std::string& path, const std::string& text) {
        asked.push_back(fs::path(path).filename().string());
        const std::string name = asked.back();
        if (name == "Guard_Talk.mls") return text == "hello there";
        if (name == "Trap.mls") return text == "424" || text == "damage";
        return false;
    });

    b.getSearchFilenameField().setText("guard talk");
    b.searchFileName();
    EXPECT_EQ((std::vector<std::string>{"Guard_Talk.mls"}), b.listedNames());
    b.getSearchFilenameField().setText("");
    b.searchFileName();
    EXPECT_EQ(6u, b.listedNames().size());

    b.getSearchInScriptsField().setText("HELLO THERE");
    b.searchInScripts();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ((std::vector<std::string>{"Broken.mls", "Guard_Talk.mls", "Trap.mls"}), asked)
        << "scripts only, by their full path, with the text in lower case";
    std::vector<std::string> kept = b.listedNames();
    EXPECT_EQ(4u, kept.size());  // three folders and the matching script
    EXPECT_GE(rowOf("Guard_Talk.mls"), 0);
    EXPECT_EQ(-1, rowOf("Broken.mls"));

    b.getSearchInScriptsField().setText("424");
    b.searchInScripts();
    EXPECT_GE(rowOf("Trap.mls"), 0);
    EXPECT_EQ(-1, rowOf("Guard_Talk.mls"));
    b.getSearchInScriptsField().setText("damage");
    b.searchInScripts();
    EXPECT_GE(rowOf("Trap.mls"), 0);

    // A search that leaves no rows: later searches do nothing until the folder is read again.
    b.getSearchFilenameField().setText("nothing matches this");
    b.searchFileName();
    EXPECT_EQ(0u, b.listedNames().size());
    b.getSearchFilenameField().setText("");
    b.searchFileName();
    EXPECT_EQ(0u, b.listedNames().size());
    b.refreshCurrentFolder();
    EXPECT_EQ(6u, b.listedNames().size());
}

// The overwrite prompt, the delete prompt and the folder-not-empty notice take
// the box and its direct children out of the keyboard focus cycle; other
// notices leave it alone.
TEST_F(FileSelectionTest, PromptsTakeTheBoxOutOfTheFocusCycle)
{
    cp::cpFileSelectionBox& b = open(".cml", true, true);
    auto rejoin = [&]() { context->setTabFocusable(&b, true); };
    auto inCycle = [&]() { return b.isTabFocusable() || b.getList().isTabFocusable(); };

    rejoin();
    b.setFileNameText("../escape");  // refused with the plain notice
    b.checkSaveName();
    ASSERT_TRUE(b.getNotice().isShown());
    EXPECT_TRUE(b.isTabFocusable());
    EXPECT_TRUE(b.getList().isTabFocusable());
    b.getNotice().close();

    b.setFileNameText("a");
    b.checkSaveName();
    ASSERT_TRUE(b.getOverwritePrompt().isShown());
    EXPECT_FALSE(inCycle());
    b.getOverwritePrompt().close();

    for (const char* name : {"d.cml", "Empty", "alpha"}) {
        rejoin();
        ASSERT_TRUE(inCycle());
        select(name);
        b.confirmDelete();
        EXPECT_TRUE(b.getDeletePrompt().isShown() || b.getNotice().isShown()) << name;
        EXPECT_FALSE(inCycle()) << name;
        b.getDeletePrompt().close();
        b.getNotice().close();
    }
}

// The notice has the paper colours, and the "Search in scripts" row
// keeps its place when the file-name search is off.
TEST_F(FileSelectionTest, NoticeColoursAndTheScriptSearchRow)
{
    cp::cpFileSelectionBox& b = open(".cml", true, true);
    EXPECT_EQ(sf::Color(255, 240, 220), b.getNotice().getTopColour());
    EXPECT_EQ(sf::Color(247, 232, 207), b.getNotice().getBottomColour());
    fs::create_directories(root / "Folder.cml");
    clearPathCache();
    b.setFileNameText("Folder");
    b.checkSaveName();
    ASSERT_TRUE(b.getNotice().isShown());
    b.getNotice().close();

    boxes.push_back(std::make_unique<cp::cpFileSelectionBox>());
    cp::cpFileSelectionBox& scripts = *boxes.back();
    scripts.setSearchInScripts(true);
    scripts.openDialog(context.get(), "Scripts", false, false, true, 100, 50, root.string(), ".mls", true, false,
                       nullptr, false);
    const float Y = 50 + scripts.getTitleHeight();
    EXPECT_EQ(Y + 426 + 6, scripts.getSearchInScriptsField().getY());
    EXPECT_EQ(Y + 389 + 6, scripts.getSearchFilenameField().getY());
}

// Opening the selected file while saving saves under the typed name; the
// list's Space latch stays the list's.
TEST_F(FileSelectionTest, OpeningTheSelectionWhileSavingKeepsTheTypedName)
{
    cp::cpFileSelectionBox& b = open(".cml", true, true);
    b.setFileNameText("mine");
    select("a.cml");
    b.openSelected();
    EXPECT_EQ("mine", b.getFileNameField().getTypedText());
    EXPECT_FALSE(b.getOverwritePrompt().isShown());
    EXPECT_TRUE(b.takeConfirmed(true));
    EXPECT_EQ((root / "mine.cml").string(), b.getChosenPath());

    cp::cpFileSelectionBox& browse = open(".cml", false, false);
    select("d.cml");
    const sf::Vector2i row = rowPoint(rowOf("d.cml"));
    moveMouse(row.x, row.y);
    frame();
    browse.getList().takeFocus();
    keyDown(KeySpace);
    frame();
    EXPECT_EQ(KeySpace, browse.getList().takeSpaceOrReturn(false));
    keyUp(KeySpace);
    keyDown(KeyReturn);
    frame();
    EXPECT_TRUE(browse.takeConfirmed(false)) << "Return opens the selected row even after a Space";
    EXPECT_EQ((root / "d.cml").string(), browse.getChosenPath());
    keyUp(KeyReturn);
    frame();
}
