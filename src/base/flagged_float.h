#pragma once
// Optional float: a flag and a value.

struct cFlaggedFloat {
    unsigned char flag = 0;
    float value = 0.0f;

    cFlaggedFloat() = default;
    cFlaggedFloat(bool isSet, float v) : flag(isSet ? 1 : 0), value(v) {}

    bool isSet() const { return flag != 0; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    float getValue() const { return value; }
    void setValue(float v) { value = v; }
};
