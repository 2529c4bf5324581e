/*
 * Wraps the base swap: the backpack is parked under the holder's parent, the swap runs, and the
 * same backpack object is then fitted into the new model.
 */
#include "world/progression/ChangeModelWithBackpack.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

engine::GameObject* ChangeModelWithBackpack::ChangeToModel(int index) {
    engine::Transform* place = changeTransform ? &changeTransform->transform() : nullptr;
    BackpackController* kept =
        place ? place->gameObject().GetComponentInChildren<BackpackController>(true) : nullptr;
    engine::Transform* keptParent = kept ? kept->transform().parent() : nullptr;
    // The base swap may destroy all the holder's children, so the backpack has to be out from
    // under it by then.
    if (kept && place->parent()) kept->transform().SetParent(place->parent(), true);

    engine::GameObject* model = ChangeModelController::ChangeToModel(index);
    if (!kept) return model;
    if (!model) {
        // Nothing was swapped: the backpack goes back where it was.
        kept->transform().SetParent(keptParent, true);
        return nullptr;
    }
    currentBackpack = kept;
    // The kept backpack is still outside the model, so this search can only find the model's own.
    BackpackController* fresh = model->GetComponentInChildren<BackpackController>(true);
    if (!fresh) return model;
    engine::Transform& slot = fresh->transform();
    kept->transform().SetParent(slot.parent(), false);
    kept->transform().SetLocalPosition(slot.localPosition());
    kept->transform().SetLocalRotation(slot.localRotation());
    // Destroyed last, because `slot` refers to its transform.
    engine::Destroy(&fresh->gameObject());
    return model;
}
