#include "ImportTables.h"

#include <fmt/format.h>

#include "CsvSheetsService.h"
#include "DataslateUtility.h"
#include "GoogleSheetsHandler.h"

int RunImport(const ImportOptions& options, std::ostream& report, std::ostream& errors) {
    DataslateUtility assets(options.out);
    try {
        GoogleSheetsHandler handler(options.settings, assets);
        if (options.fromCsv) {
            handler.sheetsService = std::make_unique<CsvSheetsService>(*options.fromCsv);
            handler.Load(*handler.sheetsService, handler.SpreadsheetId());
        } else {
            handler.PullData();
        }
        const auto written = assets.Commit();
        report << fmt::format("{} tables written to {}\n", written.size(), options.out.string());
        return 0;
    } catch (const std::exception& failure) {
        assets.Discard();
        errors << "import failed: " << failure.what() << "\n";
        if (assets.Unrestored() == 0)
            errors << "the tables in " << options.out.string() << " are as they were\n";
        else
            errors << "tables in " << options.out.string()
                   << " that could not be put back: " << assets.Unrestored() << "\n";
        return 1;
    }
}
