#include "core/data/RowContainerData.h"

#include <fmt/format.h>

namespace DataLoader::Runtime {

TableError::TableError(const std::string& table, int row, int column, const std::string& reason)
    : std::runtime_error(fmt::format("table \"{}\", row {}, column {}: {}", table, row + 1, column, reason)),
      table(table),
      row(row),
      column(column) {}

RowContainerData RowContainerData::Parse(const std::string& name, const std::string& csv) {
    RowContainerData table;
    table.name = name;
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false, cellStarted = false;
    auto endCell = [&] {
        cells.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&] {
        endCell();
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        if (!cells.empty()) table.rowList.push_back({std::move(cells)});
        cells.clear();
    };
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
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
        } else if (c == '\r') {
            continue;
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (quoted)
        throw TableError(name, static_cast<int>(table.rowList.size()), static_cast<int>(cells.size()),
                         "a quoted cell is never closed");
    endRow();
    return table;
}

}  // namespace DataLoader::Runtime
