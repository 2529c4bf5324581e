/*
 * Runs one option of the room upgrade choice. OnInit stores the dialog's callback and the level
 * detail and fills in the labels, and from then on both buttons answer through that callback:
 * false for a preview, true for a take. A normal option is taken at once, while the special one
 * goes through a rewarded ad first. Both paths end in OnUpgradeRoom, which answers the dialog and
 * then grants the stars.
 */
#include "world/progression/ItemUpgradeRoom.h"

#include <fmt/format.h>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/MaxAdsManager.h"
#include "world/money/MoneyManager.h"

namespace {

// The attribution service's event token of a rewarded room upgrade.
constexpr const char* kUpgradeRoomAttributionToken = "u7rm2k";
constexpr const char* kUpgradeRoomEventId = "Upgare_Room";

// Levels count from 1 and the lists from 0: level 2 reads values[1]. Level 0, or a level past the
// end of the list, gives 0 and reads nothing.
int At(const std::vector<int>& values, int level) {
    const int index = level - 1;
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : 0;
}

}  // namespace

std::string ItemUpgradeRoom::IconPath(int level, ItemUpgradeRoomType type) {
    return fmt::format("IconUpgradeTable/lv{}_{}", level, static_cast<int>(type));
}

void ItemUpgradeRoom::Start() {
    if (btnGet) btnGet->SetUpEvent([this] { OnGetRoom(); }, true);
    if (overview) overview->SetUpEvent([this] { OnShowOverViewRoom(); }, true);
}

int ItemUpgradeRoom::Stars() const {
    if (!data.dataRoom) return 0;
    return At(type == ItemUpgradeRoomType::SpecialAds ? data.dataRoom->starEarnAds : data.dataRoom->starEarn,
              data.levelUpgrade);
}

void ItemUpgradeRoom::OnInit(UpgradeCallback callback, const RoomUpgradeDetail& detail) {
    onUpgradeCallback = std::move(callback);
    data = detail;
    if (txtBonusStar) txtBonusStar->text = fmt::format("+ {}", Stars());
    if (txtBonusMoney && data.dataRoom)
        txtBonusMoney->text = fmt::format("x {}", At(data.dataRoom->moneyMultiply, data.levelUpgrade));
    // When no sprite loads from the path, the image keeps the one it already has.
    if (iconNextLevel) {
        if (engine::SpritePtr icon = Utils::LoadSprite(IconPath(data.levelUpgrade, type)))
            iconNextLevel->sprite = icon;
    }
}

void ItemUpgradeRoom::OnShowOverViewRoom() {
    if (onUpgradeCallback) onUpgradeCallback(type, false);
}

void ItemUpgradeRoom::OnGetRoom() {
    if (type != ItemUpgradeRoomType::SpecialAds) {
        OnUpgradeRoom();
        return;
    }
    MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::TryInstance();
    if (!ads) return;
    // The reward callback may run after the dialog has gone, so it holds a Ref and tests it, where
    // a bare `this` could dangle.
    engine::Ref<ItemUpgradeRoom> self(this);
    ads->OnShowRewardAds(
        [self] {
            if (self) self->OnUpgradeRoom();
        },
        nullptr, kAdPlacement);
    // Logged once the ad has been asked for, apart from the reward: a finished ad is counted in
    // OnUpgradeRoom.
    const std::string roomId = data.dataRoom ? data.dataRoom->id : std::string();
    FireBaseAnalytics::LogEventParams(
        std::string(EventAnalytics::IMP_UPGRAGE_ROOM) + roomId + "_" + std::to_string(data.levelUpgrade),
        {{"id", roomId}, {"level", data.levelUpgrade}});
}

void ItemUpgradeRoom::OnUpgradeRoom() {
    if (onUpgradeCallback) onUpgradeCallback(type, true);
    if (type == ItemUpgradeRoomType::SpecialAds) {
        AdjustAnalytics::LogEvent(std::string(kUpgradeRoomAttributionToken));
        FireBaseAnalytics::LogEventParams(EventAnalytics::ADS_UPGRAGE_ROOM, {{"id", kUpgradeRoomEventId}});
    }
    // The same star count is used twice, first as player experience and then as the number of
    // stars created.
    if (GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance())
        holder->PlayerLevelLocalData()->AddExp(Stars());
    if (Stars() == 0) return;
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::TryInstance())
        money->CreateStar(Stars(), engine::Vec3(0));
}
