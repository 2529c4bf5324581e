#pragma once
// A click plays the sound `sound` (a clip name under "Sounds/") at volume 1.
#include <string>

#include "core/ui/EffectClick.h"

namespace Base::Sounds::Runtime {

class SoundClickController : public EffectClick {
  public:
    std::string sound;

    // Nothing when `sound` is empty.
    void OnClick() override;
};

}  // namespace Base::Sounds::Runtime
