#pragma once
// Where the importers read sheet cells from: the spreadsheet service over the network, or
// sheets exported as CSV files. A range is a sheet name, "!", and cells in A1 notation
// ("Booster!A1:Z"). Rows come in sheet order, each with the cells up to its last non-empty
// one, every cell in its text form; a failed read throws std::runtime_error.
#include <string>
#include <vector>

using SheetValues = std::vector<std::vector<std::string>>;

class SheetsService {
  public:
    virtual ~SheetsService() = default;
    virtual SheetValues GetValues(const std::string& spreadsheetId, const std::string& range) = 0;
};
