#pragma once
// A special passive and its levels: the passive's icon, value and unlock level, one item
// per level below it, and a bar that advances by one for every passive unlock whose level
// falls within its levels. It spans the screen's width.
#include <string>
#include <vector>

#include "core/bus/Observer.h"
#include "core/ui/LevelProgressController.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/milestones/PassiveItemPresenter.h"
#include "screens/milestones/PassiveUpgradeConfigData.h"

class PassiveSpecialPresenter : public engine::Component {
  public:
    engine::Ref<Base::UI::LevelProgressController> levelProgressController;
    const engine::Blueprint* passiveItemBlueprint = nullptr;  // a PassiveItemPresenter
    engine::Ref<engine::GameObject> passiveContainer;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> levelIcon;
    std::vector<PassiveUpgradeConfigData> passiveChildenConfig;
    std::vector<engine::Ref<PassiveItemPresenter>> passiveItemPresenters;
    std::string passiveId;
    float value = 0;
    PassiveUpgradeConfigData passiveData;

    void Start() override;
    void OnDestroy() override;
    void Setup(const PassiveUpgradeConfigData& config,
               const std::vector<PassiveUpgradeConfigData>& configList);
    // Makes the items once; later calls change nothing.
    void InitializePassive();
    void UpdatePassive() { InitializePassive(); }
    void InitLevelProgress() {}
    // `data` is the unlocked level as a boxed int.
    void OnPassiveUnlock(const Observer::Payload& data);
};
