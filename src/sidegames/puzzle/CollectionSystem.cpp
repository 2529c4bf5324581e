/*
 * Keeps the puzzle quest chain going by creating, replacing and claiming quest listeners, which
 * live as children of this object. A listener reports completion to CompletedQuest, which claims
 * the reward, plays the effect and sets up the next quest. The CHANGE_PUZZLE_QUEST event replaces
 * the listener through ChangeQuest. Progress itself is kept in the saved collection record, so
 * each listener is set up from there.
 */
#include "sidegames/puzzle/CollectionSystem.h"

#include <fmt/format.h>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/FeatureReaders.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "sidegames/puzzle/CollectionQuestObserverItem.h"
#include "sidegames/puzzle/CustomerCollectionPopup.h"
#include "sidegames/puzzle/NewCustomerPopup.h"

namespace {

CollectionLocalData* Record() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    return saves ? saves->CollectionLocalData() : nullptr;
}

void Play(SoundIDEnum sound) {
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(sound, 1);
}

}  // namespace

void CollectionSystem::Start() {
    CollectionLocalData* record = Record();
    // Without a current collection nothing is subscribed, and subscribed_ stays false so that
    // OnDestroy removes nothing.
    if (!record || !record->GetCurrentCollection()) return;
    Observer::Instance().AddObserver(ObserverKey::CHANGE_PUZZLE_QUEST,
                                     Observer::Bind(this, &CollectionSystem::ChangeQuest));
    subscribed_ = true;
    // A claimed quest is still current if the chain had stopped at a picture with no locked
    // pieces. Once the current picture has locked pieces again, the chain moves on. This branch
    // does not call CreateQuest; ChangeQuest does that when the event arrives, so the subscription
    // must already be in place.
    if (record->IsClaimQuest() && !record->IsUnlockAllPieces()) {
        ClearQuest();
        record->ChangeCollectionQuest();
    } else {
        CreateQuest();
    }
}

void CollectionSystem::OnDestroy() {
    if (subscribed_)
        Observer::Instance().RemoveObserver(ObserverKey::CHANGE_PUZZLE_QUEST,
                                            Observer::Bind(this, &CollectionSystem::ChangeQuest));
}

void CollectionSystem::CreateQuest() {
    CollectionLocalData* record = Record();
    if (!record || !questBlueprint) return;
    auto row = record->GetCurrentQuestConfig();
    if (!row) return;
    engine::GameObject* made = engine::World::Current()->Instantiate(*questBlueprint, &transform());
    made->SetActive(true);
    engine::Ref<CollectionSystem> self(this);
    // The row's id names the quest, while its questId is the topic the listener observes.
    if (auto* listener = made->GetComponent<CollectionQuestObserverItem>())
        listener->Setup(row->id, row->questId, [self] {
            if (self) self->CompletedQuest();
        });
}

void CollectionSystem::ClearQuest() {
    // Every child is removed, listener or not, so nothing lasting may be parented to this object.
    // Destruction waits for the end of the frame, hence the immediate Stop and deactivation.
    for (engine::Transform* child : transform().children()) {
        // The listener stops hearing at once, not at the end of the frame.
        if (auto* listener = child->gameObject().GetComponent<CollectionQuestObserverItem>())
            listener->Stop();
        child->gameObject().SetActive(false);
        engine::World::Current()->Destroy(&child->gameObject());
    }
}

void CollectionSystem::ChangeQuest(const Observer::Payload& /*data*/) {
    ClearQuest();
    CreateQuest();
}

void CollectionSystem::CompletedQuest() {
    CollectionLocalData* record = Record();
    if (!record) return;
    // The claim comes first because it supplies the amount for the effect and may unlock the last
    // piece, which the check below must see. In that case the quest stays claimed and current, the
    // state Start looks for.
    const int amount = record->ClaimQuestReward();
    EffectPiece(amount);
    if (!record->GetCurrentCollection() || record->IsUnlockAllPieces()) return;
    // The record must advance before CreateQuest, which reads the current quest row from it.
    record->ChangeCollectionQuest();
    ClearQuest();
    CreateQuest();
}

void CollectionSystem::EffectPiece(int amount) {
    if (piecesObject) piecesObject->gameObject().SetActive(true);
    Play(SoundIDEnum::ID_14);
    if (piecesObject) piecesObject->Restart();
    if (puzzleObject) puzzleObject->Restart();
    if (amountText) amountText->text = fmt::format("{}", amount);
    // The callback captures nothing, so the second sound does not depend on this object's fields.
    DelayedCall(kSecondSoundDelay, [] { Play(SoundIDEnum::ID_8); });
}

void CollectionSystem::ShowPuzzle(const std::string& id) {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<NewCustomerPopup>(id);
}

void CollectionSystem::ShowPuzzleCollection() {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<CustomerCollectionPopup>();
}
