#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreFixture.h"
#include "screens/levelup/LevelUpIconController.h"

namespace {

// Levels 1, 2 and 3 start at 0, 10 and 30 experience (the small tables).
using LevelUpIconControllerTest = CoreFixture;

engine::SpritePtr Named(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

TEST_F(LevelUpIconControllerTest, ShowsTheLevelsSpriteFromLevelTwoAndTheLastBeyondTheList) {
    Launch();
    struct Case {
        int exp;            // reached one level a gain
        const char* shown;  // the icon's sprite afterwards
        size_t sprites;
    };
    const Case cases[] = {
        {0, "placed", 2},                                        // level 1 leaves the icon alone
        {10, "level2", 2}, {20, "level3", 2}, {0, "placed", 0},  // an empty list changes nothing
        {0, "level3", 1},                                        // level 3 with one sprite: the last
    };
    for (const Case& c : cases) {
        saves->PlayerLevelLocalData()->AddExp(c.exp);
        SCOPED_TRACE(saves->PlayerLevelLocalData()->GetCurrentLevel());
        engine::GameObject* object = world->CreateGameObject("Icon");
        auto* image = object->AddComponent<engine::Image>();
        image->sprite = Named("placed");
        auto* icon = object->AddComponent<LevelUpIconController>();
        icon->icon = image;
        const engine::SpritePtr all[] = {Named("level2"), Named("level3")};
        if (c.sprites == 1) icon->iconList = {Named("level3")};
        if (c.sprites == 2) icon->iconList = {all[0], all[1]};
        object->SetActive(false);
        object->SetActive(true);  // enabling looks again
        EXPECT_EQ(image->sprite->name, c.shown);
        world->Destroy(object);
    }
}

}  // namespace
