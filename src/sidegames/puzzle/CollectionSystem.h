#pragma once
// The puzzle-quest chain: one listener for the running "Puzze_<n>" quest. The event that
// reaches the quest's target claims it at once, unlocks its pieces in the current
// collection and plays the pieces-won effect; the chain then moves on to the next quest,
// unless the current picture has no locked piece left, in which case it waits until the
// picture is completed.
#include <string>

#include "core/bus/Observer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

class CollectionSystem : public engine::Component {
  public:
    static constexpr float kSecondSoundDelay = 0.75f;  // real time

    const engine::Blueprint* questBlueprint = nullptr;  // a CollectionQuestObserverItem
    engine::Ref<engine::TweenAnimation> piecesObject;
    engine::Ref<engine::TweenAnimation> puzzleObject;
    engine::Ref<engine::Text> amountText;

    void Start() override;
    void OnDestroy() override;
    void CreateQuest();
    void ClearQuest();
    void ChangeQuest(const Observer::Payload& data);
    void CompletedQuest();
    void EffectPiece(int amount);
    void ShowPuzzle(const std::string& id);
    void ShowPuzzleCollection();

  private:
    bool subscribed_ = false;
};
