/*
 * Loads the area table and indexes its rooms by id across all areas, so two areas cannot share a
 * room id.
 */
#include "core/data/AreaConfigReader.h"

#include "core/data/TypedAssets.h"

void AreaConfigReader::OnLoad(const std::string& path) {
    DataLoader::Runtime::LoadAsset(path, data);
    roomDatas.clear();
    for (const AreaRoom& area : data.data)
        for (const RoomInfo& room : area.lstRoom) {
            if (!roomDatas.emplace(room.id, std::make_shared<RoomInfo>(room)).second)
                throw DataLoader::Runtime::TableError(path, -1, 0, "the room \"" + room.id + "\" repeats");
        }
}

// Gives null for an unknown id; a known one yields the shared record, not a copy.
std::shared_ptr<RoomInfo> AreaConfigReader::GetRoomInfo(const std::string& roomId) const {
    auto it = roomDatas.find(roomId);
    return it == roomDatas.end() ? nullptr : it->second;
}
