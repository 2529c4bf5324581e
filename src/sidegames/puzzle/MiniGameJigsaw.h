#pragma once
// The jigsaw dialog: the board of the first collection not yet completed, with the
// running puzzle quest's panel and a button to the collection dialog. Each placed piece
// is saved at once. While a finished picture is being celebrated (and while the tutorial's
// collection step is current) the dialog cannot be closed; 5 s after the last piece it
// opens the new-guest dialog and closes.
#include <any>
#include <vector>

#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Ref.h"

class CollectionQuestPresenter;
struct CollectionItemData;

namespace MiniGameJigsaw::Scripts {

class MiniGameJigsawPlayGame;

class MiniGameJigsaw : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr float kLoadDelay = 0.1f;      // real time
    static constexpr float kNewCustomerDelay = 5;  // real time

    engine::Ref<MiniGameJigsawPlayGame> playGame;
    engine::Ref<CollectionQuestPresenter> collectionQuestPresenter;
    engine::Ref<UIButton> collectionButton;
    CollectionItemData* currentCollection = nullptr;
    bool isCompleted = false;

    void Start() override;
    void InitializePopup(const std::any& data) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;
    void UpdateData(const std::vector<int>& completed, const std::vector<int>& unlock);
    void CompletedPuzzle();

  private:
    bool Locked() const;
    std::string completedId_;
};

}  // namespace MiniGameJigsaw::Scripts
