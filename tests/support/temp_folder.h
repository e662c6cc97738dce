// A fixture that gives each test an empty folder of its own under the
// temporary folder, removed afterwards, and reads whole files for comparing.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <boost/filesystem.hpp>

namespace testsupport {

// The bytes of a file; empty when it cannot be read.
inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport

class TempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("qirth2-%%%%-%%%%");
        boost::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        boost::system::error_code ec;
        boost::filesystem::remove_all(folder, ec);
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    static std::string bytesOf(const std::string& file) { return testsupport::fileBytes(file); }

    boost::filesystem::path folder;
};
