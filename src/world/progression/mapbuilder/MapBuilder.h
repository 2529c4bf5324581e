#pragma once
// A buildable thing laid out by the map: a guest room, a side room, a staff slot or an
// area. It is hidden behind its obstacles until its record's level is above 0. Whenever
// its information object's condition turns true it takes a pad from the map manager and
// places it at `fillPos`; the pad's payment is saved as it goes, and a full payment shows
// `buildObject` (growing from nothing), hides the obstacles and raises the saved level,
// which is announced 2 s later so that the next pads can appear.
#include <string>
#include <vector>

#include "core/ui/ZKParticleController.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/progression/ObjectInformationController.h"

class FillCurrencyController;
class FillCurrencyPresenter;

class MapBuilder : public engine::Component {
  public:
    static constexpr float kBuildSeconds = 0.5f;  // scaled time
    static constexpr float kHighlightFov = 40;

    engine::Ref<engine::GameObject> fillPos;  // where the pad is placed
    std::vector<engine::Ref<engine::GameObject>> obstacles;
    engine::Ref<ZKParticleController> buildParticle;
    engine::Vec3 highLightPos{0};
    engine::Ref<engine::GameObject> buildObject;
    engine::Ref<FillCurrencyController> fillCurrencyController;  // the pad in use
    engine::Ref<FillCurrencyPresenter> fillCurrencyPresenter;
    engine::Ref<ObjectInformationController> objectInformationController;
    engine::Ref<engine::GameObject> highlighObj;

    void OnDestroy() override;

    virtual void SetupBuilderInformation(const std::string& id);
    virtual int GetCurrencyNeed();
    virtual void Build(engine::GameObject* buildObj, bool hasEffect);
    virtual void ShowFillCurrency(int currencyNeed, int currencyFilled);
    virtual void FillCompleted();
    virtual void UpdateFillCurrency(int filledValue);
    virtual void HideObstacle(bool hasEffect);
    virtual void Highlight(const engine::Vec3& position);
    virtual void AfterBuildEffect();

  protected:
    // The condition listener: a pad for the next step.
    void HasUpgradeBuilder();
    ObjectInformationController* Information() const { return objectInformationController.Get(); }
    int SavedLevel() const;
};
