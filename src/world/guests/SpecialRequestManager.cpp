#include "world/guests/SpecialRequestManager.h"

#include "screens/hud/SpecialRequestButton.h"
#include "screens/tutorial/TutorialController.h"

#include <algorithm>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "world/rooms/SpecialObjectLoaderDestination.h"

void SpecialRequestManager::Start() {
    InitSpecialObjectLoaderDestination({});
    Observer::Instance().AddObserver(
        ObserverKey::CHANGE_OBJECT_INFORMATION,
        Observer::Bind(this, &SpecialRequestManager::InitSpecialObjectLoaderDestination));
    ChangeButtonState();
}

void SpecialRequestManager::OnDestroy() {
    Observer::Instance().RemoveObserver(
        ObserverKey::CHANGE_OBJECT_INFORMATION,
        Observer::Bind(this, &SpecialRequestManager::InitSpecialObjectLoaderDestination));
}

void SpecialRequestManager::HasSpecialRequest(bool value) {
    if (value) ChangeCurrentSpecialRequest();
    hasSpecialRequest = value;
    ChangeButtonState();
    // The tutorial's battle step shows the player who is asking.
    auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    if (!value || !tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::Battle)) return;
    if (engine::GameObject* button = specialRequestButton.Get())
        if (auto* direction = button->GetComponentInChildren<SpecialRequestButton>())
            direction->ShowDirection();
}

void SpecialRequestManager::ChangeButtonState() {
    // The button shows while a guest waits with a request drawn. Like every main-screen
    // button it hides by its images, so the HUD's own hiding during full-screen sequences
    // (which switches its object) neither fights nor undoes this.
    engine::GameObject* button = specialRequestButton.Get();
    if (!button) return;
    const bool show = hasSpecialRequest && !currentSpecialRequest.empty();
    for (engine::Image* image : button->GetComponentsInChildren<engine::Image>(true)) image->SetEnabled(show);
}

void SpecialRequestManager::ChangeCurrentSpecialRequest() {
    if (specialRequestPool.empty()) {
        currentSpecialRequest = SpecialRequestName(SpecialRequestEnum::SP_1);
        return;
    }
    const int pick = engine::World::Current()->random().Range(0, static_cast<int>(specialRequestPool.size()));
    currentSpecialRequest = specialRequestPool[static_cast<size_t>(pick)];
}

void SpecialRequestManager::ChangeSpecialRequest() {
    currentSpecialRequest.clear();
    currentSpecialObj = nullptr;
    ChangeButtonState();
    DelayedCall(specialRequestTime, [this] {
        InitSpecialObjectLoaderDestination({});
        HasSpecialRequest(false);
    });
}

void SpecialRequestManager::InitSpecialObjectLoaderDestination(const Observer::Payload&) {
    AddSpecialRequestPool(kFirstRequestRoom, SpecialRequestEnum::SP_1);
    specialObjectLoaders.clear();
    for (SpecialObjectLoaderDestination* spot :
         engine::World::Current()->FindObjectsOfType<SpecialObjectLoaderDestination>()) {
        const std::string type = SpecialRequestName(spot->SpecialType());
        if (!specialObjectLoaders.contains(type)) specialObjectLoaders[type] = spot;
    }
}

void SpecialRequestManager::AddSpecialRequestPool(const std::string& objectId, SpecialRequestEnum type) {
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    ObjectInformationLocalData* records = saves ? saves->ObjectInformationLocalData() : nullptr;
    if (!records || records->GetObjectInformation(objectId).level <= 0) return;
    const std::string name = SpecialRequestName(type);
    if (std::find(specialRequestPool.begin(), specialRequestPool.end(), name) != specialRequestPool.end())
        return;
    AddSpecialRequestType(name);
    hasSpecialRequest = false;
}

void SpecialRequestManager::AddSpecialRequestType(const std::string& name) {
    if (name.empty()) {
        engine::log::Error("Special request type is null or empty");
        return;
    }
    if (std::find(specialRequestPool.begin(), specialRequestPool.end(), name) != specialRequestPool.end()) {
        engine::log::Error("Special request {} is exist", name);
        return;
    }
    specialRequestPool.push_back(name);
}

TimingObjectiveDestination* SpecialRequestManager::GetCurrentSpecialObjectLoaderDestination() const {
    auto found = specialObjectLoaders.find(currentSpecialRequest);
    return found == specialObjectLoaders.end() ? nullptr : found->second.Get();
}

void SpecialRequestManager::ShowMonsterCoinEffect(const engine::Vec3& position) {
    if (!monsterCoinEffect) return;
    engine::GameObject* effect = engine::World::Current()->Instantiate(*monsterCoinEffect, nullptr);
    effect->transform().SetPosition(position);
    effect->SetActive(true);
    // A one-shot burst: gone once it has played, so repeated wins leave nothing behind.
    engine::World::Current()->Destroy(effect, kMonsterCoinEffectSeconds);
}
