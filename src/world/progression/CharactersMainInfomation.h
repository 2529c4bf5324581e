#pragma once
// The HUD's level bar: the player's level, the cumulative experience against the next
// level's threshold ("350/500"), and a fill between this level's threshold and the next.
// It is set up at start and moves on every UPDATE_EXP_INFOR (the first flying star's
// arrival). When the experience reaches the threshold, or at the top level, the bar is set
// up again for the new range and Q_7 is counted. Each update also announces the player's
// level as the position "player_level" (UNLOCK_POSITION).
//
// At the top level there is no next row: the badge shows the level the player really has,
// the bar stays full and the caption says so ("Max") instead of a threshold.
#include <memory>

#include "core/bus/Observer.h"
#include "core/data/ProgressionReaders.h"
#include "core/ui/LevelProgressController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CharactersMainInfomation : public engine::Component {
  public:
    static constexpr const char* kPlayerLevelPosition = "player_level";
    static constexpr const char* kTopLevelTerm = "levelbar/max";
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseSeconds = 0.1f;      // each way, scaled time
    static constexpr float kPulseHoldSeconds = 0.5f;  // scaled time

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtExp;
    engine::Ref<engine::Image> imgFill;  // drawn by the progress controller; not read here
    engine::Ref<Base::UI::LevelProgressController> levelProgressController;
    std::shared_ptr<PlayerLevelConfig> lastLevelElement;

    void Start() override;
    void OnDestroy() override;
    void OnUpdateInformation(const Observer::Payload& payload);
    // Moves the bar to the player's experience; `hasEffect` pulses the bar's scale.
    void ChangeExpInformation(bool hasEffect);
};
