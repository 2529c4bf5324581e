#pragma once
// Settings-screen icons that show whether a setting is on, and follow its changes.
#include "core/bus/Observer.h"
#include "core/services/SoundIDEnum.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

class MusicIcon : public engine::Component {
  public:
    engine::Ref<engine::Image> icon;  // the image of its own object when unset
    engine::SpritePtr enabled, disabled;
    SoundEnum type = SoundEnum::Music;
    void Start() override;
    void OnDestroy() override;
    void Refresh(const Observer::Payload& payload);
};

class VibrateIcon : public engine::Component {
  public:
    engine::Ref<engine::Image> icon;
    engine::SpritePtr enabled, disabled;
    void Start() override;
    void OnDestroy() override;
    void Refresh(const Observer::Payload& payload);
};
