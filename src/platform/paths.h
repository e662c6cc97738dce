// File-system helpers every reader goes through.
//
// The picture managers lower-case their paths and data files name resources
// in whatever case their author typed, while the files on disk keep their own
// case. resolvePathNoCase finds the file regardless: the exact path first,
// otherwise each component is matched against its parent's listing with ASCII
// case folding. Listings are cached and re-read when the folder changes.
// File names are byte strings and pass through unchanged.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

// The path to use for `path`: the exact path when it exists, else the path
// with every component that exists in another case replaced by that name.
// Components that match nothing are kept as given, so a writer can use the
// result to create the file next to the resolved folders.
boost::filesystem::path resolvePathNoCase(const std::string& path);
boost::filesystem::path resolvePathNoCase(const boost::filesystem::path& path);
boost::filesystem::path resolvePathNoCase(const char* path);

// True when the path resolves to something that is not a folder.
bool fileExistsNoCase(const std::string& path);
// True when the path resolves to a folder.
bool directoryExistsNoCase(const std::string& path);
// True when the path resolves to anything.
bool pathExistsNoCase(const std::string& path);

// fopen on the resolved path; nullptr when missing.
std::FILE* openForReadNoCase(const std::string& path, const char* mode = "rb");

// The names in a folder (no "." or ".."), sorted byte-wise; empty when the
// folder is missing or unreadable. The folder itself is resolved without
// regard to case.
std::vector<std::string> listDirectory(const boost::filesystem::path& folder);

// Forgets every cached listing (tests that rename files in place use it).
void clearPathCache();

// The running program's own file, resolved (from /proc/self/exe); empty when
// it cannot be read.
boost::filesystem::path executablePath();

// The user's support folder: ${XDG_DATA_HOME:-$HOME/.local/share}/Qirth 2 (a
// relative XDG_DATA_HOME is ignored). It is created with its parents; the
// path is returned even when creating it failed.
boost::filesystem::path userSupportFolder();
