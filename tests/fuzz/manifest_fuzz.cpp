// The stand-in resource manifest (resources/manifest/*.tsv), read by the
// resource generator. The project has no writer for it (the manifests are
// written by hand); the round trip writes each accepted row back as the
// documented tab-separated line and checks it reads as the same row.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "tools/resgen/manifest_format.h"

namespace {

std::string sizeText(unsigned w, unsigned h) { return std::to_string(w) + "x" + std::to_string(h); }

// One row as a manifest line. Each field after the kind starts with a blank,
// which the reader trims, so that a field starting with "#" stays a field.
std::string formatRow(const resgen::ManifestRow& row)
{
    static const char* const kinds[] = {"picture", "sheet", "sound", "music"};
    std::string line = kinds[static_cast<int>(row.kind)];
    const bool picture = row.kind == resgen::RowKind::Picture || row.kind == resgen::RowKind::Sheet;
    line += "\t " + row.path;
    line += "\t " + (picture ? sizeText(row.width, row.height) : std::to_string(row.milliseconds));
    line += "\t " + (row.kind == resgen::RowKind::Sheet ? sizeText(row.cellWidth, row.cellHeight) : "-");
    if (!row.label.empty())
        line += "\t " + row.label;
    return line;
}

bool sameRow(const resgen::ManifestRow& a, const resgen::ManifestRow& b)
{
    return a.kind == b.kind && a.path == b.path && a.width == b.width && a.height == b.height &&
           a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight && a.milliseconds == b.milliseconds &&
           a.label == b.label;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TempFile input("manifest");
    if (!input.write(data, size))
        return 0;
    std::vector<resgen::ManifestRow> rows;
    std::vector<std::string> errors;
    FUZZ_CHECK(resgen::readManifest(input.path(), rows, errors));
    for (const resgen::ManifestRow& row : rows) {
        FUZZ_CHECK(!row.path.empty() && row.path[0] != '/' && row.path.find("..") == std::string::npos);
        const std::string line = formatRow(row);
        resgen::ManifestRow again;
        std::string error;
        FUZZ_CHECK(resgen::parseManifestLine(line, again, error));
        FUZZ_CHECK(sameRow(again, row));
    }
    return 0;
}
