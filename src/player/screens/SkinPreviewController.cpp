#include "player/screens/SkinPreviewController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/screens/PetBlueprintController.h"

void SkinPreviewController::Start() {
    if (engine::Camera* camera = cameraPreview.Get()) _defaulPreview = camera->transform().localPosition();
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::CHOOSE_SKIN, Observer::Bind(this, &SkinPreviewController::ChooseSkin));
    bus.AddObserver(ObserverKey::CHOOSE_MONSTER_SKIN,
                    Observer::Bind(this, &SkinPreviewController::ChooseMonsterSkin));
    bus.AddObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &SkinPreviewController::ClosePopup));
    subscribed_ = true;
}

void SkinPreviewController::OnDestroy() {
    if (!subscribed_) return;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::CHOOSE_SKIN, Observer::Bind(this, &SkinPreviewController::ChooseSkin));
    bus.RemoveObserver(ObserverKey::CHOOSE_MONSTER_SKIN,
                       Observer::Bind(this, &SkinPreviewController::ChooseMonsterSkin));
    bus.RemoveObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &SkinPreviewController::ClosePopup));
}

void SkinPreviewController::Place(const engine::Blueprint& blueprint, const engine::Vec3& camera,
                                  const engine::Vec3& at) {
    engine::GameObject* spot = skinPos.Get();
    if (!spot) return;
    ShowSkinPreview(true);
    Utils::DeleteChilden(spot->transform());
    if (engine::Camera* view = cameraPreview.Get()) view->transform().SetLocalPosition(camera);
    engine::GameObject* model = engine::World::Current()->Instantiate(blueprint, &spot->transform());
    model->transform().SetLocalPosition(at);
    model->SetLayerRecursively(kPreviewLayer);
    engine::Tweens::LocalRotate(model->transform(), kFacing, kTurnSeconds);
    if (ZKParticleController* effect = particleController.Get()) effect->Play();
}

void SkinPreviewController::ChooseSkin(const Observer::Payload& payload) {
    const auto* id = std::any_cast<std::string>(&payload);
    if (!id) return;
    if (const engine::Blueprint* skin = engine::BlueprintLibrary::Find("Skin/" + *id))
        Place(*skin, _defaulPreview, engine::Vec3(0));
}

void SkinPreviewController::ChooseMonsterSkin(const Observer::Payload& payload) {
    const auto* id = std::any_cast<std::string>(&payload);
    PetBlueprintController* registry = SingletonSceneScript<PetBlueprintController>::TryInstance();
    const engine::Blueprint* monster = id && registry ? registry->GetPetById(*id) : nullptr;
    if (monster) Place(*monster, kMonsterCamera, kMonsterAt);
}

void SkinPreviewController::ClosePopup(const Observer::Payload& payload) {
    const auto* name = std::any_cast<std::string>(&payload);
    if (name && (*name == "MonsterCollectionPopup" || *name == "PlayerAbilityPopup")) ShowSkinPreview(false);
}

void SkinPreviewController::ShowSkinPreview(bool visible) {
    if (engine::Camera* camera = cameraPreview.Get()) camera->gameObject().SetActive(visible);
    if (engine::GameObject* spot = skinPos.Get()) spot->SetActive(visible);
}

engine::GameObject* SkinPreviewController::Model() const {
    engine::GameObject* spot = skinPos.Get();
    if (!spot) return nullptr;
    for (engine::Transform* child : spot->transform().children())
        if (!child->gameObject().IsDestroying()) return &child->gameObject();
    return nullptr;
}
