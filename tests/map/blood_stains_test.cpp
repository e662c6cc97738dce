#include <gtest/gtest.h>

#include "map/blood_stains.h"
#include "map/map_test_support.h"

using maptest::Bytes;
using maptest::TempFile;

TEST(BloodStainFile, RoundTripsByteForByte)
{
    const tBloodStainList stains = {{10, 20, 1}, {-64, 7000, 9}, {0, 0, -3}};
    TempFile file("stains.blo");
    ASSERT_TRUE(writeBloodStainFile(stains, file.path));
    Bytes expected;
    expected.i32(3).i32(10).i32(20).u8(1).i32(-64).i32(7000).u8(9).i32(0).i32(0).u8(-3);
    EXPECT_EQ(expected.data, file.read());
    tBloodStainList back = {{1, 1, 1}};
    ASSERT_TRUE(readBloodStainFile(back, file.path));
    EXPECT_EQ(stains, back);

    ASSERT_TRUE(writeBloodStainFile({}, file.path));
    ASSERT_TRUE(readBloodStainFile(back, file.path));
    EXPECT_TRUE(back.empty());
}

TEST(BloodStainFile, DamagedOrMissingFileLeavesTheListAsItWas)
{
    Bytes whole;
    whole.i32(2).i32(1).i32(2).u8(3).i32(4).i32(5).u8(6);
    std::vector<std::string> damaged = {Bytes().i32(-1).data, Bytes().i32(0x7FFFFFFF).i32(1).i32(2).u8(3).data,
                                        whole.data + "x"};
    for (size_t cut = 0; cut < whole.data.size(); ++cut) damaged.push_back(whole.data.substr(0, cut));
    TempFile file("damaged.blo");
    for (size_t i = 0; i < damaged.size(); ++i) {
        file.write(damaged[i]);
        tBloodStainList stains = {{9, 9, 9}};
        EXPECT_FALSE(readBloodStainFile(stains, file.path)) << i;
        ASSERT_EQ(1u, stains.size());
        EXPECT_EQ(9, stains[0].x);
    }
    tBloodStainList stains = {{9, 9, 9}};
    EXPECT_FALSE(readBloodStainFile(stains, "/tmp/qirth2-no-such.blo"));
    EXPECT_EQ(1u, stains.size());
}

TEST(BloodStainFile, WriteFailureIsReported)
{
    EXPECT_FALSE(writeBloodStainFile({{1, 2, 3}}, "/tmp/qirth2-no-such-folder/Map.blo"));
}

TEST(BloodStainFile, NameReplacesOnlyAMapSuffix)
{
    EXPECT_EQ("Mill.blo", bloodStainFileName("Mill.map"));
    EXPECT_EQ("Mill.blo", bloodStainFileName("Mill"));
    EXPECT_EQ("Old.map.txt.blo", bloodStainFileName("Old.map.txt"));
    EXPECT_EQ(".blo", bloodStainFileName(".map"));
}
