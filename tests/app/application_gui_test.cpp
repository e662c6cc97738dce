// The application object driven through its seams: scripted window events
// and a frame clock stepped by hand. Runs in the laid program folder, with the
// stand-in pictures and sounds.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

#include <boost/filesystem.hpp>

#include "app/application.h"
#include "base/game_options.h"
#include "editor/module_editor.h"
#include "play/module_run.h"
#include "screens/help_screen.h"
#include "media/sound_effects.h"
#include "ui/gui_context.h"
#include "ui/screenshot.h"
#include "screens/startup_pictures.h"
#include "platform/live_input.h"
#include "platform/paths.h"
#include "screens/main_menu.h"
#include "support/test_paths.h"

namespace fs = boost::filesystem;

namespace {

class ScriptedEvents : public application::EventSource {
public:
    explicit ScriptedEvents(std::deque<sf::Event>* queue) : m_queue(queue) {}
    bool poll(sf::Event& event) override
    {
        if (m_queue->empty())
            return false;
        event = m_queue->front();
        m_queue->pop_front();
        return true;
    }

private:
    std::deque<sf::Event>* m_queue;
};

// Events handed out pass by pass: each poll round ends at a gap.
class PassedEvents : public application::EventSource {
public:
    explicit PassedEvents(std::deque<std::deque<sf::Event>> passes) : m_passes(std::move(passes)) {}
    bool poll(sf::Event& event) override
    {
        if (m_passes.empty())
            return false;
        if (m_passes.front().empty()) {
            m_passes.pop_front();
            return false;
        }
        event = m_passes.front().front();
        m_passes.front().pop_front();
        return true;
    }

private:
    std::deque<std::deque<sf::Event>> m_passes;
};

// A frame clock that moves on by a fixed step at every reading.
class AdvancingClock : public application::FrameClock {
public:
    explicit AdvancingClock(double step) : m_step(step) {}
    double nowMs() override { return m_now += m_step; }

private:
    double m_now = 0.0;
    double m_step;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(testsupport::programFolder().c_str()), 0);
        boost::system::error_code ec;
        fs::remove(settingsFilePath(), ec);
        app = std::make_unique<myMain::cMyApp>(1000, 730, "Qirth 2 under test");
        app->setEventSource(std::make_unique<ScriptedEvents>(&events));
        auto manual = std::make_unique<application::ManualFrameClock>();
        clock = manual.get();
        app->setFrameClock(std::move(manual));
    }
    void TearDown() override { app.reset(); }

    // Starts the application and takes the first pass, which only reads the
    // time.
    void start()
    {
        ASSERT_TRUE(app->init());
        app->pumpEvents();
        app->frame();
    }

    // One drawn frame: 15 ms of frame time, the pending events, one update.
    void frame()
    {
        clock->advance(15.0);
        app->pumpEvents();
        app->frame();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }

    std::deque<sf::Event> events;
    application::ManualFrameClock* clock = nullptr;
    std::unique_ptr<myMain::cMyApp> app;
};

}  // namespace

TEST_F(ApplicationTest, LogoPhasesThenSplashWaitsThenMainMenu)
{
    start();
    myMain::cMyLogo* logo = app->getLogo();
    myMain::cMySplash* splash = app->getSplash();
    EXPECT_TRUE(app->isStartupDone());
    EXPECT_TRUE(logo->isShown());
    EXPECT_FALSE(splash->isShown());

    frames(63);
    EXPECT_LT(logo->getAlpha(), 255);
    frame();  // 64th update: full opacity
    EXPECT_EQ(logo->getAlpha(), 255);
    frames(103);  // up to the 167th update
    EXPECT_TRUE(logo->isShown());
    EXPECT_FALSE(splash->isShown());
    frame();  // 168th: finished
    EXPECT_FALSE(logo->isShown());
    EXPECT_TRUE(splash->isShown());
    // The logo's picture was released: its sprite shows nothing any more.
    EXPECT_EQ(logo->getPicture().image(), nullptr);

    // The splash was served in the frame that showed it (its first update);
    // its prompt first shows on its 210th update.
    frames(208);
    EXPECT_FALSE(splash->isPromptVisible());
    frame();
    EXPECT_TRUE(splash->isPromptVisible());

    // The splash never goes by itself, and Return does not skip it.
    frames(100);
    EXPECT_TRUE(splash->isShown());
    events.push_back(inputEvents::keyDown(KeyReturn));
    frame();
    events.push_back(inputEvents::keyUp(KeyReturn));
    frame();
    EXPECT_TRUE(splash->isShown());
    EXPECT_FALSE(app->isMainMenuShown());

    events.push_back(inputEvents::keyDown(KeySpace));
    frame();
    EXPECT_FALSE(splash->isShown());
    EXPECT_TRUE(app->isMainMenuShown());
}

TEST_F(ApplicationTest, ClickDuringLogoShowsSplashWithoutSkippingIt)
{
    start();
    frames(10);
    events.push_back(inputEvents::mouseDown(0, 500, 300));
    frame();
    EXPECT_FALSE(app->getLogo()->isShown());
    EXPECT_TRUE(app->getSplash()->isShown());
    // The press was locked when the logo recorded it.
    frames(3);
    EXPECT_TRUE(app->getSplash()->isShown());
    events.push_back(inputEvents::mouseUp(0, 500, 300));
    frame();
    EXPECT_TRUE(app->getSplash()->isShown());
    events.push_back(inputEvents::keyDown(KeyEscape));
    frame();
    EXPECT_FALSE(app->getSplash()->isShown());
    EXPECT_TRUE(app->isMainMenuShown());
}

TEST_F(ApplicationTest, FramesArePacedAtFifteenMilliseconds)
{
    start();
    const int64_t before = app->getFramesDrawn();
    clock->advance(14.9);
    app->frame();
    EXPECT_EQ(app->getFramesDrawn(), before);
    clock->advance(0.1);
    app->frame();
    EXPECT_EQ(app->getFramesDrawn(), before + 1);
    clock->advance(5.0);
    app->frame();
    EXPECT_EQ(app->getFramesDrawn(), before + 1);
}

TEST_F(ApplicationTest, ClosingTheWindowEndsTheLoopAfterOneMoreFrameAndWritesSettings)
{
    app->setFrameClock(std::make_unique<AdvancingClock>(16.0));
    // The first pass only takes the time; the close comes in the third.
    app->setEventSource(std::make_unique<PassedEvents>(std::deque<std::deque<sf::Event>>{
        {}, {}, {inputEvents::closed(), inputEvents::keyDown(KeySpace)}}));
    EXPECT_EQ(application::cApplicationMainLoop(*app), 0);
    // The event after the close was still handled, and the pass that got the
    // close still drew its frame.
    EXPECT_TRUE(app->getLiveInput()->isPureKeyDown(KeySpace));
    EXPECT_EQ(app->getFramesDrawn(), 2);

    EXPECT_FALSE(fs::exists(settingsFilePath()));
    app.reset();  // the destructor writes the settings
    ASSERT_TRUE(fs::exists(settingsFilePath()));
    EXPECT_EQ(fs::file_size(settingsFilePath()), cGameOptions::kFileSize);
}

TEST_F(ApplicationTest, QuitRequestEndsTheLoop)
{
    app->setFrameClock(std::make_unique<AdvancingClock>(16.0));
    app->requestQuit();
    EXPECT_EQ(application::cApplicationMainLoop(*app), 0);
    EXPECT_FALSE(app->isRunning());
}

namespace {
int g_exitCode = -1;
int g_exitCalls = 0;
void recordExit(int code)
{
    g_exitCode = code;
    ++g_exitCalls;
}
bool waitTwoFrames(myMain::cMyApp& app) { return app.getFramesDrawn() >= 2; }
}  // namespace

TEST_F(ApplicationTest, NestedLoopReturnsWhenTheWaitIsOver)
{
    start();
    app->setFrameClock(std::make_unique<AdvancingClock>(16.0));
    g_exitCalls = 0;
    app->setProcessExit(recordExit);
    app->setScriptWaitTest(waitTwoFrames);
    app->runNestedLoopUntilIdle();
    EXPECT_EQ(g_exitCalls, 0);
    EXPECT_TRUE(app->isRunning());
}

TEST_F(ApplicationTest, ClosingInsideTheNestedLoopWritesSettingsAndExitsWithZero)
{
    start();
    g_exitCalls = 0;
    g_exitCode = -1;
    app->setProcessExit(recordExit);
    app->getGuiContext()->getOptions()->musicVolume = 37;
    events.push_back(inputEvents::closed());
    clock->advance(15.0);
    app->runNestedLoopUntilIdle();
    EXPECT_EQ(g_exitCalls, 1);
    EXPECT_EQ(g_exitCode, 0);
    ASSERT_TRUE(fs::exists(settingsFilePath()));
    cGameOptions read;
    ASSERT_TRUE(loadSettingsFile(settingsFilePath(), read));
    EXPECT_EQ(read.musicVolume, 37);
    // No temporary file is left beside it.
    for (const std::string& name : listDirectory(fs::path(settingsFilePath()).parent_path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_F(ApplicationTest, LeftAltAndXWriteAScreenshot)
{
    start();
    boost::system::error_code ec;
    fs::remove_all(screenshotFolder(), ec);
    frames(70);  // the logo at full opacity
    events.push_back(inputEvents::keyDown(KeyLAlt));
    events.push_back(inputEvents::keyDown(KeyX));
    frame();
    const fs::path shot = screenshotFolder() / "1.jpg";
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 0u);
    EXPECT_EQ(app->getGuiContext()->getTooltipText(), "Screenshot number 1 saved successfully");
    // The key is locked: holding it takes no second picture.
    frames(3);
    EXPECT_FALSE(fs::exists(screenshotFolder() / "2.jpg"));
}

TEST_F(ApplicationTest, ScreenshotThatCannotBeWrittenSaysSo)
{
    start();
    boost::system::error_code ec;
    fs::remove_all(screenshotFolder(), ec);
    {
        // A file where the folder should be.
        std::FILE* f = std::fopen(screenshotFolder().string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    frame();
    EXPECT_EQ(app->getGuiContext()->saveScreenshot(), "");
    const std::string text = app->getGuiContext()->getTooltipText();
    EXPECT_EQ(text.find("saved successfully"), std::string::npos);
    EXPECT_FALSE(text.empty());
    fs::remove(screenshotFolder(), ec);
}

TEST(ApplicationInit, FailingInitReturnsOneWithoutPolling)
{
    class FailingApp : public application::cApplication {
    public:
        FailingApp() : cApplication(200, 100, "test") {}
        bool init() override { return false; }
        bool handleEvent(const sf::Event&) override
        {
            ++handled;
            return true;
        }
        int handled = 0;
    };
    FailingApp app;
    std::deque<sf::Event> queue{inputEvents::keyDown(KeySpace)};
    app.setEventSource(std::make_unique<ScriptedEvents>(&queue));
    EXPECT_EQ(application::cApplicationMainLoop(app), 1);
    EXPECT_EQ(app.handled, 0);
    EXPECT_EQ(queue.size(), 1u);
}

TEST(DisplayGeometry, WindowSizeAndCentring)
{
    application::DisplayGeometry g;
    g.desktopWidth = 1280;
    g.desktopHeight = 1024;
    EXPECT_EQ(g.windowWidth(), 1000);
    EXPECT_EQ(g.windowHeight(), 730);
    EXPECT_EQ(g.centreX(1000), 140);
    EXPECT_EQ(g.centreY(730), 73);
    g.desktopWidth = 800;
    g.desktopHeight = 600;
    EXPECT_EQ(g.windowWidth(), 800);
    EXPECT_EQ(g.windowHeight(), 600);
    // A window one point wider than the free width: x rounds towards zero.
    EXPECT_EQ(g.centreX(801), 0);
    EXPECT_EQ(g.centreX(803), -1);
    g.scaleX = 2.f;
    g.scaleY = 2.f;
    EXPECT_EQ(g.windowWidth(), 400);
    EXPECT_EQ(g.windowHeight(), 300);
}

TEST_F(ApplicationTest, FullScreenAndBackFollowTheDisplay)
{
    start();
    const application::DisplayGeometry g = application::currentDisplayGeometry();
    app->createWindow(true, true);
    EXPECT_TRUE(app->isFullscreen());
    EXPECT_EQ(app->getWindowWidth(), g.scaledWidth());
    EXPECT_EQ(app->getWindowHeight(), g.scaledHeight());
    EXPECT_EQ(app->getWindow().getSize().x, static_cast<unsigned>(g.scaledWidth()));
    EXPECT_EQ(app->getGuiContext()->getOptions()->fullScreen, 1);
    app->createWindow(false, true);
    EXPECT_FALSE(app->isFullscreen());
    EXPECT_EQ(app->getWindowWidth(), std::min(1000, g.scaledWidth()));
    EXPECT_EQ(app->getWindowHeight(), std::min(730, g.scaledHeight()));
    EXPECT_EQ(app->getGuiContext()->getOptions()->fullScreen, 0);
}

TEST_F(ApplicationTest, StoredFullScreenStartsFullScreenWithTheSplashFitted)
{
    cGameOptions stored;
    stored.fullScreen = 1;
    ASSERT_TRUE(saveSettingsFile(settingsFilePath(), stored));
    start();
    ASSERT_TRUE(app->isFullscreen());
    const float W = static_cast<float>(app->getWindowWidth());
    const float H = static_cast<float>(app->getWindowHeight());
    const float s = std::min(W / 1000.f, H / 730.f);
    myMain::cMySplash* splash = app->getSplash();
    EXPECT_FLOAT_EQ(splash->getWidth(), static_cast<float>(static_cast<int>(1000 * s)));
    EXPECT_FLOAT_EQ(splash->getHeight(), static_cast<float>(static_cast<int>(730 * s)));
    EXPECT_FLOAT_EQ(splash->getX(), static_cast<float>((static_cast<int>(W) - static_cast<int>(1000 * s)) / 2));
    EXPECT_FLOAT_EQ(splash->getY(), static_cast<float>((static_cast<int>(H) - static_cast<int>(730 * s)) / 2));
    EXPECT_FLOAT_EQ(splash->getPicture().getScale().x, s);
    // The smoothed picture is a picture of its own.
    ASSERT_NE(splash->getPicture().image(), nullptr);
    EXPECT_TRUE(splash->getPicture().image()->getSmooth());
}

TEST_F(ApplicationTest, SplashScreenshotShowsThePicture)
{
    start();
    events.push_back(inputEvents::keyDown(KeySpace));  // skip the logo
    frame();
    events.push_back(inputEvents::keyUp(KeySpace));
    frames(70);  // the splash at full opacity
    ASSERT_TRUE(app->getSplash()->isShown());
    ASSERT_EQ(app->getSplash()->getAlpha(), 255);
    // Draw the frame again and take the picture the screenshot key takes.
    app->getGuiContext()->draw();
    const sf::Image shot = captureWindow(app->getWindow());
    ASSERT_EQ(shot.getSize(), sf::Vector2u(1000, 730));
    // The stand-in splash covers the window: no large black areas, and more
    // than one colour (its label is drawn over it).
    int black = 0;
    std::set<uint32_t> colours;
    for (unsigned y = 5; y < 730; y += 37)
        for (unsigned x = 5; x < 1000; x += 41) {
            const sf::Color c = shot.getPixel(x, y);
            if (c.r + c.g + c.b < 10)
                ++black;
            colours.insert(c.toInteger());
        }
    EXPECT_LT(black, 20);
    EXPECT_GT(colours.size(), 1u);
    // The same frame written as a screenshot file.
    const std::string file = app->getGuiContext()->saveScreenshot();
    ASSERT_FALSE(file.empty());
    sf::Image reread;
    ASSERT_TRUE(reread.loadFromFile(file));
    EXPECT_EQ(reread.getSize(), sf::Vector2u(1000, 730));
}

TEST_F(ApplicationTest, ScreensAreCreatedOnFirstUseAndKept)
{
    start();
    EXPECT_EQ(app->getModeName(), "");
    EXPECT_EQ(app->getCurrentModule(), nullptr);
    app->openHelp(0);
    ASSERT_NE(app->getHelpScreen(), nullptr);
    EXPECT_EQ(app->getHelpScreen()->getCurrentPage(), 10000);
    app->openHelp(10030);
    app->openHelp(0);
    EXPECT_EQ(app->getHelpScreen()->getCurrentPage(), 10030);

    app->openEditor();
    EXPECT_EQ(app->getModeName(), "Editor");
    ASSERT_NE(app->getModuleEditor(), nullptr);
    // The editor's own store, empty until a module is opened in it.
    ASSERT_NE(app->getCurrentModule(), nullptr);
    EXPECT_EQ(app->getCurrentModule(), app->getModuleEditor()->getModule());
    EXPECT_EQ(app->getCurrentModule()->getName(), "");

    auto* selection = (app->startModuleSelection(), app->getModuleSelection());
    EXPECT_EQ(app->getModeName(), "Game");
    app->startModuleSelection();
    EXPECT_EQ(app->getModuleSelection(), selection);  // kept, not rebuilt
    EXPECT_EQ(app->getCurrentModule(), nullptr);  // no module screen yet

    app->openSavedGameScreen();
    ASSERT_NE(app->getSavedGameScreen(), nullptr);
    EXPECT_TRUE(app->isSavedGameScreenShown());
    auto* run = app->getOrCreateModuleRun();
    EXPECT_EQ(app->getOrCreateModuleRun(), run);
    // In the game the module screen's store is the current one.
    EXPECT_EQ(app->getCurrentModule(), run->getModuleData());
    EXPECT_NE(app->getCurrentModule(), app->getModuleEditor()->getModule());
}

TEST_F(ApplicationTest, ModuleSoundsComeBeforeTheProgramOnes)
{
    start();
    const fs::path module = fs::temp_directory_path() / fs::unique_path("qirth2-module-%%%%%%");
    fs::create_directories(module / "Sounds");
    fs::create_directories(module / "Music");
    fs::copy_file("Sounds/Interface 4.wav", module / "Sounds" / "Interface 4.wav");
    soundManager::SoundBufferManager& sounds = app->getGuiContext()->getSoundManager();
    std::string name = "Interface 4";
    // No mode yet: no current module, the program's folder.
    EXPECT_EQ(sounds.resolveSoundPath(name), "Sounds/Interface 4.wav");
    app->setCurrentModuleFolder(module.string());
    app->setModeName("Game");
    name = "Interface 4.wav";
    EXPECT_EQ(sounds.resolveSoundPath(name), (module / "Sounds" / "Interface 4.wav").string());
    std::string explicitPath = "Sounds/Interface 4.wav";
    EXPECT_EQ(sounds.resolveSoundPath(explicitPath), "Sounds/Interface 4.wav");
    name = "Drop coin";  // not in the module: the program's
    EXPECT_EQ(sounds.resolveSoundPath(name), "Sounds/Drop coin.wav");
    app->setCurrentModuleFolder("");
    boost::system::error_code ec;
    fs::remove_all(module, ec);
}

// The cursor starts where the pointer stands, before the mouse first moves.
TEST_F(ApplicationTest, CursorStartsAtThePointer)
{
    const sf::Vector2i inside(120, 640);
    sf::Mouse::setPosition(inside, app->getWindow());
    start();
    const sf::Vector2i pointer = sf::Mouse::getPosition(app->getWindow());
    ASSERT_EQ(pointer, inside) << "the display could not place the pointer";
    frame();
    EXPECT_FLOAT_EQ(app->getGuiContext()->getMouseX(), 120.f);
    EXPECT_FLOAT_EQ(app->getGuiContext()->getMouseY(), 640.f);
    app->getGuiContext()->draw();
    const sf::Image shot = captureWindow(app->getWindow());
    // The 32 x 32 cursor covers its square below and right of the pointer,
    // and nothing is drawn in the window's corner.
    auto lit = [&](unsigned left, unsigned top) {
        int n = 0;
        for (unsigned y = top; y < top + 32; ++y)
            for (unsigned x = left; x < left + 32; ++x) {
                const sf::Color c = shot.getPixel(x, y);
                if (c.r + c.g + c.b > 30)
                    ++n;
            }
        return n;
    };
    EXPECT_GT(lit(120, 640), 100);
    EXPECT_EQ(lit(0, 0), 0);
}
