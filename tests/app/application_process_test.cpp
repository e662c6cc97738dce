// The built program as a process: started from another folder, it finds its
// data beside itself, opens its window, and ends with exit code 0 writing
// Settings.dat when the window manager asks the window to close.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xlib.h>

#include <boost/filesystem.hpp>

#include <SFML/Window/Event.hpp>

#include "app/application.h"
#include "base/game_options.h"
#include "platform/live_input.h"
#include "support/test_paths.h"

namespace fs = boost::filesystem;

namespace {

// The few Xlib calls the test needs, taken from the library at run time.
struct X11 {
    void* lib = nullptr;
    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    Window (*defaultRoot)(Display*) = nullptr;
    Status (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned*) = nullptr;
    Status (*fetchName)(Display*, Window, char**) = nullptr;
    int (*free)(void*) = nullptr;
    Atom (*internAtom)(Display*, const char*, Bool) = nullptr;
    Status (*sendEvent)(Display*, Window, Bool, long, XEvent*) = nullptr;
    int (*flush)(Display*) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;

    // Windows of other processes may vanish while the tree is walked; Xlib's
    // default handler would end this test process over such an error.
    static int ignoreError(Display*, XErrorEvent*) { return 0; }

    bool load()
    {
        lib = dlopen("libX11.so.6", RTLD_NOW);
        if (!lib)
            return false;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(lib, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<decltype(closeDisplay)>(dlsym(lib, "XCloseDisplay"));
        defaultRoot = reinterpret_cast<decltype(defaultRoot)>(dlsym(lib, "XDefaultRootWindow"));
        queryTree = reinterpret_cast<decltype(queryTree)>(dlsym(lib, "XQueryTree"));
        fetchName = reinterpret_cast<decltype(fetchName)>(dlsym(lib, "XFetchName"));
        free = reinterpret_cast<decltype(free)>(dlsym(lib, "XFree"));
        internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(lib, "XInternAtom"));
        sendEvent = reinterpret_cast<decltype(sendEvent)>(dlsym(lib, "XSendEvent"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(lib, "XFlush"));
        setErrorHandler = reinterpret_cast<decltype(setErrorHandler)>(dlsym(lib, "XSetErrorHandler"));
        if (setErrorHandler)
            setErrorHandler(&X11::ignoreError);
        return setErrorHandler && openDisplay && closeDisplay && defaultRoot && queryTree && fetchName && free &&
               internAtom && sendEvent && flush;
    }

    Window find(Display* d, Window w, const char* title)
    {
        char* name = nullptr;
        if (fetchName(d, w, &name) && name) {
            const bool match = std::strcmp(name, title) == 0;
            free(name);
            if (match)
                return w;
        }
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!queryTree(d, w, &root, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i)
            found = find(d, children[i], title);
        if (children)
            free(children);
        return found;
    }

    // Sends the close request a window manager sends.
    void askToClose(Display* d, Window w)
    {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = internAtom(d, "WM_PROTOCOLS", True);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(internAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        sendEvent(d, w, False, NoEventMask, &e);
        flush(d);
    }
};

}  // namespace

TEST(ProgramProcess, StartsFromAnyFolderAndExitsWithZeroWhenClosed)
{
    X11 x;
    if (!x.load())
        GTEST_SKIP() << "Xlib not available";
    Display* display = x.openDisplay(nullptr);
    if (!display)
        GTEST_SKIP() << "no display";
    const fs::path program = fs::path(testsupport::programFolder()) / "qirth2";
    ASSERT_TRUE(fs::exists(program));
    boost::system::error_code ec;
    fs::remove(settingsFilePath(), ec);

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The program goes when this test does, whatever ends it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Started from a folder that holds none of its data.
        if (chdir("/") != 0)
            _exit(90);
        execl(program.string().c_str(), "qirth2", static_cast<char*>(nullptr));
        _exit(91);
    }

    Window window = 0;
    for (int i = 0; i < 200 && !window; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window = x.find(display, x.defaultRoot(display), "Qirth 2");
    }
    if (!window) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        x.closeDisplay(display);
        FAIL() << "the program's window did not appear";
    }
    // Let it run through a few frames of its logo first.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x.askToClose(display, window);

    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 200 && done == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        done = waitpid(pid, &status, WNOHANG);
    }
    x.closeDisplay(display);
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "the program did not end after its window was closed";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(fs::exists(settingsFilePath()));
    EXPECT_EQ(fs::file_size(settingsFilePath()), cGameOptions::kFileSize);
}

namespace {
class ClosedOnce : public application::EventSource {
public:
    bool poll(sf::Event& event) override
    {
        if (m_sent)
            return false;
        m_sent = true;
        event = inputEvents::closed();
        return true;
    }

private:
    bool m_sent = false;
};
}  // namespace

// The child half of the next test, run in a fresh process of this program
// (a forked copy would share the parent's display connection).
TEST(ProgramProcess, NestedLoopChild)
{
    const char* parentHome = std::getenv("QIRTH2_NESTED_LOOP_HOME");
    if (!parentHome)
        GTEST_SKIP() << "runs only as the child of ClosingInsideTheNestedLoopEndsTheProcessWithZero";
    // Use the parent's home (and drop the one this process was given).
    boost::system::error_code ec;
    if (const char* own = std::getenv("HOME"))
        fs::remove_all(own, ec);
    setenv("HOME", parentHome, 1);
    ASSERT_EQ(chdir(testsupport::programFolder().c_str()), 0);
    myMain::cMyApp app(1000, 730, "Qirth 2 nested loop");
    ASSERT_TRUE(app.init());
    app.setEventSource(std::make_unique<ClosedOnce>());
    app.runNestedLoopUntilIdle();
    _exit(92);  // not reached: the loop ends the process
}

TEST(ProgramProcess, ClosingInsideTheNestedLoopEndsTheProcessWithZero)
{
    boost::system::error_code ec;
    fs::remove(settingsFilePath(), ec);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("QIRTH2_NESTED_LOOP_HOME", std::getenv("HOME"), 1);
        execl("/proc/self/exe", "test_app_process", "--gtest_filter=ProgramProcess.NestedLoopChild",
              static_cast<char*>(nullptr));
        _exit(91);
    }
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 400 && done == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        done = waitpid(pid, &status, WNOHANG);
    }
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "the process did not end";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(settingsFilePath()));
}
