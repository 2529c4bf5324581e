/*
 * Start and the CLOSE_POPUP handler share Apply, which asks the scene's material manager for the
 * material of `type` and puts it on the renderer. If the manager or the renderer is missing,
 * nothing happens until the next level-up popup closes and tries again.
 */
#include "world/progression/ChangeMaterialController.h"

#include <string>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "world/progression/MaterialDecorateManagerController.h"

engine::MeshRenderer* ChangeMaterialController::CurrentMeshRenderer() {
    // Kept once found; while there is none, each call searches again.
    if (!meshRenderer) meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    return meshRenderer.Get();
}

void ChangeMaterialController::Start() {
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP,
                                     Observer::Bind(this, &ChangeMaterialController::UpdateMaterial));
    Apply();
}

void ChangeMaterialController::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP,
                                        Observer::Bind(this, &ChangeMaterialController::UpdateMaterial));
}

void ChangeMaterialController::UpdateMaterial(const Observer::Payload& payload) {
    // The pointer form of any_cast gives null for a payload that is not a string, so such a notice
    // is skipped without an exception.
    const auto* name = std::any_cast<std::string>(&payload);
    if (name && *name == kLevelUpPopup) Apply();
}

void ChangeMaterialController::Apply() {
    auto* materials = SingletonSceneScript<MaterialDecorateManagerController>::TryInstance();
    engine::MeshRenderer* renderer = CurrentMeshRenderer();
    if (!materials || !renderer) return;
    if (engine::MaterialPtr material = materials->GetMaterialOfPlayerLevel(type))
        renderer->SetMaterial(material);
}
