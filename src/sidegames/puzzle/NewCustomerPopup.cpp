/*
 * Turns a completed collection into a new guest. The popup receives a collection id, looks up its
 * row, fills the dialog and plays the flash; the row kept in `config` is what a later claim works
 * from. Claiming closes the dialog, saves the guest, hands the guest's id to the presenter, pays
 * the reward and marks the collection completed. The presenter then shows the guest for a moment
 * and opens the collection dialog from a timer.
 */
#include "sidegames/puzzle/NewCustomerPopup.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/FeatureReaders.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "core/ui/PopupUI.h"
#include "engine/base/Log.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/camera/NPCHighlightCamera.h"
#include "screens/hud/RewardFactory.h"
#include "sidegames/puzzle/CustomerCollectionPopup.h"
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"
#include "world/states/NPCMoveController.h"

using UI::Presenter::Base::PopupUI;

// Holds the image at opaque black for `duration` seconds, after which HideEffect turns it white
// and drops the outline. The timer holds a Ref, so an effect destroyed in the meantime is left
// alone.
void NewCustomerEffect::ShowEffect() {
    if (outline) outline->SetActive(true);
    if (effectImage) effectImage->color = {0, 0, 0, 1};
    engine::Ref<NewCustomerEffect> self(this);
    DelayedCall(duration, [self] {
        if (self) self->HideEffect();
    });
    for (auto& tweens : animations)
        if (tweens) tweens->Restart();
}

void NewCustomerEffect::HideEffect() {
    if (outline) outline->SetActive(false);
    if (effectImage) effectImage->color = {1, 1, 1, 1};
}

void NewCustomerPresenter::ShowCustomer(const std::string& customerId) {
    // Guests from an earlier call are children of this object; removing them keeps a single guest
    // on show.
    for (engine::Transform* child : transform().children())
        engine::World::Current()->Destroy(&child->gameObject());
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(customerResourcePath + customerId);
    engine::Ref<engine::GameObject> guest;
    if (blueprint) {
        engine::GameObject* made = engine::World::Current()->Instantiate(*blueprint, &transform());
        made->transform().SetLocalPosition(engine::Vec3(0));
        made->SetActive(true);
        guest = made;
        if (auto* mover = made->GetComponent<NPCMoveController>(); mover && target)
            mover->MoveToTarget(target->transform().position());
        if (auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance())
            camera->ShowHighlightFoV(made, kHighlightSeconds, true, kHighlightFieldOfView);
    }
    // The guest leaves at 2.5 seconds, half a second after the 2-second highlight was due to end.
    // When no blueprint was loaded `guest` is empty, but the collection dialog still opens.
    DelayedCall(kShowSeconds, [guest] {
        if (guest) engine::World::Current()->Destroy(guest.Get());
        if (PopupUI* popups = SingletonSceneScript<PopupUI>::Instance())
            popups->ShowPopup<CustomerCollectionPopup>(true);
    });
}

void NewCustomerPopup::InitializePopup(const std::any& data) {
    // The payload must hold exactly a std::string; any other type, even a C string, yields null
    // here and ends in the error below with `config` null, which makes ClaimReward do nothing.
    const std::string* id = std::any_cast<std::string>(&data);
    DataConfigLoader* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    config = id && tables ? tables->PuzzleCollectionConfig()->GetConfig(*id) : nullptr;
    if (!config) {
        engine::log::Error("NewCustomerPopup: no collection {}", id ? *id : std::string("(none)"));
        return;
    }
    if (iconImage)
        iconImage->sprite = Utils::LoadSprite(
            std::string(MiniGameJigsaw::Scripts::MiniGameJigsawSpriteUtils::kCustomerFolder) +
            config->customerID + ".png");
    if (nameText) nameText->text = config->name;
    if (claimButton) {
        engine::Ref<NewCustomerPopup> self(this);
        claimButton->SetUpEvent(
            [self] {
                if (self) self->ClaimReward();
            },
            true);
    }
    // Zero means "not set yet", so a position given beforehand or found earlier is kept. A button
    // at x 300 puts the start of the reward icons at x 200.
    if (collectionPos == engine::Vec3(0)) {
        if (engine::GameObject* button = engine::World::Current()->Find(kPuzzleButtonName)) {
            collectionPos = button->transform().position();
            collectionPos.x += kRewardOffsetX;
        }
    }
    if (effect) effect->ShowEffect();
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(SoundIDEnum::ID_22, 1);
    FireBaseAnalytics::LogEventParams("completed_puzzle_id_" + config->id);
}

void NewCustomerPopup::ClaimReward() {
    if (!config) return;
    // A shared owner of the row, so the rest of the claim does not depend on `config` once the
    // popup has been told to hide.
    const std::shared_ptr<PuzzleCollectionConfigData> row = config;
    HidePopup(nullptr, false);
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves) return;
    saves->CustomerGachaLocalData()->AddMonster(row->customerID);
    if (!newCustomerPresenter)
        newCustomerPresenter = SingletonSceneScript<NewCustomerPresenter>::TryInstance();
    if (newCustomerPresenter) newCustomerPresenter->ShowCustomer(row->customerID);
    // The reward reads "type:amount", split at the first colon: "gold:120" gives type "gold" and
    // amount 120. Text without a colon pays nothing. If stoi throws, on a missing or too large
    // number, the amount stays 0 and no reward is paid, yet the collection is still completed
    // below.
    const size_t colon = row->rewards.find(':');
    if (colon != std::string::npos) {
        const std::string type = row->rewards.substr(0, colon);
        int amount = 0;
        try {
            amount = std::stoi(row->rewards.substr(colon + 1));
        } catch (const std::exception&) {
            engine::log::Error("Collections_Data {}: reward \"{}\" has no whole number", row->id,
                               row->rewards);
        }
        if (auto reward = RewardFactory::GetReward(type); reward && amount > 0) {
            reward->Reward(amount);
            // Only the number of icons is capped: an amount of 120 is paid in full but shows 50.
            reward->ShowEffect(std::min(amount, kMaxRewardIcons), collectionPos);
        }
    }
    saves->CollectionLocalData()->CompleteCollection(row->id);
}
