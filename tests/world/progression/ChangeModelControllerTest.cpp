/*
 * Tests swapping the model shown under a staff member, first the plain swap and then the one that
 * carries a backpack along. A model is built from a blueprint picked by index and becomes a child
 * of the place object, so the tests read the result from that object's children. They let a frame
 * pass before reading, so that a replaced model is gone by then.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "world/progression/ChangeModelController.h"
#include "world/progression/ChangeModelWithBackpack.h"
#include "world/staff/BackpackController.h"

namespace {

class ChangeModelControllerTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Start(0);
        engine::GameObject* root = world->CreateGameObject("Staff");
        place = world->CreateGameObject("Model", &root->transform());
        changer = root->AddComponent<ChangeModelController>();
        changer->changeTransform = place;
        // The list points at blueprints owned by the fixture, so these have to live as long as the
        // changer may build from them.
        changer->modelList = {&small, &large};
    }
    // Names the children in their order under the place, which lets a test see both which models
    // are there and which came first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < place->transform().childCount(); ++i)
            names.push_back(place->transform().GetChild(i)->gameObject().name());
        return names;
    }
    engine::Blueprint small{"Small", [](engine::GameObject&) {}};
    engine::Blueprint large{"Large", [](engine::GameObject&) {}};
    engine::GameObject* place = nullptr;
    ChangeModelController* changer = nullptr;
};

TEST_F(ChangeModelControllerTest, ReplacesTheModelAndABadIndexChangesNothing) {
    ASSERT_NE(changer->ChangeToModel(0), nullptr);
    Frames(kFrame);
    engine::GameObject* large = changer->ChangeToModel(1);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->activeSelf());
    Frames(kFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Large"});
    // The indices just outside a list of two. Besides returning null, they must leave the present
    // model standing, so the index has to be checked before anything is cleared.
    for (int bad : {-1, 2}) EXPECT_EQ(changer->ChangeToModel(bad), nullptr);
    Frames(kFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Large"});
}

TEST_F(ChangeModelControllerTest, KeepsTheOldModelWhenAskedTo) {
    // Set before the first change, so both models stay and appear in the order they were made.
    changer->isClearOldModel = false;
    changer->ChangeToModel(0);
    changer->ChangeToModel(1);
    Frames(kFrame);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Small", "Large"}));
}

// A carrier whose models each hold a backpack at their own place on the back.
class ChangeModelWithBackpackTest : public ProgressionFixture {
  protected:
    // Static because the blueprints call it with nothing but the new model; the world is taken
    // from World::Current. The position differs per model, which lets a test tell whose back the
    // backpack sits on.
    static void BuildCarrier(engine::GameObject& model, engine::Vec3 backAt) {
        engine::GameObject* back = engine::World::Current()->CreateGameObject("Backpack", &model.transform());
        back->transform().SetLocalPosition(backAt);
        back->AddComponent<BackpackController>();
    }
    void SetUp() override {
        ProgressionFixture::SetUp();
        Start(0);
        engine::GameObject* root = world->CreateGameObject("Cleaner");
        place = world->CreateGameObject("Model", &root->transform());
        changer = root->AddComponent<ChangeModelWithBackpack>();
        changer->changeTransform = place;
        changer->modelList = {&slim, &tall};
        // Puts the slim model in place first, so each test starts with a backpack that has to be
        // kept.
        changer->ChangeToModel(0);
        Frames(kFrame);
    }
    BackpackController* Backpack() const { return place->GetComponentInChildren<BackpackController>(true); }

    engine::Blueprint slim{"Slim", [](engine::GameObject& model) { BuildCarrier(model, {0, 1, -0.3f}); }};
    engine::Blueprint tall{"Tall", [](engine::GameObject& model) { BuildCarrier(model, {0, 1.6f, -0.4f}); }};
    engine::GameObject* place = nullptr;
    ChangeModelWithBackpack* changer = nullptr;
};

TEST_F(ChangeModelWithBackpackTest, TheBackpackAndItsItemsMoveToTheNewModelsBack) {
    BackpackController* kept = Backpack();
    ASSERT_NE(kept, nullptr);
    // The paper hangs on the backpack itself. The Ref turns false if the paper is destroyed, which
    // would happen if the old backpack went with the old model.
    engine::GameObject* item = world->CreateGameObject("Paper", &kept->transform());
    engine::Ref<engine::GameObject> itemRef(item);

    engine::GameObject* model = changer->ChangeToModel(1);
    ASSERT_NE(model, nullptr);
    Frames(kFrame);
    EXPECT_EQ(Backpack(), kept) << "the new model's own backpack gave way";
    // Searches the whole world, so a second backpack that was merely detached from the tall model
    // would be found too.
    EXPECT_EQ(world->FindObjectsOfType<BackpackController>().size(), 1u);
    EXPECT_EQ(kept->transform().parent(), &model->transform());
    // 1.6 is the tall model's height; 1 would mean the backpack had kept its place from the slim
    // one.
    EXPECT_NEAR(kept->transform().localPosition().y, 1.6f, 1e-4);
    EXPECT_TRUE(itemRef) << "the items ride along";
    EXPECT_EQ(changer->currentBackpack.Get(), kept);
}

// Index 5 is past the list of two. The backpack must not be taken off before the index is known to
// be good, or it would end up with no model to sit on.
TEST_F(ChangeModelWithBackpackTest, ABadIndexLeavesTheBackpackOnTheOldModel) {
    BackpackController* kept = Backpack();
    engine::Transform* parent = kept->transform().parent();
    EXPECT_EQ(changer->ChangeToModel(5), nullptr);
    Frames(kFrame);
    EXPECT_EQ(kept->transform().parent(), parent);
}

}  // namespace
