#pragma once
// A fighter's HP bar: a falling bar with the HP as a number that counts down with it, the
// fighter's level and portrait. When the bar has emptied, the dead action runs once.
// A hit never heals: a damage of 0 or less is refused.
#include <functional>
#include <string>

#include "core/ui/ProgressController.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HPPresenter : public Base::UI::ProgressController {
  public:
    static constexpr const char* kLevelFormat = "lv.{}";

    engine::Ref<engine::Text> HPText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> avatarImage;
    bool isDead = false;
    engine::Tween hpTextTween;
    std::function<void()> deadAction;

    void Initialize(float maxValue, float minValue, float currentValue) override;
    void OnCompleteUpdateProgress() override;
    // The level as "lv.N" and the portrait sprite at `path`.
    void SetInformation(int level, const std::string& path);
    virtual void UpdateText(int value);
    // Takes up to the HP left; the number counts down as the bar falls.
    virtual void TakeDamage(int damage);
    virtual void SetDeadAction(std::function<void()> action) { deadAction = std::move(action); }
    virtual void Dead();
};

class PlayerHPPresenter : public HPPresenter {};
class EnemyHPPresenter : public HPPresenter {};
