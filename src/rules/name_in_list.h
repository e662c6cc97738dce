#pragma once
// Whether a text equals one of a short list of names (class, alignment and
// allegiance groups).
#include <initializer_list>
#include <string>

inline bool isOneOf(const std::string& text, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (text == name) return true;
    return false;
}
