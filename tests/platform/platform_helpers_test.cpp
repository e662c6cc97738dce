#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include "platform/paths.h"
#include "platform/platform_helpers.h"

namespace fs = boost::filesystem;

TEST(PlatformHelpers, DisplayScaleIsDesktopOverDisplay)
{
    struct Row {
        unsigned dw, dh, pw, ph;
        float sx, sy;
    };
    const Row rows[] = {
        {1280, 1024, 1280, 1024, 1.f, 1.f},   // desktop mode equals the pixel size
        {2560, 1600, 1280, 800, 2.f, 2.f},    // twice as wide and high
        {800, 600, 1600, 1200, 0.5f, 0.5f},
        {1000, 730, 0, 0, 1.f, 1.f},          // no display size known
    };
    for (const Row& r : rows) {
        const std::pair<float, float> s = displayScaleFor(r.dw, r.dh, r.pw, r.ph);
        EXPECT_FLOAT_EQ(s.first, r.sx) << r.dw << "/" << r.pw;
        EXPECT_FLOAT_EQ(s.second, r.sy) << r.dh << "/" << r.ph;
    }
}

TEST(PlatformHelpers, WorkingFolderBecomesTheExecutablesFolder)
{
    const std::string exe = getExecutablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(fs::path(exe), executablePath());

    const fs::path before = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    changeToExecutableFolder();
    const fs::path now = fs::current_path();
    fs::current_path(before);
    EXPECT_EQ(now, fs::path(exe).parent_path());
}

TEST(PlatformHelpers, VerticalSyncWithoutAWindowDoesNothing)
{
    setVerticalSyncWindow(nullptr);
    setVerticalSync(true);   // must not crash
    SUCCEED();
}
