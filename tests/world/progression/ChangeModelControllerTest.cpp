#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "world/progression/ChangeModelController.h"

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
        changer->modelList = {&small, &large};
    }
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
    for (int bad : {-1, 2}) EXPECT_EQ(changer->ChangeToModel(bad), nullptr);
    Frames(kFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Large"});
}

TEST_F(ChangeModelControllerTest, KeepsTheOldModelWhenAskedTo) {
    changer->isClearOldModel = false;
    changer->ChangeToModel(0);
    changer->ChangeToModel(1);
    Frames(kFrame);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Small", "Large"}));
}

}  // namespace
