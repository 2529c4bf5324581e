/*
 * Tests the resource widgets in a bare world that holds only a tween service and an object pool,
 * without the game's save or HUD. It covers looking up a target point, flying icons to it, growing
 * a list from announcements, and showing a required amount. The helpers advance time in fixed 60
 * Hz frames, lay out named points and count the icons in flight. The observer is a shared instance
 * that outlives each test's world, so subscriptions have to end with their objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/bus/ObjectPool.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/screens/resources/PointCollectResources.h"
#include "player/screens/resources/ResourceCollectController.h"
#include "player/screens/resources/ResourceCollectionPresenter.h"
#include "player/screens/resources/ResourcePresenter.h"

namespace {

namespace res = Controller::V2::Resources;

class ResourcePresentersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        world->AddService<engine::TweenService>();
        world->CreateGameObject("Pool")->AddComponent<ObjectPool>();
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A request for 1.0 / 60 gives 1.5, cut to one
        // frame; without it, a product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Frame(1.0 / 60);
    }
    // Points named as given, at x = 100, 200, ...
    res::PointCollectResources& AddPoints(std::initializer_list<const char*> names) {
        engine::GameObject* shelf = world->CreateGameObject("Points");
        auto* points = shelf->AddComponent<res::PointCollectResources>();
        float x = 0;
        for (const char* name : names) {
            engine::GameObject* point = world->CreateGameObject(name, &shelf->transform());
            point->transform().SetPosition({x += 100, 50, 0});
            points->resources.emplace_back(point);
        }
        // One frame lets the new component start, which is when it becomes the shared instance.
        Seconds(1.0 / 60);
        return *points;
    }
    // The target point can share the icons' name, so an Image is required to tell them apart: the
    // points made here have none. Icons back in the pool stay as children but are inactive, so
    // they are not counted either.
    int Flying(const res::PointCollectResources& points, const std::string& name) const {
        int count = 0;
        for (const engine::Transform* child : points.transform().children())
            count += child->gameObject().activeSelf() && child->gameObject().name() == name &&
                             child->gameObject().GetComponent<engine::Image>()
                         ? 1
                         : 0;
        return count;
    }

    std::unique_ptr<engine::World> world;
    // The icon's root carries just the Image that Flying looks for.
    engine::Blueprint icon{"Icon", [](engine::GameObject& root) { root.AddComponent<engine::Image>(); }};
    engine::Blueprint listed{"Listed",
                             [](engine::GameObject& root) { root.AddComponent<res::ResourcePresenter>(); }};
};

TEST_F(ResourcePresentersTest, APointIsFoundByNameThenUnderHeroesThenAtTheOrigin) {
    const res::PointCollectResources& points = AddPoints({"Star", "Heroes"});
    EXPECT_EQ(points.GetResourcePoint("Star"), engine::Vec3(100, 50, 0));
    // "Trophy" has no point of its own, so the lookup falls back to "Heroes", the second point, at
    // x = 200.
    EXPECT_EQ(points.GetResourcePoint("Trophy"), engine::Vec3(200, 50, 0));
    // The first set stays alive while this one is added, so the shared instance has to move to the
    // newer set.
    const res::PointCollectResources& bare = AddPoints({"Star"});
    EXPECT_EQ(bare.GetResourcePoint("Trophy"), engine::Vec3(0));
    EXPECT_EQ(res::PointCollectResources::Instance(), &bare) << "the last started is the instance";
}

TEST_F(ResourcePresentersTest, AnEffectFliesAtMostItsLimitOfIconsToThePointAndReturnsThemToThePool) {
    const res::PointCollectResources& points = AddPoints({"Star"});
    auto* effect = world->CreateGameObject("Effect")->AddComponent<res::ResourceCollectController>();
    effect->resourceImage = &icon;
    struct Row {
        int amount;
        int icons;
    };
    // 25 is capped at 10 icons, 3 stays 3, and 0 launches none. The largest row comes first so
    // that the later rows can be served from the icons it returned.
    for (const Row row : {Row{25, 10}, Row{3, 3}, Row{0, 0}}) {
        effect->Initialize("Star", row.amount, {500, 500, 0}, false);
        // Counted before any frame runs, so the icons must already be out when Initialize returns.
        EXPECT_EQ(Flying(points, "Star"), row.icons) << row.amount;
        // Waits for the scatter and the jump, plus a tenth of a second of slack for the landing.
        Seconds(res::ResourceCollectController::kScatterSeconds +
                res::ResourceCollectController::kJumpSeconds + 0.1);
        EXPECT_EQ(Flying(points, "Star"), 0) << "every icon lands and goes back to the pool";
    }
    EXPECT_EQ(effect->gameObject().name(), "Star");
    // One point plus the ten icons of the first row makes 11; had the row of 3 created new ones,
    // there would be 14.
    EXPECT_EQ(points.transform().childCount(), 11u) << "the point and ten icons, reused";
}

TEST_F(ResourcePresentersTest, TheListGrowsOnePresenterForEachNewResourceAnnounced) {
    engine::GameObject* holder = world->CreateGameObject("List");
    auto* list = holder->AddComponent<res::ResourceCollectionPresenter>();
    list->resourceBlueprint = &listed;
    // The list gets a frame to start before the first announcement, since it learns of resources
    // only from notifications.
    Seconds(1.0 / 60);
    // Four announcements name two different resources, so repeats add nothing and the order is
    // that of first appearance.
    for (const char* id : {"Star", "Star", "Heart", "Star"})
        Observer::Instance().Notify(ObserverKey::CHANGE_RESOURCE, std::string(id));
    Observer::Instance().Notify(ObserverKey::CHANGE_RESOURCE);  // no payload: nothing
    ASSERT_EQ(list->resources.size(), 2u);
    EXPECT_EQ(list->resources[0]->ResourceId(), "Star");
    EXPECT_EQ(list->resources[1]->ResourceId(), "Heart");
    EXPECT_EQ(list->resources[1]->transform().parent(), &holder->transform());
    // The presenters sit under the holder, so destroying it must end their subscriptions as well
    // as the list's. The frame that follows lets the destruction take effect before counting.
    world->Destroy(holder);
    Seconds(1.0 / 60);
    EXPECT_EQ(Observer::Instance().CountObservers(ObserverKey::CHANGE_RESOURCE), 0u) << "all unsubscribed";
}

TEST_F(ResourcePresentersTest, ARequirementShowsItsAmountTimesTheMultiplier) {
    engine::GameObject* card = world->CreateGameObject("Card");
    auto* needs = card->AddComponent<res::ResourceNeededPresenter>();
    needs->amountText = world->CreateGameObject("Amount", &card->transform())->AddComponent<engine::Text>();
    needs->resourceText = world->CreateGameObject("Name", &card->transform())->AddComponent<engine::Text>();
    // 10 times the multiplier 3 gives 30. The stored condition keeps its 10, so the multiplier
    // affects only the needed amount and the text.
    needs->Initialize({.resourceId = "Star", .amount = 10}, 3);
    EXPECT_EQ(needs->amountNeeded, 30);
    EXPECT_EQ(needs->amountText->text, "30");
    EXPECT_EQ(needs->resourceText->text, "Star");
    EXPECT_EQ(needs->GetResourceCondition().amount, 10);
    needs->isShowCurrentResource = true;
    // Changed to 5 without touching the text, so a rewrite on the notification would show up as
    // "5" in place of "30".
    needs->amountNeeded = 5;
    Observer::Instance().Notify(ObserverKey::CHANGE_RESOURCE, std::string("Star"));
    EXPECT_EQ(needs->amountText->text, "30") << "a presenter that shows the current amount leaves it alone";
}

}  // namespace
