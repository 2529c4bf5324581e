/*
 * Declares the structs that the JSON tables are read into and three readers that fill them. Each
 * reader's OnLoad hands its inherited `data` to LoadAsset, and the type of `data` picks the
 * overload. The structs mirror the nesting of the JSON, with a `data` list at the top of each
 * table.
 */
#pragma once
// The four tables that are typed assets rather than rows, stored as JSON
// ("Data/<name>.json"), and the three of them that nothing reads beyond loading.
#include <string>
#include <vector>

#include "core/data/DataReader.h"

struct ElementAction {
    std::string id;
    std::string behaviorScript;
};
struct ActionsDataRemote {
    std::vector<ElementAction> data;
};

struct CharactersActions {
    std::vector<std::string> data;
};
struct CharactersBaseLevelData {
    int level = 0;
    CharactersActions actions;
    double speed = 0;
};
struct BaseInfo {
    std::string id;
    std::string nameCharacters;
};
// The levels sit beside the id and name of BaseInfo, as all three are members of the same
// "baseInfo" object in the JSON.
struct CharactersBaseInfo : BaseInfo {
    std::vector<CharactersBaseLevelData> dataLevel;
};
struct ElementCharactersData {
    std::string id;
    CharactersBaseInfo baseInfo;
};
struct CharactersDataRemote {
    std::vector<ElementCharactersData> data;
};

struct LevelElement {
    int level = 0;
    int conditionExp = 0;
};
struct LevelDataRemote {
    std::vector<LevelElement> data;
};

// A forward declaration is enough here, as LoadAsset takes the room table by reference; code that
// fills it needs the full type.
struct RoomDataRemote;

namespace DataLoader::Runtime {
void LoadAsset(const std::string& path, ActionsDataRemote& data);
void LoadAsset(const std::string& path, CharactersDataRemote& data);
void LoadAsset(const std::string& path, LevelDataRemote& data);
void LoadAsset(const std::string& path, RoomDataRemote& data);
}  // namespace DataLoader::Runtime

class ActionsConfigReader : public DataLoader::Runtime::DataReader<ActionsDataRemote> {
  public:
    void OnLoad(const std::string& path) override { DataLoader::Runtime::LoadAsset(path, data); }
};
class CustomerDataConfigReader : public DataLoader::Runtime::DataReader<CharactersDataRemote> {
  public:
    void OnLoad(const std::string& path) override { DataLoader::Runtime::LoadAsset(path, data); }
};
class LevelDataConfigReader : public DataLoader::Runtime::DataReader<LevelDataRemote> {
  public:
    void OnLoad(const std::string& path) override { DataLoader::Runtime::LoadAsset(path, data); }
};
