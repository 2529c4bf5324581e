#pragma once
// The player's character: reads the on-screen stick every frame, lets the current movement
// state react, turns the body toward the stick and moves it at the player's speed. The
// movement states are added to the player's object by Init and chosen by what the
// backpack holds (walking or carrying). The static freeze flag IsStopMove stops all of
// that while a camera highlight, a camera tour, a tutorial hint or the start-up pause
// runs; the mover keeps its speed for when the flag clears. The flag has no count: the
// first clear releases the player.
//
// Expected on the player's root object: this component, a PlayerMovement beside a
// CharacterController, the pad sensor (IStartSomething and IStopSomething), the ride
// holder and the skin holder; among its children one BackpackController and the body
// model with its animation facade. The scene sets the stick.
#include <functional>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/VariableJoystick.h"
#include "player/controller/CharacterSkinController.h"
#include "player/controller/CharactersEquipment.h"
#include "player/controller/PlayerMovement.h"
#include "world/staff/BackpackController.h"
#include "world/states/Characters.h"

// One leg of the arrival jump's path: a move of one world axis, or a turn, with a linear ease.
struct IntroMove {
    enum class Kind : uint8_t { MoveX, MoveZ, Turn };
    Kind kind = Kind::MoveX;
    engine::Vec3 value{0};  // the world coordinate in x (MoveX, MoveZ), or Euler degrees (Turn)
    float seconds = 0;      // scaled time
};

class MainCharactersStateManager : public Characters {
  public:
    static constexpr float kStartFreezeSeconds = 2;  // real time
    static constexpr float kRideSpeedFactor = 1.5f;
    static constexpr float kMaxSpeed = 15;  // metres per second
    // The body's round while riding, wide enough for the ride's nose and tail to stay out
    // of walls.
    static constexpr float kRideRadius = 0.8f;
    static constexpr float kStickRestSquaredLength = 1e-10f;
    static constexpr float kIntroFov = 35;  // degrees, tweened to as the jump starts
    static constexpr float kIntroFovSeconds = 0.75f;
    static constexpr float kIntroLastTurnSeconds = 0.2f;
    static constexpr engine::Vec3 kIntroFacing{0, 180, 0};  // toward the camera, after landing

    engine::Ref<engine::VariableJoystick> variableJoystick;
    engine::Ref<CharactersEquipment> charactersEquipment;
    engine::Ref<PlayerMovement> playerMovement;
    bool allowFollow = true;
    engine::Ref<::BackpackController> backpackController;
    engine::Ref<engine::CapsuleCollider> cleanCollider;    // cleaning spots react to it
    engine::Ref<engine::CapsuleCollider> collectCollider;  // the money magnet
    engine::Ref<CharacterSkinController> characterSkinController;
    engine::Ref<engine::GameObject> mainCharacterObj;
    engine::Ref<engine::GameObject> vfxWalking;  // hidden while a ride is worn
    engine::Ref<engine::GameObject> cameraObject;
    std::vector<IntroMove> introPath;  // the arrival jump's legs, set by the scene
    engine::Ref<State> standingState, walkingState, carryWalkingState, carryIdleState, startMoveState,
        stopMoveState, startCarryMoveState, stopCarryMoveState;

    // The freeze flag shared by every feature that holds the player still.
    static bool IsStopMove();
    static void SetIsStopMove(bool value);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    EnumObjectAnimation* Animator() override;
    // The base initialisation, the start-up freeze, the eight movement states (the machine
    // starts standing), the backpack and ride callbacks.
    void Init(const std::any& data) override;
    // Maps a request to the state that fits the backpack: Idle and CarryIdle, Move and
    // CarryWalk, and the start and stop pairs; any other value changes nothing. Either way
    // the state listeners hear the current state afterwards.
    void ChangeState(ObjectState state) override;
    // Only the eight movement states; null for any other value.
    State* GetStateChange(ObjectState state) override;
    // Metres per second: the player speed, faster on a ride, never above kMaxSpeed.
    virtual float GetSpeed();
    // The "Player" row of the character definitions.
    virtual std::shared_ptr<NPCDefinitionConfig> GetRoomCleanerConfig();

    // Cleaning and collecting radii from the abilities; the bus calls it.
    void AbilityChanged(const std::any& payload);

    engine::GameObject* MainCharacterObj();
    ::BackpackController* BackpackController();
    engine::GameObject* CameraObject();
    engine::VariableJoystick* GetVariableJoystick() const { return variableJoystick.Get(); }
    // The follow camera may follow: allowed and the stick is held off rest.
    bool GetAllowFollow() const;
    bool IsStickAtRest() const;
    // The stick as a world direction on the ground, turned by the main camera's yaw.
    engine::Vec3 StickInWorld();
    // Turns the body toward the stick by `factor` of the way (1: at once).
    void TurnTowardStick(float factor);
    bool IsStopWalking() const;
    void ChangeToCurrentState() { ChangeState(currentState); }
    void OnResetPosition(const engine::Vec3& worldPosition) { transform().SetPosition(worldPosition); }
    void ChangeCollider(engine::CapsuleCollider* capsule, float radius);
    void AddEventBackPack();
    void OnStartEquip(engine::AnimatorControllerPtr controller);
    void OnEndEquip();
    // The body back under the root at its origin, and the backpack at its resting place.
    void OnReset();
    // The arrival jump: the player leaves its parent (the helicopter), the camera zooms in,
    // the body falls and runs the scene's path, lands standing, turns to the camera and is
    // released, which passes the introduction.
    void JumpIntroLogic();

    // Raised after every state request with the current state.
    using StateListener = std::function<void(ObjectState)>;
    int AddStateListener(StateListener listener);
    void RemoveStateListener(int id);

  private:
    float walkingRadius_ = -1;  // the body's own round while a ride widens it
    void OnItemPushed();
    void OnBackpackEmptied();
    bool BackpackEmpty();

    struct Listener {
        int id;
        StateListener call;
    };
    std::vector<Listener> charactersUpdateState_;
    int nextListener_ = 1;
};
