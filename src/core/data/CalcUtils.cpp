/*
 * Shortens an amount by finding its power of a thousand, cutting the mantissa to at most three
 * characters and adding that power's suffix.
 */
#include "core/data/CalcUtils.h"

#include <cmath>

#include <fmt/format.h>

const std::map<int, std::string> CalcUtils::units = {{0, ""}, {1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}};

namespace {

// "0.##": at most two decimals, no trailing zeros.
std::string TwoDecimals(double value) {
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string CalcUtils::FormatNumber(double value) {
    // Written as a negation so that NaN also gives "0", like negatives and fractions below 1.
    if (!(value >= 1)) return "0";
    if (value < 1000) {
        const double v = std::floor(value * 100) / 100;
        return fmt::format("{}", static_cast<long long>(std::round(v)));  // halves away from zero
    }
    int k = static_cast<int>(std::floor(std::log(value) / std::log(1000.0)));
    // Guard the logarithm's rounding at exact powers of a thousand.
    if (std::pow(1000.0, k + 1) <= value) ++k;
    if (std::pow(1000.0, k) > value) --k;
    const double mantissa = std::floor(value / std::pow(1000.0, k) * 100) / 100;
    std::string suffix;
    if (k <= 4) {
        suffix = units.at(k);
    } else {
        // Base 26 counted from k = 5: 5 gives "aa", 6 gives "ab", 31 gives "ba".
        suffix += static_cast<char>(charA + (k - 5) / 26);
        suffix += static_cast<char>(charA + (k - 5) % 26);
    }
    std::string text = TwoDecimals(mantissa);
    // Cuts without rounding and never leaves a trailing point: 1.23 becomes "1.2", 12.34 becomes
    // "12", 123.45 becomes "123".
    if (text.size() > 3) text = text.substr(0, text[2] == '.' ? 2 : 3);
    return text + suffix;
}
