#include "screens/hud/MonsterCollectionButton.h"

#include "sidegames/collection/MonsterCollectionPopup.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/ui/Image.h"

void MonsterCollectionButton::Start() {
    SetUpEvent(
        [] {
            if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::TryInstance())
                popups->ShowPopup<MonsterCollectionPopup>();
        },
        true);
    Observer::Instance().AddObserver(ObserverKey::MONSTER_CHANGED,
                                     Observer::Bind(this, &MonsterCollectionButton::Refresh));
    Refresh({});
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

void MonsterCollectionButton::Refresh(const Observer::Payload&) {
    // Hidden by its images, like every main-screen button: the HUD's own hiding during a
    // battle or a hatching switches the frame's object, and a monster recorded meanwhile
    // must not bring the button back over the stage.
    const bool earned = Earned();
    for (engine::Image* image : Frame().GetComponentsInChildren<engine::Image>(true))
        image->SetEnabled(earned);
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    const bool fresh = saves && saves->MonsterLocalData() && saves->MonsterLocalData()->HasNew();
    if (engine::GameObject* dot = notifyObj.Get()) dot->SetActive(fresh);
}
