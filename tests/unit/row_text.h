// Reading rows back in tests: a row's text without the blanks that fill it
// out to the last column.
#pragma once

#include <string>

inline std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
