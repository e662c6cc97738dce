#include "base/binary_file.h"
#include "base/flagged_int_pair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A temporary stream for writing, then reading back its bytes.
struct TempStream {
    FILE* f = std::tmpfile();
    ~TempStream()
    {
        if (f) std::fclose(f);
    }
    Bytes bytes()
    {
        std::fflush(f);
        const long pos = std::ftell(f);
        std::rewind(f);
        Bytes out;
        int c;
        while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<unsigned char>(c));
        std::fseek(f, pos, SEEK_SET);
        return out;
    }
    void load(const Bytes& b)
    {
        std::fwrite(b.data(), 1, b.size(), f);
        std::rewind(f);
    }
};

std::string tempPath(const char* name)
{
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/" + name;
}

std::string fileContents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(BinaryFile, FieldsAreWrittenLittleEndianByteForByte)
{
    TempStream s;
    EXPECT_TRUE(writeString("abc", s.f));
    EXPECT_TRUE(writeInt32(-2, s.f));
    EXPECT_TRUE(writeFloat(1.0f, s.f));
    EXPECT_TRUE(writeByte(300, s.f));
    EXPECT_TRUE(writeBoolByte(1, s.f));
    EXPECT_TRUE(writeUnsignedByteField(255, s.f));
    EXPECT_TRUE(writeString("", s.f));
    EXPECT_TRUE(writeString("\xA3q", s.f));
    const Bytes expected = {3, 0, 0, 0, 'a', 'b', 'c', 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F,
                            0x2C, 1, 0xFF, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0xA3, 'q', 0};
    EXPECT_EQ(s.bytes(), expected);
}

TEST(BinaryFile, RoundTripAndByteReadings)
{
    TempStream s;
    s.load({3, 0, 0, 0, 'a', 'b', 'c', 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0xFF, 0xFF, 0xFF, 2, 1, 0xFF});
    bool ok = true;
    EXPECT_EQ(readString(s.f, &ok), "abc");
    EXPECT_EQ(std::ftell(s.f), 8);
    EXPECT_EQ(readInt32(s.f, &ok), -2);
    EXPECT_FLOAT_EQ(readFloat(s.f, &ok), 1.0f);
    EXPECT_EQ(readByte(s.f, &ok), -1);
    EXPECT_EQ(readUnsignedByte(s.f, &ok), 255);
    EXPECT_EQ(readUnsignedByteField(s.f, &ok), 255);
    EXPECT_FALSE(readBool(s.f, &ok));  // 2
    EXPECT_TRUE(readBool(s.f, &ok));   // 1
    EXPECT_FALSE(readBool(s.f, &ok));  // 255
    EXPECT_TRUE(ok);
    EXPECT_FALSE(binaryStreamFailed(s.f));
}

TEST(BinaryFile, TextWithEmbeddedZeroIsStoredAsZerosFromThere)
{
    TempStream s;
    writeString(std::string("ab\0d", 4), s.f);
    EXPECT_EQ(s.bytes(), (Bytes{4, 0, 0, 0, 'a', 'b', 0, 0, 0}));
    std::rewind(s.f);
    EXPECT_EQ(readString(s.f), "ab");
}

TEST(BinaryFile, EveryReaderAtTheEndYieldsItsZeroValueAndReportsIt)
{
    TempStream s;
    s.load({7, 0});  // a cut integer
    bool ok = true;
    EXPECT_EQ(readInt32(s.f, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(binaryStreamFailed(s.f));
    ok = true;
    EXPECT_EQ(readFloat(s.f, &ok), 0.0f);
    EXPECT_EQ(readByte(s.f), 0);
    EXPECT_EQ(readUnsignedByte(s.f), 0);
    EXPECT_FALSE(readBool(s.f));
    EXPECT_EQ(readString(s.f), "");
    EXPECT_FALSE(ok);
}

TEST(BinaryFile, CorruptOrCutTextLengthYieldsEmptyTextAndFailure)
{
    struct Case { const char* what; Bytes bytes; };
    const Case cases[] = {
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 0}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 0}},
        {"cut inside the characters", {5, 0, 0, 0, 'a', 'b'}},
        {"cut before the zero byte", {2, 0, 0, 0, 'a', 'b'}},
    };
    for (const Case& c : cases) {
        TempStream s;
        s.load(c.bytes);
        bool ok = true;
        EXPECT_EQ(readString(s.f, &ok), "") << c.what;
        EXPECT_FALSE(ok) << c.what;
        // Nothing after a corrupt text is trusted: later fields read as zero.
        EXPECT_EQ(readInt32(s.f), 0) << c.what;
        EXPECT_TRUE(binaryStreamFailed(s.f)) << c.what;
    }
}

TEST(BinaryFile, CorruptLengthOnAPipeIsBoundedByWhatArrives)
{
    FILE* p = popen("printf '\\377\\377\\377\\177abc'", "r");
    ASSERT_NE(p, nullptr);
    bool ok = true;
    EXPECT_EQ(readString(p, &ok), "");
    EXPECT_FALSE(ok);
    pclose(p);
}

TEST(BinaryFile, BytesRemainingCountsFromThePositionAndIsUnknownOnAPipe)
{
    TempStream s;
    s.load(Bytes(10, 7));
    EXPECT_EQ(bytesRemaining(s.f), 10);
    readInt32(s.f);
    EXPECT_EQ(bytesRemaining(s.f), 6);
    FILE* p = popen("printf abc", "r");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(bytesRemaining(p), -1);
    pclose(p);
}

TEST(BinaryFile, FlaggedIntPairRoundTripIsNineBytes)
{
    TempStream s;
    EXPECT_TRUE(cFlaggedIntPair(-1, 2, true).write(s.f));
    EXPECT_EQ(s.bytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 1}));
    std::rewind(s.f);
    cFlaggedIntPair p;
    EXPECT_TRUE(p.read(s.f));
    EXPECT_EQ(p.first, -1);
    EXPECT_EQ(p.second, 2);
    EXPECT_TRUE(p.peekSet());
    EXPECT_FALSE(p.read(s.f));
}

TEST(BinaryFile, WriteErrorsAreReported)
{
    FILE* full = std::fopen("/dev/full", "wb");
    if (!full) GTEST_SKIP() << "no /dev/full";
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_FALSE(writeInt32(1, full));
    EXPECT_FALSE(writeString("abc", full));
    EXPECT_TRUE(binaryStreamFailed(full));
    std::fclose(full);
}

TEST(BinaryFile, ReplacingWriteKeepsTheOldFileUnlessTheNewOneIsComplete)
{
    const std::string path = tempPath("replacing.bin");
    ASSERT_TRUE(writeFileReplacing(path, [](FILE* f) { return writeString("old", f); }));
    EXPECT_EQ(fileContents(path), std::string("\x03\0\0\0old\0", 8));

    EXPECT_FALSE(writeFileReplacing(path, [](FILE* f) {
        writeString("new", f);
        return false;  // the saver noticed a problem half way
    }));
    EXPECT_EQ(fileContents(path), std::string("\x03\0\0\0old\0", 8));
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());

    ASSERT_TRUE(writeFileReplacing(path, [](FILE* f) { return writeInt32(7, f); }));
    EXPECT_EQ(fileContents(path), std::string("\x07\0\0\0", 4));

    EXPECT_FALSE(writeFileReplacing(tempPath("no-such-folder/x.bin"), [](FILE*) { return true; }));
}
