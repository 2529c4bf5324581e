/*
 * Covers two independent pieces of the level. In the first, a destination links a trigger to a
 * progress ring, so that the trigger's start and stop callbacks fill and empty the ring. In the
 * second, a builder makes a locked room from a template, under its own slot but at the place of a
 * mark.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/physics/BoxCollider.h"
#include "world/progression/BuildLockRoom.h"
#include "world/progression/ObjectiveDestination.h"

namespace {

using LevelWorldPiecesTest = ProgressionFixture;

TEST_F(LevelWorldPiecesTest, ARingSpotFillsWhileSomeoneStaysAndEmptiesWhenTheyLeave) {
    Start(0);
    engine::GameObject* spot = world->CreateGameObject("Spot");
    auto* ring = world->CreateGameObject("Ring", &spot->transform())
                     ->AddComponent<ObjectiveLoaderProgressController>();
    // With an effect time of 1 s, 0.4 s leaves the ring partly filled and 1.2 s fills it.
    ring->SetEffectTime(1);
    auto* trigger =
        world->CreateGameObject("Trigger", &spot->transform())->AddComponent<ObjectiveLoaderPosition>();
    auto* destination = spot->AddComponent<ObjectiveDestination>();
    destination->progressController = ring;
    destination->loaderPosition = trigger;
    auto* visitor = world->CreateGameObject("Visitor")->AddComponent<engine::BoxCollider>();
    Frames(kFrame);
    EXPECT_EQ(destination->GetObjectiveLoaderTransform(), &trigger->transform());
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);

    // StartLoader and StopLoader return callables, invoked here by hand with the visitor's
    // collider, so the test needs no physical overlap.
    trigger->StartLoader()(*visitor);
    Frames(0.4);
    EXPECT_GT(ring->FillAmount(), 0.2f);
    trigger->StopLoader()(*visitor);
    Frames(1.5);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0) << "leaving stops the ring, which empties";

    // Back in: the ring fills to full.
    trigger->StartLoader()(*visitor);
    Frames(1.2);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1);
}

TEST_F(LevelWorldPiecesTest, TheLockedRoomStandsAtItsMarkTurnedAsSet) {
    Start(0);
    engine::Blueprint lockedRoom{"LockedRoom", [](engine::GameObject&) {}};
    engine::GameObject* slot = world->CreateGameObject("Slot");
    slot->transform().SetPosition({10, 0, 0});
    engine::GameObject* mark = world->CreateGameObject("Mark", &slot->transform());
    mark->transform().SetLocalPosition({2, 0, 3});
    auto* builder = slot->AddComponent<BuildLockRoom>();
    EXPECT_EQ(builder->CreateLockRoom(), nullptr) << "no template, nothing built";
    builder->lockRoomBlueprint = &lockedRoom;
    builder->lockPosition = mark;
    builder->rotateLockRoom = {0, 90, 0};

    engine::GameObject* room = builder->CreateLockRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->transform().parent(), &slot->transform());
    const engine::Vec3 at = room->transform().position();
    // The slot stands at x 10 and the mark 2 to its side and 3 ahead, so the room's world position
    // is (12, 0, 3).
    EXPECT_NEAR(at.x, 12, 1e-4);
    EXPECT_NEAR(at.z, 3, 1e-4);
    // A turn of 90 degrees about y takes forward from (0, 0, 1) to (1, 0, 0).
    const engine::Vec3 forward = room->transform().rotation() * engine::Vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-4) << "turned a quarter to the east";
}

}  // namespace
