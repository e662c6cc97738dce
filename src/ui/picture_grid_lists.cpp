// Picture grids: filling from folders, sorting, searching, letter jumps and
// selection by caption or picture name.
#include <algorithm>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <SFML/Graphics/Texture.hpp>

#include "media/big_image_manager.h"
#include "ui/gui_context.h"
#include "base/text_helpers.h"
#include "platform/live_input.h"
#include "platform/paths.h"
#include "ui/context_access.h"
#include "ui/picture_grid.h"

namespace fs = boost::filesystem;

namespace cp {

namespace {

const char* const MainHandFolder = "Graphics/Sprites/Modular/MainHand/Male";

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool endsWith(const std::string& s, const std::string& p)
{
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

bool isDirectory(const fs::path& p)
{
    boost::system::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

// ---------------------------------------------------------------------------
// Folder loading

void cpPictureGridSelectionBox::loadFolder(const std::string& folderIn, bool sortAndSave, bool firstFramesOnly,
                                           bool allFaces, const std::string& moduleFolder)
{
    const bool faceCase = stringContains(folderIn, "/Complete");
    const bool sheetCase = folderIn == MainHandFolder;
    const bool plainCase = !faceCase && !sheetCase;
    folder = folderIn;
    absoluteFolder = workingFolder + "/" + folderIn;
    if (stringContains(folderIn, "Modules/") && !moduleFolder.empty())
        absoluteFolder = (fs::path(moduleFolder) / "../..").string() + "/" + folderIn;
    if (folderIn.empty()) {
        folder.clear();
        return;
    }
    loadedFolders.push_back(folderIn);

    const fs::path root = resolvePathNoCase(absoluteFolder);
    auto addNew = [&]() -> cPictureGridEntry& {
        ++entryCount;
        entries.resize(static_cast<size_t>(entryCount));
        return entries.back();
    };

    if (isDirectory(root)) {
        for (const std::string& name : listDirectory(root)) {
            const fs::path p = root / name;
            if (plainCase) {
                if (isDirectory(p) || toUpperCopy(p.extension().string()) != ".PNG") continue;
                const std::string pictureName = folderIn + "/" + name;
                if (sizeFilter) {
                    const sf::Sprite s = ctx::sprite(context, pictureName);
                    const sf::IntRect r = s.getTextureRect();
                    const bool sized = s.getTexture() && r.width == cellWidth && r.height == cellHeight;
                    if (!sized) continue;
                }
                if (firstFramesOnly && pictureName != "Graphics/Sprites/None.png" &&
                    pictureName != "Graphics/Sprites/PlayerCharacter/None.png") {
                    if (!(pictureName.size() > 8 && endsWith(pictureName, "_R01.png"))) continue;
                }
                cPictureGridEntry& e = addNew();
                e.pictureName = pictureName;
                e.picturePath = workingFolder + "/" + pictureName;
                e.caption = p.stem().string();
                continue;
            }
            if (!isDirectory(p)) continue;
            for (const std::string& fileName : listDirectory(p)) {
                const fs::path f = p / fileName;
                if (toUpperCopy(f.extension().string()) != ".PNG") continue;
                const std::string stem = toUpperCopy(f.stem().string());
                const std::string path = folderIn + "/" + name + "/" + fileName;
                if (faceCase) {
                    bool face = endsWith(stem, "FACE") || endsWith(stem, "FACE1");
                    if (allFaces)
                        face = face || endsWith(stem, "FACE2") || endsWith(stem, "FACE3") ||
                               endsWith(stem, "FACE4") || endsWith(stem, "FACE5") || endsWith(stem, "FACE_ALT");
                    if (!face) continue;
                    cPictureGridEntry& e = addNew();
                    e.pictureName = e.picturePath = path;
                    e.isBigPicture = false;
                    e.caption = fs::path(name).stem().string();
                    if (!allFaces) break;
                    continue;
                }
                // Main-hand sheets.
                if (startsWith(stem, "PAPERDOLL")) continue;
                const bool walk = startsWith(stem, "WALK");
                if (!walk && !startsWith(stem, "MASTERSHEET")) continue;
                if (context && !context->getBigImageManager().findSprite(path + "/0_0"))
                    context->getBigImageManager().cutGridCells(path, 160, 160, 0, 0);
                cPictureGridEntry& e = addNew();
                e.pictureName = path + (walk ? "/0_6" : "/0_2");
                e.isBigPicture = true;
                e.picturePath = path;
                e.caption = fs::path(name).stem().string() + " (" + f.stem().string() + ")";
                break;
            }
        }
    }

    if (sortAndSave) {
        sortByCaption();
        allEntries = entries;
    } else {
        updateRange();
        refreshCells(true);
    }
}

// ---------------------------------------------------------------------------
// List operations

void cpPictureGridSelectionBox::sortByCaption()
{
    std::sort(entries.begin(), entries.end(),
              [](const cPictureGridEntry& a, const cPictureGridEntry& b) { return a.caption < b.caption; });
    updateRange();
    refreshCells(false);
}

void cpPictureGridSelectionBox::applySearch()
{
    if (allEntries.empty()) return;
    const std::string remembered = pictureNameAt(selectedIndex);
    const std::string text = toLowerCopy(searchField.getTypedText());
    if (!text.empty()) {
        entries.clear();
        for (const cPictureGridEntry& e : allEntries) {
            std::string key = toLowerCopy(e.caption);
            std::replace(key.begin(), key.end(), '/', ' ');
            std::replace(key.begin(), key.end(), '_', ' ');
            std::replace(key.begin(), key.end(), '-', ' ');
            if (stringContains(key, text) || e.pictureName == "Graphics/FramedIcons/None.png" ||
                e.pictureName == "Graphics/None.png" || e.pictureName == remembered)
                entries.push_back(e);
        }
    } else {
        entries = allEntries;
    }
    entryCount = static_cast<int32_t>(entries.size());
    updateRange();
    refreshCells(false);
    selectByPictureName(remembered);
}

void cpPictureGridSelectionBox::handleLetterKeys(LiveInput& input)
{
    for (int32_t key = KeyA; key <= KeyZ; ++key) {
        if (!input.isKeyDown(key)) continue;
        input.setKeyLock(key, true);
        jumpToLetter(std::string(1, static_cast<char>('A' + (key - KeyA))));
        return;
    }
}

void cpPictureGridSelectionBox::jumpToLetter(const std::string& letter)
{
    const int n = static_cast<int>(entries.size());
    if (n == 0 || letter.empty()) return;
    const int old = selectedIndex;
    const int start = selectedIndex + 1 == n ? 0 : selectedIndex + 1;
    auto matches = [&](int i) {
        const std::string& c = entries[static_cast<size_t>(i)].caption;
        return !c.empty() && toUpperCopy(c.substr(0, 1)) == letter;
    };
    for (int i = std::max(0, start); i < n; ++i)
        if (matches(i)) {
            selectedIndex = i;
            scrollToSelection(true);
            return;
        }
    for (int i = 0; i <= old && i < n; ++i)
        if (matches(i)) {
            selectedIndex = i;
            scrollToSelection(true);
            return;
        }
}

void cpPictureGridSelectionBox::selectByCaption(const std::string& text, bool scroll)
{
    requestedName = text;
    if (entryCount <= 0) return;
    const std::string wanted = toLowerCopy(text);
    for (int i = 0; i < entryCount && i < static_cast<int>(entries.size()); ++i) {
        if (toLowerCopy(entries[static_cast<size_t>(i)].caption) == wanted) {
            selectedIndex = i;
            break;
        }
    }
    if (scroll) scrollToSelection(false);
}

bool cpPictureGridSelectionBox::selectByPictureName(const std::string& text)
{
    requestedName = text;
    const std::string wanted = toLowerCopy(text);
    for (int i = 0; i < entryCount && i < static_cast<int>(entries.size()); ++i) {
        if (toLowerCopy(entries[static_cast<size_t>(i)].pictureName) == wanted) {
            selectedIndex = i;
            scrollToSelection(false);
            return true;
        }
    }
    return false;
}

void cpPictureGridSelectionBox::setCaptions(const std::vector<std::string>& list)
{
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < cellCount && i < n; ++i) cells[static_cast<size_t>(i)].setHelpText(list[static_cast<size_t>(i)]);
    for (int i = 0; i < entryCount && i < n && i < static_cast<int>(entries.size()); ++i)
        entries[static_cast<size_t>(i)].caption = list[static_cast<size_t>(i)];
}

}  // namespace cp
