#pragma once
// Counts the taps on the egg: the first three taps within 2 s of the first one each move
// the egg on (wobble, then hop); later taps do nothing.
#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Characters;
class EggFragmentManager;

class TapToGachaUI : public engine::Component {
  public:
    static constexpr float kCountingSeconds = 2;  // real time, from the first tap

    engine::Ref<engine::GameObject> tapObj;
    engine::Ref<UIButton> tapButton;
    engine::Ref<engine::GameObject> openEffectObj;
    int tapIndex = 0;
    int maxTapIndex = 3;
    engine::Ref<Characters> eggCharacter;
    engine::Ref<Characters> monsterCharacter;
    engine::Ref<EggFragmentManager> eggFragmentManager;

    void OnEnable() override;
    void Start() override;
    void OnTap();
    // The same two egg events, for an egg that is its own scene.
    void OnEggEvent(const std::string& name);
};
