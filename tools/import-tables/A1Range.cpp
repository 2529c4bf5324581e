/*
 * Converts between cell references and 0-based positions. Parse splits the text at the first colon
 * and has ParseCorner read each side, which may name a column, a row or both. A start that is left
 * out becomes 0, while an end that is left out stays open.
 */
#include "A1Range.h"

#include <cctype>

namespace {

constexpr size_t kLetters = 26;
// Far beyond any sheet: keeps a malformed reference from overflowing.
constexpr size_t kMaxDigits = 7;

struct Corner {
    std::optional<size_t> column, row;
};

// Letters count in base 26 with digits 1 to 26: "AB" is 1 * 26 + 2 = 28, stored as 27. Empty text,
// row 0, characters after the digits and more than seven letters or digits are refused.
std::optional<Corner> ParseCorner(const std::string& text) {
    Corner corner;
    size_t i = 0;
    size_t column = 0;
    for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i) {
        if (i >= kMaxDigits) return std::nullopt;
        column = column * kLetters +
                 static_cast<size_t>(std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
    }
    if (i > 0) corner.column = column - 1;
    const size_t digitsStart = i;
    size_t row = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (i - digitsStart >= kMaxDigits) return std::nullopt;
        row = row * 10 + static_cast<size_t>(text[i] - '0');
    }
    if (i != text.size() || (i == 0)) return std::nullopt;
    if (i > digitsStart) {
        if (row == 0) return std::nullopt;
        corner.row = row - 1;
    }
    return corner;
}

}  // namespace

std::optional<A1Range> A1Range::Parse(const std::string& cells) {
    const size_t colon = cells.find(':');
    const auto first = ParseCorner(cells.substr(0, colon));
    if (!first) return std::nullopt;
    A1Range range;
    range.firstColumn = first->column.value_or(0);
    range.firstRow = first->row.value_or(0);
    if (colon == std::string::npos) {
        // One cell, or a whole column or row.
        if (first->column && first->row)
            range.lastColumn = first->column, range.lastRow = first->row;
        else if (first->column)
            range.lastColumn = first->column;
        else
            range.lastRow = first->row;
        return range;
    }
    const auto last = ParseCorner(cells.substr(colon + 1));
    if (!last) return std::nullopt;
    range.lastColumn = last->column;
    range.lastRow = last->row;
    // Only ends that are present are compared, so "D4:B" is refused for its columns but "B4:D"
    // passes.
    if ((range.lastColumn && *range.lastColumn < range.firstColumn) ||
        (range.lastRow && *range.lastRow < range.firstRow))
        return std::nullopt;
    return range;
}

std::string A1Range::CellName(size_t column, size_t row) {
    std::string letters;
    // Works from the last letter back, with n - 1 because no letter stands for zero: column 27
    // gives 'B' from n = 28, then 'A' from n = 1.
    for (size_t n = column + 1; n > 0; n = (n - 1) / kLetters)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % kLetters));
    return letters + std::to_string(row + 1);
}
