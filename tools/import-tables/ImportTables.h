#pragma once
// The importer program's work, apart from its command line so that tests can run it.
#include <filesystem>
#include <optional>
#include <ostream>

struct ImportOptions {
    std::filesystem::path settings;
    // Exported sheets to read instead of the network.
    std::optional<std::filesystem::path> fromCsv;
    std::filesystem::path out;
};

// Imports every table into `out` and returns 0; on the first fault reports it on `errors`
// (sheet, row and cell where there are some), leaves `out` as it was and returns 1.
int RunImport(const ImportOptions& options, std::ostream& report, std::ostream& errors);
