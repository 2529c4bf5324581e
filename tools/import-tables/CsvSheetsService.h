#pragma once
// Sheets exported as CSV files, one a sheet, named after it: "<folder>/<sheet>.csv". A
// range is cut from the file as the service would cut it from the sheet, trailing empty
// cells of each row and empty rows after the last one left out. No network.
#include <filesystem>

#include "SheetsService.h"

class CsvSheetsService : public SheetsService {
  public:
    explicit CsvSheetsService(std::filesystem::path folder) : folder(std::move(folder)) {}
    SheetValues GetValues(const std::string& spreadsheetId, const std::string& range) override;

    // Every row of CSV text, empty ones kept so that row numbers stay the sheet's.
    static SheetValues ParseCsv(const std::string& text);

  private:
    std::filesystem::path folder;
};
