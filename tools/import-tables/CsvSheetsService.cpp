/*
 * Reads a sheet's CSV file from the folder and returns the cells that lie inside the requested
 * range. GetValues takes the sheet name and the cells part from the range text, parses the whole
 * file and then copies the cut. A bad range, an unreadable file or an unclosed quote ends in an
 * exception.
 */
#include "CsvSheetsService.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "A1Range.h"
#include "ImportError.h"
#include "core/data/RowContainerData.h"

SheetValues CsvSheetsService::ParseCsv(const std::string& text) {
    DataLoader::Runtime::CsvRows split = DataLoader::Runtime::SplitCsv(text);
    if (split.unclosedQuote)
        throw std::runtime_error(fmt::format("row {}: a quoted cell is never closed", split.rows.size()));
    return std::move(split.rows);
}

SheetValues CsvSheetsService::GetValues(const std::string& spreadsheetId, const std::string& range) {
    // "Rooms!A2:R" gives the sheet Rooms and the cells A2:R. Without a '!' the whole text is the
    // sheet name and A1:ZZZ is used, whose rows have no end.
    const size_t bang = range.rfind('!');
    const std::string sheet = range.substr(0, bang);
    CheckSheetName(sheet);
    const std::optional<A1Range> cut =
        A1Range::Parse(bang == std::string::npos ? "A1:ZZZ" : range.substr(bang + 1));
    if (!cut) throw std::runtime_error(fmt::format("\"{}\" is not a range of cells", range));

    const std::filesystem::path file = folder / (sheet + ".csv");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();

    const SheetValues all = ParseCsv(text.str());
    SheetValues values;
    // Bounds past the data just end the copy. For A2:R this starts at row index 1 and stops after
    // column index 17.
    for (size_t r = cut->firstRow; r < all.size() && (!cut->lastRow || r <= *cut->lastRow); ++r) {
        // A row is added even if none of its cells fall in the range, so the rows after it keep
        // their positions.
        std::vector<std::string>& row = values.emplace_back();
        for (size_t c = cut->firstColumn; c < all[r].size() && (!cut->lastColumn || c <= *cut->lastColumn);
             ++c)
            row.push_back(all[r][c]);
        while (!row.empty() && row.back().empty()) row.pop_back();
    }
    while (!values.empty() && values.back().empty()) values.pop_back();
    return values;
}
