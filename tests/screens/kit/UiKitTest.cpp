/*
 * Drives the reusable pieces of the UI kit in small scenes: a route of pointer steps, a shop list,
 * a notification dot, a button base, grouped effects, a carousel, a spiral and the bounds of a
 * tree. Input comes through the touch fixture or by calling a handler directly, and frames run
 * where a piece needs time to react. Where the order of setup matters, an object is built
 * inactive, filled and then switched on, so its first enabling sees it complete.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/TouchWorld.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "screens/kit/BaseGameframeButton.h"
#include "screens/kit/BaseShop.h"
#include "screens/kit/CircleViewController.h"
#include "screens/kit/DirectionSystemController.h"
#include "screens/kit/EffectTweenkitManager.h"
#include "screens/kit/GetBounds.h"
#include "screens/kit/NotificationObject.h"
#include "screens/kit/SpiralEffect.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class UiKitTest : public TouchWorldTest {
  protected:
    UiKitTest() : TouchWorldTest(1.0 / 60) {}
};

// Every point the guide announced, in order.
class DirectionTest : public UiKitTest {
  protected:
    // The listener is added before the first frame, so an announcement made while the guide starts
    // up would be recorded too.
    DirectionTest() {
        guide = world.CreateGameObject("Guide")->AddComponent<DirectionSystemController>();
        Observer::Instance().AddObserver(ObserverKey::CHANGE_DIRECTION_INDEX, listener);
        Frame();
    }
    ~DirectionTest() override {
        // The Observer outlives the fixture and the listener holds a pointer to it, so it must be
        // taken out here. Removal needs the same callback object, which is why it is kept as a
        // member.
        Observer::Instance().RemoveObserver(ObserverKey::CHANGE_DIRECTION_INDEX, listener);
    }
    std::vector<DirectionIndexEnum> heard;
    Observer::CallBackObserver listener = Observer::Bind(this, [this](const Observer::Payload& payload) {
        // A payload of another type gives a null pointer and is passed over, not thrown on.
        if (const auto* point = std::any_cast<DirectionIndexEnum>(&payload)) heard.push_back(*point);
    });
    DirectionSystemController* guide = nullptr;
};

TEST_F(DirectionTest, ARouteTextLeavesOutTheIgnoredPointAndUnknownNames) {
    // Four names leave two points: OpenHeroStats is ignored and Nowhere is unknown. The first
    // point is announced by the call itself, the second by NextDirection.
    guide->ShowDirection("OpenHeroTab,OpenHeroStats,Nowhere,UpgradeHeroButton", "OpenHeroStats");
    EXPECT_EQ(heard, std::vector<DirectionIndexEnum>{DirectionIndexEnum::OpenHeroTab});
    guide->NextDirection();
    EXPECT_EQ(heard.back(), DirectionIndexEnum::UpgradeHeroButton);
    EXPECT_TRUE(guide->IsDirectionPoint(DirectionIndexEnum::UpgradeHeroButton));
    guide->NextDirection();
    // One step past the last point puts the guide back to None and index 0, ready for a new route.
    EXPECT_EQ(guide->CurrentDirectionIndex(), DirectionIndexEnum::None);
    EXPECT_EQ(guide->Index(), 0);
    EXPECT_EQ(heard.size(), 2u) << "the end of a route is not announced";
    // A route with no usable point, whether empty or made of unknown names, announces nothing.
    guide->ShowDirection("", "");
    guide->ShowDirection("Nowhere", "");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DirectionTest, WhileThePointerShowsThePressMovesOnAndTheKeyStartsTheSceneRoute) {
    // The route the key starts is the list stored on the guide, not a text handed in.
    guide->_directionIndexEnums = {DirectionIndexEnum::OpenBuildingTab, DirectionIndexEnum::OpenForgePopup};
    input.KeyChanged(engine::Key::E, true);
    Frame();
    input.KeyChanged(engine::Key::E, false);
    EXPECT_EQ(heard, std::vector<DirectionIndexEnum>{DirectionIndexEnum::OpenBuildingTab});
    Tap({100, 100});
    EXPECT_EQ(heard.size(), 1u) << "no pointer is showing yet";
    // Set by hand in place of whatever draws the pointer. The press that moves on also clears the
    // flag, so one showing allows one step and further taps do nothing until it is set again.
    guide->SetIsShowingDirection(true);
    Tap({100, 100});
    EXPECT_EQ(heard.back(), DirectionIndexEnum::OpenForgePopup);
    EXPECT_FALSE(guide->IsShowingDirection());
}

class KitShopTest : public UiKitTest {
  protected:
    KitShopTest() {
        // A blueprint is a name and a function that fills the new object. Both are members of the
        // fixture because the shop holds plain pointers to them.
        item = {"Item", [](GameObject& root) {
                    auto* shopItem = root.AddComponent<ItemShop>();
                    shopItem->btnBuy = root.AddComponent<UIButton>();
                }};
        locked = {"Locked", [](GameObject& root) { root.AddComponent<Base::UI::Shop::LockItemShop>(); }};
        shop = world.CreateGameObject("Shop")->AddComponent<BaseShop>();
        shop->itemShop = &item;
        shop->lockItemShop = &locked;
        shop->content = world.CreateGameObject("Content", &shop->transform());
    }
    engine::Blueprint item, locked;
    BaseShop* shop = nullptr;
};

TEST_F(KitShopTest, ItemsHandTheirDataToTheShopAndClearingDestroysEveryRow) {
    std::vector<int> bought;
    // Stores what to do with a purchase; the list of items is empty, so the rows below are made by
    // hand.
    shop->OnUpdate({}, [&](const std::any& data) { bought.push_back(std::any_cast<int>(data)); });
    for (int id = 1; id <= 2; ++id) {
        ItemShop* row = shop->CreateItem();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->transform().parent(), &shop->content->transform());
        // A purchase takes two hops: the row hands its data to the shop, and the shop hands it to
        // the callback given to OnUpdate.
        row->Init(id, [this](const std::any& data) { shop->OnCLickBuyItem(data); });
        // The test enters the row in the shop's own list itself, so that the clearing further down
        // has something to remove.
        shop->_itemShops.emplace_back(row);
    }
    shop->_lockItemShops.emplace_back(shop->CreateLockItem());
    Frame();
    // Index 1 is the row made with id 2, so only that number may arrive.
    shop->_itemShops[1]->OnClickBuy();
    EXPECT_EQ(bought, std::vector<int>{2});

    shop->OnUpdate({}, nullptr);
    // A frame runs before the children are counted, so rows whose destruction waits for the frame
    // to end are gone as well.
    Frame();
    EXPECT_TRUE(shop->_itemShops.empty());
    EXPECT_EQ(shop->content->transform().childCount(), 0u);
}

TEST_F(KitShopTest, TheListGrowsARowForEveryThreeItemsAndBuyingPausesTheButtons) {
    engine::RectTransform& rect = engine::RectTransform::Of(*world.CreateGameObject("List"));
    // The height is the number of items divided by three, rounded up, times 250: 3 items fill one
    // row, a fourth opens the second for 500, and 7 need three rows for 750.
    for (auto [items, height] :
         std::vector<std::pair<int, float>>{{0, 0}, {1, 250}, {3, 250}, {4, 500}, {7, 750}}) {
        shop->OnResizeContent(items, rect, 250);
        EXPECT_EQ(rect.sizeDelta(), engine::Vec2(0, height)) << items;
    }
    ItemShop* row = shop->CreateItem();
    shop->_itemShops.emplace_back(row);
    Frame();
    // The buttons go off within the call and come back by themselves in less than 0.15 s.
    shop->DelayClickItem();
    EXPECT_FALSE(row->btnBuy->enabled());
    Seconds(0.15);
    EXPECT_TRUE(row->btnBuy->enabled());
}

class MailDot : public NotificationObject {
  public:
    bool news = false;
    // Counts the checks, which is how the test tells one running loop from two.
    int checks = 0;
    bool CheckNotification() override {
        ++checks;
        return news;
    }
};

TEST_F(UiKitTest, TheDotFollowsItsCheckOneLoopAtATimeAlsoWhileHidden) {
    GameObject* holder = world.CreateGameObject("Mail");
    holder->SetActive(false);
    auto* mail = holder->AddComponent<MailDot>();
    mail->time = 1;
    GameObject* dot = world.CreateGameObject("Dot", &holder->transform());
    // Set while the holder is still inactive, because the first check comes with the enabling and
    // needs its dot.
    mail->notificationObj = dot;
    holder->SetActive(true);
    EXPECT_FALSE(dot->activeSelf());
    holder->SetActive(false);
    holder->SetActive(true);
    mail->news = true;
    // The first check came with the enabling and the second comes after 1 s, so 2 is right; a
    // second loop would have added its own.
    Seconds(1.05);
    EXPECT_EQ(mail->checks, 2) << "enabling again starts no second loop";
    EXPECT_TRUE(dot->activeSelf());
    holder->SetActive(false);
    mail->news = false;
    // The loop must outlive the hiding: the check at about 2 s turns the dot off inside an
    // inactive holder, hence activeSelf and not the state in the hierarchy.
    Seconds(1.0);
    EXPECT_EQ(mail->checks, 3);
    EXPECT_FALSE(dot->activeSelf());
    // Clearing the flag is what ends the loop; two more periods bring no further check.
    mail->isRunning = false;
    Seconds(2.0);
    EXPECT_EQ(mail->checks, 3);
}

class Counted : public UI::Presenter::Base::BaseGameframeButton {
  public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

// Both a component and an effect, so the manager has to find it through the interface.
struct Badge : engine::Component, IEffectTweenkit {
    int plays = 0, hides = 0;
    void OnPlay() override { ++plays; }
    void OnHide() override { ++hides; }
};

TEST_F(UiKitTest, AGameframeButtonAddsItsClickBesideTheOthers) {
    GameObject* object = world.CreateGameObject("Button");
    auto* button = object->AddComponent<engine::Button>();
    int others = 0;
    // Added first, so a component that replaced the listeners instead of adding its own would
    // leave others at 0.
    button->onClick.AddListener([&] { ++others; });
    auto* counted = object->AddComponent<Counted>();
    Frame();
    button->onClick.Invoke();
    EXPECT_EQ(counted->clicks, 1);
    EXPECT_EQ(others, 1);
}

TEST_F(UiKitTest, EffectsUnderTheManagerPlayWhenShownAndHideWhenHidden) {
    GameObject* panel = world.CreateGameObject("Badges");
    // The badges are added while the panel is off, so the first enabling finds both and plays each
    // once.
    panel->SetActive(false);
    auto* manager = panel->AddComponent<EffectTweenkitManager>();
    Badge* first = world.CreateGameObject("One", &panel->transform())->AddComponent<Badge>();
    Badge* second = world.CreateGameObject("Two", &panel->transform())->AddComponent<Badge>();
    panel->SetActive(true);
    EXPECT_EQ(manager->EffectCount(), 2u);
    panel->SetActive(false);
    EXPECT_EQ(first->plays, 1);
    EXPECT_EQ(second->hides, 1);
}

class CarouselTest : public UiKitTest {
  protected:
    // A ring of `count` cards under a stage at the origin, and the controller over two rings.
    Base::UI::CircleExpositor* Ring(const std::string& name, int count) {
        GameObject* ring = world.CreateGameObject(name);
        // Kept off until the last card is in, so that the expositor's first enabling counts them
        // all.
        ring->SetActive(false);
        auto* expositor = ring->AddComponent<Base::UI::CircleExpositor>();
        for (int i = 0; i < count; ++i) {
            GameObject* card = world.CreateGameObject("Card" + std::to_string(i), &ring->transform());
            card->AddComponent<Base::UI::CircleItem>();
        }
        ring->SetActive(true);
        return expositor;
    }
};

TEST_F(CarouselTest, ItemsGatherThenStandRoundTheRingAndTheRingTurnsByWholeItems) {
    Base::UI::CircleExpositor* ring = Ring("Guests", 4);
    Frame();
    ASSERT_EQ(ring->Count(), 4);
    Seconds(1.5);
    const float r = ring->radius;
    // Four cards stand 90 degrees apart, starting at the front on the -z side and going by way of
    // +x. The positions are local, so where the ring itself stands does not matter.
    const Vec3 expected[] = {{0, 0, -r}, {r, 0, 0}, {0, 0, r}, {-r, 0, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(
            glm::length(ring->Items()[static_cast<size_t>(i)]->transform().localPosition() - expected[i]),
            0.01f)
            << i;
    ring->ChangeTarget(1);
    ring->ChangeTarget(-2);
    // The targets add up and wrap: 0 + 1 - 2 is -1, which in a ring of four is item 3.
    EXPECT_EQ(ring->CurrentTarget(), 3);
    Seconds(2);
    // Item 3 has come round to the front (the -z side).
    EXPECT_LT(ring->Items()[3]->transform().position().z, -r + 0.1f);
    // The ring has turned by a quarter, yet the card still faces along +z, so each turn must be
    // undone on the cards.
    EXPECT_NEAR(ring->Items()[3]->transform().forward().z, 1, 1e-3) << "cards keep their facing";
}

TEST_F(CarouselTest, TheControllerTurnsTheCurrentRingAndChangesRingsWrappingRound) {
    Base::UI::CircleExpositor* guests = Ring("Guests", 3);
    Base::UI::CircleExpositor* props = Ring("Props", 5);
    GameObject* controllerObject = world.CreateGameObject("Carousel");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<Base::UI::CircleViewController>();
    controller->expositors = {guests, props};
    controller->expositorDistance = 3;
    auto* next = world.CreateGameObject("Next")->AddComponent<Base::UI::WorldButton>();
    controller->next = next;
    controller->expositorsTitle = world.CreateGameObject("Title")->AddComponent<engine::Text>();
    controllerObject->SetActive(true);
    Frame();
    EXPECT_EQ(controller->expositorsTitle->text, "Guests");
    // Rings are stacked by the distance: the first stays at 0, the second stands at 3.
    EXPECT_EQ(props->transform().position().y, 3);
    next->Press();
    EXPECT_EQ(guests->CurrentTarget(), 1);
    // One back from the first of two rings wraps to the last.
    controller->ChangeExpositor(-1);
    EXPECT_EQ(controller->GetCurrExpositor(), 1);
    EXPECT_EQ(controller->expositorsTitle->text, "Props");
    next->Press();
    EXPECT_EQ(props->CurrentTarget(), 1);
    // The first ring keeps the target it had, so a press reaches just the ring on show.
    EXPECT_EQ(guests->CurrentTarget(), 1);
}

TEST_F(CarouselTest, ATapOnAWorldButtonsColliderClicksIt) {
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // Ten units back on z, so the ray through the middle of the screen meets the box of size 2
    // around the origin.
    cameraObject->transform().SetPosition({0, 0, -10});
    GameObject* buttonObject = world.CreateGameObject("Arrow");
    buttonObject->AddComponent<engine::BoxCollider>()->SetSize(Vec3(2));
    auto* button = buttonObject->AddComponent<Base::UI::WorldButton>();
    int clicks = 0;
    button->OnClick() = [&] { ++clicks; };
    Frame();
    const engine::Vec2 centre{270, 480};
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    Tap({5, 5});
    EXPECT_EQ(clicks, 1) << "a tap beside it misses";
}

TEST_F(UiKitTest, TheSpiralDrawsChildrenInAroundTheOrigin) {
    GameObject* spiral = world.CreateGameObject("Spiral");
    auto* effect = spiral->AddComponent<SpiralEffect>();
    effect->rotateAngle = 2;
    effect->timeOffset = 0.5f;
    GameObject* coin = world.CreateGameObject("Coin", &spiral->transform());
    coin->transform().SetPosition({4, 0, 0});
    Seconds(1);
    const Vec3 at = coin->transform().position();
    // The coin starts 4 from the origin and after one second must lie between 2 and 2.8 from it:
    // drawn in, but not yet there.
    EXPECT_LT(glm::length(at), 4 * 0.7f);
    EXPECT_GT(glm::length(at), 4 * 0.5f);
    // It began with z at 0, so z can only come from the turning, and its sign fixes the direction.
    EXPECT_LT(at.z, -0.5f) << "turned about the up axis as it closed in";
    // Halfway along a straight line the point would be (2, 0, 2), only 2.83 from the origin; going
    // round keeps the distance of 4.
    EXPECT_NEAR(glm::length(SpiralEffect::SlerpPoint({4, 0, 0}, {0, 0, 4}, 0.5f)), 4, 1e-4);
}

TEST_F(UiKitTest, BoundsEncloseEveryRendererOfTheTree) {
    GameObject* root = world.CreateGameObject("Pile");
    // A tree without a renderer has the size zero.
    EXPECT_EQ(GetBounds::GetSceneNodeBounds(*root), Vec3(0));
    auto cube = engine::Primitives::Box(Vec3(1));
    root->AddComponent<engine::MeshRenderer>(cube, nullptr);
    GameObject* other = world.CreateGameObject("Other", &root->transform());
    other->transform().SetLocalPosition({3, 0, 0});
    other->AddComponent<engine::MeshRenderer>(cube, nullptr);
    // The unit cubes reach from -0.5 to 0.5 and from 2.5 to 3.5 on x, so together they span 4,
    // while y stays at 1.
    const Vec3 size = GetBounds::GetSceneNodeBounds(*root);
    EXPECT_NEAR(size.x, 4, 1e-4);
    EXPECT_NEAR(size.y, 1, 1e-4);
}

}  // namespace
