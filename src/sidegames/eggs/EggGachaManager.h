#pragma once
// Egg hatching, on a small stage of its own. StartGacha slows the inn to a crawl (time
// scale 0.01), hides the HUD, switches to the stage's camera and grows the egg; the player
// taps it to wobble and hop until it bursts, a monster drawn from the egg's pool comes out
// and the new-monster dialog says whether it is new. Closing that dialog in any way ends
// the hatching (QuitGacha): the stage goes, time and HUD come back and the end action runs
// with the drawn template. A customer egg's monster is saved as the hatching starts.
//
// StartGacha is the entry point for every source of eggs (the area egg spots and the egg
// booster). Without a stage in the scene the draw is still made and saved, and the end
// action runs on the next frame.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "sidegames/eggs/EggGachaType.h"

namespace engine {
class VirtualCamera;
}
class Characters;
class ZKParticleController;
class EggGachaPopup;

// The monsters one kind of egg can hatch: templates named by monster id.
class EggGachaPool : public engine::Component {
  public:
    std::vector<const engine::Blueprint*> poolList;
};

class EggGachaManager : public engine::Component {
  public:
    using EndAction = std::function<void(const engine::Blueprint*)>;
    static constexpr float kStageTimeScale = 0.01f;
    static constexpr float kStageFixedStep = 0.02f;
    static constexpr int kStageCameraPriority = 100;
    static constexpr float kEggScale = 2;
    static constexpr float kGrowSeconds = 0.5f;  // every wait of the hatching is real time
    static constexpr float kEggHeight = -0.8f;
    static constexpr float kPopupDelay = 1;
    static constexpr int kVibrateMilliseconds = 100;
    static constexpr int kVibrateAmplitude = 50;

    engine::Ref<engine::VirtualCamera> eggGachaCamera;
    engine::Ref<engine::GameObject> presentEffectObj;
    engine::Ref<ZKParticleController> breakEffectObj;
    engine::Ref<ZKParticleController> openEffectObj;
    engine::Ref<Characters> eggCharacter;
    engine::Ref<Characters> monsterCharacter;
    std::vector<engine::Ref<Characters>> eggTypeObjects;
    std::vector<engine::Ref<EggGachaPool>> eggGachaPoolList;
    engine::Ref<engine::GameObject> monsterTransform;
    engine::Ref<engine::GameObject> mainObj;
    bool isNewMonster = false;
    engine::Ref<EggGachaPopup> gachaPopup;
    EggGachaType currentEggType = EggGachaType::CustomerEgg;
    EndAction endGacha;

    // Opens the stage for the egg and returns the drawn monster's template (null when the
    // egg's pool is empty).
    const engine::Blueprint* StartGacha(EggGachaType eggGachaType, EndAction endGachaAction);
    void QuitGacha();
    void ChangeEggState(int tapIndex);
    bool IsHatching() const { return hatching_; }
    const std::string& DrawnMonster() const { return drawnId_; }

    void OnDestroy() override;

  private:
    const engine::Blueprint* Draw(EggGachaType type);
    void RecordMonster(EggGachaType type, const engine::Blueprint* monster);
    void OnEggEvent(const std::string& name);
    void RestoreInn();
    bool HasStage() const { return static_cast<bool>(mainObj); }

    const engine::Blueprint* drawn_ = nullptr;
    std::string drawnId_;
    bool hatching_ = false;
    bool subscribed_ = false;
};
