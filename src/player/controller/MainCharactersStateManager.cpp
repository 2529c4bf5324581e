/*
 * Drives the player: it builds the movement states, feeds the current one every frame unless
 * movement is stopped, and moves the body by the stick as seen from the camera. State requests
 * pass through ChangeState, which picks the plain or the carrying variant from the backpack and
 * then tells the listeners, among them a ride. Backpack and ride callbacks feed back into the same
 * state, speed and collider size. The backpack, body and animator are looked up again when needed,
 * because a skin change can replace them.
 */
#include "player/controller/MainCharactersStateManager.h"

#include <algorithm>
#include <cmath>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "player/camera/MainVirtualCinematicController.h"
#include "player/controller/MovementStates.h"
#include "screens/tutorial/TutorialController.h"

namespace {

// One flag for the whole process, not per player: while it is true, Update and LateUpdate return
// at once, so neither the states nor the mover run.
bool isStopMove = false;

void PassIntroduction() {
    if (auto* tutorial = SingletonSceneScript<TutorialController>::Instance())
        tutorial->PassTutorial(TutorialIndexEnum::Introduction);
}

// The state is bound to its owner and machine before it is listed, so no entry in states lacks
// them.
template <typename S>
S* AddState(MainCharactersStateManager& owner, StateMachine* machine) {
    S* state = owner.gameObject().AddComponent<S>();
    state->SetupState(&owner, machine);
    owner.states.emplace_back(state);
    return state;
}

}  // namespace

bool MainCharactersStateManager::IsStopMove() {
    return isStopMove;
}

void MainCharactersStateManager::SetIsStopMove(bool value) {
    // The initializer of a local static runs once, on the first call, so the reset hook is
    // registered a single time however often the flag is set. The hook keeps a stop from carrying
    // over a world reset.
    static const bool resetRegistered = [] {
        engine::World::AddResetHook([] { isStopMove = false; });
        return true;
    }();
    (void)resetRegistered;
    isStopMove = value;
}

void MainCharactersStateManager::Awake() {
    Init({});
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_PLAYER_ABILITY,
                                     Observer::Bind(this, &MainCharactersStateManager::AbilityChanged));
    // Called directly with an empty payload, so the saved abilities shape the colliders from the
    // start instead of waiting for the first upgrade message.
    AbilityChanged({});
}

void MainCharactersStateManager::Init(const std::any& data) {
    Characters::Init(data);
    // Movement is stopped below and released by this delayed call, which also passes the
    // introduction step of the tutorial.
    DelayedCall(kStartFreezeSeconds, [] {
        SetIsStopMove(false);
        PassIntroduction();
    });
    SetIsStopMove(true);
    StateMachine* machine = movementStateMachine.get();
    standingState = AddState<StandingState>(*this, machine);
    carryIdleState = AddState<CarryIdleState>(*this, machine);
    walkingState = AddState<WalkingState>(*this, machine);
    carryWalkingState = AddState<CarryWalkingState>(*this, machine);
    startMoveState = AddState<NPCStartMoveState>(*this, machine);
    stopMoveState = AddState<NPCStopMoveState>(*this, machine);
    startCarryMoveState = AddState<NPCStartMoveCarryState>(*this, machine);
    stopCarryMoveState = AddState<NPCStopMoveCarryState>(*this, machine);
    // The machine starts in the standing state, so the states have to be added before this line.
    machine->Initialize(standingState.Get());
    AddEventBackPack();
    if (CharactersEquipment* equipment = charactersEquipment.Get()) {
        equipment->SetAction(
            [this](engine::AnimatorControllerPtr controller) { OnStartEquip(std::move(controller)); },
            [this] { OnEndEquip(); });
    }
}

void MainCharactersStateManager::Update() {
    if (isStopMove || !movementStateMachine) return;
    if (State* current = movementStateMachine->GetCurrentState()) current->HandleInput();
    // The current state is fetched again because HandleInput may have switched it; the logic step
    // then runs on the new state.
    if (State* current = movementStateMachine->GetCurrentState()) current->LogicUpdate();
}

void MainCharactersStateManager::LateUpdate() {
    if (isStopMove || !movementStateMachine) return;
    if (State* current = movementStateMachine->GetCurrentState()) current->PhysicsUpdate();
    // Move is called even with the stick at rest, with a zero or tiny vector; only the stop flag
    // or a missing machine or mover skips it.
    if (PlayerMovement* mover = playerMovement.Get()) mover->Move(StickInWorld(), GetSpeed());
}

EnumObjectAnimation* MainCharactersStateManager::Animator() {
    // An animator on a body that is being destroyed is not reused. The search prefers the current
    // body and falls back to the whole player.
    if (EnumObjectAnimation* cached = animator.Get(); cached && !cached->gameObject().IsDestroying())
        return cached;
    engine::GameObject* body = MainCharacterObj();
    EnumObjectAnimation* found = body ? body->GetComponentInChildren<EnumObjectAnimation>(true) : nullptr;
    if (!found) found = gameObject().GetComponentInChildren<EnumObjectAnimation>(true);
    animator = found;
    return found;
}

void MainCharactersStateManager::ChangeState(ObjectState state) {
    // The backpack, not the caller, decides between plain and carrying states: a request for Move
    // with items in the backpack becomes CarryWalk, and a request for CarryIdle with an empty one
    // becomes Idle.
    const bool empty = BackpackEmpty();
    switch (state) {
        case ObjectState::Idle:
        case ObjectState::CarryIdle:
            Characters::ChangeState(empty ? ObjectState::Idle : ObjectState::CarryIdle);
            if (::BackpackController* backpack = BackpackController())
                StartRoutine(backpack->ChangeAnimation(ObjectState::Idle));
            break;
        case ObjectState::Move:
        case ObjectState::CarryWalk:
            Characters::ChangeState(empty ? ObjectState::Move : ObjectState::CarryWalk);
            if (::BackpackController* backpack = BackpackController())
                StartRoutine(backpack->ChangeAnimation(ObjectState::Move));
            break;
        case ObjectState::StartMove:
        case ObjectState::StartCarryMove:
            Characters::ChangeState(empty ? ObjectState::StartMove : ObjectState::StartCarryMove);
            break;
        case ObjectState::StopMove:
        case ObjectState::StopCarryMove:
            Characters::ChangeState(empty ? ObjectState::StopMove : ObjectState::StopCarryMove);
            break;
        // Other states, such as Jump, change nothing here, yet the listeners below are still
        // called with the unchanged currentState.
        default:
            break;
    }
    // The loop runs over a copy, so a listener may add or remove listeners while being called, as
    // a ride does when it starts or is destroyed. One removed during the loop is still called in
    // this round.
    const std::vector<Listener> listeners = charactersUpdateState_;
    for (const Listener& listener : listeners) listener.call(currentState);
}

// States without a component of their own give null.
State* MainCharactersStateManager::GetStateChange(ObjectState state) {
    switch (state) {
        case ObjectState::Idle:
            return standingState.Get();
        case ObjectState::Move:
            return walkingState.Get();
        case ObjectState::CarryWalk:
            return carryWalkingState.Get();
        case ObjectState::CarryIdle:
            return carryIdleState.Get();
        case ObjectState::StartMove:
            return startMoveState.Get();
        case ObjectState::StopMove:
            return stopMoveState.Get();
        case ObjectState::StartCarryMove:
            return startCarryMoveState.Get();
        case ObjectState::StopCarryMove:
            return stopCarryMoveState.Get();
        default:
            return nullptr;
    }
}

float MainCharactersStateManager::GetSpeed() {
    float speed = GameDataController::PLAYER_DEFAULT_SPEED;
    if (auto* saves = SingletonSceneScript<GameDataController>::Instance()) speed = saves->GetPlayerSpeed();
    if (CharactersEquipment* equipment = charactersEquipment.Get(); equipment && equipment->CheckEquipment())
        speed *= kRideSpeedFactor;
    // The cap comes after the ride factor, so a ride on top of a high saved speed still cannot
    // exceed kMaxSpeed.
    return std::min(speed, kMaxSpeed);
}

std::shared_ptr<NPCDefinitionConfig> MainCharactersStateManager::GetRoomCleanerConfig() {
    return config;
}

// The ability values are percentages added to the base radius: a value of 25 gives 1.25 times the
// base. Each call starts from the constants, so repeated messages do not add up. Without save data
// the colliders keep their size.
void MainCharactersStateManager::AbilityChanged(const std::any&) {
    auto* saves = SingletonSceneScript<GameDataController>::Instance();
    const PlayerAbilitiesLocalData* abilities = saves ? saves->PlayerAbilitiesLocalData() : nullptr;
    if (!abilities) return;
    const float clean =
        GameDataController::PLAYER_CLEAN_RADIUS +
        GameDataController::PLAYER_CLEAN_RADIUS *
            static_cast<float>(abilities->GetAbilityValue(PlayerAbilityType::CleaningRadius)) / 100;
    const float collect = GameDataController::PLAYER_COLLECT_RADIUS +
                          GameDataController::PLAYER_COLLECT_RADIUS *
                              static_cast<float>(abilities->GetAbilityValue(PlayerAbilityType::CashCollect)) /
                              100;
    ChangeCollider(cleanCollider.Get(), clean);
    ChangeCollider(collectCollider.Get(), collect);
}

engine::GameObject* MainCharactersStateManager::MainCharacterObj() {
    // The skin controller's body overrides the stored one on every call, so after a skin change
    // callers get the new body, or null while there is none.
    if (CharacterSkinController* skins = characterSkinController.Get())
        mainCharacterObj = skins->mainCharacter;
    return mainCharacterObj.Get();
}

::BackpackController* MainCharactersStateManager::BackpackController() {
    if (::BackpackController* cached = backpackController.Get();
        cached && !cached->gameObject().IsDestroying())
        return cached;
    // Reached when no usable backpack is cached. One found here has its callbacks set at once,
    // since those given to an earlier backpack do not carry over.
    backpackController = gameObject().GetComponentInChildren<::BackpackController>(true);
    if (!backpackController) return nullptr;
    AddEventBackPack();
    return backpackController.Get();
}

engine::GameObject* MainCharactersStateManager::CameraObject() {
    if (engine::GameObject* cached = cameraObject.Get()) return cached;
    if (engine::Camera* camera = engine::Camera::main()) cameraObject = &camera->gameObject();
    return cameraObject.Get();
}

bool MainCharactersStateManager::GetAllowFollow() const {
    return allowFollow && !IsStickAtRest();
}

// Squared lengths are compared, which spares a square root. A missing joystick counts as being at
// rest.
bool MainCharactersStateManager::IsStickAtRest() const {
    const engine::VariableJoystick* stick = variableJoystick.Get();
    if (!stick) return true;
    const engine::Vec2 direction = stick->Direction();
    return glm::dot(direction, direction) < kStickRestSquaredLength;
}

engine::Vec3 MainCharactersStateManager::StickInWorld() {
    const engine::VariableJoystick* stick = variableJoystick.Get();
    if (!stick) return engine::Vec3(0);
    const engine::Vec2 direction = stick->Direction();
    float yawDegrees = 0;
    if (engine::GameObject* eye = CameraObject()) {
        // fmod keeps the sign, so negative angles are lifted into 0 to 360: -450 becomes -90 and
        // then 270.
        yawDegrees = std::fmod(eye->transform().eulerAngles().y, 360.0f);
        if (yawDegrees < 0) yawDegrees += 360;
    }
    // Only the camera's yaw is applied, so its downward tilt does not push the movement into the
    // ground. At a yaw of 90 degrees, stick up, (0, 1), becomes world +X.
    return engine::QuatFromEuler({0, yawDegrees, 0}) * engine::Vec3(direction.x, 0, direction.y);
}

void MainCharactersStateManager::TurnTowardStick(float factor) {
    const engine::Vec3 toward = StickInWorld();
    // A vector near zero has no usable direction and normalizing it could yield NaN, so the player
    // keeps its facing.
    if (glm::dot(toward, toward) < kStickRestSquaredLength) return;
    const engine::Quat target = engine::LookRotation(glm::normalize(toward));
    // The factor is the share of the remaining turn made in this call: 0 keeps the rotation, 1
    // faces the stick at once.
    transform().SetRotation(glm::slerp(transform().rotation(), target, factor));
}

// Only the plain standing state counts; standing with items is carryIdleState and gives false.
bool MainCharactersStateManager::IsStopWalking() const {
    return movementStateMachine && movementStateMachine->GetCurrentState() == standingState.Get();
}

void MainCharactersStateManager::ChangeCollider(engine::CapsuleCollider* capsule, float radius) {
    // A radius of zero or less is ignored and the capsule keeps its size.
    if (capsule && radius > 0) capsule->SetRadius(radius);
}

void MainCharactersStateManager::AddEventBackPack() {
    ::BackpackController* backpack = backpackController.Get();
    // The search is done here rather than through BackpackController(), which itself calls this
    // method and would recurse.
    if (!backpack) {
        backpack = gameObject().GetComponentInChildren<::BackpackController>(true);
        backpackController = backpack;
    }
    if (!backpack) return;
    backpack->SetAction([this] { OnItemPushed(); }, [this] { OnBackpackEmptied(); },
                        [this] { OnItemPushed(); });
}

void MainCharactersStateManager::OnItemPushed() {
    // When already walking with items, another item must not drop the player into the idle state.
    if (currentState != ObjectState::CarryWalk) ChangeState(ObjectState::CarryIdle);
}

void MainCharactersStateManager::OnBackpackEmptied() {
    // The mirror case: a player already in Move keeps walking when the backpack empties.
    if (currentState != ObjectState::Move) ChangeState(ObjectState::Idle);
}

bool MainCharactersStateManager::BackpackEmpty() {
    ::BackpackController* backpack = BackpackController();
    // No backpack counts as empty, so ChangeState then picks the plain states.
    return !backpack || backpack->IsEmpty();
}

void MainCharactersStateManager::OnStartEquip(engine::AnimatorControllerPtr controller) {
    ChangeAnimator(std::move(controller));
    engine::CharacterController* body = playerMovement ? playerMovement->CharController() : nullptr;
    // A negative walkingRadius_ means that no radius is saved. When a second ride replaces the
    // first without an end in between, the saved value is kept, so the widened radius is not
    // mistaken for the walking one.
    if (body && walkingRadius_ < 0) {
        walkingRadius_ = body->radius();
        body->SetRadius(std::max(walkingRadius_, kRideRadius));
    }
    if (engine::GameObject* effect = vfxWalking.Get()) effect->SetActive(false);
}

void MainCharactersStateManager::OnEndEquip() {
    ChangeAnimator(nullptr);
    engine::CharacterController* body = playerMovement ? playerMovement->CharController() : nullptr;
    // With no radius saved, as when no ride had started, the collider is left alone. The -1 set
    // next lets the following ride save afresh.
    if (body && walkingRadius_ >= 0) body->SetRadius(walkingRadius_);
    walkingRadius_ = -1;
    if (engine::GameObject* effect = vfxWalking.Get()) effect->SetActive(true);
}

void MainCharactersStateManager::OnReset() {
    if (engine::GameObject* body = MainCharacterObj()) {
        // The parent is set first, so the zero local position then means the player's own origin.
        // Without a body only the backpack is reset.
        body->transform().SetParent(&transform(), false);
        body->transform().SetLocalPosition(engine::Vec3(0));
    }
    if (::BackpackController* backpack = BackpackController()) backpack->OnResetPosition();
}

void MainCharactersStateManager::JumpIntroLogic() {
    // Held as a Ref because the callbacks run later, when the rigidbody may be gone; each one
    // checks it before use.
    engine::Ref<engine::Rigidbody> body = gameObject().GetComponent<engine::Rigidbody>();
    transform().SetParent(nullptr, true);
    if (auto* cinematic = SingletonSceneScript<MainVirtualCinematicController>::Instance())
        cinematic->ChangeFov(kIntroFov, kIntroFovSeconds);
    engine::Transform& self = transform();
    engine::Sequence jump = engine::Tweens::NewSequence(*this);
    jump.AppendCallback([this, body] {
        if (engine::Rigidbody* live = body.Get()) live->SetUseGravity(true);
        ChangeAnimation(ObjectState::Move, false);
    });
    // Appended legs play one after another in the order of introPath. Both kinds of move read
    // their target from value.x, so a MoveZ leg with value.x = 4 ends at z = 4; a turn uses the
    // whole vector.
    for (const IntroMove& leg : introPath) {
        switch (leg.kind) {
            case IntroMove::Kind::MoveX:
                jump.Append(engine::Tweens::To(
                                *this, [&self] { return self.position().x; },
                                [&self](float x) {
                                    // Only x is driven; y and z are read afresh at each step,
                                    // which leaves the height to gravity during the jump.
                                    self.SetPosition({x, self.position().y, self.position().z});
                                },
                                leg.value.x, leg.seconds)
                                .SetEase(engine::Ease::Linear));
                break;
            case IntroMove::Kind::MoveZ:
                jump.Append(engine::Tweens::To(
                                *this, [&self] { return self.position().z; },
                                [&self](float z) {
                                    self.SetPosition({self.position().x, self.position().y, z});
                                },
                                leg.value.x, leg.seconds)
                                .SetEase(engine::Ease::Linear));
                break;
            case IntroMove::Kind::Turn:
                jump.Append(
                    engine::Tweens::Rotate(self, leg.value, leg.seconds).SetEase(engine::Ease::Linear));
                break;
        }
    }
    jump.AppendCallback([this, body] {
        ChangeState(ObjectState::Idle);
        if (engine::Rigidbody* live = body.Get()) {
            live->SetUseGravity(false);
            // After landing, height and rotation are frozen for the physics, while the closing
            // turn below goes through the transform.
            live->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                                 engine::RigidbodyConstraints::FreezeRotation);
        }
    });
    jump.Append(
        engine::Tweens::Rotate(self, kIntroFacing, kIntroLastTurnSeconds).SetEase(engine::Ease::Linear));
    // Control returns only after the last turn, so the stick cannot fight the tween over the
    // player's rotation.
    jump.AppendCallback([] {
        SetIsStopMove(false);
        PassIntroduction();
    });
}

int MainCharactersStateManager::AddStateListener(StateListener listener) {
    // A std::function cannot be compared with another, so the id is the handle by which
    // RemoveStateListener finds the entry; the caller has to keep it.
    const int id = nextListener_++;
    charactersUpdateState_.push_back({id, std::move(listener)});
    return id;
}

void MainCharactersStateManager::RemoveStateListener(int id) {
    std::erase_if(charactersUpdateState_, [id](const Listener& listener) { return listener.id == id; });
}
