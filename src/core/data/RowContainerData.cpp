/*
 * Turns CSV text into table rows in two passes: SplitCsv keeps every cell as written, then Parse
 * trims the rows and rejects text that ends inside quotes. Row numbers count the rows kept, from
 * 0, while the message of a TableError counts from 1.
 */
#include "core/data/RowContainerData.h"

#include <fmt/format.h>

namespace DataLoader::Runtime {

TableError::TableError(const std::string& table, int row, int column, const std::string& reason)
    : std::runtime_error(fmt::format("table \"{}\", row {}, column {}: {}", table, row + 1, column, reason)),
      table(table),
      row(row),
      column(column) {}

CsvRows SplitCsv(const std::string& text) {
    CsvRows out;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, cellStarted = false, rowStarted = false;
    auto endCell = [&] {
        row.push_back(std::move(cell));
        // A moved-from string has unspecified contents, so it is cleared before the next cell uses
        // it.
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&] {
        endCell();
        out.rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') rowStarted = true;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && !cellStarted) {
            quoted = cellStarted = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            cell += c;
            cellStarted = true;
        }
    }
    out.unclosedQuote = quoted;
    // Text ending in "\n" has already closed its last row, so "a,b\n" and "a,b" both give one row.
    if (rowStarted || quoted) endRow();
    return out;
}

RowContainerData RowContainerData::Parse(const std::string& name, const std::string& csv) {
    RowContainerData table;
    table.name = name;
    CsvRows split = SplitCsv(csv);
    for (size_t i = 0; i < split.rows.size(); ++i) {
        std::vector<std::string>& cells = split.rows[i];
        if (split.unclosedQuote && i + 1 == split.rows.size())
            throw TableError(name, static_cast<int>(table.rowList.size()), static_cast<int>(cells.size()) - 1,
                             "a quoted cell is never closed");
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        // A row left with no cells, such as a blank line or ",,", is dropped and takes no row
        // number.
        if (!cells.empty()) table.rowList.push_back({std::move(cells)});
    }
    return table;
}

}  // namespace DataLoader::Runtime
