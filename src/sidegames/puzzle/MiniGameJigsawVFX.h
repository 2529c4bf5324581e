#pragma once
// The jigsaw's effects: a praise word and a sparkle where a piece snaps in, a glow over
// the finished card, and the burst that grows over the board before the guest is shown.
// Each effect is an object of the scene; showing it places it, switches it on and
// restarts its tweens.
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

class MiniGameJigsawVFX : public engine::Component {
  public:
    static constexpr float kCustomerEffectScale = 10;
    static constexpr float kCustomerEffectSeconds = 1;  // real time

    engine::Ref<engine::GameObject> correctPiece;
    engine::Ref<engine::Image> correctText;
    engine::Ref<engine::GameObject> completedPiece;
    engine::Ref<engine::GameObject> showCustomerEffect;
    std::vector<engine::SpritePtr> correctWordSprites;

    void ShowCorrectPiece(engine::Vec3 position);
    void ShowCompletedPiece(engine::Vec3 position);
    void ShowCustomerEffect(engine::Vec3 position);
    void HideCustomerEffect();
    void ShowEffect(engine::GameObject* effect, engine::Vec3 position);
    void HideEffect(engine::GameObject* effect);

  private:
    static void Replay(engine::GameObject& effect);
};
