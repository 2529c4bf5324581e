#pragma once
// A bubble over a locked area telling the player the level it needs. It keeps its scene
// scale and hides (scaled to zero, still active) before its first frame; SetContent fills
// it in and pops it up to that scale; Hide shrinks it away. Both tweens take 0.5 s of game
// time.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class PlayerLevelConditionPopup : public engine::Component {
  public:
    static constexpr float kTweenSeconds = 0.5f;  // game time

    engine::Ref<engine::Text> levelConditionText;
    engine::Ref<engine::Text> contentText;
    engine::Vec3 scaleOriginal{1};

    void Start() override;
    // `content` is a term whose text takes the level as {0}.
    virtual void SetContent(int level, const std::string& content);
    void Show();
    void Hide();

  private:
    bool started = false;
};
