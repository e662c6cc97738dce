// Entry point of every test executable: quiet SFML, null audio driver, and a
// temporary HOME so no test ever touches the real user folder.
#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    sf::err().rdbuf(nullptr);

    char home[] = "/tmp/qirth2-test-home-XXXXXX";
    if (mkdtemp(home)) {
        setenv("HOME", home, 1);
        unsetenv("XDG_DATA_HOME");
    }

    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();

    boost::system::error_code ec;
    boost::filesystem::remove_all(home, ec);  // a leftover temporary folder is harmless
    return rc;
}
