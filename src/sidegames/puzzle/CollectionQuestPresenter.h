#pragma once
// The quest panel of the jigsaw: the running puzzle quest's text, progress bar and the
// number of pieces it unlocks, gently punched every few seconds to draw the eye.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}
namespace Base::UI {
class LevelProgressController;
}
struct SunvaleDailyQuestData;

class CollectionQuestPresenter : public engine::Component {
  public:
    static constexpr float kHighlightDelay = 3;    // seconds, real time
    static constexpr float kHighlightSeconds = 2;  // real time

    engine::Ref<Base::UI::LevelProgressController> progressController;
    engine::Ref<engine::Text> questDescription;
    engine::Ref<engine::Text> rewardAmount;
    std::shared_ptr<SunvaleDailyQuestData> config;

    void UpdateQuest();
    void HighlightQuest();

  private:
    engine::Tween sequence;
};
