#pragma once
// "RoomData_Map01": the main rooms of every area with their per-level prices, stars,
// income multipliers and unlock conditions. Entry n of each list belongs to the step from
// level n to n + 1, so entry 0 is the purchase of the room.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/DataReader.h"
#include "core/data/RoomDirectionType.h"

struct UpgradeCondition {
    std::string idCondition;  // an object id, or "player_level"
    int levelCondition = 1;
};

struct RoomInfo {
    std::string id;
    std::vector<int> costUpgrade;
    std::vector<int> starEarn;
    std::vector<int> starEarnAds;
    std::vector<int> moneyMultiply;
    std::vector<UpgradeCondition> upgradeConditions;
    RoomDirectionType directionType = RoomDirectionType::Left;
};

struct AreaRoom {
    std::string id;
    std::vector<RoomInfo> lstRoom;
};

struct RoomDataRemote {
    std::vector<AreaRoom> data;
};

class AreaConfigReader : public DataLoader::Runtime::DataReader<RoomDataRemote> {
  public:
    void OnLoad(const std::string& path) override;
    // The room's record; callers pass only room ids placed in the scene.
    std::shared_ptr<RoomInfo> GetRoomInfo(const std::string& roomId) const;

    std::unordered_map<std::string, std::shared_ptr<RoomInfo>> roomDatas;
};
