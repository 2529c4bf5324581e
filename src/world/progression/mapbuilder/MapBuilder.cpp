/*
 * Carries a buildable from its saved record to a shown object. SetupBuilderInformation hangs a
 * listener on the information object; when that fires, a pad is fetched, placed and priced. The
 * pad then calls back with each partial amount, which goes into the record, and once more when the
 * price is met, which shows the object and raises the level. The record is the state these steps
 * share, and they read it again through the information object instead of keeping a copy.
 */
#include "world/progression/mapbuilder/MapBuilder.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/camera/ViewrigDirectionController.h"
#include "world/progression/mapbuilder/FillCurrencyController.h"
#include "world/progression/mapbuilder/FillCurrencyPresenter.h"
#include "world/progression/mapbuilder/MapManager.h"

void MapBuilder::OnDestroy() {
    // The listener captures this builder, so it has to go before the builder does, or a later
    // notice would call into a destroyed object.
    if (objectInformationController) objectInformationController->RemoveConditionListener(this);
}

int MapBuilder::SavedLevel() const {
    return objectInformationController ? objectInformationController->GetData().level : -1;
}

void MapBuilder::SetupBuilderInformation(const std::string& id) {
    ObjectInformationController* information = Information();
    if (!information) {
        engine::log::Warn("Map builder {} has no information object", id);
        return;
    }
    // Removing first keeps a single listener when a builder is set up twice. The new one is in
    // place before Setup, so a notice raised during Setup would already reach it.
    information->RemoveConditionListener(this);
    information->AddHasConditionListener(this, [this] { HasUpgradeBuilder(); });
    information->Setup(id);
    // Level 0 means a record with only part of the price paid, so just levels from 1 up show the
    // object here.
    if (SavedLevel() > 0) Build(buildObject.Get(), false);  // bought before: shown at once
}

void MapBuilder::HasUpgradeBuilder() {
    if (ObjectInformationController* information = Information())
        ShowFillCurrency(GetCurrencyNeed(), information->GetData().filledCurrency);
}

int MapBuilder::GetCurrencyNeed() {
    ObjectInformationController* information = Information();
    return information ? information->GetCurrencyNeed() : 0;
}

void MapBuilder::ShowFillCurrency(int currencyNeed, int currencyFilled) {
    MapManager* manager = SingletonSceneScript<MapManager>::Instance();
    engine::GameObject* pad = manager ? manager->GetFillCurrencyController() : nullptr;
    if (!pad) return;
    pad->transform().SetParent(fillPos ? &fillPos->transform() : &transform(), false);
    pad->transform().SetLocalPosition({0, 0, 0});
    pad->transform().SetLocalEulerAngles({0, 0, 0});
    fillCurrencyController = pad->GetComponent<FillCurrencyController>();
    fillCurrencyPresenter = pad->GetComponent<FillCurrencyPresenter>();
    if (fillCurrencyController)
        fillCurrencyController->Setup(
            currencyNeed, currencyFilled, [this](int filled) { UpdateFillCurrency(filled); },
            [this] { FillCompleted(); });
    // The pad is shown last: its labels read the amount on enabling, so the price must be set by
    // then.
    pad->SetActive(true);
}

void MapBuilder::UpdateFillCurrency(int filledValue) {
    ObjectInformationController* information = Information();
    if (!information) return;
    ObjectInformationSaveData record = information->GetData();
    if (record.filledCurrency == filledValue) return;
    // With no record the level is -1: a first payment of 50 saves level 0 with 50 filled, which
    // SetupBuilderInformation still treats as not built.
    record.level = std::max(record.level, 0);  // a first payment makes the record
    record.filledCurrency = filledValue;
    information->SaveData(record);
}

void MapBuilder::FillCompleted() {
    Build(buildObject.Get(), true);
    ObjectInformationController* information = Information();
    if (!information) return;
    // A missing record counts as level 0, so the first full payment saves 1 and the next one 2. On
    // an upgrade the object is already active, and Build leaves it as it is.
    information->SetLevel(std::max(SavedLevel(), 0) + 1);
}

void MapBuilder::Build(engine::GameObject* buildObj, bool hasEffect) {
    HideObstacle(hasEffect);
    if (!buildObj || buildObj->activeInHierarchy()) return;
    if (!hasEffect) {
        buildObj->SetActive(true);
        return;
    }
    // Scaled to nothing before it is activated, so it can't flash at full size before the tween
    // starts.
    buildObj->transform().SetLocalScale(engine::Vec3(0));
    buildObj->SetActive(true);
    engine::Tweens::Scale(buildObj->transform(), 1.0f, kBuildSeconds).SetEase(engine::Ease::OutBack);
}

void MapBuilder::HideObstacle(bool hasEffect) {
    for (const auto& obstacle : obstacles) {
        if (!obstacle) continue;
        if (!hasEffect || !obstacle->activeInHierarchy()) {
            obstacle->SetActive(false);
            continue;
        }
        engine::GameObject* target = obstacle.Get();
        // The callback holds a Ref, not the raw pointer, because the obstacle may be destroyed
        // during the half second the tween runs.
        engine::Tweens::Scale(target->transform(), 0.0f, kBuildSeconds).OnComplete([ref = obstacle] {
            if (ref) ref->SetActive(false);
        });
    }
}

void MapBuilder::Highlight(const engine::Vec3&) {
    // The marker is made once and used again on later calls. It stands at highLightPos; the
    // position passed in is not used.
    if (!highlighObj) {
        highlighObj = engine::World::Current()->CreateGameObject("Highlight", nullptr, gameObject().scene());
        highlighObj->transform().SetPosition(highLightPos);
    }
    if (auto* tour = SingletonSceneScript<ViewrigDirectionController>::Instance())
        tour->PushPosition(*highlighObj, kHighlightFov);
}

void MapBuilder::AfterBuildEffect() {
    if (buildParticle) buildParticle->Play();
}
