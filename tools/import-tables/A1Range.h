#pragma once
// The cells part of an A1-notation range ("A2:R", "B3:D40", "A:Z"), so that cells can be
// named as the sheet names them and an exported sheet can be cut to the range. Rows and
// columns are 0-based here; an open end reaches to the sheet's last row or column.
#include <optional>
#include <string>

struct A1Range {
    size_t firstColumn = 0, firstRow = 0;
    std::optional<size_t> lastColumn, lastRow;

    // Nothing when the text is not a cell range (a named range, say).
    static std::optional<A1Range> Parse(const std::string& cells);
    // "C4" for column 2, row 3.
    static std::string CellName(size_t column, size_t row);
};
