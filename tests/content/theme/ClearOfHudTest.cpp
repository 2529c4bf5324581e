#include "content/theme/ClearOfHud.h"

#include <gtest/gtest.h>

#include "content/theme/ArtWarmUp.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace content;

namespace {

TEST(ClearOfHudTest, TheCoverFollowsTheHudsFitOfItsReferenceLayout) {
    struct Case {
        engine::Vec2 screen;
        float left, right, top;
        bool under;
    };
    // The counters span the width; the sign and the level bar only the middle. 9:16 fits
    // exactly, 9:20 fits its width (the cover keeps its pixels), 3:4 fits its height.
    for (const Case& c :
         {Case{{540, 960}, 0, 100, 900, true}, Case{{540, 960}, 0, 100, 830, false},
          Case{{540, 960}, 200, 300, 800, true}, Case{{540, 960}, 200, 300, 720, false},
          Case{{540, 960}, 400, 500, 800, false}, Case{{1080, 2400}, 500, 600, 2000, true},
          Case{{1080, 2400}, 500, 600, 1920, false}, Case{{1440, 1920}, 100, 200, 1600, false},
          Case{{1440, 1920}, 600, 700, 1500, true}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " " << c.left << ".." << c.right
                                        << " top " << c.top);
        EXPECT_EQ(ClearOfHud::UnderHud(c.left, c.right, c.top, c.screen), c.under);
    }
}

// A label in front of the main camera fades out as it rises under the counters and comes
// back once it is clear again; with no HUD showing it stays.
TEST(ClearOfHudTest, ALabelFadesUnderTheCountersAndBack) {
    engine::World world;
    engine::Camera::SetScreenSize({540, 960});
    engine::GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({0, 0, -10});
    // A canvas places itself in x and y of its parent: it stands on a plain holder.
    engine::GameObject* holder = world.CreateGameObject("Holder");
    engine::GameObject* label = world.CreateGameObject("Label", &holder->transform());
    // Set up inactive, as a template builds it, so that it wakes as a world-space canvas.
    label->SetActive(false);
    label->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(*label).SetSizeDelta({100, 50});
    label->transform().SetLocalScale(engine::Vec3(0.01f));
    label->AddComponent<ClearOfHud>();
    label->SetActive(true);
    auto* group = label->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    auto settle = [&] {
        for (int i = 0; i < 20; ++i) world.Frame(1.0 / 60);
    };
    settle();
    EXPECT_FLOAT_EQ(group->alpha, 1) << "in the middle of the screen";
    // Just under the top edge of the view, ten metres out.
    holder->transform().SetPosition(camera->ScreenToWorldPoint({270, 940, 10}));
    settle();
    EXPECT_FLOAT_EQ(group->alpha, 1) << "no HUD to keep clear of";
    engine::GameObject* hud = world.CreateGameObject("Hud");
    hud->AddComponent<HudCover>();
    settle();
    EXPECT_FLOAT_EQ(group->alpha, 0) << "under the counters";
    holder->transform().SetPosition({0, 0, 0});
    world.Frame(1.0 / 60);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1) << "it fades back, not at once";
    settle();
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST(ArtWarmUpTest, RunsOneJobAFrameThenSwitchesItselfOff) {
    engine::World world;
    int runs = 0;
    auto* warmUp = world.CreateGameObject("WarmUp")->AddComponent<ArtWarmUp>();
    warmUp->jobs = {[&] { ++runs; }, [&] { ++runs; }, [&] { ++runs; }};
    world.Frame(1.0 / 60);
    EXPECT_EQ(runs, 1);
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(warmUp->enabled());
    world.Frame(1.0 / 60);
    EXPECT_EQ(runs, 3);
}

}  // namespace
