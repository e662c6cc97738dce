// The frame of the saved-game and module settings readers: open the file
// (without regard to case), let the reader read it whole into records of its
// own, close it. The reader clears ok at the first field it cannot read; an
// allocation that fails counts as a failed read. Only a read that succeeded
// may then replace what the caller held.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// False when the file cannot be opened or the read failed.
bool readWholeFile(const std::string& path, const std::function<void(FILE*, bool&)>& read);
