/*
 * Opens a modal choice that slows time, hides the HUD and swaps the camera mask, then fills the
 * options from the room's upgrade data. Each option answers through one handler, which passes the
 * chosen look on and closes the dialog only when told to. Hiding undoes the global changes before
 * any callback runs, so whatever the callbacks open starts from normal time.
 */
#include "world/progression/PopupUpgradeRoom.h"

#include <fmt/format.h>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Localization.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "screens/hud/GameplayUIController.h"

namespace {

void SetMainCameraMask(uint32_t mask) {
    if (mask == 0) return;
    if (engine::Camera* camera = engine::Camera::main()) camera->cullingMask = mask;
}

void ShowGameplayUI(bool shown) {
    if (auto* hud = SingletonSceneScript<GameplayUIController>::TryInstance()) hud->ShowGameplayUI(shown);
}

}  // namespace

void PopupUpgradeRoom::InitializePopup(const std::any& payload) {
    engine::Time::SetTimeScale(kOpenTimeScale);
    engine::Time::SetFixedDeltaTime(kFixedStepSeconds);
    ShowGameplayUI(false);
    SetMainCameraMask(openMask);
    // Set before the payload is examined: the global changes are already made, so the dialog
    // counts as open even with an unusable payload.
    shown = true;
    const auto* detail = std::any_cast<RoomUpgradeDetail>(&payload);
    if (!detail) return;
    const int index = detail->levelUpgrade - 1;
    // Level 2 reads index 1 of the star list. A missing room or a level outside the list gives 0
    // stars.
    const bool known =
        detail->dataRoom && index >= 0 && index < static_cast<int>(detail->dataRoom->starEarn.size());
    defaultStar = known ? detail->dataRoom->starEarn[static_cast<size_t>(index)] : 0;
    if (txtLevel)
        txtLevel->text = fmt::format("{} {}", engine::Localization::Translate("Level"), detail->levelUpgrade);
    for (const engine::Ref<ItemUpgradeRoom>& option : optionsUpgradeRooms)
        if (option)
            option->OnInit(
                [this](ItemUpgradeRoomType type, bool close) { OnUpgradeRoomLevelHandler(type, close); },
                *detail);
}

void PopupUpgradeRoom::OnUpgradeRoomLevelHandler(ItemUpgradeRoomType type, bool close) {
    // Runs for previews as well as takes, so the receiver can be called several times before the
    // dialog closes.
    if (endHide) endHide(std::any(type));
    if (close) HidePopup(nullptr, false);
}

void PopupUpgradeRoom::HidePopup(UiResultAction endHideAction, bool isActive) {
    ShowGameplayUI(true);
    SetMainCameraMask(closeMask);
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(kFixedStepSeconds);
    // Cleared here so that OnDestroy does not add the default stars after a normal close.
    shown = false;
    // Taken first: the position's action may open the next dialog.
    UiAction close = std::move(closePopup);
    // Emptied before the call, so a new callback set by the action is not wiped out.
    closePopup = nullptr;
    if (close) close();
    AnimationBasePopup::HidePopup(std::move(endHideAction), isActive);
    // Sent last, when the dialog is already hidden; unbought side rooms use it to test their
    // condition again.
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupUpgradeRoom"));
}

void PopupUpgradeRoom::OnDestroy() {
    // Destroyed while still open means no option closed it, so the player gets the level's default
    // stars instead.
    if (!shown) return;
    if (GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance())
        holder->PlayerLevelLocalData()->AddExp(defaultStar);
}
