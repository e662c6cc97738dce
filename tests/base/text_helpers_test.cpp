#include "base/text_helpers.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>

TEST(TextHelpers, NumbersToTextAndBack)
{
    EXPECT_EQ(toString(-42), "-42");
    EXPECT_EQ(padNumberString("7", 3, false), "007");
    EXPECT_EQ(padNumberString("1234", 3, true), "999");
    EXPECT_EQ(padNumberString("1234", 3, false), "1234");
    EXPECT_EQ(signedNumberString(0, 0), "+0");
    EXPECT_EQ(signedNumberString(-123, 2), "-99");
    EXPECT_EQ(signedNumberString(INT32_MIN, 0), "-2147483648");
    struct Case { int32_t v; const char* text; };
    for (const Case& c : {Case{0, "+00"}, Case{5, "+05"}, Case{-3, "-03"}, Case{12, "+12"}, Case{123, "+123"},
                          Case{-40, "-40"}})
        EXPECT_EQ(signedTwoDigitString(c.v), c.text);

    EXPECT_EQ(stringToInt(""), 0);
    EXPECT_EQ(stringToInt("abc"), 0);
    EXPECT_EQ(stringToInt(" -42x"), -42);
    EXPECT_EQ(stringToInt("3.5"), 3);
    EXPECT_FLOAT_EQ(stringToFloat("2.5kg"), 2.5f);
    EXPECT_FLOAT_EQ(stringToFloat("\xA3"), 0.0f);
    EXPECT_FLOAT_EQ(roundFloat(-2.5f), -2.0f);
    EXPECT_EQ(colourWithAlphaPercent(0x80FF0000u, 50), 0x40FF0000u);
    EXPECT_EQ(toStringOfString(std::string("ab\0c", 4)), "ab");
}

TEST(TextHelpers, CaseChangesTouchOnlyAsciiLetters)
{
    EXPECT_EQ(toLowerCopy("AbC \xA3\xC9"), "abc \xA3\xC9");
    EXPECT_EQ(toUpperCopy("abc\xE9"), "ABC\xE9");
    EXPECT_EQ(toLowerFrom("ABCD", 2), "ABcd");
    EXPECT_EQ(toLowerFrom("ABCD", 9), "ABCD");
    EXPECT_EQ(toLowerCopy(""), "");
}

TEST(TextHelpers, SplitString)
{
    std::vector<std::string> out = {"kept"};
    splitString("", out, ',');
    EXPECT_EQ(out, std::vector<std::string>{"kept"});
    splitString(",a,,b,", out, ',');
    EXPECT_EQ(out, (std::vector<std::string>{"", "a", "", "b"}));
    const std::string longText(10000, 'x');
    splitString(longText + "|y", out, '|');
    EXPECT_EQ(out, (std::vector<std::string>{longText, "y"}));
}

TEST(TextHelpers, ReplaceInString)
{
    EXPECT_EQ(replaceInString("Fireball and Fire", "Fire", "Fireball", true), "Fireball and Fireball");
    EXPECT_EQ(replaceInString("Fire Fire", "Fire", "Fireball", false), "Fireball Fireball");
    EXPECT_EQ(replaceInString("aaa", "a", "aa", false), "aaaaaa");
    EXPECT_EQ(replaceInString("abc", "", "x", false), "abc");
    EXPECT_EQ(replaceInString("a\xA3" "b", "\xA3", "\n", false), "a\nb");
    // An empty replacement stands everywhere: nothing is replaced, and the
    // search ends.
    EXPECT_EQ(replaceInString("abab", "ab", "", true), "abab");
    EXPECT_EQ(replaceInString("abab", "ab", "", false), "");
}

TEST(TextHelpers, CuttingDisplayNames)
{
    EXPECT_EQ(stripParenthesisSuffix("Acrobatics (Monk)", false), "Acrobatics ");
    EXPECT_EQ(stripParenthesisSuffix("Acrobatics (Monk)", true), "Acrobatics");
    EXPECT_EQ(stripParenthesisSuffix("(Monk)", true), "(Monk)");
    EXPECT_EQ(stripParenthesisSuffix("", true), "");
    EXPECT_EQ(stripBracketPrefix("[Class] Bypass Enemy"), "Bypass Enemy");
    EXPECT_EQ(stripBracketPrefix("[Class] "), "[Class] ");
    EXPECT_EQ(stripFeatPrefix("[All] Point Blank Shot", false), " Point Blank Shot");
    EXPECT_EQ(stripFeatPrefix("[All] Point Blank Shot", true), "Point Blank Shot");
    EXPECT_EQ(stripFeatPrefix("*[All] Dodge", true), "*Dodge");
    EXPECT_EQ(stripFeatPrefix("[All]", true), "[All]");
    EXPECT_EQ(removeSpaces(" a b "), "ab");

    size_t after = 99;
    EXPECT_EQ(textBetweenBraces("x{one}{two}", 0, &after), "one");
    EXPECT_EQ(after, 6u);
    EXPECT_EQ(textBetweenBraces("x{one}{two}", after, &after), "two");
    after = 99;
    EXPECT_EQ(textBetweenBraces("x{open", 0, &after), "");
    EXPECT_EQ(after, 99u);
    EXPECT_EQ(textBetweenBraces("{a}", 50, &after), "");
}

TEST(TextHelpers, PlainTextFromRichText)
{
    EXPECT_EQ(plainTextFromRichText("\xA3" "Error While Saving|dark blue\xA3"), "Error While Saving");
    EXPECT_EQ(plainTextFromRichText("a\nb@c"), "a\r\nbc");
    EXPECT_EQ(plainTextFromRichText("cut |red"), "cut ");
    EXPECT_EQ(plainTextFromRichText(""), "");
}

TEST(TextHelpers, SearchingVectors)
{
    int32_t index = -1;
    EXPECT_TRUE(findStringInVector("b", {"a", "b", "b"}, &index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(findStringInVector("B", {"a", "b"}, &index));

    std::vector<std::string> names = {"a", "b", "c", "d"};
    removeStringFromVector("b", names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "d", "c"}));
    std::vector<int32_t> ints = {4, 1, 3};
    removeIntFromVector(4, ints);
    EXPECT_EQ(ints, (std::vector<int32_t>{3, 1}));
    sortIntsDescending(ints);
    EXPECT_EQ(ints, (std::vector<int32_t>{3, 1}));
    EXPECT_TRUE(vectorContainsInt(1, ints));

    const std::vector<std::pair<int32_t, int32_t>> pairs = {{1, 2}, {3, 4}};
    EXPECT_FALSE(intPairListContains({3, 4}, pairs, 1));
    EXPECT_TRUE(intPairListContains({3, 4}, pairs, 2));
    EXPECT_TRUE(intPairListContains({3, 4}, pairs, 50)) << "a count past the end stops at the end";

    EXPECT_TRUE(occurrencesMatch("", "x", "y", true));
    EXPECT_TRUE(occurrencesMatch("{a}{b}", "{", "}", false));
    EXPECT_FALSE(occurrencesMatch("{a}{b}", "{", "}", true));
}

TEST(TextHelpers, RelativePathsAndFileLists)
{
    namespace fs = boost::filesystem;
    const fs::path home = std::getenv("HOME");
    const fs::path folder = home / "listing";
    fs::create_directories(folder / "sub.sml");
    std::ofstream(folder / "a.sml").put('x');
    std::ofstream(folder / "b.SML").put('x');
    std::ofstream(folder / "c.txt").put('x');

    const fs::path previous = fs::current_path();
    fs::current_path(home);
    EXPECT_EQ(makeRelativePath("Modules/Quest/Map1.map", home.string()), "Modules/Quest/Map1.map");
    EXPECT_EQ(makeRelativePath(home.string(), home.string()), "");
    EXPECT_EQ(makeRelativePath("/elsewhere/x", home.string()), "/elsewhere/x");

    std::vector<std::string> files = {"old"};
    listFilesWithExtension("listing", "sml", false, files);
    EXPECT_EQ(files, std::vector<std::string>{"a.sml"});
    listFilesWithExtension("listing", "sml", true, files);
    EXPECT_EQ(files, std::vector<std::string>{"listing/a.sml"});
    listFilesWithExtension("missing", "sml", false, files);
    EXPECT_TRUE(files.empty());
    fs::current_path(previous);
}
