/*
 * Checks the index and the holder before it touches the scene, then clears the old children and
 * places the new copy. ChangeModelWithBackpack relies on this: a null result tells it that the old
 * model is still there.
 */
#include "world/progression/ChangeModelController.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

engine::GameObject* ChangeModelController::ChangeToModel(int index) {
    engine::log::Info("Change model in index {0}", index);
    if (index < 0 || index >= static_cast<int>(modelList.size()) || !modelList[static_cast<size_t>(index)]) {
        engine::log::Error("Cannot find model index {0}", index);
        return nullptr;
    }
    engine::GameObject* holder = changeTransform.Get();
    if (!holder) return nullptr;
    engine::Transform* place = &holder->transform();
    if (ZKParticleController* particle = changeModelParticle.Get()) particle->Play();
    if (isClearOldModel) {
        // Has to come before the new copy is made, which would otherwise be among the children
        // destroyed.
        for (size_t i = 0; i < place->childCount(); ++i) engine::Destroy(&place->GetChild(i)->gameObject());
    }
    engine::GameObject* model =
        engine::World::Current()->Instantiate(*modelList[static_cast<size_t>(index)], place);
    model->SetActive(true);
    return model;
}
