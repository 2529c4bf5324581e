/*
 * Changes the material on this object's renderer, which is looked up on first use; without a
 * renderer both setters do nothing.
 */
#include "world/states/NPCChangeMaterial.h"

#include "engine/scene/GameObject.h"

engine::MeshRenderer* NPCChangeMaterial::Renderer() {
    if (!skinnedMeshRenderer) skinnedMeshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    return skinnedMeshRenderer.Get();
}

void NPCChangeMaterial::SetMaterial(size_t index) {
    engine::MeshRenderer* renderer = Renderer();
    // With three materials, indices 0 to 2 are accepted; an empty slot also keeps the current
    // look.
    if (!renderer || index >= changeMaterial.size() || !changeMaterial[index]) return;
    renderer->SetMaterial(changeMaterial[index]);
}

void NPCChangeMaterial::SetToDefault() {
    engine::MeshRenderer* renderer = Renderer();
    if (renderer && originalMaterial) renderer->SetMaterial(originalMaterial);
}
