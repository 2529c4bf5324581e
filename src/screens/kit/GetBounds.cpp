#include "screens/kit/GetBounds.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "screens/kit/KitText.h"

void GetBounds::Start() {
    for (const engine::Ref<engine::GameObject>& target : targetObjects) {
        if (!target) {
            engine::log::Error("Target object is not assigned!");
            continue;
        }
        engine::log::Info("Bounds of {}: {}", target->name(), kit::VectorText(GetSceneNodeBounds(*target)));
    }
}

engine::Vec3 GetBounds::GetSceneNodeBounds(const engine::GameObject& object) {
    std::optional<engine::Bounds> box;
    for (const engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Bounds bounds = renderer->worldBounds();
        if (!box) {
            box = bounds;
            continue;
        }
        box->Encapsulate(bounds.min);
        box->Encapsulate(bounds.max);
    }
    return box ? box->size() : engine::Vec3(0);
}
