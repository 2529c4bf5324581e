// sunvale-import-tables: turns the authored spreadsheets into the game's tables.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "ImportTables.h"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Imports the game's tables from the authored spreadsheets into the data folder."};
    ImportOptions options;
    // Set before the options are declared, because capture_default_str copies the value at that
    // moment into the help text.
    options.out = std::filesystem::path(SUNVALE_ASSET_DIR) / "Data";
    std::string fromCsv;
    app.add_option("--settings", options.settings, "the JSON settings file (see settings.example.json)")
        ->required();
    app.add_option("--from-csv", fromCsv, "read exported sheets, <DIR>/<sheet>.csv, instead of the network");
    app.add_option("--out", options.out, "the folder the tables are written to")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // Copied only when given, so an empty `--from-csv` counts as the network.
    if (!fromCsv.empty()) options.fromCsv = fromCsv;
    return RunImport(options, std::cout, std::cerr);
}

}  // namespace

// Bad arguments and --help end inside CLI11_PARSE, which returns from Run with its own status;
// other standard exceptions end here with status 1.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "sunvale-import-tables: " << failure.what() << "\n";
        return 1;
    }
}
