// The stand-in resource manifest: one row per file, tab-separated, "#"
// starts a comment (at the start of a line or after a tab):
//
//   picture  <path>  <width>x<height>  -                <label>
//   sheet    <path>  <width>x<height>  <cellW>x<cellH>  <label>
//   sound    <path>  <milliseconds>    -                <label>
//   music    <path>  <milliseconds>    -                <label>
//
// Runs of tabs count as one separator, so columns may be aligned. Paths are
// relative to the program folder. Header-only: the generator and the tests
// that check its output read manifests the same way.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace resgen {

enum class RowKind { Picture, Sheet, Sound, Music };

struct ManifestRow {
    RowKind kind = RowKind::Picture;
    std::string path;
    unsigned width = 0;    // pictures and sheets
    unsigned height = 0;
    unsigned cellWidth = 0;   // sheets
    unsigned cellHeight = 0;
    unsigned milliseconds = 0;   // sounds and music
    std::string label;
    std::string source;   // "file:line", for messages
};

inline bool parseUnsigned(const std::string& s, unsigned& out)
{
    if (s.empty() || s.size() > 9)
        return false;
    unsigned v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    out = v;
    return true;
}

inline bool parseSize(const std::string& s, unsigned& w, unsigned& h)
{
    const std::size_t x = s.find('x');
    if (x == std::string::npos)
        return false;
    return parseUnsigned(s.substr(0, x), w) && parseUnsigned(s.substr(x + 1), h) && w > 0 && h > 0;
}

inline std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string cur;
    bool inField = false;
    for (char c : line) {
        if (c == '\t') {
            if (inField) {
                fields.push_back(cur);
                cur.clear();
                inField = false;
            }
        } else {
            cur.push_back(c);
            inField = true;
        }
    }
    if (inField)
        fields.push_back(cur);
    return fields;
}

inline std::string trimmed(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\r'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\r'))
        --b;
    return s.substr(a, b - a);
}

// Parses one line. Returns true and fills row for a resource row; returns
// false with error empty for blank and comment lines, and false with error
// set for a malformed row.
inline bool parseManifestLine(const std::string& rawLine, ManifestRow& row, std::string& error)
{
    error.clear();
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const std::size_t firstNonBlank = line.find_first_not_of(" \t");
    if (firstNonBlank == std::string::npos || line[firstNonBlank] == '#')
        return false;
    const std::size_t tabHash = line.find("\t#");
    if (tabHash != std::string::npos)
        line = line.substr(0, tabHash);

    std::vector<std::string> f = splitTabs(line);
    for (std::string& s : f)
        s = trimmed(s);
    if (f.size() < 4) {
        error = "expected at least four tab-separated fields";
        return false;
    }
    row = ManifestRow();
    const std::string& kind = f[0];
    if (kind == "picture")
        row.kind = RowKind::Picture;
    else if (kind == "sheet")
        row.kind = RowKind::Sheet;
    else if (kind == "sound")
        row.kind = RowKind::Sound;
    else if (kind == "music")
        row.kind = RowKind::Music;
    else {
        error = "unknown kind \"" + kind + "\"";
        return false;
    }
    row.path = f[1];
    if (row.path.empty() || row.path[0] == '/' || row.path.find("..") != std::string::npos) {
        error = "path must be relative to the program folder";
        return false;
    }
    if (row.kind == RowKind::Picture || row.kind == RowKind::Sheet) {
        if (!parseSize(f[2], row.width, row.height) || row.width > 16384 || row.height > 16384) {
            error = "bad size \"" + f[2] + "\" (want WxH)";
            return false;
        }
        if (row.kind == RowKind::Sheet) {
            if (!parseSize(f[3], row.cellWidth, row.cellHeight)) {
                error = "bad cell size \"" + f[3] + "\" (want WxH)";
                return false;
            }
        }
    } else {
        std::string ms = f[2];
        if (ms.size() > 2 && ms.compare(ms.size() - 2, 2, "ms") == 0)
            ms.resize(ms.size() - 2);
        if (!parseUnsigned(ms, row.milliseconds) || row.milliseconds == 0 || row.milliseconds > 600000) {
            error = "bad duration \"" + f[2] + "\" (want milliseconds)";
            return false;
        }
    }
    for (std::size_t i = 4; i < f.size(); ++i) {
        if (f[i].empty())
            continue;  // a field of blanks only adds nothing to the label
        if (!row.label.empty())
            row.label += ' ';
        row.label += f[i];
    }
    return true;
}

// Reads one manifest file; malformed rows go to errors as "file:line: why".
inline bool readManifest(const std::string& file, std::vector<ManifestRow>& rows,
                         std::vector<std::string>& errors)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    unsigned n = 0;
    while (std::getline(in, line)) {
        ++n;
        ManifestRow row;
        std::string error;
        if (parseManifestLine(line, row, error)) {
            row.source = file + ":" + std::to_string(n);
            rows.push_back(row);
        } else if (!error.empty()) {
            errors.push_back(file + ":" + std::to_string(n) + ": " + error);
        }
    }
    return true;
}

}  // namespace resgen
