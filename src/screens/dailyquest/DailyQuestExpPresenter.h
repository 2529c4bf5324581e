#pragma once
// The day's experience in the quest dialog: "n/5", five pips that fill with the claims of
// the day, and the chest of 3 gems that opens once the fifth claim is made. It refreshes
// when the dialog shows and after every claim, so a new day's dialog never shows the
// previous day's pips or chest.
#include <vector>

#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

// One experience pip; `fillImage` shows while it is filled.
class DailyQuestExp : public engine::Component {
  public:
    engine::Ref<engine::GameObject> fillImage;
    void FillExp() { SetFilled(true); }
    void SetFilled(bool filled);
};

class DailyQuestExpPresenter : public engine::Component {
  public:
    static constexpr int kChestGems = 3;

    engine::Ref<engine::Text> expText;
    engine::Ref<engine::GameObject> container;  // the pips are made under it
    const engine::Blueprint* expBlueprint = nullptr;
    std::vector<engine::Ref<DailyQuestExp>> expList;
    int maxExp = 5;
    engine::Ref<UIButton> claimButton;  // the chest

    void Start() override;
    void OnDestroy() override;
    // Rereads the day's experience: text, chest and pips.
    void ChangeDailyQuest(const Observer::Payload& data);
    void CheckFillExp();
    // Opens the chest when it can be opened; once a day.
    void ClaimReward();
    bool CanOpenChest() const;

  private:
    void MakePips();
    bool started = false;
};
