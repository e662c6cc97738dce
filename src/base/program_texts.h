#pragma once
// The program's version and title texts and the window icon.

extern const char* const versionText;     // "Version 1.64"
extern const char* const windowTitle;
extern const char* const windowIconPath;
