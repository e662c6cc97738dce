#pragma once
// The program's name as shown in the window caption and used for the user folder.
namespace programInfo {
extern const char* const programName;
}
