#pragma once
// The one text form of every large amount on screen: 999, 1.2K, 12K, 1.5M, ... T, then
// two-letter suffixes aa, ab, ... for each further power of a thousand.
#include <map>
#include <string>

class CalcUtils {
  public:
    static const std::map<int, std::string> units;
    static constexpr int charA = 'a';

    static std::string FormatNumber(double value);
};
