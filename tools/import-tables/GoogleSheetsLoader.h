#pragma once
// The base of every importer: one sheet (`sheetID`, also the name of the asset it makes)
// and the cells to read from it (`dataSheetsInRage`, A1 notation). `Load` reads the rows
// into `values`; each importer then builds its asset from them and stores it through the
// handler's DataslateUtility. A cell that breaks its rule throws ImportError naming the
// sheet, the row and the cell as the sheet numbers them.
#include <cstddef>
#include <string>
#include <vector>

#include "SheetsService.h"
#include "core/data/RowContainerData.h"

class DataslateUtility;

class GoogleSheetsLoader {
  public:
    explicit GoogleSheetsLoader(DataslateUtility& assets) : assets(assets) {}
    virtual ~GoogleSheetsLoader() = default;

    std::string sheetID;
    std::string dataSheetsInRage;
    SheetValues values;
    // An inactive loader is skipped by the handler.
    bool active = true;

    // Reads sheetID + "!" + dataSheetsInRage of the document into `values`.
    virtual void Load(SheetsService& service, const std::string& spreadsheetId);

  protected:
    // The rows as a row table, so that cells are read by the game's own rules (Cells).
    DataLoader::Runtime::RowContainerData Rows() const;
    // Runs a reading step, turning a cell fault into an ImportError at the sheet's cell.
    template <typename F>
    void Read(F&& step) const {
        try {
            step();
        } catch (const DataLoader::Runtime::TableError& fault) {
            Fail(static_cast<size_t>(fault.row < 0 ? 0 : fault.row), static_cast<size_t>(fault.column),
                 Reason(fault));
        }
    }
    [[noreturn]] void Fail(size_t row, size_t column, const std::string& reason) const;
    [[noreturn]] void FailRow(size_t row, const std::string& reason) const;

    DataslateUtility& assets;

  private:
    static std::string Reason(const DataLoader::Runtime::TableError& fault);
};
