#pragma once
// The bubble over a guest with a special request: the icon of the request, until the
// request is answered.
#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class NPCSpecialRequestController : public engine::Component {
  public:
    static constexpr const char* kIconFolder = "UI/SpecialRequest/";

    engine::Ref<engine::Image> icon;

    void Start() override;
    void OnDestroy() override;

  private:
    void Completed(const Observer::Payload& payload);
};
