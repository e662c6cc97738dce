// Picture grids: folder loading (flat, face and sheet folders, filters),
// sorting, paging and scrolling, searching, letter jumps, selection by name,
// mouse input, the drop-down grid and the grid with shrunk pictures.
#include <unistd.h>

#include <boost/filesystem.hpp>

#include <SFML/Graphics/Image.hpp>

#include "media/big_image_manager.h"
#include "ui/gui_context.h"
#include "ui/picture_grid.h"
#include "ui/picture_grid_drop_down.h"
#include "ui/picture_grid_shrunk.h"
#include "support/widget_fixture.h"

namespace fs = boost::filesystem;

namespace {

const char* const Tokens = "Graphics/Tokens/PlayerCharacter";

// A scratch folder of pictures under the program folder, removed afterwards.
class ScratchPictures {
public:
    ScratchPictures()
    {
        relative = "Graphics/GridTest" + std::to_string(getpid());
        root = fs::current_path() / relative;
        fs::create_directories(root);
    }
    ~ScratchPictures()
    {
        boost::system::error_code ec;
        fs::remove_all(root, ec);
    }
    void picture(const std::string& name, unsigned w, unsigned h)
    {
        fs::create_directories((root / name).parent_path());
        sf::Image img;
        img.create(w, h, sf::Color(40, 120, 200));
        ASSERT_TRUE(img.saveToFile((root / name).string()));
    }
    void text(const std::string& name)
    {
        fs::create_directories((root / name).parent_path());
        std::FILE* f = std::fopen((root / name).string().c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fputs("x", f);
        std::fclose(f);
    }
    std::string relative;
    fs::path root;
};

class PictureGridTest : public WidgetTest {
protected:
    // A grid of columns x rows cells of 64 x 64 at (100, 100), without title.
    void make(cp::cpPictureGridSelectionBox& g, int cols, int rows, const std::string& folder, bool bar = true)
    {
        g.create(context.get(), cols, rows, "", false, 100, 100, false, false, false, 64, 64, folder, bar, false,
                 nullptr);
        g.setShown(true);
        context->setFocus(&g);
    }
    std::vector<std::string> captions(const cp::cpPictureGridSelectionBox& g)
    {
        std::vector<std::string> out;
        for (const auto& e : g.getEntries()) out.push_back(e.caption);
        return out;
    }
    // Centre of cell i in window pixels.
    sf::Vector2i cellCentre(cp::cpPictureGridSelectionBox& g, int i)
    {
        cp::cpButton* c = g.cellAt(i);
        return {static_cast<int>(c->getX() + 32), static_cast<int>(c->getY() + 32)};
    }
};

}  // namespace

TEST_F(PictureGridTest, LoadsStandInFolderSortedAndLaysOutThePage)
{
    cp::cpPictureGridSelectionBox g;
    make(g, 3, 2, Tokens);
    ASSERT_EQ(12, g.getEntryCount());
    EXPECT_EQ("Archer", g.captionAt(0));
    EXPECT_EQ("Wizard", g.captionAt(11));
    EXPECT_EQ(std::string(Tokens) + "/Archer.png", g.pictureNameAt(0));
    EXPECT_EQ(g.getWorkingFolder() + "/" + Tokens + "/Archer.png", g.getEntries()[0].picturePath);
    EXPECT_EQ(3 * 64 + 2 + 17, g.getWidth());
    EXPECT_EQ(2 * 64 + 2, g.getHeight());
    EXPECT_EQ(3, g.getColumns());
    EXPECT_EQ(2, g.getVisibleRows());
    EXPECT_EQ(6, g.getCellCount());
    EXPECT_EQ(4, g.getTotalRows());
    EXPECT_EQ(1u, g.getLoadedFolders().size());
    EXPECT_EQ(12u, g.getAllEntries().size());
    // The first page shows entries 0..5; the selection starts on entry 0.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(g.cellAt(i)->isShown());
        EXPECT_EQ(g.captionAt(i), g.cellAt(i)->getHelpText());
    }
    EXPECT_EQ(0, g.getSelectedIndex());
    EXPECT_EQ("Archer", g.selectedCaption());
    // Bad indices give empty texts, never a read past the end.
    EXPECT_EQ("", g.captionAt(12));
    EXPECT_EQ("", g.pictureNameAt(-1));
    EXPECT_EQ(nullptr, g.cellAt(6));
    g.setSelected(40, false);
    EXPECT_EQ("", g.selectedPictureName());

    // A second load appends; loadedFolders keeps both.
    g.loadFolder("Graphics/Tokens/PlayerCharacter", true, false, false);
    EXPECT_EQ(24, g.getEntryCount());
    EXPECT_EQ(2u, g.getLoadedFolders().size());
    // The empty folder changes nothing and does not sort.
    g.addPicture("0 first", "Graphics/None.png");
    g.loadFolder("", true, false, false);
    EXPECT_EQ(25, g.getEntryCount());
    EXPECT_EQ("0 first", g.captionAt(24));
    EXPECT_EQ("", g.getFolder());
}

TEST_F(PictureGridTest, PlainFolderFiltersByExtensionSizeAndFirstFrame)
{
    ScratchPictures dir;
    dir.picture("Items/Axe.png", 64, 64);
    dir.picture("Items/axe.PNG", 64, 64);
    dir.picture("Items/Bow.png", 64, 65);
    dir.text("Items/Notes.txt");
    dir.picture("Frames/MaleWarrior_F03D04_R01.png", 64, 64);
    dir.picture("Frames/MaleWarrior_F03D04_R02.png", 64, 64);

    cp::cpPictureGridSelectionBox g;
    make(g, 4, 2, dir.relative + "/Items");
    EXPECT_EQ((std::vector<std::string>{"Axe", "Bow", "axe"}), captions(g));

    // The picture manager folds case, so Axe.png and axe.PNG load as one picture.
    g.clear();
    g.setSizeFilter(true);
    g.loadFolder(dir.relative + "/Items", true, false, false);
    EXPECT_EQ((std::vector<std::string>{"Axe", "axe"}), captions(g));

    g.clear();
    g.setSizeFilter(false);
    g.loadFolder(dir.relative + "/Frames", true, true, false);
    EXPECT_EQ((std::vector<std::string>{"MaleWarrior_F03D04_R01"}), captions(g));

    // A missing folder adds nothing but is remembered.
    g.loadFolder(dir.relative + "/Missing", true, false, false);
    EXPECT_EQ(1, g.getEntryCount());
    EXPECT_EQ(2u, g.getLoadedFolders().size());
    EXPECT_EQ(dir.relative + "/Missing", g.getFolder());
}

TEST_F(PictureGridTest, FaceAndSheetFolders)
{
    cp::cpPictureGridSelectionBox g;
    make(g, 4, 2, "Graphics/Sprites/Complete");
    EXPECT_EQ((std::vector<std::string>{"Goblin_Green", "Human_Guard"}), captions(g));
    EXPECT_EQ("Graphics/Sprites/Complete/Goblin_Green/Goblin_Green_Face.png", g.pictureNameAt(0));

    g.clear();
    g.loadFolder("Graphics/Sprites/Complete", true, false, true);
    EXPECT_EQ((std::vector<std::string>{"Goblin_Green", "Goblin_Green", "Human_Guard"}), captions(g));

    g.clear();
    g.loadFolder("Graphics/Sprites/Modular/MainHand/Male", true, false, false);
    ASSERT_EQ(2, g.getEntryCount());
    EXPECT_EQ("Axe (MasterSheetAxe)", g.captionAt(0));
    EXPECT_EQ("Graphics/Sprites/Modular/MainHand/Male/Axe/MasterSheetAxe.png/0_2", g.pictureNameAt(0));
    EXPECT_EQ("Sword (WalkSword)", g.captionAt(1));
    EXPECT_EQ("Graphics/Sprites/Modular/MainHand/Male/Sword/WalkSword.png/0_6", g.pictureNameAt(1));
    EXPECT_TRUE(g.getEntries()[1].isBigPicture);
    // The cut cells are reachable through the big-picture manager.
    EXPECT_TRUE(context->getBigImageManager().findSprite(g.pictureNameAt(1)));
}

TEST_F(PictureGridTest, SortScrollToSelectionAndKeys)
{
    cp::cpPictureGridSelectionBox g;
    make(g, 3, 2, "");
    for (const char* c : {"beta", "Alpha", "alpha"}) g.addPicture(c, "Graphics/None.png");
    g.sortByCaption();
    EXPECT_EQ((std::vector<std::string>{"Alpha", "alpha", "beta"}), captions(g));

    g.clear();
    g.loadFolder(Tokens, true, false, false);  // 12 entries, 4 rows of 3, 2 rows a page
    g.setSelected(10, true);
    EXPECT_EQ(2, g.getFirstRow());  // the selected row becomes the second visible row
    EXPECT_EQ(1, g.cellIndexOf(4 + 3));
    g.setSelected(5, true);
    EXPECT_EQ(0, g.getFirstRow());
    EXPECT_EQ(g.captionAt(0), g.cellAt(0)->getHelpText());

    moveMouse(150, 150);
    frame();
    tapKey(KeyEnd);
    EXPECT_EQ(2, g.getFirstRow());
    EXPECT_EQ(g.captionAt(6), g.cellAt(0)->getHelpText());
    tapKey(KeyHome);
    EXPECT_EQ(0, g.getFirstRow());
    tapKey(KeyPageDown);
    EXPECT_EQ(1, g.getFirstRow());
    // The wheel: -1 scrolls two rows down (clamped), +1 two rows up.
    context->dispatchEvent(inputEvents::wheel(1, 150, 150));
    frame();
    EXPECT_EQ(0, g.getFirstRow());
    context->dispatchEvent(inputEvents::wheel(-1, 150, 150));
    frame();
    EXPECT_EQ(2, g.getFirstRow());
}

TEST_F(PictureGridTest, SearchKeepsMatchesNonePicturesAndTheSelection)
{
    cp::cpPictureGridSelectionBox g;
    g.setSearchFieldShown(true);
    make(g, 4, 2, "");
    EXPECT_EQ(2 * 64 + 2 + 30, g.getHeight());
    EXPECT_EQ(2, g.getVisibleRows());
    const char* names[] = {"Fire_Ball", "Fire-Ball", "Fire/Ball", "fire ball", "Ice Storm", "Zap"};
    for (const char* n : names) g.addPicture(n, std::string("Graphics/Icons/") + n);
    g.addPicture("Nothing", "Graphics/None.png");
    g.sortByCaption();
    g.saveAllEntries();
    ASSERT_TRUE(g.selectByPictureName("graphics/icons/zap"));
    EXPECT_EQ("Zap", g.selectedCaption());

    g.getSearchField()->setText("fire ball");
    g.applySearch();
    EXPECT_EQ((std::vector<std::string>{"Fire-Ball", "Fire/Ball", "Fire_Ball", "Nothing", "Zap", "fire ball"}),
              captions(g));
    EXPECT_EQ("Zap", g.selectedCaption());

    g.getSearchField()->setText("fire_ball");
    g.applySearch();
    EXPECT_EQ((std::vector<std::string>{"Nothing", "Zap"}), captions(g));

    g.getSearchField()->setText("");
    g.applySearch();
    EXPECT_EQ(7, g.getEntryCount());
    EXPECT_EQ("Zap", g.selectedCaption());

    // Selection by caption ignores case; no match keeps the selection.
    g.selectByCaption("ICE STORM", true);
    EXPECT_EQ("Ice Storm", g.selectedCaption());
    g.selectByCaption("nowhere", true);
    EXPECT_EQ("Ice Storm", g.selectedCaption());
    EXPECT_EQ("nowhere", g.getRequestedName());
    EXPECT_FALSE(g.selectByPictureName("Graphics/Missing.png"));
}

TEST_F(PictureGridTest, LetterJumpsWrapAndSkipDigits)
{
    cp::cpPictureGridSelectionBox g;
    make(g, 3, 1, "");
    for (const char* c : {"bear", "Cat", "1bee", "Bat", "apple", " b"}) g.addPicture(c, "Graphics/None.png");
    g.sortByCaption();  // " b", "1bee", "Bat", "Cat", "apple", "bear"
    g.jumpToLetter("B");
    EXPECT_EQ("Bat", g.selectedCaption());
    g.jumpToLetter("B");
    EXPECT_EQ("bear", g.selectedCaption());
    g.jumpToLetter("B");
    EXPECT_EQ("Bat", g.selectedCaption());
    g.jumpToLetter("Q");
    EXPECT_EQ("Bat", g.selectedCaption());
    // Typed letters reach the jump while the grid has the focus.
    moveMouse(150, 130);
    frame();
    tapKey(KeyA);
    EXPECT_EQ("apple", g.selectedCaption());
    g.setLetterJumpOff(true);
    tapKey(KeyC);
    EXPECT_EQ("apple", g.selectedCaption());
}

TEST_F(PictureGridTest, PressSelectsAndDoubleClicksAreTold)
{
    cp::cpPictureGridSelectionBox g;
    make(g, 3, 2, Tokens);
    const sf::Vector2i a = cellCentre(g, 1), b = cellCentre(g, 2);
    moveMouse(a.x, a.y);
    frame();
    EXPECT_TRUE(g.isHovering());
    EXPECT_EQ(1, g.hoveredIndex());
    EXPECT_EQ(g.captionAt(1), g.hoveredCaption());
    EXPECT_TRUE(g.hasHoverChanged());
    frame();
    EXPECT_FALSE(g.hasHoverChanged());

    pressLeft(a.x, a.y);
    frame();
    EXPECT_EQ(1, g.getSelectedIndex());
    EXPECT_TRUE(g.hasSelectionChanged());
    EXPECT_TRUE(g.wasLeftPressed());
    EXPECT_FALSE(g.wasLastPressDoubleClick());
    releaseLeft(a.x, a.y);
    frame();
    EXPECT_TRUE(g.wasLeftReleased());

    // A double click on another entry: not on the same entry.
    moveMouse(b.x, b.y);
    frame();
    pressLeft(b.x, b.y);
    frame();
    EXPECT_TRUE(g.wasLastPressDoubleClick());
    EXPECT_FALSE(g.wasDoubleClickedSameEntry());
    releaseLeft(b.x, b.y);
    frame();
    // Two quick presses on the same entry.
    pressLeft(b.x, b.y);
    frame();
    releaseLeft(b.x, b.y);
    frame(40);
    pressLeft(b.x, b.y);
    frame();
    releaseLeft(b.x, b.y);
    frame();
    pressLeft(b.x, b.y);
    frame();
    EXPECT_TRUE(g.wasDoubleClickedSameEntry());
    EXPECT_EQ(2, g.getSelectedIndex());
    releaseLeft(b.x, b.y);
    frame();
}

TEST_F(PictureGridTest, DrawsPicturesFramesAndShrinksLargeOnes)
{
    ScratchPictures dir;
    dir.picture("Big/A_Square.png", 128, 128);
    dir.picture("Big/B_Wide.png", 128, 64);
    dir.picture("Big/C_Tall.png", 64, 128);
    cp::cpPictureGridSelectionBox g;
    make(g, 3, 1, dir.relative + "/Big", false);
    window().clear(sf::Color::Black);
    g.draw();
    EXPECT_FLOAT_EQ(0.5f, g.cellAt(0)->getPicture()->getScale().x);
    EXPECT_FLOAT_EQ(1.f, g.cellAt(1)->getPicture()->getScale().x);
    EXPECT_FLOAT_EQ(0.5f, g.cellAt(2)->getPicture()->getScale().x);
    // The picture colour shows inside the first cell, the selection frame in red.
    const sf::Color inside = pixel(100 + 1 + 20, 100 + 1 + 20);
    EXPECT_EQ(sf::Color(40, 120, 200), inside);
    const sf::Color framePixel = pixel(100 + 64 + 2, 100 + 30);
    EXPECT_GT(framePixel.r, 120);
    EXPECT_LT(framePixel.b, 120);

    // The shrunk grid takes its scale from the first picture.
    cp::cPictureGridSelectionBoxWithShrunkDownPictures s;
    s.create(context.get(), 3, 1, "", false, 100, 300, false, false, false, 64, 64, dir.relative + "/Big", false,
             false, nullptr);
    EXPECT_FLOAT_EQ(0.5f, s.getShrinkScale().x);
    s.computeShrinkFactor(64);
    EXPECT_FLOAT_EQ(1.f, s.getShrinkScale().x);
    cp::cPictureGridSelectionBoxWithShrunkDownPictures empty;
    empty.create(context.get(), 3, 1, "", false, 100, 400, false, false, false, 64, 64, "", false, false, nullptr);
    EXPECT_FLOAT_EQ(1.f, empty.getShrinkScale().x);
    empty.rebuildGrid();
    EXPECT_FLOAT_EQ(1.f, empty.getShrinkScale().x);
}

TEST_F(PictureGridTest, DropDownOpensPicksAndRestores)
{
    cp::cpDropDownPictureGridSelectionBox d;
    d.create(context.get(), 3, 2, "Token", false, 100, 100, false, false, false, 64, 64, Tokens, true, false,
             nullptr);
    context->setFocus(&d);
    EXPECT_EQ(68, d.getWidth());
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(100 + 51, d.getPictureGrid().getX());
    cp::cpPictureGridSelectionBox& g = d.getPictureGrid();

    // Clicking the button opens the grid; pressing an entry closes it with that picture.
    click(130, 140);
    ASSERT_TRUE(d.isOpen());
    EXPECT_TRUE(d.wasToggledThisFrame() || d.isOpen());
    const cp::cpButton* cell = g.cellAt(4);
    click(static_cast<int>(cell->getX() + 30), static_cast<int>(cell->getY() + 30));
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(4, g.getSelectedIndex());
    EXPECT_EQ(g.pictureNameAt(4), d.selectedPictureName());

    // Down opens; Escape after pressing other entries restores the saved name.
    context->setFocus(&d);
    tapKey(KeyDown);
    ASSERT_TRUE(d.isOpen());
    EXPECT_EQ(g.pictureNameAt(4), d.getSavedName());
    g.setSelected(1, false);
    tapKey(KeyEscape);
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(4, g.getSelectedIndex());

    // A grid that would reach past the bottom opens above the button.
    cp::cpDropDownPictureGridSelectionBox low;
    low.create(context.get(), 3, 2, "Low", false, 500, 650, false, false, false, 64, 64, Tokens, true, false,
               nullptr);
    EXPECT_EQ(650 - low.getPictureGrid().getHeight(), low.getPictureGrid().getY());
    // An empty list shows the none picture.
    cp::cpDropDownPictureGridSelectionBox none;
    none.create(context.get(), 3, 2, "None", false, 10, 10, false, false, false, 64, 64, "", true, false, nullptr);
    none.showSelectedPicture();
    EXPECT_TRUE(none.getPicture()->getTexture() != nullptr);
}
