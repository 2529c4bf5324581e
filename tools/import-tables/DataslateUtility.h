#pragma once
// Stores the importers' assets in the output folder, all or nothing: `CreateAndSave`
// writes each asset to a temporary file beside its final one, and only `Commit`, called
// once every importer has succeeded, renames them into place. Whatever is not committed
// is removed, and a commit that fails part way puts back the tables it already replaced,
// so a failed import leaves the existing tables whole. A second asset under the same name
// replaces the first.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AssetFormats.h"

class DataslateUtility {
  public:
    explicit DataslateUtility(std::filesystem::path outFolder);
    ~DataslateUtility();
    DataslateUtility(const DataslateUtility&) = delete;
    DataslateUtility& operator=(const DataslateUtility&) = delete;

    // Stages `asset` as <out>/<subPath>/<sheetId>.csv or .json; throws ImportError.
    template <typename T>
    void CreateAndSave(const std::string& sheetId, const T& asset, const std::string& subPath = "") {
        Stage(sheetId, subPath, [&] { return ToAssetFile(asset); });
    }

    // Moves every staged file into place; returns the final paths, in name order. Should a
    // move fail (a full or read-only disk, a folder where a table goes), the tables already
    // moved are put back as they were and it throws; `Unrestored` then tells how many of
    // them could not be put back (none, unless the disk fails again).
    std::vector<std::filesystem::path> Commit();
    void Discard();
    size_t Unrestored() const { return unrestored; }

  private:
    void Stage(const std::string& sheetId, const std::string& subPath,
               const std::function<AssetFile()>& form);

    std::filesystem::path out;
    size_t unrestored = 0;
    std::map<std::filesystem::path, std::filesystem::path> staged;  // final path -> temporary file
};
