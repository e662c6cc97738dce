#include "script/script.h"

#include <cstdio>
#include <utility>

#include "base/binary_file.h"
#include "platform/paths.h"

namespace namespace_ScriptEditor {

namespace {

const char* const LinesMarker = "BASIC DATA VERSION 1";
const char* const EndMarker = "SCRIPT DATA END";

// Reads one line; false when the file is damaged.
bool readLine(FILE* f, cScriptLine& line)
{
    bool ok = true;
    line = cScriptLine();
    line.command = readString(f, &ok);
    const int32_t count = readInt32(f, &ok);
    if (!ok) return false;
    if (count <= 0) return true;
    // Every entry takes at least eight bytes.
    if (static_cast<long long>(count) > bytesRemaining(f) / 8) return false;
    line.entries.resize(static_cast<size_t>(count));
    for (cScriptEntry& e : line.entries) {
        e.kind = readInt32(f, &ok);
        e.lengthOrValue = readInt32(f, &ok);
        if (!ok) return false;
        if (cScriptEntry::isTextKind(e.kind) && e.lengthOrValue > 0) {
            if (static_cast<long long>(e.lengthOrValue) > bytesRemaining(f)) return false;
            e.text.resize(static_cast<size_t>(e.lengthOrValue));
            if (std::fread(&e.text[0], 1, e.text.size(), f) != e.text.size()) return false;
        }
    }
    return true;
}

}  // namespace

bool cScriptEntry::isTextKind(int32_t kind) { return kind >= 1 && kind <= 28 && kind != 2 && !(kind >= 12 && kind <= 15); }

const cScriptEntry& cScriptLine::getEntry(int32_t index) const
{
    static const cScriptEntry empty;
    if (index < 0 || index >= static_cast<int32_t>(entries.size())) return empty;
    return entries[static_cast<size_t>(index)];
}

const cScriptLine& cScript::getLine(int32_t index) const
{
    static const cScriptLine empty;
    if (index < 0 || index >= static_cast<int32_t>(lines.size())) return empty;
    return lines[static_cast<size_t>(index)];
}

bool cScript::load(const std::string& path)
{
    FILE* f = openForReadNoCase(path, "rb");
    if (!f) return false;
    std::vector<cScriptLine> read;
    bool good = true;
    for (;;) {
        bool ok = true;
        const std::string marker = readString(f, &ok);
        if (!ok && !marker.empty()) good = false;
        if (marker.empty() || marker == EndMarker) break;
        if (marker != LinesMarker) continue;
        const int32_t count = readInt32(f, &ok);
        if (!ok) {
            good = false;
            break;
        }
        if (count <= 0) continue;
        // Every line takes at least nine bytes.
        if (static_cast<long long>(count) > bytesRemaining(f) / 9) {
            good = false;
            break;
        }
        read.assign(static_cast<size_t>(count), cScriptLine());
        bool damaged = false;
        for (cScriptLine& line : read)
            if (!readLine(f, line)) {
                damaged = true;
                break;
            }
        if (damaged) {
            good = false;
            break;
        }
    }
    std::fclose(f);
    if (good) lines = std::move(read);
    return good;
}

}  // namespace namespace_ScriptEditor
