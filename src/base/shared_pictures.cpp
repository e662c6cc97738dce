#include "base/shared_pictures.h"

const char* const eyePicture = "Graphics/EyeWithDropShadow.png";
const char* const tickMarkPicture = "Graphics/Icons3.png/0_0";
const char* const secondMarkPicture = "Graphics/Icons1.png/2_2";
