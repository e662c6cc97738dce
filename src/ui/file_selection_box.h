// The file browser dialog: lists one folder (folders first, then the files
// with the dialog's extension), moves through folders and returns a chosen
// file for opening, importing or saving. It also manages files in place:
// new folder, rename, delete (files and empty folders), moving a file by
// dragging it onto a folder row or the parent-folder button, and two
// filtering searches (by file name, and inside script files).
//
// Owners derive one dialog per use, build it once with openDialog, show it
// when needed and, in their process step, run handleInput and read the
// answer (fileSelectionBoxTakeConfirmed / ...TakeCancelled, the chosen path).
//
// Names the user types (file name, new name) stay inside the folder shown:
// a name holding "/" or equal to "." or ".." is refused with a notice. File
// operations that fail are told in the notice, never followed as if done.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>

#include "ui/button.h"
#include "ui/labelled_window.h"
#include "ui/list_box.h"
#include "ui/message_box.h"
#include "ui/text_box.h"
#include "ui/text_input_box.h"

namespace cp {

class cpFileSelectionBox;

// The six buttons of the box; each runs its action on the box.
class cpFileSelectionBoxButton : public cpButton {
public:
    void setBox(cpFileSelectionBox* b) { box = b; }

protected:
    cpFileSelectionBox* box = nullptr;
};
class classCreateFolder : public cpFileSelectionBoxButton {
public:
    void onClick() override;
};
class classRenameFileOrFolder : public cpFileSelectionBoxButton {
public:
    void onClick() override;
};
class classRefreshView : public cpFileSelectionBoxButton {
public:
    void onClick() override;
};
class classGoUpToParentDirectory : public cpFileSelectionBoxButton {
public:
    void onClick() override;
};
class classOpenFileOrFolder : public cpFileSelectionBoxButton {
public:
    void onClick() override;
};
class classCancelButton : public cpFileSelectionBoxButton {
public:
    void onClick() override;
};

// The rename prompt of the box: a confirmed name is handed to the box, which
// closes the prompt or keeps it open (the name is taken) itself.
class classFileRenamePrompt : public classRenameBox {
public:
    void process(LiveInput& input) override;
    void setRenameAction(std::function<void()> action) { renameAction = std::move(action); }

private:
    std::function<void()> renameAction;
};

class cpFileSelectionBox : public cpLabelledWindow {
public:
    cpFileSelectionBox();
    ~cpFileSelectionBox() override;

    // Builds the dialog and lists the start folder. The start folder
    // "Modules" is the user's Modules folder (created when missing); any
    // other is taken relative to the working folder. The three style values
    // are the window's movable, resizable and title-bar options.
    void openDialog(cpContext* context, const std::string& title, bool style1, bool style2, bool style3, float x,
                    float y, const std::string& startFolder, const std::string& extension, bool hasFileNameField,
                    bool saveMode, cpObject* parent, bool showProgress);

    void refreshFileList(const std::string& folder, bool leaveSelection, bool unused, bool onlyIfFresh,
                         bool showProgress);
    void refreshCurrentFolder() { refreshFileList(currentFolder, true, false, false, showProgressFlag); }
    void setFileNameText(const std::string& text) { fileNameField.setText(text); }

    // ---- answer ----
    bool takeConfirmed(bool reset);
    bool takeCancelled(bool reset);
    const std::string& getChosenPath() const { return chosenPath; }
    const std::string& getChosenName() const { return chosenName; }
    std::string getRelativePath() const;
    bool getFollowUp() const { return followUp; }
    void setFollowUp(bool f) { followUp = f; }
    void setSearchFilename(bool on) { showSearchFilename = on; }
    void setSearchInScripts(bool on) { showSearchInScripts = on; }
    bool isDragging() const { return dragging; }

    // ---- actions (buttons, keys and the prompts call these) ----
    void goUp();
    void cancel();
    void openSelected();
    // Save mode: checkSaveName; otherwise openByName.
    void openByNameOrSave();
    void openByName();
    void checkSaveName();
    void takeNameFromSelection();
    void createFolderAction();
    void askNewName();
    void renameSelected();
    void confirmDelete();
    void deleteSelected();
    void startDrag();
    void dropDraggedFile();
    void replaceDropTarget();
    void searchFileName();
    void searchInScripts();
    // What the script search asks of a script file: whether it holds the
    // (lower-case) text. The editor installs the script reader's test; with
    // none, no script matches.
    using ScriptMatcher = std::function<bool(const std::string& path, const std::string& loweredText)>;
    void setScriptMatcher(ScriptMatcher matcher) { scriptMatcher = std::move(matcher); }
    void putFoldersFirst();

    // ---- state ----
    const std::string& getCurrentFolder() const { return currentFolder; }
    const std::string& getProgramFolder() const { return programFolder; }
    const std::string& getExtension() const { return extension; }
    const std::string& getSelectedPath() const { return selectedPath; }
    bool isFresh() const { return fresh; }
    bool isDropAllowed() const { return dropAllowed; }
    int getLastStateCode() const { return lastStateCode; }
    // Names of the rows in list order (for owners and tests).
    std::vector<std::string> listedNames() const;
    bool isFolderRow(int row) const;
    cpListBox& getList() { return list; }
    cpTextBox& getAddressBar() { return addressBar; }
    cpTextInputBox& getFileNameField() { return fileNameField; }
    cpTextInputBox& getSearchFilenameField() { return searchFilenameField; }
    cpTextInputBox& getSearchInScriptsField() { return searchInScriptsField; }
    cpMessageBox& getDeletePrompt() { return deletePrompt; }
    cpMessageBox& getNotice() { return notice; }
    classFileRenamePrompt& getRenamePrompt() { return renamePrompt; }
    cpMessageBox& getOverwritePrompt() { return overwritePrompt; }
    cpMessageBox& getDropPrompt() { return dropPrompt; }
    cpButton& getCreateFolderButton() { return createFolderButton; }
    cpButton& getRenameButton() { return renameButton; }
    cpButton& getRefreshButton() { return refreshButton; }
    cpButton& getGoUpButton() { return goUpButton; }
    cpButton& getOpenButton() { return openButton; }
    cpButton& getCancelButton() { return cancelButton; }
    // Sets the move source as a drag would (the drop then goes where the pointer is).
    void setDragSource(const std::string& path);

    // A name typed by the user that names something in the current folder;
    // false for an empty name, "." and "..", or a name holding "/".
    static bool isPlainName(const std::string& name);

    void setPosition(float x, float y) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void takeFocus() override;
    void process(LiveInput& input) override;

protected:
    // The folder entry of the selected (or hovered) row: its full path, or
    // empty when the folder holds no such entry any more.
    std::string findSelectedEntry() const;
    std::string findHoveredEntry() const;
    std::string entryOfRow(int row) const;
    std::string nameOfRow(int row) const;
    // The chosen path and name for the typed name; false (with a notice)
    // when the name would leave the current folder.
    bool nameToPath();
    void showPrompt(cpMessageBox& box, const std::string& text, const std::string& title);
    void leaveFocusCycle();
    void showNotice(const std::string& text) { showPrompt(notice, text, "Impossible"); }
    void filterListing(const std::string& text, const std::function<bool(const std::string&)>& keep);
    void sortRows(bool byName);
    bool isPointerOverControl() const;
    void moveFile(const std::string& source, const std::string& target, bool replace);
    void progress(bool loading);
    void settleHover();

    cpTextBox addressBar;
    cpTextBox fileNameLabel;
    cpTextInputBox fileNameField;
    bool fresh = false;
    classCreateFolder createFolderButton;
    classRenameFileOrFolder renameButton;
    classRefreshView refreshButton;
    classGoUpToParentDirectory goUpButton;
    classOpenFileOrFolder openButton;
    classCancelButton cancelButton;
    classDeleteConfirmationBox deletePrompt;
    classImpossibleBox notice;
    classFileRenamePrompt renamePrompt;
    classOverwriteConfirmationBox overwritePrompt;
    classConfirmDragBox dropPrompt;
    cpListBox list;
    bool cancelled = false;
    bool confirmed = false;
    bool hasFileNameField = false;
    bool followUp = false;
    bool saveMode = false;
    std::string programFolder;
    std::string currentFolder;
    std::string chosenPath;
    std::string chosenName;
    std::string extension;
    std::string alternativeExtension;
    std::string selectedPath;
    bool dragging = false;
    bool dropAllowed = false;
    sf::Sprite dropAllowedPicture;
    sf::Sprite dropRefusedPicture;
    int lastStateCode = StateIdle;
    std::string moveSource;
    std::string moveTarget;
    bool showSearchFilename = false;
    bool showSearchInScripts = false;
    cpTextBox searchFilenameLabel;
    cpTextInputBox searchFilenameField;
    cpTextBox searchInScriptsLabel;
    cpTextInputBox searchInScriptsField;
    ScriptMatcher scriptMatcher;
    std::vector<cListBoxRow> fullListing;
    bool showProgressFlag = true;
};

// A file-selection box with a one-button message box its dialogs use to
// report refusals ("The file: ... is already open.").
class classFileSelectionBoxWithSingleButtonBox : public cpFileSelectionBox {
public:
    void open(cpContext* context, const std::string& title, bool style1, bool style2, bool style3, float x,
              float y, const std::string& startFolder, const std::string& extension, bool hasFileNameField,
              bool saveMode, cpObject* parent, bool showProgress);
    void draw() override;
    classSingleButtonBoxWithPolymorphicProcess& getSingleButtonBox() { return singleButtonBox; }
    int32_t getKeptStateCode() const { return keptStateCode; }
    void setKeptStateCode(int32_t s) { keptStateCode = s; }

private:
    classSingleButtonBoxWithPolymorphicProcess singleButtonBox;
    int32_t keptStateCode = StateIdle;
};

bool fileSelectionBoxTakeConfirmed(cpFileSelectionBox& box, bool reset);
bool fileSelectionBoxTakeCancelled(cpFileSelectionBox& box, bool reset);
std::string fileSelectionBoxGetFilePath(const cpFileSelectionBox& box);
std::string fileSelectionBoxGetFileName(const cpFileSelectionBox& box);
std::string fileSelectionBoxGetRelativePath(const cpFileSelectionBox& box);
bool fileSelectionBoxGetFollowUp(const cpFileSelectionBox& box);
void fileSelectionBoxSetFollowUp(cpFileSelectionBox& box, bool followUp);
void fileSelectionBoxSetSearchFilename(cpFileSelectionBox& box, bool on);
void fileSelectionBoxSetSearchInScripts(cpFileSelectionBox& box, bool on);
bool fileSelectionBoxIsDragging(const cpFileSelectionBox& box);

}  // namespace cp
