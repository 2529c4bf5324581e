#pragma once
// Reads the cells of one table row by the shipped tables' rules: decimal 32-bit
// integers, invariant floats, lower-cased "true"/"false", exact enumeration names, text
// unchanged, lists split at commas with empty parts kept. A cell that breaks a rule
// throws TableError naming the table, row and column.
#include <optional>
#include <string>
#include <vector>

#include "core/data/EnumNames.h"
#include "core/data/RowContainerData.h"

namespace DataLoader::Runtime {

class Cells {
  public:
    Cells(const RowContainerData& table, size_t row) : table_(table), row_(row) {}

    size_t size() const { return Row().size(); }
    // Present and not empty.
    bool Has(size_t column) const { return column < Row().size() && !Row()[column].empty(); }
    const std::string& Text(size_t column) const;
    int Int(size_t column) const;
    float Float(size_t column) const;
    bool Bool(size_t column) const;
    std::vector<std::string> List(size_t column) const;
    std::vector<int> IntList(size_t column) const;
    template <typename E>
    E Enum(size_t column) const {
        const std::string& text = Text(column);
        if (auto value = EnumFromName<E>(text)) return *value;
        Fail(column, "\"" + text + "\" names no value");
    }
    [[noreturn]] void Fail(size_t column, const std::string& reason) const;

  private:
    const std::vector<std::string>& Row() const { return table_.rowList[row_].data; }
    const RowContainerData& table_;
    size_t row_;
};

// Every row of a table, with the row index for errors.
template <typename F>
void ForEachRow(const RowContainerData& table, F&& read) {
    for (size_t row = 0; row < table.rowList.size(); ++row) read(Cells(table, row));
}

}  // namespace DataLoader::Runtime
