#include "ui/file_selection_box.h"

#include <functional>

#include <algorithm>
#include <ctime>

#include <boost/filesystem.hpp>

#include <SFML/Graphics/RenderWindow.hpp>

#include "ui/gui_context.h"
#include "ui/progress_scroll.h"
#include "base/text_helpers.h"
#include "platform/live_input.h"
#include "platform/paths.h"
#include "ui/context_access.h"

namespace fs = boost::filesystem;

namespace cp {

namespace {

const char* const FolderPicture = "Graphics/Icons1.png/0_2";
const char* const FilePicture = "Graphics/Icons1.png/1_2";
const char* const DropRefusedPicture = "Graphics/Icons3.png/1_1";
const char* const NewFolderName = "New Folder";

bool isDirectory(const fs::path& p)
{
    boost::system::error_code ec;
    return fs::is_directory(p, ec);
}

bool pathExists(const fs::path& p)
{
    boost::system::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The last four characters of a name (none when it has four or fewer).
std::string lastFour(const std::string& s) { return s.size() > 4 ? s.substr(s.size() - 4) : std::string(); }

std::string fileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

// ---------------------------------------------------------------------------
// Buttons and the rename prompt

void classCreateFolder::onClick()
{
    if (box) box->createFolderAction();
}
void classRenameFileOrFolder::onClick()
{
    if (box) box->askNewName();
}
void classRefreshView::onClick()
{
    if (box) box->refreshCurrentFolder();
}
void classGoUpToParentDirectory::onClick()
{
    if (box) box->goUp();
}
void classOpenFileOrFolder::onClick()
{
    if (!box) return;
    if (box->getFileNameField().getTypedText().empty())
        box->openSelected();
    else
        box->openByNameOrSave();
}
void classCancelButton::onClick()
{
    if (box) box->cancel();
}

void classFileRenamePrompt::process(LiveInput& input)
{
    clearHover();
    if (cpLabelledWindow* child = findShownChildWindow(false)) {
        child->process(input);
        return;
    }
    cpMessageBox::handleInput(input);
    if (isMouseOver() && getParent()) getParent()->setInputConsumed(true);
    if (takeConfirmed(true)) {
        if (renameAction)
            renameAction();
        else
            close();
    } else if (takeCancelled(true)) {
        close();
    }
}

// ---------------------------------------------------------------------------
// Building

cpFileSelectionBox::cpFileSelectionBox() = default;

cpFileSelectionBox::~cpFileSelectionBox() = default;

void cpFileSelectionBox::openDialog(cpContext* c, const std::string& titleText, bool style1, bool style2,
                                    bool style3, float nx, float ny, const std::string& startFolder,
                                    const std::string& ext, bool withField, bool save, cpObject* parentIn,
                                    bool showProgress)
{
    const bool F = withField;
    const float extraRows = (showSearchFilename ? 40.f : 0.f) + (showSearchInScripts ? 40.f : 0.f);
    cpLabelledWindow::create(c, titleText, style1, style2, style3, nx, ny, 522, (F ? 412.f : 405.f) + extraRows,
                             parentIn, true);
    frame.build(this, "RedGemWindowBig", sf::Color::Black);
    typeCode = TypeFileSelectionBox;
    cancelled = confirmed = followUp = false;
    chosenPath.clear();
    chosenName.clear();
    hasFileNameField = F;
    extension = ext;
    alternativeExtension = ext == ".jpg" ? ".png" : "";
    saveMode = save;
    lastStateCode = StateIdle;
    showProgressFlag = showProgress;
    setHoverOutline(false);
    setSwallowEscape(true);

    // Start folder.
    boost::system::error_code ec;
    programFolder = fs::current_path(ec).string();
    if (startFolder == "Modules") {
        fs::path modules = userSupportFolder() / "Modules";
        fs::create_directories(modules, ec);
        const fs::path canonical = fs::canonical(modules, ec);
        currentFolder = (ec ? modules : canonical).string();
    } else {
        const fs::path start(startFolder);
        currentFolder = (start.is_absolute() ? start : fs::path(programFolder) / start).string();
    }

    const float T = getTitleHeight();
    const float Y = y + T;
    const float C = F ? 6.f : 0.f;
    auto label = [&](cpTextBox& box, const std::string& text, float lx, float ly, float w, int size, bool show) {
        box.create(c, "Text", false, false, false, lx, ly, w, 20, false, false, false, this, "SmallTextButton");
        box.setCharacterSize(size);
        box.setPlainTextColour(sf::Color::White);
        box.setOutlined(true);
        box.setText(text, true);
        addWidget(&box, false);
        ctx::unregisterWidget(c, &box, true);
        box.setShown(show);
    };
    auto field = [&](cpTextInputBox& f, float fx, float fy, float w, bool show) {
        f.create(c, "", cpTextInputBox::AlignLeft, this, fx, fy, w, 18);
        f.setCharacterSize(13);
        addWidget(&f, false);
        f.setShown(show);
    };
    label(fileNameLabel, "File name:", x + 20, Y + 314, 92, 12, F);
    field(fileNameField, x + 122, Y + 315, 378, F);
    label(searchFilenameLabel, "Search filename", x + 20, Y + 389 + C, 132, 10, showSearchFilename);
    field(searchFilenameField, x + 162, Y + 389 + C, 338, showSearchFilename);
    label(searchInScriptsLabel, "Search in scripts", x + 20, Y + 426 + C, 132, 10, showSearchInScripts);
    field(searchInScriptsField, x + 162, Y + 426 + C, 338, showSearchInScripts);

    addressBar.create(c, "Address Bar", false, false, false, x + 20, F ? Y + 14 : Y + 12, 480, 20, false, false,
                      false, this, "SmallTextButtonBright");
    addressBar.setCharacterSize(12);

    list.create(c, 3, "List of Folders", false, false, false, x + 20, Y + 48, 480, F ? 266.f : 300.f, false, false,
                true, false, true, this, "ScrollPaperWindow");
    list.addColumn("Type", 50, ColumnPicture, true, "");
    list.addColumn("Name", 350, ColumnText, true, "");
    list.addColumn("Date", 60, ColumnTime, true, "");
    list.setSortMode(false);
    list.setRowHeight(static_cast<int32_t>(ctx::defaultCharacterSize(c)) + 2);

    refreshFileList(currentFolder, true, false, false, showProgress);
    addWidget(&list, false);
    fresh = true;

    struct ButtonSpec {
        cpFileSelectionBoxButton* button;
        const char* name;
        const char* picture;
        const char* help;
    };
    const ButtonSpec specs[] = {
        {&createFolderButton, "Create Folder Button", "Graphics/Icons1.png/3_2", "Create New Folder"},
        {&renameButton, "Rename Button", "Graphics/Icons1.png/1_3", "Rename"},
        {&refreshButton, "Refresh Button", "Graphics/Icons1.png/2_3", "Refresh"},
        {&goUpButton, "Go Up Button", "Graphics/Icons1.png/0_3", "Parent Directory"},
        {&openButton, "Open File Button", "Graphics/Icons1.png/3_3", "Confirm"},
        {&cancelButton, "Cancel Button", "Graphics/Icons1.png/2_2", "Cancel"},
    };
    for (int k = 0; k < 6; ++k) {
        cpFileSelectionBoxButton* b = specs[k].button;
        b->create(c, specs[k].name, this, "SmallTextButtonBright", x + 42 + 80.f * k, Y + 342 + C, 35, 30);
        b->setPicture(ctx::sprite(c, specs[k].picture), true);
        b->setHelpText(specs[k].help);
        b->setBox(this);
        addWidget(b, false);
        addButton(b);
        ctx::unregisterWidget(c, b, true);
    }

    auto prompt = [&](cpMessageBox& box, const std::string& name, const std::string& text, bool withCancel) {
        box.open(c, name, false, false, true, x + 42, Y + 250, 480, 180, text, withCancel, false, this);
        addChildWindow(&box, true);
    };
    prompt(deletePrompt, "Confirmation Box", "Are you sure?", true);
    prompt(overwritePrompt, "Confirmation Box", "Are you sure?", true);
    prompt(dropPrompt, "Confirmation Box", "Are you sure?", true);
    prompt(notice, "Impossible Box", "Impossible", false);
    notice.setPaperGradient();
    renamePrompt.open(c, "Rename Box", false, false, true, x + 42, Y + 250, 480, 180, "Rename", true, true, this);
    addChildWindow(&renamePrompt, true);

    deletePrompt.setConfirmAction([this]() { deleteSelected(); });
    overwritePrompt.setConfirmAction([this]() {
        confirmed = true;
        progress(false);
    });
    dropPrompt.setConfirmAction([this]() { replaceDropTarget(); });
    renamePrompt.setRenameAction([this]() { renameSelected(); });

    ctx::unregisterWidget(c, &addressBar, true);
    setTabFocusable(false);
    dropAllowedPicture = ctx::sprite(c, FilePicture);
    dropRefusedPicture = ctx::sprite(c, DropRefusedPicture);
}

void cpFileSelectionBox::progress(bool loading)
{
    if (showProgressFlag && context) showProgressScroll(*context, loading);
}

// ---------------------------------------------------------------------------
// Listing

void cpFileSelectionBox::refreshFileList(const std::string& folder, bool leaveSelection, bool, bool onlyIfFresh,
                                         bool showProgress)
{
    if (onlyIfFresh && !fresh) return;
    if (showProgress && context) showProgressScroll(*context, true);
    const int32_t remembered = list.getCurrentRow();
    currentFolder = folder;
    fresh = false;

    if (const sf::Font* f = ctx::font(context, ctx::boldFontName(context), addressBar.getCharacterSize())) {
        const ByteText fitted = ctx::fitToWidth(ByteText(currentFolder, *f, addressBar.getCharacterSize()), false,
                                                false, addressBar.getWidth() - addressBar.getHorizontalMargin());
        addressBar.setText(fitted.getString(), true);
    } else {
        addressBar.setText(currentFolder, true);
    }

    listBoxClearRows(list, false);
    list.setMouseOverRow(false);
    list.getScrollBar().scrollToStart();

    const fs::path root(currentFolder);
    for (const std::string& name : listDirectory(root)) {
        const fs::path p = root / name;
        const bool folderEntry = isDirectory(p);
        if (!folderEntry) {
            const std::string ext = p.extension().string();
            const bool wanted = extension.empty() || ext == extension ||
                                (!alternativeExtension.empty() && ext == alternativeExtension);
            if (!wanted) continue;
        }
        boost::system::error_code ec;
        const std::time_t t = fs::last_write_time(p, ec);
        cListBoxDataCellHandle picture, text, time;
        const char* pictureName = folderEntry ? FolderPicture : FilePicture;
        cpListBox::setNamedSpriteCell(picture, ctx::sprite(context, pictureName), pictureName);
        cpListBox::setTextCell(text, name);
        cpListBox::setTimeCell(time, ec ? 0 : static_cast<int64_t>(t));
        listBoxAddRow(list, picture, text, time);
    }
    sortRows(list.getSortMode());
    if (!leaveSelection) {
        list.selectRow(remembered, true, false);
    } else if (list.getCurrentRow() >= list.getRowCount()) {
        list.setCurrentRow(std::max(0, list.getRowCount() - 1));
    }
    fullListing = list.getRows();
}

void cpFileSelectionBox::sortRows(bool byName)
{
    list.setLastSortDescending(false);
    list.sortByColumn(byName ? 1 : 2, false, false);
    list.setLastSortDescending(false);
    putFoldersFirst();
    list.updateAfterChange(false);
}

void cpFileSelectionBox::putFoldersFirst()
{
    std::vector<cListBoxRow>& rows = list.getRows();
    std::stable_partition(rows.begin(), rows.end(), [](const cListBoxRow& r) {
        return !r.cells.empty() && r.cells[0].get() && r.cells[0].get()->getText() == FolderPicture;
    });
}

std::string cpFileSelectionBox::nameOfRow(int row) const
{
    const cListBoxDataCellHandle h = listBoxReadCell(list, 1, row);
    return h.get() ? h.get()->getText() : std::string();
}

bool cpFileSelectionBox::isFolderRow(int row) const
{
    const cListBoxDataCellHandle h = listBoxReadCell(list, 0, row);
    return h.get() && h.get()->getText() == FolderPicture;
}

std::vector<std::string> cpFileSelectionBox::listedNames() const
{
    std::vector<std::string> out;
    for (int r = 0; r < list.getRowCount(); ++r) out.push_back(nameOfRow(r));
    return out;
}

std::string cpFileSelectionBox::entryOfRow(int row) const
{
    if (row < 0 || row >= list.getRowCount()) return std::string();
    const std::string name = nameOfRow(row);
    if (name.empty()) return std::string();
    for (const std::string& n : listDirectory(fs::path(currentFolder)))
        if (n == name) return (fs::path(currentFolder) / n).string();
    return std::string();
}

std::string cpFileSelectionBox::findSelectedEntry() const { return entryOfRow(listBoxSelectedRow(list)); }

std::string cpFileSelectionBox::findHoveredEntry() const
{
    return list.isMouseOverRow() ? entryOfRow(list.getRowUnderMouse()) : std::string();
}

// ---------------------------------------------------------------------------
// Answers

bool cpFileSelectionBox::takeConfirmed(bool reset)
{
    const bool r = confirmed;
    if (reset) confirmed = false;
    return r;
}

bool cpFileSelectionBox::takeCancelled(bool reset)
{
    const bool r = cancelled;
    if (reset) cancelled = false;
    return r;
}

std::string cpFileSelectionBox::getRelativePath() const { return makeRelativePath(chosenPath, programFolder); }

void cpFileSelectionBox::cancel() { cancelled = true; }

void cpFileSelectionBox::openByNameOrSave()
{
    if (saveMode)
        checkSaveName();
    else
        openByName();
}

// ---------------------------------------------------------------------------
// Navigation and choosing

void cpFileSelectionBox::goUp()
{
    const fs::path current(currentFolder);
    if (current != current.root_path() && current.has_parent_path())
        refreshFileList(current.parent_path().string(), true, false, false, showProgressFlag);
    list.takeFocus();
}

void cpFileSelectionBox::takeNameFromSelection()
{
    const std::string entry = findSelectedEntry();
    if (entry.empty()) return;
    selectedPath = entry;
    if (!isDirectory(entry)) fileNameField.setText(fs::path(entry).stem().string());
}

void cpFileSelectionBox::openSelected()
{
    const std::string entry = findSelectedEntry();
    if (entry.empty()) {
        refreshFileList(currentFolder, false, false, false, showProgressFlag);
        return;
    }
    if (isDirectory(entry)) {
        refreshFileList(entry, true, false, false, showProgressFlag);
        return;
    }
    if (saveMode) {
        checkSaveName();
        return;
    }
    confirmed = true;
    progress(true);
    chosenPath = entry;
    chosenName = fs::path(entry).stem().string();
}

bool cpFileSelectionBox::isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool cpFileSelectionBox::nameToPath()
{
    const std::string name = fileNameField.getTypedText();
    if (!isPlainName(name)) {
        showNotice("The name '" + name +
                   "' cannot be used: a file name may not contain '/' nor be '.' or '..', so that files stay in "
                   "the folder shown.");
        return false;
    }
    const std::string tail = lastFour(name);
    const bool hasExtension =
        !tail.empty() && (tail == extension || (!alternativeExtension.empty() && tail == alternativeExtension));
    chosenPath = currentFolder + "/" + (hasExtension ? name : name + extension);
    chosenName = fs::path(chosenPath).stem().string();
    return true;
}

void cpFileSelectionBox::openByName()
{
    if (fileNameField.getTypedText().empty()) return;
    if (!nameToPath()) return;
    if (pathExists(chosenPath) && !isDirectory(chosenPath)) {
        confirmed = true;
        progress(true);
    }
}

void cpFileSelectionBox::checkSaveName()
{
    const std::string typed = fileNameField.getTypedText();
    if (typed.empty()) return;
    if (!nameToPath()) return;
    if (!pathExists(chosenPath)) {
        confirmed = true;
        progress(false);
    } else if (isDirectory(chosenPath)) {
        showNotice("Please delete the folder called '" + typed +
                   "' before saving a file with the same name, or choose a different name for your file.");
    } else {
        showPrompt(overwritePrompt, "Overwrite '" + fileNameOf(chosenPath) + "': are you sure?", "Overwrite File");
        leaveFocusCycle();
    }
}

// The overwrite, delete and drop prompts take the box and its direct children
// out of the keyboard focus cycle; nothing puts them back.
void cpFileSelectionBox::leaveFocusCycle() { ctx::setFocusCycling(context, this, false); }

void cpFileSelectionBox::showPrompt(cpMessageBox& box, const std::string& text, const std::string& titleText)
{
    box.setText(text);
    box.setLabel(titleText);
    messageBoxOpen(box, true, true);
}

// ---------------------------------------------------------------------------
// File management

void cpFileSelectionBox::createFolderAction()
{
    const fs::path target = fs::path(currentFolder) / NewFolderName;
    if (pathExists(target)) {
        showNotice("Please delete the folder or file called 'New Folder' before creating a new folder.");
        return;
    }
    boost::system::error_code ec;
    fs::create_directory(target, ec);
    clearPathCache();
    if (ec || !isDirectory(target)) {
        refreshFileList(currentFolder, true, false, false, showProgressFlag);
        showNotice("The folder 'New Folder' could not be created: " + ec.message() + ".");
        return;
    }
    refreshFileList(currentFolder, true, false, false, showProgressFlag);
    const cFlaggedInt row = list.findRowByText(NewFolderName, 1);
    list.selectRow(row.isSet() ? row.getValue() : 0, true, false);
    askNewName();
}

void cpFileSelectionBox::askNewName()
{
    if (list.getRowCount() == 0) return;
    const std::string entry = findSelectedEntry();
    if (entry.empty()) {
        refreshFileList(currentFolder, false, false, false, showProgressFlag);
        return;
    }
    selectedPath = entry;
    const bool folder = isDirectory(entry);
    const fs::path p(entry);
    renamePrompt.setInputText(folder ? p.filename().string() : p.stem().string());
    showPrompt(renamePrompt, "Please enter a new name for '" + p.filename().string() + "'",
               folder ? "Rename Folder" : "Rename File");
    renamePrompt.getTextField().takeFocus();
}

void cpFileSelectionBox::renameSelected()
{
    std::string name = renamePrompt.getInputText();
    if (name.empty()) {
        renamePrompt.close();
        refreshFileList(currentFolder, false, false, false, showProgressFlag);
        return;
    }
    if (!isPlainName(name)) {
        // The prompt stays open with the typed name.
        renamePrompt.getNotice().setText("The name '" + name +
                                         "' cannot be used: a name may not contain '/' nor be '.' or '..', so "
                                         "that files stay in the folder shown.");
        renamePrompt.getNotice().setLabel("Impossible");
        messageBoxOpen(renamePrompt.getNotice(), true, true);
        return;
    }
    if (!isDirectory(selectedPath) && alternativeExtension.empty() && lastFour(name) != extension)
        name += extension;
    const std::string newPath = currentFolder + "/" + name;
    if (fs::path(newPath) == fs::path(selectedPath)) {
        renamePrompt.close();
        return;
    }
    if (pathExists(newPath)) {
        renamePrompt.showNameTaken(name);
        return;
    }
    boost::system::error_code ec;
    fs::rename(selectedPath, newPath, ec);
    clearPathCache();
    renamePrompt.close();
    refreshFileList(currentFolder, false, false, false, showProgressFlag);
    if (ec)
        showNotice("'" + fileNameOf(selectedPath) + "' could not be renamed to '" + name + "': " + ec.message() +
                   ".");
}

void cpFileSelectionBox::confirmDelete()
{
    if (list.getRowCount() == 0) return;
    const std::string entry = findSelectedEntry();
    if (entry.empty()) {
        refreshFileList(currentFolder, false, false, false, showProgressFlag);
        return;
    }
    selectedPath = entry;
    const std::string name = fileNameOf(entry);
    if (isDirectory(entry)) {
        boost::system::error_code ec;
        const bool empty = fs::is_empty(entry, ec);
        if (ec)
            showNotice("The folder '" + name + "' could not be read: " + ec.message() + ".");
        else if (empty) {
            showPrompt(deletePrompt, "Delete '" + name + "': are you sure?", "Delete Folder");
            leaveFocusCycle();
        } else {
            showNotice("Please delete the folder's contents before deleting the folder.");
            leaveFocusCycle();
        }
    } else {
        showPrompt(deletePrompt, "Delete '" + name + "': are you sure?", "Delete File");
        leaveFocusCycle();
    }
}

void cpFileSelectionBox::deleteSelected()
{
    boost::system::error_code ec;
    // remove() deletes a file or an empty folder only.
    const bool removed = fs::remove(selectedPath, ec);
    clearPathCache();
    deletePrompt.close();
    refreshFileList(currentFolder, true, false, false, showProgressFlag);
    if (ec || !removed)
        showNotice("'" + fileNameOf(selectedPath) + "' could not be deleted" +
                   (ec ? ": " + ec.message() : std::string()) + ".");
}

void cpFileSelectionBox::setDragSource(const std::string& path)
{
    selectedPath = path;
    dragging = !path.empty() && !isDirectory(path);
}

void cpFileSelectionBox::startDrag()
{
    const std::string entry = findSelectedEntry();
    if (entry.empty()) return;
    selectedPath = entry;
    if (!isDirectory(entry)) dragging = true;
}

void cpFileSelectionBox::dropDraggedFile()
{
    dragging = false;
    std::string targetFolder;
    if (goUpButton.isMouseInside()) {
        const fs::path current(currentFolder);
        if (current == current.root_path() || !current.has_parent_path()) return;
        targetFolder = current.parent_path().string();
    } else if (list.isMouseOverRow() && !findHoveredEntry().empty() && isDirectory(findHoveredEntry())) {
        targetFolder = findHoveredEntry();
    } else if (list.isMouseInside()) {
        targetFolder = currentFolder;
    } else {
        return;
    }
    moveTarget = targetFolder + "/" + fileNameOf(selectedPath);
    moveSource = selectedPath;
    if (fs::path(moveSource).lexically_normal() == fs::path(moveTarget).lexically_normal()) return;
    if (pathExists(moveTarget) && !isDirectory(moveTarget)) {
        showPrompt(dropPrompt, "Overwrite '" + fileNameOf(moveTarget) + "': are you sure?", "Overwrite File");
        leaveFocusCycle();
        return;
    }
    moveFile(moveSource, moveTarget, false);
}

void cpFileSelectionBox::replaceDropTarget() { moveFile(moveSource, moveTarget, true); }

void cpFileSelectionBox::moveFile(const std::string& source, const std::string& target, bool replace)
{
    boost::system::error_code ec;
    std::string failure;
    if (isDirectory(target)) {
        failure = "a folder of that name is in the way";
    } else if (!replace && pathExists(target)) {
        failure = "a file of that name is already there";
    } else {
        // A rename moves the file in one step and replaces the target only
        // once the move is certain; across file systems the file is copied
        // and the source removed after the copy is complete.
        fs::rename(source, target, ec);
        if (ec) {
            boost::system::error_code copyError;
            fs::copy_file(source, target,
                          replace ? fs::copy_option::overwrite_if_exists : fs::copy_option::fail_if_exists,
                          copyError);
            if (copyError) {
                failure = copyError.message();
            } else {
                boost::system::error_code removeError;
                fs::remove(source, removeError);
                if (removeError) failure = "the copy was made but the original could not be removed";
            }
        }
    }
    clearPathCache();
    refreshFileList(currentFolder, true, false, false, showProgressFlag);
    if (!failure.empty())
        showNotice("'" + fileNameOf(source) + "' could not be moved to '" +
                   fs::path(target).parent_path().filename().string() + "': " + failure + ".");
}

// ---------------------------------------------------------------------------
// Searches

// Both searches start again from the full listing of the folder and keep
// the rows whose file name (second column) passes the test.
void cpFileSelectionBox::filterListing(const std::string& text,
                                       const std::function<bool(const std::string&)>& keep)
{
    if (list.getRowCount() == 0) {
        list.setRowCount(static_cast<int32_t>(list.getRows().size()));
        return;
    }
    list.getRows() = fullListing;
    if (!text.empty()) {
        std::vector<cListBoxRow>& rows = list.getRows();
        for (int r = static_cast<int>(rows.size()) - 1; r >= 0; --r) {
            const cListBoxDataCellHandle& h = listBoxRowCellAt(rows[static_cast<size_t>(r)], 1);
            if (!keep(h.get() ? h.get()->getText() : std::string()))
                rows.erase(rows.begin() + r);
        }
    }
    list.setRowCount(static_cast<int32_t>(list.getRows().size()));
    list.updateAfterChange(false);
}

void cpFileSelectionBox::searchFileName()
{
    const std::string text = underscoresToSpaces(toLowerCopy(searchFilenameField.getTypedText()));
    filterListing(text, [&text](const std::string& name) {
        return stringContains(toLowerCopy(underscoresToSpaces(name)), text);
    });
}

void cpFileSelectionBox::searchInScripts()
{
    const std::string text = underscoresToSpaces(toLowerCopy(searchInScriptsField.getTypedText()));
    filterListing(text, [this, &text](const std::string& name) {
        // Only scripts are searched; other rows stay listed.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".mls") != 0)
            return true;
        return scriptMatcher && scriptMatcher(currentFolder + "/" + name, text);
    });
}

// ---------------------------------------------------------------------------
// Window operations

void cpFileSelectionBox::setPosition(float nx, float ny)
{
    const float oldX = x, oldY = y;
    cpLabelledWindow::setPosition(nx, ny);
    addressBar.setPosition(addressBar.getX() + (x - oldX), addressBar.getY() + (y - oldY));
}

void cpFileSelectionBox::setShown(bool s)
{
    setActive(s, false);
    if (s) {
        fileNameLabel.setShown(hasFileNameField);
        fileNameField.setShown(hasFileNameField);
        searchFilenameLabel.setShown(showSearchFilename);
        searchFilenameField.setShown(showSearchFilename);
        searchInScriptsLabel.setShown(showSearchInScripts);
        searchInScriptsField.setShown(showSearchInScripts);
    }
    addressBar.setShown(s);
    cancelled = confirmed = false;
}

void cpFileSelectionBox::takeFocus()
{
    cpObject::takeFocus();
    if (hasFileNameField)
        fileNameField.takeFocus();
    else
        list.takeFocus();
}

void cpFileSelectionBox::draw()
{
    if (!shown || !renderWindow) return;
    cpLabelledWindow::draw();
    addressBar.draw();
    if (list.hasFocus() && dragging) renderWindow->draw(dropAllowed ? dropAllowedPicture : dropRefusedPicture);
    drawShownChildWindow();
}

int cpFileSelectionBox::handleInput(LiveInput& input)
{
    lastStateCode = StateIdle;
    mouseOver = inputConsumed = false;
    if (cpLabelledWindow* prompt = findShownChildWindow(false))
        prompt->process(input);
    else
        process(input);
    settleHover();
    return lastStateCode;
}

void cpFileSelectionBox::settleHover()
{
    // The parts of the box (list, fields, prompts and their buttons) stay
    // registered so that they can take the keyboard focus, and focusing one
    // puts it ahead of the box in the context's order. The context takes a
    // hovered widget anywhere ahead of the next one it serves as holding the
    // pointer, so a part left marked as hovered would keep the box from the
    // mouse in the next frame. The box served them: it reports the pointer
    // for them and their marks are cleared.
    if (!context) return;
    for (cpObject* w : context->getInputList()) {
        if (w == this || !w->isDescendantOf(this)) continue;
        if (w->isMouseOver() || w->isInputConsumed()) inputConsumed = true;
        w->clearHover();
    }
}

bool cpFileSelectionBox::isPointerOverControl() const
{
    const cpObject* controls[] = {&createFolderButton, &renameButton, &refreshButton, &goUpButton,
                                  &openButton,         &cancelButton, &list,          &fileNameField,
                                  &searchFilenameField, &searchInScriptsField};
    for (const cpObject* o : controls)
        if (o->isShown() && o->isMouseInside()) return true;
    return false;
}

void cpFileSelectionBox::process(LiveInput& input)
{
    cancelled = confirmed = false;
    lastStateCode = cpLabelledWindow::handleInput(input);
    addressBar.handleInput(input);
    if (addressBar.isMouseInside())
        ctx::showTooltip(context, "\xA3" + currentFolder + "|dark red\xA3", false, 800, 0);

    if (cpButton* b = takeClickedButton()) {
        b->onClick();
        return;
    }
    if (hasFileNameField) {
        if (list.wasSelectionMoved()) takeNameFromSelection();
        if (fileNameField.takeEntered(true)) {
            openByNameOrSave();
            return;
        }
    } else if (list.isMouseInside() && !list.hasFocus()) {
        list.takeFocus();
    }
    if (takeEscapePressed(true)) {
        cancelled = true;
        return;
    }
    const bool fieldFocused = fileNameField.hasFocus() || searchFilenameField.hasFocus() ||
                              searchInScriptsField.hasFocus();
    if (input.isKeyDown(KeyBack) && !fieldFocused) {
        input.setKeyLock(KeyBack, true);
        goUp();
        return;
    }
    if (input.isKeyDown(KeyDelete) && list.hasFocus()) {
        input.setKeyLock(KeyDelete, true);
        confirmDelete();
        return;
    }
    const bool returnLatched = list.takeReturn(true);
    if (returnLatched || list.takeDoubleClick(true)) {
        openSelected();
        return;
    }
    if (list.switchedToDateSort() || list.switchedToNameSort()) {
        sortRows(list.switchedToNameSort());
        list.selectRow(0, true, false);
        listBoxClearSelection(list);
        return;
    }
    if (searchFilenameField.takeEntered(true)) searchFileName();
    if (searchInScriptsField.takeEntered(true)) searchInScripts();
    if (lastStateCode == StateLeftDown && !isPointerOverControl()) {
        list.takeFocus();
        return;
    }

    // Dragging a file onto a folder row or the parent-folder button.
    if (!dragging) {
        if (list.wasRowClicked()) startDrag();
        if (!dragging) return;
    }
    if (goUpButton.isMouseInside())
        dropAllowed = true;
    else if (list.isMouseOverRow()) {
        const std::string hoveredEntry = findHoveredEntry();
        dropAllowed = !hoveredEntry.empty() && isDirectory(hoveredEntry);
    } else
        dropAllowed = list.isMouseInside();
    if (input.isPureMouseButtonDown(MouseLeft)) {
        const sf::Vector2f m = ctx::mouse(context);
        dropAllowedPicture.setPosition(m.x - 16, m.y);
        dropRefusedPicture.setPosition(m.x - 16, m.y);
    } else {
        dropDraggedFile();
    }
}

// ---------------------------------------------------------------------------
// The box with a single-button message box

void classFileSelectionBoxWithSingleButtonBox::open(cpContext* c, const std::string& titleText, bool s1, bool s2,
                                                    bool s3, float nx, float ny, const std::string& startFolder,
                                                    const std::string& ext, bool withField, bool save,
                                                    cpObject* parentIn, bool showProgress)
{
    openDialog(c, titleText, s1, s2, s3, nx, ny, startFolder, ext, withField, save, parentIn, showProgress);
    singleButtonBox.open(c, "", false, false, true, 0, 0, 550, 180, "", false, false, this);
    singleButtonBox.centreOnScreen();
    addChildWindow(&singleButtonBox, true);
    keptStateCode = StateIdle;
}

void classFileSelectionBoxWithSingleButtonBox::draw()
{
    cpFileSelectionBox::draw();
    if (!shown) return;
    if (cpLabelledWindow* child = findShownChildWindow(false)) {
        drawModalShade();
        child->draw();
    }
}

// ---------------------------------------------------------------------------
// Free accessors

bool fileSelectionBoxTakeConfirmed(cpFileSelectionBox& box, bool reset) { return box.takeConfirmed(reset); }
bool fileSelectionBoxTakeCancelled(cpFileSelectionBox& box, bool reset) { return box.takeCancelled(reset); }
std::string fileSelectionBoxGetFilePath(const cpFileSelectionBox& box) { return box.getChosenPath(); }
std::string fileSelectionBoxGetFileName(const cpFileSelectionBox& box) { return box.getChosenName(); }
std::string fileSelectionBoxGetRelativePath(const cpFileSelectionBox& box) { return box.getRelativePath(); }
bool fileSelectionBoxGetFollowUp(const cpFileSelectionBox& box) { return box.getFollowUp(); }
void fileSelectionBoxSetFollowUp(cpFileSelectionBox& box, bool followUp) { box.setFollowUp(followUp); }
void fileSelectionBoxSetSearchFilename(cpFileSelectionBox& box, bool on) { box.setSearchFilename(on); }
void fileSelectionBoxSetSearchInScripts(cpFileSelectionBox& box, bool on) { box.setSearchInScripts(on); }
bool fileSelectionBoxIsDragging(const cpFileSelectionBox& box) { return box.isDragging(); }

}  // namespace cp
