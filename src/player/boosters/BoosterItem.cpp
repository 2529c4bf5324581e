/*
 * Connects a pick-up's spot to the offer dialog and the dialog's completion back to the spawner.
 * The shown dialog and its owner are kept in two references common to all pick-ups, which must be
 * set and cleared together. Init has to supply the row before the spot can open anything.
 */
#include "player/boosters/BoosterItem.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/World.h"
#include "player/boosters/PopupBoosterAds.h"

namespace {

engine::Ref<BoosterItem> offerOwner;  // the pick-up whose offer the shown dialog is

}  // namespace

// The first call registers a hook that empties both shared references on a world reset, since
// statics would otherwise carry over.
engine::Ref<PopupBoosterAds>& BoosterItem::PopupShown() {
    static engine::Ref<PopupBoosterAds> shown = [] {
        engine::World::AddResetHook([] {
            PopupShown() = nullptr;
            offerOwner = nullptr;
        });
        return engine::Ref<PopupBoosterAds>();
    }();
    return shown;
}

void BoosterItem::Init(std::shared_ptr<BoosterRequestConfig> row, std::function<void()> action) {
    dataInit = std::move(row);
    onUseCallBack = std::move(action);
}

void BoosterItem::Start() {
    if (!unlockBooster) unlockBooster = gameObject().GetComponentInChildren<UnlockBooster>(true);
    StartRoutine(StartHandler());
}

engine::Routine BoosterItem::StartHandler() {
    co_await engine::Seconds(kWireSeconds);
    WireSpot();
}

void BoosterItem::WireSpot() {
    if (UnlockBooster* spot = unlockBooster.Get()) spot->Init([this] { OpenPopupUnlockItem(); });
}

// A hidden dialog counts as closed, so closing one unpaid needs no clearing of the shared
// references.
bool BoosterItem::IsOfferOpen() const {
    PopupBoosterAds* popup = PopupShown().Get();
    return popup && popup->gameObject().activeInHierarchy() && offerOwner.Get() == this;
}

void BoosterItem::OpenPopupUnlockItem() {
    engine::Ref<PopupBoosterAds>& shown = PopupShown();
    if (PopupBoosterAds* last = shown.Get(); last && last->gameObject().activeInHierarchy()) return;
    auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance();
    // Any other popup on screen also blocks the offer.
    if (!popups || popups->HasPopupWasShown() || !dataInit) return;
    PopupBoosterAds* popup = nullptr;
    switch (dataInit->type) {
        case 1:
            popup = popups->ShowPopup<PopupBoosterAdsItem>(dataInit);
            break;
        case 2:
            popup = popups->ShowPopup<PopupBoosterAdsMoney>(dataInit);
            break;
        case 3:
            popup = popups->ShowPopup<PopupBoosterVIP>(dataInit);
            break;
        case 4:
            popup = popups->ShowPopup<PopupBoosterEgg>(dataInit);
            break;
        default:
            popup = shown.Get();
            break;
    }
    if (!popup) return;
    shown = popup;
    offerOwner = this;
    // The dialog can outlast the pick-up, so the handler holds a reference it checks instead of a
    // bare pointer.
    engine::Ref<BoosterItem> self = this;
    popup->OnInitActionHandler([self] {
        if (BoosterItem* live = self.Get(); live && !live->gameObject().IsDestroying())
            live->OnCompletedBoosterItem();
    });
}

void BoosterItem::OnCompletedBoosterItem() {
    // Cleared before the callback runs, so that IsOfferOpen is already false for whatever the
    // spawner does next.
    PopupShown() = nullptr;
    offerOwner = nullptr;
    if (UnlockBooster* spot = unlockBooster.Get()) spot->OnFillCompleted();
    if (onUseCallBack) onUseCallBack();
    // Last, because the steps above still use this object's members.
    engine::World::Current()->Destroy(&gameObject());
}
