#pragma once
// Where tests find the laid program folder and the source tree.
#include <string>

namespace testsupport {
inline std::string programFolder() { return QIRTH2_PROGRAM_FOLDER; }
inline std::string sourceFolder() { return QIRTH2_SOURCE_DIR; }
}  // namespace testsupport
