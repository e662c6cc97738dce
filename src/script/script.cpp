#include "script/script.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/binary_file.h"
#include "base/text_helpers.h"
#include "platform/paths.h"

namespace namespace_ScriptEditor {

namespace {

const char* const LinesMarker = "BASIC DATA VERSION 1";
const char* const EndMarker = "SCRIPT DATA END";

// The smallest records on file: a line is an empty command (length and zero
// byte) and an entry count; an entry is its kind and its value.
const long long SmallestLine = 9;
const long long SmallestEntry = 8;

// False when the file says it holds more records than the bytes left could.
bool countFits(FILE* file, int32_t count, long long smallest)
{
    if (count < 0) return false;
    const long long left = bytesRemaining(file);
    return left < 0 || static_cast<long long>(count) <= left / smallest;
}

// One lines section after its marker: the count and the lines. A count of 0
// leaves lines as they were; a positive count replaces them.
bool readLineSection(FILE* file, std::vector<cScriptLine>& lines)
{
    bool ok = true;
    const int32_t count = readInt32(file, &ok);
    if (!ok || !countFits(file, count, SmallestLine)) return false;
    if (count == 0) return true;
    std::vector<cScriptLine> read;
    for (int32_t i = 0; i < count; ++i) {
        cScriptLine line;
        if (!line.read(file)) return false;
        read.push_back(std::move(line));
    }
    lines = std::move(read);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Entry

bool cScriptEntry::isTextKind(int32_t kind) { return kind >= 1 && kind <= 28 && !isValueKind(kind); }

int32_t cScriptEntry::getLength() const { return isTextKind(kind) ? static_cast<int32_t>(bytes.size()) : value; }

void cScriptEntry::setLength(int32_t n)
{
    if (isTextKind(kind)) {
        bytes.assign(static_cast<size_t>(std::max<int32_t>(n, 0)), '\0');
        value = static_cast<int32_t>(bytes.size());
    } else {
        value = n;
    }
}

float cScriptEntry::getFloatField() const
{
    float f;
    static_assert(sizeof f == sizeof value, "32-bit float expected");
    std::memcpy(&f, &value, sizeof f);
    return f;
}

void cScriptEntry::setFloatField(float f) { std::memcpy(&value, &f, sizeof f); }

void cScriptEntry::setText(const std::string& text)
{
    bytes = text;
    value = static_cast<int32_t>(bytes.size());
}

int32_t cScriptEntry::getInt() const { return stringToInt(bytes); }

void cScriptEntry::overwriteText(const std::string& text)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = i < text.size() ? text[i] : '\0';
}

bool cScriptEntry::write(FILE* file) const
{
    bool good = writeInt32(kind, file);
    if (!isTextKind(kind)) return writeInt32(value, file) && good;
    good = writeInt32(static_cast<int32_t>(bytes.size()), file) && good;
    if (!bytes.empty()) good = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && good;
    return good;
}

bool cScriptEntry::read(FILE* file)
{
    bool ok = true;
    cScriptEntry e;
    e.kind = readInt32(file, &ok);
    e.value = readInt32(file, &ok);
    if (!ok) return false;
    if (isTextKind(e.kind)) {
        if (e.value < 0) return false;
        const long long left = bytesRemaining(file);
        if (left >= 0 && static_cast<long long>(e.value) > left) return false;
        e.bytes.resize(static_cast<size_t>(e.value));
        if (!e.bytes.empty() && std::fread(&e.bytes[0], 1, e.bytes.size(), file) != e.bytes.size()) return false;
    }
    *this = std::move(e);
    return true;
}

// ---------------------------------------------------------------------------
// Line

void cScriptLine::setEntryCount(int32_t n) { entries.resize(static_cast<size_t>(std::max<int32_t>(n, 0))); }

const cScriptEntry& cScriptLine::getEntry(int32_t index) const
{
    static const cScriptEntry empty;
    if (index < 0 || index >= getEntryCount()) return empty;
    return entries[static_cast<size_t>(index)];
}

cScriptEntry* cScriptLine::entryAt(int32_t index)
{
    if (index < 0 || index >= getEntryCount()) return nullptr;
    return &entries[static_cast<size_t>(index)];
}

bool cScriptLine::isIf() const { return command.size() > 3 && command.compare(0, 3, "If ") == 0; }

bool cScriptLine::write(FILE* file) const
{
    bool good = writeString(command, file);
    good = writeInt32(getEntryCount(), file) && good;
    for (const cScriptEntry& e : entries)
        good = e.write(file) && good;
    return good;
}

bool cScriptLine::read(FILE* file)
{
    bool ok = true;
    cScriptLine line;
    line.command = readString(file, &ok);
    const int32_t count = readInt32(file, &ok);
    if (!ok || !countFits(file, count, SmallestEntry)) return false;
    for (int32_t i = 0; i < count; ++i) {
        cScriptEntry e;
        if (!e.read(file)) return false;
        line.entries.push_back(std::move(e));
    }
    *this = std::move(line);
    return true;
}

// ---------------------------------------------------------------------------
// Script

const cScriptLine& cScript::getLine(int32_t index) const
{
    static const cScriptLine empty;
    if (index < 0 || index >= getLineCount()) return empty;
    return lines[static_cast<size_t>(index)];
}

cScriptLine* cScript::lineAt(int32_t index)
{
    if (index < 0 || index >= getLineCount()) return nullptr;
    return &lines[static_cast<size_t>(index)];
}

bool cScript::insertLine(const cScriptLine& line, int32_t index)
{
    if (index < 0 || index > getLineCount()) return false;
    lines.insert(lines.begin() + index, line);
    return true;
}

bool cScript::deleteLine(int32_t index)
{
    if (index < 0 || index >= getLineCount()) return false;
    lines.erase(lines.begin() + index);
    return true;
}

bool cScript::swapLines(int32_t a, int32_t b)
{
    if (a < 0 || b < 0 || a >= getLineCount() || b >= getLineCount()) return false;
    std::swap(lines[static_cast<size_t>(a)], lines[static_cast<size_t>(b)]);
    return true;
}

int32_t cScript::indexOfLine(const cScriptLine* line) const
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (&lines[i] == line) return static_cast<int32_t>(i);
    return -1;
}

bool cScript::removeLine(const cScriptLine* line) { return deleteLine(indexOfLine(line)); }

bool cScript::writeLines(FILE* file) const
{
    bool good = writeString(LinesMarker, file);
    good = writeInt32(getLineCount(), file) && good;
    for (const cScriptLine& line : lines)
        good = line.write(file) && good;
    return good;
}

bool cScript::writeEndMarker(FILE* file) { return writeString(EndMarker, file); }

bool cScript::write(FILE* file) const
{
    const bool body = writeLines(file);
    return writeEndMarker(file) && body;
}

bool cScript::save(const std::string& path) const
{
    return writeFileReplacing(path, [this](FILE* f) { return write(f); });
}

bool cScript::readSections(FILE* file, std::vector<cScriptLine>& lines)
{
    std::vector<cScriptLine> read;
    for (;;) {
        bool ok = true;
        const std::string marker = readString(file, &ok);
        // A marker cut by the end of the file (a missing end marker included)
        // is damage, not the end of the script.
        if (!ok) return false;
        if (marker.empty() || marker == EndMarker) break;
        if (marker == LinesMarker && !readLineSection(file, read)) return false;
        // Any other marker is passed over; the next string is the next marker.
    }
    lines = std::move(read);
    return true;
}

bool cScript::load(const std::string& path)
{
    FILE* f = openForReadNoCase(path, "rb");
    if (!f) return false;
    std::vector<cScriptLine> read;
    const bool good = readSections(f, read);
    std::fclose(f);
    if (good) lines = std::move(read);
    return good;
}

}  // namespace namespace_ScriptEditor
