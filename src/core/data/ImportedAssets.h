#pragma once
// Table assets that the authoring importer produces besides the row tables and the four
// typed tables (TypedAssets.h). Each holds its rows in sheet order; the importer stores
// them as JSON ("Data/<sheet>.json"), members in the order declared here.
#include <string>
#include <vector>

#include "core/data/RowContainerData.h"

// Resource rows kept as text cells, as a row table keeps them.
struct ResourceData {
    std::vector<DataLoader::Runtime::RowData> data;
};
struct ResourceRateData {
    std::vector<DataLoader::Runtime::RowData> resource;
};

// A named countdown length, in seconds of scaled time.
struct CountDownInfo {
    std::string id;
    float time = 0;
};
struct ConditionTimeRemoteData {
    std::vector<CountDownInfo> data;
};

// Which resource (by key and id) a raw entry stands for.
struct RawData {
    std::string id;
    std::string keyResourcesData;
    std::string idResourcesData;
};
struct RawDataRemote {
    std::vector<RawData> data;
};

// Shapes declared for assets that no importer fills yet.
struct SpawnAbilityData {
    std::string id;
    std::string name;
    int maxSpawn = 0;
    int numberParallel = 0;
    std::vector<std::string> spawnObjects;
};
struct SpawnAbilityDataRemote {
    std::vector<SpawnAbilityData> data;
};

struct SpawnCharacterData {
    std::string id;
    int level = 0;
    std::string blueprintPath;
};
struct SpawnCharacterDataRemote {
    std::vector<SpawnCharacterData> data;
};

struct ElementObject {
    int type = 0;
    std::string name;
    float weight = 0;
    bool isBreak = false;
};
struct WorldData {
    std::vector<ElementObject> data;
};
