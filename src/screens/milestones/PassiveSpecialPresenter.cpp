/*
 * Setup copies the passive and its level list, fills the header texts, and builds one child item
 * per level. Start handles what depends on the scene: the unlock subscription and the panel's
 * width. Later unlocks reach OnPassiveUnlock, which compares them with the list Setup stored, so
 * before Setup they do nothing.
 */
#include "screens/milestones/PassiveSpecialPresenter.h"

#include <fmt/format.h>

#include "core/bus/ObserverKey.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void PassiveSpecialPresenter::Start() {
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_PASSIVE,
                                     Observer::Bind(this, &PassiveSpecialPresenter::OnPassiveUnlock));
    // The screen's width in the canvas's units, so the panel spans it at any scale.
    auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    // Falls back to 1 without a canvas or with a scale of 0, which avoids dividing by zero. A 1080
    // pixel wide screen at scale 1.5 gives a width of 720.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    engine::RectTransform::Of(gameObject())
        .SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                   engine::Input::screenSize().x / scale);
}

void PassiveSpecialPresenter::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_PASSIVE,
                                        Observer::Bind(this, &PassiveSpecialPresenter::OnPassiveUnlock));
}

void PassiveSpecialPresenter::Setup(const PassiveUpgradeConfigData& config,
                                    const std::vector<PassiveUpgradeConfigData>& configList) {
    passiveData = config;
    passiveId = config.passiveId;
    value = config.value;
    // Must be stored before InitializePassive, which builds the items from it.
    passiveChildenConfig = configList;
    if (iconImage)
        if (auto sprite =
                engine::Resources::TryLoad<engine::Sprite>(PassiveItemPresenter::kIconFolder + passiveId))
            iconImage->sprite = sprite;
    if (valueText) valueText->text = fmt::format("+{}", value);
    if (levelText) levelText->text = fmt::format("{}", config.levelUnlocked);
    InitializePassive();
}

void PassiveSpecialPresenter::InitializePassive() {
    // Existing items stop a rebuild, so a second Setup changes the header but keeps the first
    // list's items.
    if (!passiveItemPresenters.empty() || !passiveItemBlueprint || !passiveContainer) return;
    for (const PassiveUpgradeConfigData& child : passiveChildenConfig) {
        engine::GameObject* copy =
            engine::World::Current()->Instantiate(*passiveItemBlueprint, &passiveContainer->transform());
        auto* item = copy->GetComponent<PassiveItemPresenter>();
        if (!item) continue;
        item->Setup(child);
        // Shown only after Setup has given the item its data.
        copy->SetActive(true);
        passiveItemPresenters.emplace_back(item);
    }
    passiveContainer->SetActive(true);
}

void PassiveSpecialPresenter::OnPassiveUnlock(const Observer::Payload& data) {
    const int* level = std::any_cast<int>(&data);
    if (!level || passiveChildenConfig.empty() || !levelProgressController) return;
    // Reads the first and last entries as the lowest and highest level, so the list must be in
    // rising order. Both ends count: with levels 5 to 9, unlocking 5 or 9 adds one and 10 adds
    // nothing.
    if (*level < passiveChildenConfig.front().level || *level > passiveChildenConfig.back().level) return;
    levelProgressController->AddProgress(1, false);
}
