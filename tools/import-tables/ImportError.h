#pragma once
// Why an import stopped: the sheet, and where there is one, its row and cell, as the
// sheet's author would find them. It comes before any table is replaced; a failed move
// into place (DataslateUtility::Commit) puts back the tables moved before it.
#include <stdexcept>
#include <string>

class ImportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A sheet name that is also a file name in the output folder: not empty, no path
// separators, no "..", not absolute, no control characters. Throws ImportError otherwise.
void CheckSheetName(const std::string& sheetID);
