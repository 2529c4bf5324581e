#pragma once
// Runs the import: signs in to the spreadsheet service as the service account, then lets
// every active importer read its sheet of one document, in the order the settings list
// them. The settings file (JSON, see settings.example.json) holds every value below but
// the password, which comes from the environment (kPasswordVariable) and is kept only
// for the moment the certificate is opened.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DataslateUtility.h"
#include "GoogleSheetsLoader.h"
#include "SheetsService.h"

class GoogleSheetsHandler {
  public:
    static constexpr const char* kPasswordVariable = "SUNVALE_SHEETS_CERT_PASSWORD";

    // Reads the settings and builds the importers, which store into `assets`. Throws
    // ImportError for an unreadable file, an unknown member or importer kind, a block size
    // below 1 or a sheet name that could leave the output folder.
    GoogleSheetsHandler(const std::filesystem::path& settingsFile, DataslateUtility& assets);

    std::string spreadSheetIDMainData;
    std::string spreadSheetIDEventData;
    std::string applicationName;
    bool pullDataMain = true;  // the main document, else the event document
    std::string serviceAccountEmail;
    std::string certificateName;
    std::string certificatePath;  // "/StreamingAssets/" + certificateName, under dataFolder
    std::unique_ptr<SheetsService> sheetsService;

    // Where the service lives and what the account asks for.
    std::string tokenAddress;
    std::string sheetsAddress;
    std::string scope;
    std::filesystem::path dataFolder;  // relative paths are taken from the settings file's folder
    std::string caBundle;              // empty: the system's certificate authorities

    // The importers, in the order they run.
    std::vector<std::unique_ptr<GoogleSheetsLoader>> loaders;

    // Signs in and loads the chosen document.
    void PullData();
    void RequestAuthentication();
    // Every active importer, in order; the first failure throws ImportError.
    void Load(SheetsService& service, const std::string& spreadsheetId);
    const std::string& SpreadsheetId() const {
        return pullDataMain ? spreadSheetIDMainData : spreadSheetIDEventData;
    }
};
