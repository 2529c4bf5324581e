#pragma once
// Dresses its mesh in the scene's material of its surface type for the player's level: at
// start, and again each time the level-up popup closes. Without a material for the type
// the mesh keeps what it has.
#include "core/bus/Observer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/progression/DecorateType.h"

class ChangeMaterialController : public engine::Component {
  public:
    // The CLOSE_POPUP payload of the level-up popup.
    static constexpr const char* kLevelUpPopup = "PlayerLevelUpPopup";

    DecorateType type = DecorateType::Decorate;

    // The renderer on this object, found on first use.
    engine::MeshRenderer* CurrentMeshRenderer();
    void Start() override;
    void OnDestroy() override;
    void UpdateMaterial(const Observer::Payload& payload);

  private:
    void Apply();
    engine::Ref<engine::MeshRenderer> meshRenderer;
};
