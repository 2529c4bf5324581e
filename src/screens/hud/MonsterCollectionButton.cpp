#include "screens/hud/MonsterCollectionButton.h"

#include "sidegames/collection/MonsterCollectionPopup.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Image.h"
#include "screens/tutorial/TutorialController.h"

void MonsterCollectionButton::Start() {
    SetUpEvent(
        [] {
            if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::TryInstance())
                popups->ShowPopup<MonsterCollectionPopup>();
        },
        true);
    Observer::Instance().AddObserver(ObserverKey::MONSTER_CHANGED,
                                     Observer::Bind(this, &MonsterCollectionButton::Refresh));
    SetShown(Earned());
}

// Shown once the player has more than one monster or has levelled the first pet; the first
// egg that brings a second monster reveals it.
bool MonsterCollectionButton::Earned() {
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    const MonsterLocalData* monsters = saves ? saves->MonsterLocalData() : nullptr;
    return monsters &&
           (monsters->GetMonsterCollections().size() > 1 || monsters->GetMonsterLevel("Pet_01") > 1);
}

engine::GameObject& MonsterCollectionButton::Frame() {
    engine::Transform* parent = transform().parent();
    return frame.Get() ? *frame.Get() : (parent ? parent->gameObject() : gameObject());
}

void MonsterCollectionButton::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::MONSTER_CHANGED,
                                        Observer::Bind(this, &MonsterCollectionButton::Refresh));
}

void MonsterCollectionButton::SetShown(bool shown) {
    // Hidden by its images, like every main-screen button: the HUD's own hiding during a
    // battle or a hatching switches the frame's object.
    shown_ = shown;
    for (engine::Image* image : Frame().GetComponentsInChildren<engine::Image>(true))
        image->SetEnabled(shown);
    Refresh({});
}

void MonsterCollectionButton::Refresh(const Observer::Payload&) {
    // A monster recorded meanwhile only lights the dot of a button already shown; a hidden
    // one waits for its introduction at the end of the hatching.
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    const bool fresh = shown_ && saves && saves->MonsterLocalData() && saves->MonsterLocalData()->HasNew();
    if (engine::GameObject* dot = notifyObj.Get()) dot->SetActive(fresh);
}

void MonsterCollectionButton::ShowTutorial() {
    if (shown_ || introducing_) return;
    introducing_ = true;
    engine::Ref<MonsterCollectionButton> self(this);
    DelayedCall(kIntroDelaySeconds, [self] {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
        if (!self) return;
        if (!tutorial) {
            self->EndFirstOpenButtonEffect();
            return;
        }
        tutorial->ShowPopupTutorial(engine::Localization::Translate(kIntroText), PopupPositionType::Top,
                                    false);
        tutorial->ShowTutorialButtonEffect(self->gameObject().GetComponent<engine::Image>(),
                                           self->transform().position(), [self] {
                                               if (self) self->EndFirstOpenButtonEffect();
                                           });
    });
}

void MonsterCollectionButton::EndFirstOpenButtonEffect() {
    introducing_ = false;
    SetShown(true);
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
        tutorial->HidePopupTutorial();
}
