#pragma once
// Holds the body model the player wears: the object below the player's root that carries
// the rig and its animation facade. When it wakes with a saved skin other than "Skin_1",
// and on every SELECT_SKIN, the body is replaced by "Skin/<selected id>": the old body is
// destroyed and, 0.1 s of real time later, the new one is made under the same parent
// (the ride's seat while riding) and eased into place, keeping the backpack. A skin with
// no template is logged and the body stays as it is.
#include <string>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class BackpackController;

class CharacterSkinController : public engine::Component {
  public:
    static constexpr const char* kSkinPath = "Skin/";
    static constexpr const char* kDefaultSkin = "Skin_1";
    static constexpr float kChangeDelaySeconds = 0.1f;  // real time
    static constexpr float kEaseSeconds = 0.3f;

    engine::Ref<engine::GameObject> mainCharacter;
    engine::Ref<::BackpackController> currentBackpack;

    engine::GameObject* MainCharacter() const { return mainCharacter.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void ChangeSkin(const Observer::Payload& payload);
    void ChangeSkinLogic(engine::Transform* parent, const engine::Vec3& localPosition);

  private:
    std::string SelectedSkin() const;
    bool subscribed_ = false;
};
