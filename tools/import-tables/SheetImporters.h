#pragma once
// The importers: each reads its sheet (GoogleSheetsLoader::Load) and, when the sheet has
// rows, builds one asset named after the sheet and stores it through DataslateUtility.
// Numbers are read by the game's cell rules (decimal integers, invariant decimals). A
// sheet with no rows leaves its asset as it is.
#include <memory>
#include <string>
#include <vector>

#include "GoogleSheetsLoader.h"
#include "core/data/TextLocal.h"

// Every row becomes a row of text cells: the CSV row tables.
class RowDataLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

class ResourceDataLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

class ResourceRateDataLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

// Row: id, behaviour script.
class ActionsDataRemoteLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

// Row: level, experience needed.
class LevelDataRemoteLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

// Blocks of `rangeLevel` rows, one block a character: the block's first row gives the id
// and the name; every row gives a level, its actions (split at commas) and its speed. A
// character already imported from an earlier block is not added again.
class CharactersDataRemoteLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    int rangeLevel = 1;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

// Blocks of `range` rows, one block an area, whose first row gives the area id; every row
// is a room: id, three prices, three star counts, three with the ad, three money
// multipliers, three conditions ("None", or an id and a level after a comma), facing. An
// area already imported from an earlier block is not added again.
class RoomDataRemoteLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    int range = 1;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

// Row: id, seconds.
class ConditionTimeRemoteDataLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

// Row: id, resource key, resource id.
class RawDataRemoteLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
};

// Fills `dataLocalization` (emptied first) and stores no asset. Row: id, then the texts
// in Vietnamese, English and French.
class LocalizationDataLoader : public GoogleSheetsLoader {
  public:
    using GoogleSheetsLoader::GoogleSheetsLoader;
    std::vector<Loacalization::TextLocal> dataLocalization;
    void Load(SheetsService& service, const std::string& spreadsheetId) override;
    // 1 to 3 name themselves; anything else is None.
    static Loacalization::TextTypeLocal GetTypeLocalization(int value);
};

// The importer of a kind by its class name; nothing for an unknown name.
std::unique_ptr<GoogleSheetsLoader> MakeSheetLoader(const std::string& kind, DataslateUtility& assets);
