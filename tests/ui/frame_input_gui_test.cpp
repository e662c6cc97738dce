// The frame's cursor facts: a file dragged in a file-selection box that took
// input this frame counts as dragging for the cursor.
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include <boost/filesystem.hpp>

#include "platform/live_input.h"
#include "platform/paths.h"
#include "ui/cursor_mode.h"
#include "ui/file_selection_box.h"
#include "ui/gui_context.h"
#include "support/gui_fixture.h"
#include "support/test_paths.h"

namespace fs = boost::filesystem;

namespace {

// A host that keeps a sword cursor (mode 12) and corrects it like the game.
class SwordHost : public cp::cpStandaloneHost {
public:
    int correctScreenMode(cCursorFacts& facts) override
    {
        lastDragging = facts.dragging;
        return ::correctScreenMode(12, facts);
    }
    bool lastDragging = false;
};

class FrameInputTest : public GuiFixture {
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_EQ(0, chdir(testsupport::programFolder().c_str()));
        root = fs::temp_directory_path() / fs::unique_path("frame-input-%%%%-%%%%");
        fs::create_directories(root);
        std::ofstream((root / "a.cml").string()) << "A";
        clearPathCache();
        host.setWindow(&window());
        context = std::make_unique<cp::cpContext>();
        auto clockOwned = std::make_unique<cp::cpManualClock>();
        clock = clockOwned.get();
        context->setClock(std::move(clockOwned));
        context->init(&window(), &host);
    }
    void TearDown() override
    {
        box.reset();
        context.reset();
        boost::system::error_code ec;
        fs::remove_all(root, ec);
    }
    void frame()
    {
        clock->advance(15);
        context->update(input);
        context->draw();
    }
    void send(const sf::Event& e) { input.handle(e, clock->nowMs()); }
    // The share of the cursor picture's pixels found at the pointer in a
    // capture of the frame just drawn.
    double cursorDrawnAs(const std::string& picture, int x, int y)
    {
        sf::Image expected;
        if (!expected.loadFromFile(picture)) return 0;
        const sf::Image shot = capture();
        int same = 0, all = 0;
        for (unsigned py = 0; py < expected.getSize().y; ++py)
            for (unsigned px = 0; px < expected.getSize().x; ++px) {
                const sf::Color e = expected.getPixel(px, py);
                if (e.a < 255) continue;
                ++all;
                const sf::Color c = shot.getPixel(static_cast<unsigned>(x) + px, static_cast<unsigned>(y) + py);
                if (std::abs(c.r - e.r) + std::abs(c.g - e.g) + std::abs(c.b - e.b) < 12) ++same;
            }
        return all ? static_cast<double>(same) / all : 0;
    }

    fs::path root;
    SwordHost host;
    std::unique_ptr<cp::cpContext> context;
    cp::cpManualClock* clock = nullptr;
    LiveInput input;
    std::unique_ptr<cp::cpFileSelectionBox> box;
};

}  // namespace

TEST_F(FrameInputTest, AFileDraggedInAServedBoxSwitchesToThePlainCursor)
{
    box = std::make_unique<cp::cpFileSelectionBox>();
    box->openDialog(context.get(), "Files", false, false, true, 100, 50, root.string(), ".cml", false, false,
                    nullptr, false);
    box->setShown(true);
    box->takeFocus();
    cp::cpListBox& list = box->getList();
    const int x = static_cast<int>(list.getInnerLeft() + 150);
    const int y = static_cast<int>(list.getInnerTop() + list.getHeaderHeight() + list.getRowHeight() / 2);

    send(inputEvents::mouseMove(x, y));
    frame();
    EXPECT_FALSE(host.lastDragging);
    EXPECT_EQ("Graphics/Cursors/Sword.png", context->getCursorPictureName());
    EXPECT_GT(cursorDrawnAs("Graphics/Cursors/Sword.png", x, y), 0.95);

    // Pressing on the file row starts the drag; it lasts while the button is held.
    send(inputEvents::mouseDown(MouseLeft, x, y));
    frame();
    frame();
    ASSERT_TRUE(cp::fileSelectionBoxIsDragging(*box));
    EXPECT_TRUE(host.lastDragging);
    EXPECT_EQ("Graphics/Cursors/Gauntlet2.png", context->getCursorPictureName());
    EXPECT_GT(cursorDrawnAs("Graphics/Cursors/Gauntlet2.png", x, y), 0.95);
    EXPECT_LT(cursorDrawnAs("Graphics/Cursors/Sword.png", x, y), 0.5);

    // A box that is no longer served this frame does not count, even while
    // it still holds its drag.
    box->setShown(false);
    frame();
    EXPECT_TRUE(cp::fileSelectionBoxIsDragging(*box));
    EXPECT_FALSE(host.lastDragging);
    EXPECT_EQ("Graphics/Cursors/Sword.png", context->getCursorPictureName());
}
