#pragma once
// A card of the skin dialog: the skin's picture on a background that tells whether it is
// worn ("UI/SkinCollection/Selected"), plain ("Unselect") or gives an income bonus
// ("Bonus", with "+ n%"), a lock while not owned, and a frame while chosen. A click
// chooses the skin in the dialog.
#include <functional>
#include <memory>

#include "core/bus/Observer.h"
#include "core/data/ProgressionReaders.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SkinItemController : public engine::Component {
  public:
    static constexpr const char* kFolder = "UI/SkinCollection/";

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> skinIconImage;
    engine::Ref<engine::Text> incomeBonusText;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::GameObject> selectObject;        // the chosen frame
    engine::Ref<engine::GameObject> itemSelectedObject;  // the worn mark
    engine::Ref<UIButton> itemButton;
    std::shared_ptr<SkinConfig> config;
    std::function<void(std::shared_ptr<SkinConfig>)> onSelectSkin;

    void Start() override;
    void OnDestroy() override;
    void SetupItem(std::shared_ptr<SkinConfig> row,
                   std::function<void(std::shared_ptr<SkinConfig>)> callback);
    void CheckSelectedSkin();
    void CheckUnlockSkin();
    void UnSelectSkin();
    void OnSelectSkin();
    void ChangeSelectedSkin(const Observer::Payload& payload);
    bool SelectedSkin() const;

  private:
    bool subscribed_ = false;
};
