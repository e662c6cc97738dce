#pragma once
// Text and number helpers without state. Texts are byte strings (one byte per
// character); every helper returns a new text and leaves its arguments alone.
// Case changes touch only A-Z and a-z.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Numbers and texts.
std::string toString(int32_t value);
std::string toStringOfString(const std::string& text);  // a copy up to the first zero byte
int32_t stringToInt(const std::string& text);           // stream extraction; 0 when no number
float stringToFloat(const std::string& text);           // stream extraction; 0.0 when no number
// Left-pads with "0" to width; a longer text is kept, or becomes width "9"s when nines is set.
std::string padNumberString(const std::string& number, int width, bool nines);
// "+"/"-" and the absolute value; with width > 0 padded (and capped with nines) to width digits.
std::string signedNumberString(int32_t value, int width);
// "+05", "-03", "+123": the form of every modifier value and total.
std::string signedTwoDigitString(int32_t value);
float roundFloat(float x);  // floor(x + 0.5)
float floorFloat(float x);
// Colour packed as red (lowest byte), green, blue, alpha (highest byte); alpha scaled by percent.
uint32_t colourWithAlphaPercent(uint32_t colour, int32_t percent);

// Case, searching and cutting.
std::string toLowerCopy(const std::string& text);
std::string toUpperCopy(const std::string& text);
std::string toLowerFrom(const std::string& text, size_t start);
bool stringContains(const std::string& text, const std::string& part);
// Whether the text equals one of the names exactly.
bool textIsOneOf(const std::string& text, std::initializer_list<const char*> names);
bool textIsOneOf(const std::string& text, const std::vector<const char*>& names);
bool findStringInVector(const std::string& text, const std::vector<std::string>& list, int32_t* index = nullptr);
// An empty text leaves out as it was; otherwise out gets the pieces (no empty last piece).
void splitString(const std::string& text, std::vector<std::string>& out, char delimiter);
std::string replaceInString(const std::string& text, const std::string& needle, const std::string& replacement,
                            bool skipWhereReplacementStands);
std::string removeSpaces(const std::string& text);
// "Acrobatics (Monk)" -> "Acrobatics " or, with dropTrailingSpace, "Acrobatics".
std::string stripParenthesisSuffix(const std::string& text, bool dropTrailingSpace);
// "[Class] Bypass Enemy" -> "Bypass Enemy".
std::string stripBracketPrefix(const std::string& text);
// "[All] Point Blank Shot" -> " Point Blank Shot" (or without the space); a leading "*" is kept.
std::string stripFeatPrefix(const std::string& text, bool dropLeadingSpace);
// The text between the first "{" at or after start and the next "}"; afterEnd gets the position after "}".
std::string textBetweenBraces(const std::string& text, size_t start, size_t* afterEnd = nullptr);
// Drops "\xA3", "@" and "|colour" runs up to their closing delimiter; "\n" becomes "\r\n".
std::string plainTextFromRichText(const std::string& text);
bool occurrencesMatch(const std::string& text, const std::string& a, const std::string& b, bool samePositions);

// Vectors of numbers and texts.
bool vectorContainsInt(int32_t value, const std::vector<int32_t>& list);
void replaceIntInVector(int32_t oldValue, int32_t newValue, std::vector<int32_t>& list);
void removeIntFromVector(int32_t value, std::vector<int32_t>& list);         // order not kept
void removeStringFromVector(const std::string& text, std::vector<std::string>& list);  // order not kept
// Looks at the first count pairs (never past the end of the vector).
bool intPairListContains(const std::pair<int32_t, int32_t>& pair, const std::vector<std::pair<int32_t, int32_t>>& list,
                         int32_t count);
void sortInts(std::vector<int32_t>& list);
void sortIntsDescending(std::vector<int32_t>& list);
void sortFloats(std::vector<float>& list);
void sortFloatsDescending(std::vector<float>& list);

// Files and paths.
// path relative to base when base is a leading part of it, else path made absolute.
std::string makeRelativePath(const std::string& path, const std::string& base);
// Replaces out with the files of folder whose extension is "." + extension (exact case),
// in folder order: paths relative to the working folder when relative is set, else names.
void listFilesWithExtension(const std::string& folder, const std::string& extension, bool relative,
                            std::vector<std::string>& out);
// The text with every "_" read as a blank.
std::string underscoresToSpaces(std::string text);
// Whether the text starts with the word.
bool beginsWith(const std::string& text, const std::string& word);
