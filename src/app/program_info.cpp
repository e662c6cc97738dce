#include "app/program_info.h"

namespace programInfo {
const char* const programName = "Qirth 2";
}
