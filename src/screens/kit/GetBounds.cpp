/*
 * Logs one size line per assigned target and an error for each empty slot. The measuring itself is
 * static, so it can be used without a component.
 */
#include "screens/kit/GetBounds.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "screens/kit/KitText.h"

void GetBounds::Start() {
    for (const engine::Ref<engine::GameObject>& target : targetObjects) {
        if (!target) {
            engine::log::Error("Target object is not assigned!");
            // An empty slot does not stop the targets after it.
            continue;
        }
        engine::log::Info("Bounds of {}: {}", target->name(), kit::VectorText(GetSceneNodeBounds(*target)));
    }
}

engine::Vec3 GetBounds::GetSceneNodeBounds(const engine::GameObject& object) {
    const std::optional<engine::Bounds> box = engine::RenderedBounds(object);
    return box ? box->size() : engine::Vec3(0);
}
