#pragma once
// Swaps the look of a character's body: one of `changeMaterial` while it is in a room,
// `originalMaterial` again afterwards.
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class NPCChangeMaterial : public engine::Component {
  public:
    engine::MaterialPtr originalMaterial;
    std::vector<engine::MaterialPtr> changeMaterial;
    engine::Ref<engine::MeshRenderer> skinnedMeshRenderer;  // the renderer on this object, found on first use

    // An index beyond the list changes nothing.
    void SetMaterial(size_t index);
    void SetToDefault();

  private:
    engine::MeshRenderer* Renderer();
};
