#include "GoogleSheetsLoader.h"

#include <fmt/format.h>

#include "A1Range.h"
#include "ImportError.h"

void CheckSheetName(const std::string& sheetID) {
    auto refuse = [&](const char* why) {
        throw ImportError(fmt::format(
            "sheet \"{}\": {}; a sheet name is also a file name in the output folder", sheetID, why));
    };
    if (sheetID.empty()) refuse("the name is empty");
    if (sheetID.find('/') != std::string::npos || sheetID.find('\\') != std::string::npos)
        refuse("the name holds a path separator");
    if (sheetID.find("..") != std::string::npos) refuse("the name holds \"..\"");
    if (sheetID.size() > 1 && sheetID[1] == ':') refuse("the name is an absolute path");
    for (unsigned char c : sheetID)
        if (c < 0x20 || c == 0x7f) refuse("the name holds a control character");
}

void GoogleSheetsLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    CheckSheetName(sheetID);
    const std::string range = sheetID + "!" + dataSheetsInRage;
    try {
        values = service.GetValues(spreadsheetId, range);
    } catch (const ImportError&) {
        throw;
    } catch (const std::exception& failure) {
        throw ImportError(fmt::format("sheet \"{}\" (range {}): {}", sheetID, range, failure.what()));
    }
}

DataLoader::Runtime::RowContainerData GoogleSheetsLoader::Rows() const {
    DataLoader::Runtime::RowContainerData rows;
    rows.name = sheetID;
    for (const auto& row : values) rows.rowList.push_back({row});
    return rows;
}

void GoogleSheetsLoader::Fail(size_t row, size_t column, const std::string& reason) const {
    const A1Range origin = A1Range::Parse(dataSheetsInRage).value_or(A1Range{});
    const size_t sheetRow = origin.firstRow + row, sheetColumn = origin.firstColumn + column;
    throw ImportError(fmt::format("sheet \"{}\", row {}, cell {}: {}", sheetID, sheetRow + 1,
                                  A1Range::CellName(sheetColumn, sheetRow), reason));
}

void GoogleSheetsLoader::FailRow(size_t row, const std::string& reason) const {
    const A1Range origin = A1Range::Parse(dataSheetsInRage).value_or(A1Range{});
    throw ImportError(fmt::format("sheet \"{}\", row {}: {}", sheetID, origin.firstRow + row + 1, reason));
}

std::string GoogleSheetsLoader::Reason(const DataLoader::Runtime::TableError& fault) {
    // The game's message leads with its own table, row and column; keep only the reason.
    const std::string text = fault.what();
    const std::string lead =
        fmt::format("table \"{}\", row {}, column {}: ", fault.table, fault.row + 1, fault.column);
    return text.starts_with(lead) ? text.substr(lead.size()) : text;
}
