/*
 * Drives the preview stage from three bus messages. Both choose handlers look up a blueprint and
 * pass it to Place, which shows the stage, empties the spot, resets the camera and instantiates
 * the model; the monster path then lets Frame aim and narrow that camera. Place resets to the pose
 * saved in Start, so Start has to read the camera before a model is placed. Closing one of two
 * popups only hides the stage, and the model stays under the spot until the next Place.
 */
#include "player/screens/SkinPreviewController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/screens/PetBlueprintController.h"

void SkinPreviewController::Start() {
    if (engine::Camera* camera = cameraPreview.Get()) {
        _defaulPreview = camera->transform().localPosition();
        startTurn_ = camera->transform().localRotation();
        startFieldOfView_ = camera->fieldOfView;
    }
    // The bus outlives this component, so each handler added here needs its matching removal in
    // OnDestroy.
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::CHOOSE_SKIN, Observer::Bind(this, &SkinPreviewController::ChooseSkin));
    bus.AddObserver(ObserverKey::CHOOSE_MONSTER_SKIN,
                    Observer::Bind(this, &SkinPreviewController::ChooseMonsterSkin));
    bus.AddObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &SkinPreviewController::ClosePopup));
    subscribed_ = true;
}

void SkinPreviewController::OnDestroy() {
    // Without a Start there is nothing to remove.
    if (!subscribed_) return;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::CHOOSE_SKIN, Observer::Bind(this, &SkinPreviewController::ChooseSkin));
    bus.RemoveObserver(ObserverKey::CHOOSE_MONSTER_SKIN,
                       Observer::Bind(this, &SkinPreviewController::ChooseMonsterSkin));
    bus.RemoveObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &SkinPreviewController::ClosePopup));
}

// Returns null, with nothing changed, when the spot is gone. Both `camera` and `at` are local
// positions, the second one relative to the spot.
engine::GameObject* SkinPreviewController::Place(const engine::Blueprint& blueprint,
                                                 const engine::Vec3& camera, const engine::Vec3& at) {
    engine::GameObject* spot = skinPos.Get();
    if (!spot) return nullptr;
    ShowSkinPreview(true);
    Utils::DeleteChilden(spot->transform());
    if (engine::Camera* view = cameraPreview.Get()) {
        view->transform().SetLocalPosition(camera);
        // Frame leaves the camera turned and narrowed for the last monster; without this reset the
        // next skin would be seen through that view.
        view->transform().SetLocalRotation(startTurn_);
        view->fieldOfView = startFieldOfView_;
    }
    engine::GameObject* model = engine::World::Current()->Instantiate(blueprint, &spot->transform());
    model->transform().SetLocalPosition(at);
    // The model's children need the layer too, or the preview camera would leave them out of the
    // picture.
    model->SetLayerRecursively(kPreviewLayer);
    engine::Tweens::LocalRotate(model->transform(), kFacing, kTurnSeconds);
    if (ZKParticleController* effect = particleController.Get()) effect->Play();
    return model;
}

// A monster stands off to the side of the stage: the camera turns to it and narrows until
// the ball round the whole model just fits the picture.
void SkinPreviewController::Frame(const engine::GameObject& model) {
    // The ball's radius is half the box's diagonal, and asin(radius / distance) is half the angle
    // it fills. A 2 x 2 x 1 box has a diagonal of 3 and a radius of 1.5; from 6 away that gives
    // about 29 degrees, from 3 away 60, which is cut to the starting field of view.
    engine::Camera* view = cameraPreview.Get();
    if (!view) return;
    const std::optional<engine::Bounds> box = engine::RenderedBounds(model);
    const engine::Vec3 centre = box ? box->center() : model.transform().position();
    view->transform().LookAt(centre);
    const float distance = glm::length(centre - view->transform().position());
    // A model without rendered bounds is treated as a ball of radius 1 at its own position.
    const float radius = box ? glm::length(box->size()) * 0.5f : 1.0f;
    // Inside the ball no angle can hold it and asin would get a value of 1 or more, so the
    // starting field of view stays.
    if (distance <= radius) return;
    const float fit = 2 * glm::degrees(std::asin(radius / distance));
    view->fieldOfView = std::clamp(fit, 5.0f, startFieldOfView_);
}

void SkinPreviewController::ChooseSkin(const Observer::Payload& payload) {
    const auto* id = std::any_cast<std::string>(&payload);
    if (!id) return;
    // An unknown id leaves the present model and the stage's visibility as they are.
    if (const engine::Blueprint* skin = engine::BlueprintLibrary::Find("Skin/" + *id))
        Place(*skin, _defaulPreview, engine::Vec3(0));
}

void SkinPreviewController::ChooseMonsterSkin(const Observer::Payload& payload) {
    const auto* id = std::any_cast<std::string>(&payload);
    PetBlueprintController* registry = SingletonSceneScript<PetBlueprintController>::TryInstance();
    const engine::Blueprint* monster = id && registry ? registry->GetPetById(*id) : nullptr;
    if (!monster) return;
    if (engine::GameObject* model = Place(*monster, kMonsterCamera, kMonsterAt)) Frame(*model);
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
    // A replaced model may still be listed while it is being destroyed, so the first child not on
    // its way out is the current one.
    for (engine::Transform* child : spot->transform().children())
        if (!child->gameObject().IsDestroying()) return &child->gameObject();
    return nullptr;
}
