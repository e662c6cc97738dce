#pragma once
// Optional float: a flag and a value.

struct cFlaggedFloat {
    unsigned char flag = 0;
    float value = 0.0f;
};
