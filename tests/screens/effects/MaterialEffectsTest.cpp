/*
 * Runs the material effects in a small world with a tween service, one frame at a time, and reads
 * the properties they write from a material that the image and the fixture share.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "screens/effects/CardEffect.h"
#include "screens/effects/OneSpriteEffect.h"

namespace {

class MaterialEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        // The tween service is in place before a test adds an effect to the image.
        world->AddService<engine::TweenService>();
        engine::GameObject* object = world->CreateGameObject("Card");
        image = object->AddComponent<engine::Image>();
        material = std::make_shared<engine::Material>();
        // Shared ownership lets a test read the material after the image has been destroyed.
        image->material = material;
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.55 s gives 33 frames even if the product
        // falls just under 33.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Frame(1.0 / 60);
    }

    std::unique_ptr<engine::World> world;
    engine::Image* image = nullptr;
    engine::MaterialPtr material;
};

TEST_F(MaterialEffectsTest, AMaterialEffectRunsItsItemsAndLeavesTheImagePlainWhenItGoes) {
    auto* effect = image->gameObject().AddComponent<Effect::OneSpriteEffect>();
    effect->effectList = {{.key = "_Glow", .startValue = 2, .endValue = 4, .duration = 1},
                          {.key = "_Fade", .startValue = 1, .endValue = 0, .duration = 2}};
    // Both items run at the same time, each on its own duration. Around half a second _Glow is
    // half way from 2 to 4, while _Fade has covered a quarter of the way from 1 to 0.
    Seconds(0.55);
    EXPECT_NEAR(material->GetFloat("_Glow"), 3, 0.1f);
    EXPECT_NEAR(material->GetFloat("_Fade"), 0.75f, 0.05f);
    world->Destroy(&image->gameObject());
    Seconds(0.1);
    // Gone with its object: the properties are back at their starts.
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2);
    EXPECT_FLOAT_EQ(material->GetFloat("_Fade"), 1);
}

TEST_F(MaterialEffectsTest, ACardShinesOverAndOverAndSwingsItsHueBackAndForth) {
    image->gameObject().AddComponent<Effect::CardEffect>();
    Seconds(0.5);
    EXPECT_NEAR(material->GetFloat(Effect::CardEffect::kShineKey), 0.5f, 0.05f);
    Seconds(0.75);  // the shine has restarted
    EXPECT_NEAR(material->GetFloat(Effect::CardEffect::kShineKey), 0.25f, 0.05f);
    // The hue turns round after 2 s, so at 3 s it is half way back, at 180.
    Seconds(1.75);  // 3 s: a second into the way back
    EXPECT_NEAR(material->GetFloat(Effect::CardEffect::kHueKey), 180, 10);
}

}  // namespace
