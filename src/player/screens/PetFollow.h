#pragma once
// The pet: the first monster of the saved pet list walks behind the player. Its model
// comes from the monster registry and sits under `petTransform`, on a walking body whose
// navigation mover is sent, after every frame, to the point `followDistance` behind the
// player whenever that point has moved more than 1 unit; a path longer than 20 stops it.
// A new pet list replaces the model at once; the model pops in 0.5 s after the follower
// starts and after the monster collection closes.
#include "core/bus/Observer.h"
#include "core/ui/ZKParticleController.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/Characters.h"
#include "world/states/NPCMission.h"

// The pet's walking body: it only lends its mover to the follower.
class Monster : public NPCMission {
  public:
    void NextMission() override {}
};

class PetFollow : public engine::Component {
  public:
    static constexpr float kStartDelaySeconds = 0.2f;  // real time
    static constexpr float kPopDelaySeconds = 0.5f;    // real time
    static constexpr float kPopSeconds = 1;
    static constexpr float kRefollowDistance = 1;
    static constexpr float kLongestPath = 20;
    static constexpr float kAimHeight = 1;
    // A pet slower than its player drops behind, and once its path is longer than
    // kLongestPath it stops for good; it walks at least this much faster than the player.
    static constexpr float kCatchUpFactor = 1.2f;

    engine::Ref<Characters> mainCharacter;
    float followDistance = 2;
    engine::Ref<Monster> monster;  // the first among the children when unset
    int slotIndex = 0;
    engine::Ref<engine::GameObject> petTransform;
    bool isHasMonster = false;
    bool isChangeMonster = false;
    engine::Ref<ZKParticleController> changeMonsterEffect;
    engine::Ref<engine::GameObject> pet;
    engine::Vec3 followPosition{0};

    Monster* GetMonster();

    void Start() override;
    void LateUpdate() override;
    void ChangePet();
    void ShowPet();
    void ChangePetData(const Observer::Payload& payload);
    void ClosePopup(const Observer::Payload& payload);

  private:
    bool walking_ = false;
    float ownSpeed_ = -1;  // the body's speed, taken on first use
};
