#pragma once
// Plays the effects under it when it is shown and hides them when it is hidden.
#include <vector>

#include "engine/scene/Component.h"

class IEffectTweenkit {
  public:
    virtual ~IEffectTweenkit() = default;
    virtual void OnPlay() = 0;
    virtual void OnHide() = 0;
};

class EffectTweenkitManager : public engine::Component {
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    size_t EffectCount() const { return _effects.size(); }

  private:
    std::vector<engine::Ref<engine::Component>> _effects;
    template <typename Call>
    void Each(Call call);
};
