#pragma once
// A row table as shipped: rows of text cells, no header row, trailing empty cells absent.
// Tables are stored as CSV ("Data/<name>.csv"); a cell holding a comma is quoted.
#include <stdexcept>
#include <string>
#include <vector>

namespace DataLoader::Runtime {

// CSV text split as written, the one reading of the format that the game's tables and the
// table importer's sheet files share: every line a row, every cell kept (also empty ones),
// quoted cells holding commas, quotes ("") and line breaks, "\r\n" read as "\n". A last line
// without its line end is a row too. With `unclosedQuote` the text ends inside a quoted
// cell, which is then the last cell of the last row.
struct CsvRows {
    std::vector<std::vector<std::string>> rows;
    bool unclosedQuote = false;
};
CsvRows SplitCsv(const std::string& text);

struct RowData {
    std::vector<std::string> data;
};

struct RowContainerData {
    std::string name;
    std::vector<RowData> rowList;

    // Parses CSV text; quoted cells may hold commas, quotes ("") and line breaks.
    static RowContainerData Parse(const std::string& name, const std::string& csv);
};

// A table that breaks the cell rules or repeats a key. The launch stops on it.
class TableError : public std::runtime_error {
  public:
    TableError(const std::string& table, int row, int column, const std::string& reason);
    std::string table;
    int row, column;
};

}  // namespace DataLoader::Runtime
