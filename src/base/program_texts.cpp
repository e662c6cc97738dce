#include "base/program_texts.h"

const char* const versionText = "Version 1.64";
const char* const windowTitle = "Qirth 2";
const char* const windowIconPath = "Graphics/Tessary32.png";
