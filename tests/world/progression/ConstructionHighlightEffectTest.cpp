/*
 * Drives the fade over a list of materials and samples their colour after one frame, one fade, the
 * way back and a further full cycle. The null entry between the two materials stands for an empty
 * slot, which must be skipped without stopping the one behind it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProgressionFixture.h"
#include "world/progression/ConstructionHighlightEffect.h"

namespace {

using ConstructionHighlightEffectTest = ProgressionFixture;

TEST_F(ConstructionHighlightEffectTest, EachMaterialTurnsWhiteAndFadesOutAndBackForEver) {
    Start(0);
    auto first = std::make_shared<engine::Material>();
    first->color = engine::Color{0.2f, 0.4f, 0.6f, 0.5f};
    auto second = std::make_shared<engine::Material>();
    auto* effect = world->CreateGameObject("Zone")->AddComponent<ConstructionHighlightEffect>();
    effect->_material = {first, nullptr, second};
    Frames(kFrame);
    EXPECT_FLOAT_EQ(first->color.r, 1);
    EXPECT_FLOAT_EQ(first->color.b, 1);
    EXPECT_NEAR(first->color.a, 1, 0.05);
    // One fade takes alpha from 1 to kFadedAlpha; the 0.05 tolerance absorbs the frame already
    // played.
    Frames(ConstructionHighlightEffect::kFadeSeconds);
    EXPECT_NEAR(first->color.a, ConstructionHighlightEffect::kFadedAlpha, 0.05);
    EXPECT_NEAR(second->color.a, ConstructionHighlightEffect::kFadedAlpha, 0.05);
    Frames(ConstructionHighlightEffect::kFadeSeconds);
    EXPECT_NEAR(first->color.a, 1, 0.05) << "and back";
    Frames(2 * ConstructionHighlightEffect::kFadeSeconds);
    EXPECT_NEAR(first->color.a, 1, 0.05) << "still breathing";
}

}  // namespace
