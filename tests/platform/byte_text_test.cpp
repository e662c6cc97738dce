#include <gtest/gtest.h>

#include <string>

#include <SFML/System/String.hpp>

#include "platform/byte_text.h"

TEST(ByteTextConversion, EveryByteIsItsOwnCodePointAndBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const sf::String s = bytesToSf(all);
    ASSERT_EQ(s.getSize(), 256u);
    for (std::size_t i = 0; i < 256; ++i)
        EXPECT_EQ(s[i], i);
    EXPECT_EQ(sfToBytes(s), all);
    EXPECT_EQ(bytesToSf("\xA3").getSize(), 1u);
    EXPECT_EQ(bytesToSf("\xA3")[0], 0xA3u);
}

TEST(ByteTextConversion, CodePointsAboveLatin1AreDropped)
{
    std::basic_string<sf::Uint32> points = {'a', 0x20AC, 0xE9, 0x1F600, 'z'};
    EXPECT_EQ(sfToBytes(sf::String(points)), std::string("a\xE9z"));
}
