// Resource names: the smoothing suffix and the path.
#include <gtest/gtest.h>

#include "media/image_manager.h"

TEST(PictureName, OnlyAFinalSmoothPieceAsksForSmoothing)
{
    struct Case {
        const char* name;
        const char* path;
        bool smooth;
    };
    const Case cases[] = {
        {"Graphics/Title/Splash.png/Smooth", "graphics/title/splash.png", true},
        {"a/SMOOTH", "a", true},
        {"a/smooth/", "a/smooth/", false},
        {"a/smooth/b.png", "a/smooth/b.png", false},
        {"Graphics/Smooth.png", "graphics/smooth.png", false},
        {"x/nosmooth", "x/nosmooth", false},
        {"smooth", "smooth", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const cPictureName parsed = parsePictureName(c.name);
        EXPECT_EQ(parsed.path, c.path) << c.name;
        EXPECT_EQ(parsed.smooth, c.smooth) << c.name;
    }
}
