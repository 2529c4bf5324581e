#include "world/guests/NPCSpecialRequestController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "engine/assets/Resources.h"
#include "world/guests/SpecialRequestManager.h"

void NPCSpecialRequestController::Start() {
    auto* requests = SingletonSceneScript<SpecialRequestManager>::TryInstance();
    const std::string type = requests && !requests->CurrentSpecialRequest().empty()
                                 ? requests->CurrentSpecialRequest()
                                 : SpecialRequestName(SpecialRequestEnum::SP_1);
    if (engine::Image* image = icon.Get())
        image->sprite = engine::Resources::TryLoad<engine::Sprite>(kIconFolder + type);
    Observer::Instance().AddObserver(ObserverKey::COMPLETED_SPECIAL_REQUEST,
                                     Observer::Bind(this, &NPCSpecialRequestController::Completed));
}

void NPCSpecialRequestController::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::COMPLETED_SPECIAL_REQUEST,
                                        Observer::Bind(this, &NPCSpecialRequestController::Completed));
}

void NPCSpecialRequestController::Completed(const Observer::Payload&) {
    gameObject().SetActive(false);
}
