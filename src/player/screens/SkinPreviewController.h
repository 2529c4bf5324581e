#pragma once
// The preview stage: a camera far from the inn that draws only layer 6 into a texture,
// and the spot where one model at a time turns for it. A chosen skin (CHOOSE_SKIN) or
// monster (CHOOSE_MONSTER_SKIN) replaces the model; closing the monster collection or the
// ability dialog hides the stage.
#include "core/bus/Observer.h"
#include "core/ui/ZKParticleController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SkinPreviewController : public engine::Component {
  public:
    static constexpr int kPreviewLayer = 6;
    static constexpr engine::Vec3 kMonsterCamera{-1.2f, 4, 4};
    static constexpr engine::Vec3 kMonsterAt{2.35f, 0, 6.5f};
    static constexpr engine::Vec3 kFacing{0, -160, 0};
    static constexpr float kTurnSeconds = 0.1f;

    engine::Ref<engine::Camera> cameraPreview;
    engine::Ref<engine::GameObject> skinPos;
    engine::Ref<ZKParticleController> particleController;
    engine::TexturePtr renderTexture;

    const engine::TexturePtr& RenderTexture() const { return renderTexture; }
    const engine::Vec3& DefaultPreview() const { return _defaulPreview; }

    void Start() override;
    void OnDestroy() override;
    void ChooseSkin(const Observer::Payload& payload);
    void ChooseMonsterSkin(const Observer::Payload& payload);
    void ClosePopup(const Observer::Payload& payload);
    void ShowSkinPreview(bool visible);
    engine::GameObject* Model() const;

  private:
    engine::GameObject* Place(const engine::Blueprint& blueprint, const engine::Vec3& camera,
                              const engine::Vec3& at);
    void Frame(const engine::GameObject& model);
    engine::Vec3 _defaulPreview{-1.2f, 3, 4};
    engine::Quat startTurn_{1, 0, 0, 0};
    float startFieldOfView_ = 34;
    bool subscribed_ = false;
};
