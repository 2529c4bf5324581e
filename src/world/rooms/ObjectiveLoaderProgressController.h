#pragma once
// The ring of a service spot. It fills from its current value to full over `effectTime`
// (scaled time) and then calls `loaderCompleted`. The fill shows on `fillTransform`, a
// disc grown from scale (0, 1, 0) to (1, 1, 1), rather than on an image.
#include <functional>

#include "core/ui/ProgressController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ObjectiveLoaderProgressController : public Base::UI::ProgressController {
  public:
    ObjectiveLoaderProgressController();

    std::function<void()> loaderCompleted;
    engine::Ref<engine::GameObject> fillTransform;

    void SetLoaderCompleted(std::function<void()> call) { loaderCompleted = std::move(call); }
    // 0 empty to 1 full, as shown.
    float FillAmount() const { return fill_; }

    void Initialize(float maxValue, float minValue, float currentValue) override;
    void AddProgress(float value, bool isCheck) override;
    void OnCompleteUpdateProgress() override;

  private:
    void ShowFill(float fill);
    float fill_ = 0;
};
