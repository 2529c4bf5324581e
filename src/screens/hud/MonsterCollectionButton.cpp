#include "screens/hud/MonsterCollectionButton.h"

#include "sidegames/collection/MonsterCollectionPopup.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"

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

void MonsterCollectionButton::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::MONSTER_CHANGED,
                                        Observer::Bind(this, &MonsterCollectionButton::Refresh));
}

void MonsterCollectionButton::Refresh(const Observer::Payload&) {
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    const bool fresh = saves && saves->MonsterLocalData() && saves->MonsterLocalData()->HasNew();
    if (engine::GameObject* dot = notifyObj.Get()) dot->SetActive(fresh);
}
