/*
 * These tests check how a character finds its states, switches between them and keeps its animator
 * in step. Build assembles a guest from child objects that each hold a recording state, and every
 * state writes its entries and exits to one log shared through the fixture. A test usually clears
 * that log after setup, calls ChangeState, and compares the order of the lines with the machine's
 * current state, the active flags and the playing clip. Error cases are read back from the
 * engine's own log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/CoreFixture.h"
#include "core/ui/AnimationCharacterFarmeByFarme.h"
#include "core/ui/EnumObjectAnimation.h"
#include "core/ui/ZKParticleController.h"
#include "engine/animation/AnimationService.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "world/states/Characters.h"
#include "world/states/INPCHighlightCamera.h"
#include "world/states/NPCCharacter.h"
#include "world/states/ObjectState.h"

using engine::GameObject;

namespace {

// A sixteenth of a second has an exact binary value, so frame times add up without rounding: 8
// frames are exactly 0.5 s.
constexpr double kStep = 1.0 / 16;

// Writes "Enter Move" and "Exit Move" to a shared log, and what it saw of itself on entry.
struct RecordingState : State {
    // The state gets its definition on construction, before the character looks for it among its
    // children.
    RecordingState(ObjectState state, std::vector<std::string>* log) : log(log) { stateDefinition = state; }
    void Enter() override {
        log->push_back("Enter " + EnumToName(stateDefinition));
        // The flag is copied before the hook runs, because the hook may switch states and change
        // isActive.
        activeOnEnter = isActive;
        if (onEnter) onEnter();
    }
    void HandleInput() override {}
    void LogicUpdate() override {}
    void PhysicsUpdate() override {}
    void Exit() override { log->push_back("Exit " + EnumToName(stateDefinition)); }

    std::vector<std::string>* log;
    // Starts as true, so a false can only mean that Enter ran while the state was not yet active.
    bool activeOnEnter = true;
    // Empty unless a test sets it. It lets a state ask for another change while its own is still
    // under way.
    std::function<void()> onEnter;
};

// Takes the place of the highlight camera and keeps the targets in call order, but only the last
// duration and reset flag.
struct HighlightProbe : engine::Component, INPCHighlightCamera {
    void ShowHighlight(GameObject& target, float duration, bool isAutoReset) override {
        shown.push_back(&target);
        lastDuration = duration;
        lastAutoReset = isAutoReset;
    }
    std::vector<GameObject*> shown;
    float lastDuration = 0;
    bool lastAutoReset = false;
};

// A clip that holds Body at one x, so the pose tells which state plays.
engine::AnimationClipPtr Hold(const std::string& name, float x, bool loop) {
    // Each clip lasts one second, which makes normalized time equal to the seconds played during
    // the first pass.
    auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f, loop);
    // Both keys hold the same x, so the pose does not depend on how far the clip has played.
    clip->SetPosition("Body", {{0, {x, 0, 0}}, {1, {x, 0, 0}}});
    return clip;
}

class CharactersTest : public CoreFixture {
  protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Launch();
        world->AddService<engine::AnimationService>();
        world->AddService<engine::ParticleService>();
        // This local hides the fixture's member of the same name, which holds the states. The
        // finished controller is handed over at the end of SetUp.
        auto made = std::make_shared<engine::AnimatorController>("Guest");
        // The clip names match the names of the states, which is how a change of state finds its
        // clip. Idle, Move and Lay hold Body at x 0, 1 and 3.
        made->AddState("Idle", Hold("Idle", 0, true));
        made->AddState("Move", Hold("Move", 1, true));
        made->AddState("Lay", Hold("Lay", 3, false));
        controller = made;
    }

    // A guest as a template would build it: the character and its facade on the root, the
    // driver and animator on a model child, one child object per state.
    template <typename C>
    C* Build(const std::vector<ObjectState>& stateList, const std::function<void(C&)>& configure = nullptr) {
        GameObject* root = world->CreateGameObject("Guest");
        // Everything is assembled while the root is off, so the character wakes only once its
        // model, animator and states are all there.
        root->SetActive(false);
        root->AddComponent<EnumObjectAnimation>();
        GameObject* model = world->CreateGameObject("Model", &root->transform());
        model->AddComponent<AnimationCharacterFarmeByFarme>();
        world->CreateGameObject("Body", &model->transform());
        model->AddComponent<engine::Animator>()->SetController(controller);
        // Children are created in list order and recorded in the same order, so after the first
        // Build made[i] is the state for stateList[i].
        for (ObjectState state : stateList) {
            GameObject* holder = world->CreateGameObject(EnumToName(state), &root->transform());
            made.push_back(holder->AddComponent<RecordingState>(state, &log));
        }
        C* character = root->AddComponent<C>();
        // Runs before the root is switched on, so the values it sets are already there when the
        // character wakes.
        if (configure) configure(*character);
        root->SetActive(true);
        return character;
    }
    engine::Animator& AnimatorOf(Characters& character) {
        return *character.gameObject().GetComponentInChildren<engine::Animator>();
    }
    // The path relies on the object names that Build gives to the model and its child.
    float BodyX(Characters& character) { return character.transform().Find("Model/Body")->localPosition().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(kStep);
    }
    bool ErrorWasLogged(const std::string& line) {
        const auto errors = engine::log::RecentErrors();
        // The whole line has to match, so the tests fix the exact wording of the message.
        return std::find(errors.begin(), errors.end(), line) != errors.end();
    }

    engine::AnimatorControllerPtr controller;
    std::vector<std::string> log;
    // Plain pointers to components that the world owns. One of them must not be used once its
    // object has been destroyed.
    std::vector<RecordingState*> made;
};

TEST_F(CharactersTest, AnNpcWakesInIdleWithoutMarkingItActiveAndLoadsThePlayerRow) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle, ObjectState::Move});
    EXPECT_EQ(log, std::vector<std::string>{"Enter Idle"});
    EXPECT_EQ(guest->movementStateMachine->GetCurrentState(), made[0]);
    // The starting state is entered but not marked, unlike a state reached through ChangeState,
    // which ends up active.
    EXPECT_FALSE(made[0]->isActive);
    // Move has not been entered yet, so this shows that every state is bound to its character and
    // machine at startup.
    EXPECT_EQ(made[1]->characters.Get(), guest);
    EXPECT_EQ(made[1]->stateMachine, guest->movementStateMachine.get());
    ASSERT_NE(guest->Config(), nullptr);
    EXPECT_EQ(guest->Config()->id, "Player");
}

TEST_F(CharactersTest, SwitchingExitsTheOldEntersTheNewThenMarksItAndPlaysTheClipOfTheSameName) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle, ObjectState::Move});
    // Drops the "Enter Idle" that waking wrote, so the log holds only what the change itself
    // causes.
    log.clear();
    guest->ChangeState(ObjectState::Move);
    EXPECT_EQ(log, (std::vector<std::string>{"Exit Idle", "Enter Move"}));
    // Marking comes after Enter, so a state's own Enter still sees isActive as false.
    EXPECT_FALSE(made[1]->activeOnEnter);
    EXPECT_TRUE(made[1]->isActive);
    EXPECT_FALSE(made[0]->isActive);
    EXPECT_EQ(guest->CurrentState(), ObjectState::Move);
    EXPECT_EQ(AnimatorOf(*guest).GetCurrentStateName(), "Move");
    Frames(4);
    EXPECT_FLOAT_EQ(BodyX(*guest), 1);
}

TEST_F(CharactersTest, ChangingToTheCurrentStateExitsAndReentersItAndPlaysItsClipAgain) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle, ObjectState::Lay});
    guest->ChangeState(ObjectState::Lay);
    // Eight frames are 0.5 s, about half of the one-second Lay clip.
    Frames(8);
    const float halfway = AnimatorOf(*guest).normalizedTime();
    log.clear();
    guest->ChangeState(ObjectState::Lay);
    EXPECT_EQ(log, (std::vector<std::string>{"Exit Lay", "Enter Lay"}));
    EXPECT_TRUE(made[1]->isActive);
    Frames(1);
    // One frame after the restart the clip stands near 1/16. Had it simply played on, it would be
    // past the halfway value.
    EXPECT_LT(AnimatorOf(*guest).normalizedTime(), halfway);
}

TEST_F(CharactersTest, AMissingStateIsLoggedTheOldOneExitedAndTheNextChangeExitsNothing) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle, ObjectState::Move});
    guest->ChangeState(ObjectState::Move);
    log.clear();
    guest->ChangeState(ObjectState::Run);
    // The number in brackets is the enum value of the state that was asked for.
    EXPECT_TRUE(ErrorWasLogged("Guest has no state Run (10)"));
    EXPECT_EQ(log, std::vector<std::string>{"Exit Move"});
    EXPECT_FALSE(made[1]->isActive);
    EXPECT_EQ(guest->movementStateMachine->GetCurrentState(), nullptr);
    // CurrentState gives the state last asked for, even though the machine holds none. The two
    // differ after a failed change.
    EXPECT_EQ(guest->CurrentState(), ObjectState::Run);
    log.clear();
    guest->ChangeState(ObjectState::Idle);
    // There is no exit line, because the failed change left nothing to exit.
    EXPECT_EQ(log, std::vector<std::string>{"Enter Idle"});
    EXPECT_TRUE(made[0]->isActive);
}

TEST_F(CharactersTest, WithoutAnIdleStateAnNpcIsLoggedAndHoldsNothing) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Move});
    EXPECT_TRUE(ErrorWasLogged("Guest has no Idle state to start in"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(guest->movementStateMachine->GetCurrentState(), nullptr);
}

TEST_F(CharactersTest, TheFirstStateInChildOrderWinsAndStaysCached) {
    Characters* guest = Build<Characters>({ObjectState::Move, ObjectState::Move});
    // The base class is built directly here, so the test calls Init itself before looking up
    // states.
    guest->Init({});
    EXPECT_EQ(guest->GetStateChange(ObjectState::Move), made[0]);
    // The first lookup stored made[0] under Move. A fresh search would now skip it, as it calls
    // itself Run, and return made[1].
    made[0]->SetState(ObjectState::Run);  // the cache still answers Move with it
    EXPECT_EQ(guest->GetStateChange(ObjectState::Move), made[0]);
    EXPECT_EQ(guest->GetStateChange(ObjectState::Jump), nullptr);
    EXPECT_TRUE(guest->stateDictionary.count(ObjectState::Move));
    // A failed lookup leaves no entry behind.
    EXPECT_FALSE(guest->stateDictionary.count(ObjectState::Jump));
}

TEST_F(CharactersTest, ASecondInitDropsTheMachineWithoutExitingAndRebindsEveryState) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle, ObjectState::Move});
    guest->ChangeState(ObjectState::Move);
    const StateMachine* first = guest->movementStateMachine.get();
    log.clear();
    // The qualified name calls the base class version directly, whatever a derived class might
    // override.
    guest->Characters::Init({});
    // Move was current, yet no "Exit Move" appears: the old machine is replaced without a word to
    // its state.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(guest->stateDictionary.empty());
    EXPECT_EQ(guest->movementStateMachine->GetCurrentState(), nullptr);
    for (RecordingState* state : made) EXPECT_EQ(state->stateMachine, guest->movementStateMachine.get());
    // Only the address is compared. The old machine must not be read through this pointer any
    // more.
    EXPECT_NE(made[0]->stateMachine, first);
}

TEST_F(CharactersTest, AStateThatAsksForAnotherOnEntryLeavesThatOneActiveAndPlaying) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle, ObjectState::Move});
    // The hook makes a second change from inside the first one's Enter, so the two calls are
    // nested.
    made[1]->onEnter = [guest] { guest->ChangeState(ObjectState::Idle); };
    log.clear();
    guest->ChangeState(ObjectState::Move);
    // The inner change runs to its end before the outer one resumes. The outer one must then
    // neither mark Move as active nor play its clip, or the checks below would fail.
    EXPECT_EQ(log, (std::vector<std::string>{"Exit Idle", "Enter Move", "Exit Move", "Enter Idle"}));
    EXPECT_EQ(guest->movementStateMachine->GetCurrentState(), made[0]);
    EXPECT_TRUE(made[0]->isActive);
    EXPECT_FALSE(made[1]->isActive);
    EXPECT_EQ(guest->CurrentState(), ObjectState::Idle);
    EXPECT_EQ(AnimatorOf(*guest).GetCurrentStateName(), "Idle");
}

TEST_F(CharactersTest, ACurrentStateThatWasDestroyedIsNotExited) {
    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle, ObjectState::Move});
    guest->ChangeState(ObjectState::Move);
    world->Destroy(&made[1]->gameObject());
    // The frame lets the world carry out the destruction before the next change.
    Frames(1);
    log.clear();
    guest->ChangeState(ObjectState::Idle);
    EXPECT_EQ(log, std::vector<std::string>{"Enter Idle"});
    guest->ChangeState(ObjectState::Move);
    // Move was looked up successfully before it was destroyed, so a stored entry for a dead state
    // must not be returned.
    EXPECT_EQ(guest->movementStateMachine->GetCurrentState(), nullptr);
}

TEST_F(CharactersTest, AnNpcPlaysItsUnlockParticlesAndAsksTheHighlightCameraWhenMarked) {
    auto* camera = world->CreateGameObject("Camera")->AddComponent<HighlightProbe>();
    GameObject* puffObject = world->CreateGameObject("Puff");
    auto* puff = puffObject->AddComponent<engine::ParticleSystem>();
    // With automatic play off, only the guest's waking can have started the particles checked
    // below.
    puff->simulation.main.playOnAwake = false;
    auto* effect = puffObject->AddComponent<ZKParticleController>();
    effect->_particleSystems.emplace_back(puff);
    puffObject->SetActive(false);

    NPCCharacter* guest = Build<NPCCharacter>({ObjectState::Idle}, [&](NPCCharacter& npc) {
        npc.unlockParticles.emplace_back(effect);
        npc.isHighlight = true;
    });
    EXPECT_TRUE(puffObject->activeSelf());
    EXPECT_TRUE(puff->isPlaying());
    // The guest was never given this camera, so it has to find it in the world by itself.
    ASSERT_EQ(camera->shown, std::vector<GameObject*>{&guest->gameObject()});
    EXPECT_EQ(camera->lastDuration, INPCHighlightCamera::kDefaultDuration);
    EXPECT_TRUE(camera->lastAutoReset);
}

TEST(ObjectStateNames, FortyNineValuesEachNamedAndFoundByItsName) {
    const auto& values = EnumNames<ObjectState>::values;
    ASSERT_EQ(std::size(values), 49u);
    for (size_t i = 0; i < std::size(values); ++i) {
        // The table must list the values in order from 0 without gaps, so that each index equals
        // its enum value.
        EXPECT_EQ(static_cast<int>(values[i].first), static_cast<int>(i));
        EXPECT_EQ(EnumFromName<ObjectState>(values[i].second), values[i].first) << values[i].second;
    }
    // Fixes two neighbouring values by number, so swapping them together with their table entries
    // would still be noticed.
    EXPECT_EQ(EnumToName(static_cast<ObjectState>(29)), "CarryMoveSegway");
    EXPECT_EQ(EnumToName(static_cast<ObjectState>(30)), "CarryIdleSegway");
}

}  // namespace
