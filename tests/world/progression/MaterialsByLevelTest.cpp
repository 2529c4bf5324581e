/*
 * Checks three ways in which the player's level chooses a look. A manager returns a material for a
 * surface type and an index, a wall takes its material from that manager again when the level-up
 * popup closes, and a skin controller puts the level's texture on shared materials. Levels count
 * from 1 and lists from 0, so level 2 uses entry 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "engine/render/MeshRenderer.h"
#include "world/progression/ChangeMaterialController.h"
#include "world/progression/MaterialDecorateManagerController.h"
#include "world/progression/MaterialDecorateSkinController.h"

namespace {

engine::MaterialPtr Named(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// A missing material reads as "none", so a case that expects null can sit in the same table as the
// named ones.
std::string NameOf(const engine::MaterialPtr& material) {
    return material ? material->name : "none";
}

// Levels 1, 2 and 3 start at 0, 10 and 30 experience (the small tables).
using MaterialsByLevelTest = ProgressionFixture;

TEST_F(MaterialsByLevelTest, EachSurfaceTakesItsListsEntryAndLevelsBeyondItTheLast) {
    Start(0);
    auto& materials =
        *world->CreateGameObject("Materials")->AddComponent<MaterialDecorateManagerController>();
    materials.floorMaterials = {Named("floor1"), Named("floor2")};
    materials.wallMaterials = {Named("wall1")};
    struct Case {
        DecorateType type;
        int index;
        const char* expected;
    };
    // Indexes are clamped to the list: 5 gives the second of two floors, -1 the first, and a list
    // of one wall serves index 3. Decorate has no materials set here, so the answer is null.
    const Case cases[] = {
        {DecorateType::Floor, 0, "floor1"}, {DecorateType::Floor, 1, "floor2"},
        {DecorateType::Floor, 5, "floor2"}, {DecorateType::Floor, -1, "floor1"},
        {DecorateType::Wall, 3, "wall1"},   {DecorateType::Decorate, 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(NameOf(materials.GetMaterial(c.type, c.index)), c.expected);
    }
}

TEST_F(MaterialsByLevelTest, AWallIsRedressedWhenTheLevelUpPopupCloses) {
    Start(0);
    auto* materials = world->CreateGameObject("Materials")->AddComponent<MaterialDecorateManagerController>();
    materials->wallMaterials = {Named("wall1"), Named("wall2")};
    engine::GameObject* wall = world->CreateGameObject("Wall");
    // The renderer starts with a material of its own, which shows that the controller dresses the
    // wall by the first frame without waiting for a popup.
    auto* renderer = wall->AddComponent<engine::MeshRenderer>(nullptr, Named("placed"));
    wall->AddComponent<ChangeMaterialController>()->type = DecorateType::Wall;
    Frames(kFrame);
    EXPECT_EQ(NameOf(renderer->material()), "wall1");

    saves->PlayerLevelLocalData()->AddExp(10);
    ASSERT_EQ(saves->PlayerLevelLocalData()->GetCurrentLevel(), 2);
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupUpgradeRoom"));
    EXPECT_EQ(NameOf(renderer->material()), "wall1") << "another popup closing changes nothing";
    // The name is wrapped in std::string because a payload held in std::any is found only by its
    // exact type.
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP,
                                std::string(ChangeMaterialController::kLevelUpPopup));
    EXPECT_EQ(NameOf(renderer->material()), "wall2");
}

TEST_F(MaterialsByLevelTest, SharedMaterialsTakeTheLevelsTextureAndTheLastBeyondTheList) {
    Start(0);
    auto floor = Named("floor");
    auto carpet = Named("carpet");
    auto first = std::make_shared<engine::Texture>(1, 1, "first");
    auto second = std::make_shared<engine::Texture>(1, 1, "second");
    // The texture is set on the material object itself, so everything that holds the same pointer
    // sees the change.
    auto* skin = world->CreateGameObject("Skin")->AddComponent<MaterialDecorateSkinController>();
    skin->floorMaterial = floor;
    skin->floorTextures = {first, second};
    skin->carpetMaterial = carpet;  // no textures: left as it is
    Frames(kFrame);
    EXPECT_EQ(floor->texture, first);

    saves->PlayerLevelLocalData()->AddExp(10);  // level 2, announced with ADD_EXP
    EXPECT_EQ(floor->texture, second);
    // The total is now 30, the start of level 3, while the list has two textures.
    saves->PlayerLevelLocalData()->AddExp(20);  // level 3: beyond the list
    ASSERT_EQ(saves->PlayerLevelLocalData()->GetCurrentLevel(), 3);
    EXPECT_EQ(floor->texture, second);
    EXPECT_EQ(carpet->texture, nullptr);
}

}  // namespace
