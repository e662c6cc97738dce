#include "base/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include <boost/filesystem.hpp>

namespace fs = boost::filesystem;

namespace {

char lowerByte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upperByte(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::vector<size_t> occurrencePositions(const std::string& text, const std::string& part)
{
    std::vector<size_t> positions;
    if (part.empty()) return positions;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size()))
        positions.push_back(p);
    return positions;
}

}  // namespace

// ---------------------------------------------------------------------------
std::string toString(int32_t value) { return std::to_string(value); }

std::string toStringOfString(const std::string& text) { return std::string(text.c_str()); }

int32_t stringToInt(const std::string& text)
{
    std::istringstream in(text);
    int32_t value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

float stringToFloat(const std::string& text)
{
    std::istringstream in(text);
    float value = 0.0f;
    in >> value;
    return in.fail() ? 0.0f : value;
}

std::string padNumberString(const std::string& number, int width, bool nines)
{
    const size_t n = width < 0 ? 0 : static_cast<size_t>(width);
    if (number.size() > n) return nines ? std::string(n, '9') : number;
    return std::string(n - number.size(), '0') + number;
}

std::string signedNumberString(int32_t value, int width)
{
    const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    std::string digits = std::to_string(magnitude);
    if (width > 0) digits = padNumberString(digits, width, true);
    return (value < 0 ? "-" : "+") + digits;
}

std::string signedTwoDigitString(int32_t value)
{
    const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    return (value < 0 ? "-" : "+") + padNumberString(std::to_string(magnitude), 2, false);
}

float roundFloat(float x) { return std::floor(x + 0.5f); }

float floorFloat(float x) { return std::floor(x); }

uint32_t colourWithAlphaPercent(uint32_t colour, int32_t percent)
{
    const int64_t alpha = static_cast<int64_t>(colour >> 24);
    const int64_t scaled = alpha * percent / 100;  // truncated toward zero
    return (colour & 0x00FFFFFFu) | (static_cast<uint32_t>(scaled & 0xFF) << 24);
}

// ---------------------------------------------------------------------------
std::string toLowerCopy(const std::string& text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerByte);
    return out;
}

std::string toUpperCopy(const std::string& text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upperByte);
    return out;
}

std::string toLowerFrom(const std::string& text, size_t start)
{
    std::string out(text);
    if (start < out.size()) std::transform(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                                           out.begin() + static_cast<std::ptrdiff_t>(start), lowerByte);
    return out;
}

bool stringContains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool findStringInVector(const std::string& text, const std::vector<std::string>& list, int32_t* index)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == text) {
            if (index) *index = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

namespace {

template <class Names>
bool textIsOneOfNames(const std::string& text, const Names& names)
{
    for (const char* name : names)
        if (text == name)
            return true;
    return false;
}

}  // namespace

bool textIsOneOf(const std::string& text, std::initializer_list<const char*> names)
{
    return textIsOneOfNames(text, names);
}

bool textIsOneOf(const std::string& text, const std::vector<const char*>& names)
{
    return textIsOneOfNames(text, names);
}

void splitString(const std::string& text, std::vector<std::string>& out, char delimiter)
{
    if (text.empty()) return;
    out.clear();
    std::string piece;
    for (char c : text) {
        if (c == delimiter) {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out.push_back(piece);
}

std::string replaceInString(const std::string& text, const std::string& needle, const std::string& replacement,
                            bool skipWhereReplacementStands)
{
    if (needle.empty() || text.empty() || needle == replacement) return text;
    std::string out(text);
    size_t pos = out.find(needle);
    while (pos != std::string::npos) {
        if (!skipWhereReplacementStands || out.find(replacement, pos) != pos) {
            out.replace(pos, needle.size(), replacement);
            pos = out.find(needle, pos + replacement.size());
        } else {
            // Where the replacement stands already, the search goes on after it
            // (an empty replacement stands everywhere: past the needle's start).
            pos = out.find(needle, pos + std::max<size_t>(replacement.size(), 1));
        }
    }
    return out;
}

std::string removeSpaces(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string stripParenthesisSuffix(const std::string& text, bool dropTrailingSpace)
{
    const size_t p = text.find('(');
    if (p == std::string::npos || p == 0) return text;
    std::string cut = text.substr(0, p);
    if (dropTrailingSpace && cut.size() > 1 && cut.back() == ' ') cut.pop_back();
    return cut;
}

std::string stripBracketPrefix(const std::string& text)
{
    const size_t p = text.find(']');
    if (p != std::string::npos && p + 2 < text.size()) return text.substr(p + 2);
    return text;
}

std::string stripFeatPrefix(const std::string& text, bool dropLeadingSpace)
{
    const size_t p = text.find(']');
    if (p == std::string::npos || p + 1 >= text.size()) return text;
    std::string part = text.substr(p + 1);
    if (dropLeadingSpace && part.size() > 1 && part[0] == ' ') part.erase(0, 1);
    if (text[0] == '*') part.insert(0, "*");
    return part;
}

std::string textBetweenBraces(const std::string& text, size_t start, size_t* afterEnd)
{
    const size_t open = text.find('{', start);
    if (open == std::string::npos) return std::string();
    const size_t close = text.find('}', open + 1);
    if (close == std::string::npos) return std::string();
    if (afterEnd) *afterEnd = close + 1;
    return text.substr(open + 1, close - open - 1);
}

std::string plainTextFromRichText(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    bool inColourName = false;
    for (char c : text) {
        const bool delimiter = c == '\xA3' || c == '@';
        if (inColourName) {
            if (delimiter) inColourName = false;
            continue;
        }
        if (delimiter) continue;
        if (c == '|') {
            inColourName = true;
            continue;
        }
        plain += c;
    }
    std::string out;
    out.reserve(plain.size() + 8);
    for (char c : plain) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

bool occurrencesMatch(const std::string& text, const std::string& a, const std::string& b, bool samePositions)
{
    if (text.empty()) return true;
    const std::vector<size_t> pa = occurrencePositions(text, a);
    const std::vector<size_t> pb = occurrencePositions(text, b);
    if (pa.size() != pb.size()) return false;
    return !samePositions || pa == pb;
}

// ---------------------------------------------------------------------------
bool vectorContainsInt(int32_t value, const std::vector<int32_t>& list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void replaceIntInVector(int32_t oldValue, int32_t newValue, std::vector<int32_t>& list)
{
    auto it = std::find(list.begin(), list.end(), oldValue);
    if (it != list.end()) *it = newValue;
}

void removeIntFromVector(int32_t value, std::vector<int32_t>& list)
{
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

void removeStringFromVector(const std::string& text, std::vector<std::string>& list)
{
    auto it = std::find(list.begin(), list.end(), text);
    if (it == list.end()) return;
    std::swap(*it, list.back());
    list.pop_back();
}

bool intPairListContains(const std::pair<int32_t, int32_t>& pair, const std::vector<std::pair<int32_t, int32_t>>& list,
                         int32_t count)
{
    const size_t n = count < 0 ? 0 : std::min(static_cast<size_t>(count), list.size());
    for (size_t i = 0; i < n; ++i)
        if (list[i] == pair) return true;
    return false;
}

void sortInts(std::vector<int32_t>& list) { std::sort(list.begin(), list.end()); }
void sortIntsDescending(std::vector<int32_t>& list) { std::sort(list.begin(), list.end(), std::greater<int32_t>()); }
void sortFloats(std::vector<float>& list) { std::sort(list.begin(), list.end()); }
void sortFloatsDescending(std::vector<float>& list) { std::sort(list.begin(), list.end(), std::greater<float>()); }

// ---------------------------------------------------------------------------
std::string makeRelativePath(const std::string& path, const std::string& base)
{
    boost::system::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    const fs::path p = fs::absolute(fs::path(path), cwd);
    const fs::path b = fs::absolute(fs::path(base), cwd);
    if (p.root_path() != b.root_path()) return p.string();
    auto pi = p.begin();
    auto bi = b.begin();
    while (pi != p.end() && bi != b.end() && *pi == *bi) {
        ++pi;
        ++bi;
    }
    // A trailing "." element (from a base ending in "/") matches nothing and means nothing.
    while (bi != b.end() && (bi->string() == "." || bi->empty())) ++bi;
    if (bi != b.end()) return p.string();
    fs::path rest;
    for (; pi != p.end(); ++pi) rest /= *pi;
    return rest.string();
}

void listFilesWithExtension(const std::string& folder, const std::string& extension, bool relative,
                            std::vector<std::string>& out)
{
    out.clear();
    boost::system::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return;
    const std::string wanted = "." + extension;
    boost::system::error_code cwdError;
    const fs::path cwd = fs::current_path(cwdError);
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        boost::system::error_code statusError;
        if (fs::is_directory(it->path(), statusError)) continue;
        if (it->path().extension().string() != wanted) continue;
        out.push_back(relative ? makeRelativePath(it->path().string(), cwd.string()) : it->path().filename().string());
    }
}

std::string underscoresToSpaces(std::string text)
{
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

bool beginsWith(const std::string& text, const std::string& word)
{
    return text.compare(0, word.size(), word) == 0 && text.size() >= word.size();
}
