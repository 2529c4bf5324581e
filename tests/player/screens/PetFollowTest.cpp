/*
 * Drives PetFollow through changes of the saved pet list and checks which model hangs under its
 * holder. SetUp fills a registry with the monster blueprints, then wires a follower to the player
 * and an empty holder. Each change goes through Pets, which rewrites the list and runs one frame,
 * and Shown reads the result back from the scene.
 */
#include <gtest/gtest.h>

#include "content/cast/CastTemplates.h"
#include "core/bus/ObserverKey.h"
#include "player/PlayerFixture.h"
#include "player/screens/PetBlueprintController.h"
#include "player/screens/PetFollow.h"

namespace {

class PetFollowTest : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::Scene* scene = world->scenes().ActiveScene();
        auto* registry =
            world->CreateGameObject("Registry", nullptr, scene)->AddComponent<PetBlueprintController>();
        // The names entered here are the ids a pet list can match, which is why "NoSuchMonster"
        // finds no model.
        for (const content::CastTemplate& monster : content::CastTemplates::Monsters())
            registry->monsterDict.push_back({monster.name, engine::BlueprintLibrary::Find(monster.path)});
        engine::GameObject* root = world->CreateGameObject("Pet", nullptr, scene);
        holder = world->CreateGameObject("Model", &root->transform());
        follow = root->AddComponent<PetFollow>();
        follow->mainCharacter = player;
        follow->petTransform = holder;
    }
    std::string Shown() {
        // A replaced model may still be a child while its destruction is pending, so marked
        // children are skipped.
        for (engine::Transform* child : holder->transform().children())
            if (!child->gameObject().IsDestroying()) return child->gameObject().name();
        return {};
    }
    void Pets(std::vector<std::string> pets) {
        saves->MonsterLocalData()->ChangePet(pets);
        Frames(1);
    }

    engine::GameObject* holder = nullptr;
    PetFollow* follow = nullptr;
};

TEST_F(PetFollowTest, TheFirstPetPopsInAndFollowsTheListItsIdsAndItsEnd) {
    Seconds(0.3);
    EXPECT_EQ(Shown(), "Pet_01") << "the saved list's first pet";
    EXPECT_EQ(follow->pet->transform().localScale(), engine::Vec3(0)) << "it pops in";
    Seconds(1.7);
    EXPECT_NEAR(follow->pet->transform().localScale().x, 1, 1e-3f);

    Pets({"Pet_02", "Pet_01"});
    EXPECT_EQ(Shown(), "Pet_02");
    EXPECT_TRUE(follow->isChangeMonster);
    Pets({"NoSuchMonster"});
    EXPECT_EQ(Shown(), "Pet_02") << "an id without a model keeps the pet";
    Pets({});
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(follow->isHasMonster);
    // With the list empty, a closing collection popup must not bring a pet back.
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("MonsterCollectionPopup"));
    Frames(2);
    EXPECT_EQ(Shown(), "") << "nothing to show";
}

}  // namespace
