#include "sidegames/puzzle/PuzzleButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/tween/Tweens.h"
#include "sidegames/puzzle/CustomerCollectionPopup.h"
#include "sidegames/puzzle/MiniGameJigsaw.h"

void PuzzleButton::Start() {
    engine::Ref<PuzzleButton> self(this);
    SetUpEvent(
        [self] {
            if (self) self->OpenPopup();
        },
        true);
    if (collectionSystem) collectionSystem->SetActive(true);
    Observer::Instance().AddObserver(ObserverKey::PUZZLE_CHANGED,
                                     Observer::Bind(this, &PuzzleButton::PuzzleChanged));
    DelayedCall(kFirstCheckSeconds, [self] {
        if (self) self->PuzzleChanged({});
    });
}

void PuzzleButton::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::PUZZLE_CHANGED,
                                        Observer::Bind(this, &PuzzleButton::PuzzleChanged));
}

void PuzzleButton::PuzzleChanged(const Observer::Payload& /*data*/) {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves) return;
    CollectionLocalData& record = *saves->CollectionLocalData();
    const bool waiting = record.GetCurrentCollection() && record.IsUnlockAllPieces();
    if (notificationObject) notificationObject->SetActive(waiting);
    if (!waiting) {
        if (shakeTweener.IsActive()) shakeTweener.Rewind();
        return;
    }
    if (shakeTweener.IsActive()) {
        shakeTweener.Restart();
        return;
    }
    shakeTweener = engine::Tweens::PunchRotation(transform(), {0, 0, 15}, kWobbleSeconds, 4, 1)
                       .SetEase(engine::Ease::InOutElastic)
                       .SetLoops(-1, engine::LoopType::Restart)
                       .SetUpdate(true)
                       .SetAutoKill(false);
}

void PuzzleButton::OpenPopup() {
    auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance();
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!popups || !saves) return;
    if (!saves->CollectionLocalData()->GetCurrentCollection()) {
        popups->ShowPopup<CustomerCollectionPopup>();
        return;
    }
    popups->ShowPopup<MiniGameJigsaw::Scripts::MiniGameJigsaw>();
}
