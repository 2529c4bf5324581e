#pragma once
// The daily quest dialog: the day's quests as rows (built again at every showing), the
// day's experience with its chest, and the time left until the quests are drawn anew.
// Opened through PopupUI by its class, reusable and queued.
#include <any>

#include "core/ui/BasePopup.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "screens/dailyquest/DailyQuestExpPresenter.h"

class DailyQuestPopup : public UI::Presenter::Base::BasePopup {
  public:
    const engine::Blueprint* questItemBlueprint = nullptr;  // a DailyQuestItemPresenter row
    engine::Ref<engine::GameObject> questContainer;         // its layout orders the rows
    engine::Ref<engine::Text> refreshTimeText;
    engine::Ref<DailyQuestExpPresenter> expPresenter;

    void InitializePopup(const std::any& data) override;
    // The countdown, after every frame while the dialog shows.
    void LateUpdate() override;
};
