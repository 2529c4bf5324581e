/*
 * Switches a room's effect nodes on and off many times, all together and one by one, and checks
 * that their scale does not build up.
 */
#include <gtest/gtest.h>

#include "world/WorldFixture.h"
#include "world/rooms/RoomActiveEffect.h"
#include "world/rooms/RoomDecorator.h"

namespace {

using RoomActiveEffectTest = WorldFixture;

TEST_F(RoomActiveEffectTest, SwitchingAgainAndAgainScalesFromTheAuthoredScaleOnly) {
    engine::GameObject* room = world->CreateGameObject("Room");
    auto* decorator = room->AddComponent<RoomDecorator>();
    room->transform().SetLocalScale({2, 2, 2});
    engine::GameObject* effects = world->CreateGameObject("Effects", &room->transform());
    auto* active = effects->AddComponent<RoomActiveEffect>();
    for (float authored : {1.0f, 0.5f}) {
        engine::GameObject* node = world->CreateGameObject("Fx", &effects->transform());
        node->transform().SetLocalScale(engine::Vec3(authored));
        active->sceneNodes.emplace_back(node);
    }
    // Scaling from the current size would make a node grow with each round. Starting from the
    // authored scale, 1 ends at 2 and 0.5 ends at 1, however often the state changes.
    for (int i = 0; i < 5; ++i) {
        active->ChangeObjectState(true);
        active->ChangeObjectState(1, false);
        active->ChangeObjectState(false);
    }
    active->ChangeObjectState(true);
    // The test assigns no decorator; the effect found the one on its parent by itself.
    EXPECT_EQ(active->roomDecorator.Get(), decorator);
    EXPECT_EQ(active->sceneNodes[0]->transform().localScale(), engine::Vec3(2));
    EXPECT_EQ(active->sceneNodes[1]->transform().localScale(), engine::Vec3(1));
    EXPECT_TRUE(active->sceneNodes[0]->activeSelf());
    active->ChangeObjectState(1, false);
    EXPECT_FALSE(active->sceneNodes[1]->activeSelf());
    EXPECT_TRUE(active->sceneNodes[0]->activeSelf());
}

}  // namespace
