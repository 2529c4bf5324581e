/*
 * Connects the jigsaw board to the saved collection record and controls when the dialog may close.
 * InitializePopup loads the current collection into the board after a short delay and gives it two
 * callbacks: UpdateData stores progress, and CompletedPuzzle starts the celebration. Locked guards
 * both the collection button and HidePopup, so the delayed end of the celebration has to release
 * it before closing.
 */
#include "sidegames/puzzle/MiniGameJigsaw.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "core/ui/PopupUI.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/puzzle/CollectionQuestPresenter.h"
#include "sidegames/puzzle/CustomerCollectionPopup.h"
#include "sidegames/puzzle/MiniGameJigsawPlayGame.h"
#include "sidegames/puzzle/NewCustomerPopup.h"

namespace MiniGameJigsaw::Scripts {
namespace {

using UI::Presenter::Base::PopupUI;

void Play(SoundIDEnum sound) {
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(sound, 1);
}

CollectionLocalData* Record() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    return saves ? saves->CollectionLocalData() : nullptr;
}

}  // namespace

bool MiniGameJigsaw::Locked() const {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    // A missing tutorial controller does not hold the dialog; isCompleted alone then decides.
    return isCompleted || (tutorial && tutorial->CheckTutorial(TutorialIndexEnum::UnlockCollectionIcon));
}

void MiniGameJigsaw::Start() {
    if (!collectionButton) return;
    engine::Ref<MiniGameJigsaw> self(this);
    collectionButton->SetUpEvent(
        [self] {
            // Checked before the other dialog is shown; otherwise it would open while HidePopup
            // refused to close this one.
            if (!self || self->Locked()) return;
            if (PopupUI* popups = SingletonSceneScript<PopupUI>::Instance())
                popups->ShowPopup<CustomerCollectionPopup>();
            self->HidePopup(nullptr, false);
        },
        true);
}

void MiniGameJigsaw::InitializePopup(const std::any& /*data*/) {
    CollectionLocalData* record = Record();
    currentCollection = record ? record->GetCurrentCollection() : nullptr;
    if (collectionQuestPresenter) collectionQuestPresenter->UpdateQuest();
    Play(SoundIDEnum::ID_9);
    // With no collection left, the quest panel has been refreshed and the sound played, but no
    // board is loaded.
    if (!currentCollection) return;
    // The id is copied so that the delayed load can look the collection up again instead of
    // relying on a pointer taken before the wait.
    const std::string id = currentCollection->id;
    engine::Ref<MiniGameJigsaw> self(this);
    DelayedCall(kLoadDelay, [self, id] {
        if (!self || !self->playGame) return;
        CollectionLocalData* saved = Record();
        CollectionItemData* collection = saved ? saved->GetCollectionData(id) : nullptr;
        if (!collection) return;
        self->currentCollection = collection;
        self->playGame->BeginLoadGame(
            id, collection->correctPieces, collection->unlockedPieces,
            [self](const std::vector<int>& completed, const std::vector<int>& unlock) {
                if (self) self->UpdateData(completed, unlock);
            },
            [self] {
                if (self) self->CompletedPuzzle();
            });
    });
}

void MiniGameJigsaw::HidePopup(UiResultAction endHide, bool isActive) {
    // A refused request is dropped, not postponed: endHide is not called and the caller has to ask
    // again.
    if (Locked()) return;
    BasePopup::HidePopup(std::move(endHide), isActive);
}

void MiniGameJigsaw::UpdateData(const std::vector<int>& completed, const std::vector<int>& unlock) {
    CollectionLocalData* record = Record();
    if (!record || !playGame) return;
    // Looked up by the board's own collectionId, so progress goes to the picture being played even
    // if the record's current collection has changed. Both lists are replaced whole, not merged.
    CollectionItemData* collection = record->GetCollectionData(playGame->collectionId);
    if (!collection) return;
    collection->correctPieces = completed;
    collection->unlockedPieces = unlock;
    currentCollection = collection;
    // A placed piece is kept at once, so quitting right after the drop loses nothing.
    record->SaveCurrent();
}

void MiniGameJigsaw::CompletedPuzzle() {
    if (isCompleted) return;
    // The flag does two jobs: it makes a repeated completion call return early, and it keeps
    // Locked true for the 5 s of celebration.
    isCompleted = true;
    // Kept from the moment of completion, so the new-guest dialog gets the finished picture's id
    // whatever the board holds after the delay. Without a board it is empty.
    completedId_ = playGame ? playGame->collectionId : std::string();
    Play(SoundIDEnum::ID_22);
    engine::Ref<MiniGameJigsaw> self(this);
    DelayedCall(kNewCustomerDelay, [self] {
        if (!self) return;
        if (PopupUI* popups = SingletonSceneScript<PopupUI>::Instance())
            popups->ShowPopup<NewCustomerPopup>(self->completedId_);
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
        // This step must be passed and isCompleted cleared before HidePopup, since Locked tests
        // both; with either still set, the dialog would stay open. The CompletedPuzzle step is
        // passed only after the close.
        if (tutorial) tutorial->PassTutorial(TutorialIndexEnum::UnlockCollectionIcon);
        self->isCompleted = false;
        self->HidePopup(nullptr, false);
        if (tutorial) tutorial->PassTutorial(TutorialIndexEnum::CompletedPuzzle);
    });
}

}  // namespace MiniGameJigsaw::Scripts
