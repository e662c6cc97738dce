#pragma once
// Pictures shared by several screens.

extern const char* const eyePicture;
extern const char* const tickMarkPicture;
extern const char* const secondMarkPicture;
