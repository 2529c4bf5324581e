#pragma once
// A red dot that checks, every `time` seconds of real time, whether it has news; the
// check is the subclass's (the base has none). It starts checking when first enabled and
// goes on while hidden, so the dot is right the moment it shows again.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class NotificationObject : public engine::Component {
  public:
    engine::Ref<engine::GameObject> notificationObj;
    float time = 3;  // seconds between checks, real time
    bool isRunning = true;

    void OnEnable() override;
    virtual bool CheckNotification() { return false; }
    bool IsChecking() const { return checking_; }

  private:
    bool checking_ = false;
    void Check();
};
