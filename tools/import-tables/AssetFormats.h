#pragma once
// The file form of every asset the importers make, exactly as the game's readers load it
// and as the shipped tables are written: row tables as CSV (no header, a cell holding a
// comma, quote or line break quoted, trailing empty cells and empty rows left out, "\n"
// after every row); typed assets as JSON with one list entry a line, members in declared
// order, no other spaces.
#include <string>

#include "core/data/AreaConfigReader.h"
#include "core/data/ImportedAssets.h"
#include "core/data/RowContainerData.h"
#include "core/data/TypedAssets.h"

struct AssetFile {
    std::string extension;  // ".csv" or ".json"
    std::string text;
};

AssetFile ToAssetFile(const DataLoader::Runtime::RowContainerData& asset);
AssetFile ToAssetFile(const ActionsDataRemote& asset);
AssetFile ToAssetFile(const CharactersDataRemote& asset);
AssetFile ToAssetFile(const LevelDataRemote& asset);
AssetFile ToAssetFile(const RoomDataRemote& asset);
AssetFile ToAssetFile(const ResourceData& asset);
AssetFile ToAssetFile(const ResourceRateData& asset);
AssetFile ToAssetFile(const ConditionTimeRemoteData& asset);
AssetFile ToAssetFile(const RawDataRemote& asset);
