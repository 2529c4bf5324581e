/*
 * Sends finger taps through the popup fixture's event system to buttons on a canvas and checks
 * what comes of them: callbacks, vibration, analytics, sounds, sprites, scales, gem payments,
 * popups and tab pages. Button tests place their objects with MakeButton, run a frame so the
 * components start, then tap by object name. Gem and tab fixtures build on the same base and add a
 * price label or a bar of three tabs with pages. Much of the checking is about timing, because a
 * click locks its button for a while in scaled game time while taps arrive in real time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PopupFixture.h"
#include "core/ui/ButtonEffect.h"
#include "core/ui/EffectScale.h"
#include "core/ui/EffectSound.h"
#include "core/ui/EffectSprite.h"
#include "core/ui/GemButton.h"
#include "core/ui/SoundClickController.h"
#include "core/ui/TabBarController.h"
#include "core/ui/UIButton.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace popuptest {
namespace {

using UI::Effect::EffectScale;

// The shop as the gem button finds it: by class name.
class ShopPopup : public TestPopup {};

// Looks the gem data up through the scene's GameDataController on each call, so it can be used
// only while the fixture's world holds one.
LocalData::GemLocalData& Gems() {
    return *SingletonSceneScript<GameDataController>::Instance()->GemLocalData();
}

class ButtonTest : public PopupFixture {
  protected:
    // The fixture's world has to exist before the canvas is made, so the base SetUp runs first.
    // Buttons are later created below this canvas.
    void SetUp() override {
        PopupFixture::SetUp();
        hud = world->CreateGameObject("Hud");
        hud->AddComponent<engine::Canvas>();
        hud->AddComponent<engine::CanvasScaler>();
    }
    // A button with an image at `position` (screen pixels from the lower left); `parts`
    // adds components before it wakes.
    template <typename T = UIButton>
    T* MakeButton(const std::string& name, Vec2 position,
                  const std::function<void(GameObject&)>& parts = nullptr) {
        GameObject* object = engine::CreateUiObject(name, &hud->transform());
        // Inactive while it is assembled, so the button wakes after the components from `parts`
        // exist and can collect them. It also lets `parts` change fields that are read on waking.
        object->SetActive(false);
        engine::RectTransform::Of(*object).Place({0, 0}, position, {200, 120});
        object->AddComponent<engine::Image>();
        T* button = object->AddComponent<T>();
        if (parts) parts(*object);
        object->SetActive(true);
        return button;
    }
    // Taps `times` times, `gapSeconds` of real time between the taps.
    void TapTimes(const std::string& name, int times, double gapSeconds) {
        // The point is looked up once, before the first tap, so the later taps land on the same
        // spot whatever the button does. A failed ASSERT in a helper leaves only the helper, and
        // the calling test goes on.
        const std::optional<Vec2> at = events->TapPoint(name);
        ASSERT_TRUE(at) << name;
        for (int i = 0; i < times; ++i) {
            Tap(*at);
            Seconds(gapSeconds);
        }
    }

    GameObject* hud = nullptr;
};

struct LockCase {
    const char* name;
    float timeUnlock;
    // When set, the time scale and timeUnlock no longer matter and each tap counts.
    bool noClickLock;
    float timeScale;
    int clicks;  // of three taps, 0.1 s of real time apart
};

class ClickLock : public ButtonTest, public ::testing::WithParamInterface<LockCase> {};

// Every accepted click invokes the event, vibrates 30 ms at amplitude 30 and is reported;
// an ignored one does none of that.
TEST_P(ClickLock, ClicksWithinTheScaledLockAreIgnoredUnlessTheButtonHasNoLock) {
    UIButton* button = MakeButton("Shop", {100, 100});
    button->timeUnlock = GetParam().timeUnlock;
    button->noClickLock = GetParam().noClickLock;
    button->trackingId = "Shop";
    int clicks = 0;
    button->SetUpEvent([&] { ++clicks; }, true);
    Frame();
    engine::Time::SetTimeScale(GetParam().timeScale);
    // The two frames taken off the gap leave room for the tap itself, so that the taps start 0.1 s
    // apart.
    TapTimes("Shop", 3, 0.1 - 2 * kFrame);
    EXPECT_EQ(clicks, GetParam().clicks);
    const std::pair<int, int> pulse{UIButton::kVibrateMilliseconds, UIButton::kVibrateAmplitude};
    // Holds one entry for each expected click, so an ignored tap that still vibrated would make
    // the lists differ in length.
    const std::vector<std::pair<int, int>> pulses(GetParam().clicks, pulse);
    EXPECT_EQ(vibration->pulses, pulses);
    EXPECT_EQ(analytics->events, std::vector<std::string>(GetParam().clicks, "click_button_Shop"));
}

// The lock runs in scaled time. A lock of 0.01 s is over before the next tap at normal speed, but
// at scale 0.01 it takes 1 s of real time, longer than the 0.2 s between the first and third tap.
// At scale 0 it never ends, and a lock of 0.5 s outlasts all three taps at normal speed.
INSTANTIATE_TEST_SUITE_P(Buttons, ClickLock,
                         ::testing::Values(LockCase{"ShortLockLetsEveryTapThrough", 0.01f, false, 1, 3},
                                           LockCase{"LongLockTakesOnlyTheFirst", 0.5f, false, 1, 1},
                                           LockCase{"SlowedGameStretchesTheLock", 0.01f, false, 0.01f, 1},
                                           LockCase{"PausedGameNeverUnlocks", 0.01f, false, 0, 1},
                                           LockCase{"NoLockTakesEveryTapWhilePaused", 0.01f, true, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, TheLockEndsAfterItsTimeAndClicksCountAgain) {
    UIButton* button = MakeButton("Shop", {100, 100});
    button->timeUnlock = 0.5f;
    int clicks = 0;
    button->SetUpEvent([&] { ++clicks; }, true);
    Frame();
    // The two taps and their gaps take a little over 0.2 s, inside the 0.5 s lock, so the second
    // is ignored. Another 0.4 s brings the total past 0.6 s and the button accepts a click again.
    TapTimes("Shop", 2, 0.1);
    EXPECT_FALSE(button->CanClick());
    Seconds(0.4);
    EXPECT_TRUE(button->CanClick());
    TapTimes("Shop", 1, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(analytics->events.empty()) << "no tracking id, no report";
}

TEST_F(ButtonTest, ClickVibratesOnlyWhenVibrationIsOn) {
    MakeButton("Shop", {100, 100});
    // The switch is on the shared controller and not on the button, so it has to be turned off
    // before the tap.
    SingletonSceneScript<Base::Vibrate::VibrateController>::Instance()->SetIsOn(false);
    Frame();
    TapTimes("Shop", 1, 0.1);
    EXPECT_TRUE(vibration->pulses.empty());
}

TEST_F(ButtonTest, PressFeedbackShowsWhileTheFingerIsDownAndALockedPressShowsNoneButReleaseHides) {
    auto showSprite = std::make_shared<engine::Sprite>(), hideSprite = std::make_shared<engine::Sprite>();
    UIButton* button = MakeButton("Play", {100, 100}, [&](GameObject& object) {
        object.AddComponent<EffectScale>();
        object.AddComponent<UI::Effect::EffectSound>();
        auto* sprite = object.AddComponent<UI::Effect::EffectSprite>();
        sprite->_showImage = showSprite;
        sprite->_hideImage = hideSprite;
        engine::CreateUiObject("Icon", &object.transform())->AddComponent<EffectScale>()->scaleTo =
            Vec3(1.3f);
    });
    // Ten seconds keep the button locked for the rest of the test, so the second press is certain
    // to meet the lock.
    button->timeUnlock = 10;
    GameObject& object = button->gameObject();
    GameObject& icon = object.transform().Find("Icon")->gameObject();
    const engine::Image& image = *object.GetComponent<engine::Image>();
    Frame();
    const Vec2 at = *events->TapPoint("Play");

    input->FingerDown(0, at);
    Frame();
    // The object's EffectScale keeps its default target of 1.1, while the icon's was set to 1.3.
    // Different targets show that each part follows its own setting.
    EXPECT_EQ(object.transform().localScale(), Vec3(1.1f));
    EXPECT_EQ(icon.transform().localScale(), Vec3(1.3f));
    EXPECT_EQ(image.sprite, showSprite);
    EXPECT_EQ(audio->VoiceCount(), 1) << "ID_2";
    input->FingerUp(0, at);
    Frame();
    EXPECT_EQ(object.transform().localScale(), Vec3(1));
    EXPECT_EQ(icon.transform().localScale(), Vec3(1));
    EXPECT_EQ(image.sprite, hideSprite);
    ASSERT_FALSE(button->CanClick()) << "that was a click";

    input->FingerDown(0, at);
    Frame();
    EXPECT_EQ(object.transform().localScale(), Vec3(1)) << "locked: no feedback";
    EXPECT_EQ(audio->VoiceCount(), 1);
    // The locked press left the scale at 1, so a release that did nothing would look the same as
    // one that hides. Setting 2 by hand makes the return to 1 visible.
    object.transform().SetLocalScale(Vec3(2));
    input->FingerUp(0, at);
    Frame();
    EXPECT_EQ(object.transform().localScale(), Vec3(1)) << "the release hides the parts even while locked";
}

TEST_F(ButtonTest, TheButtonFindsItsFeedbackPartsWhenItWakesInItsChildrenOrOnItsObjectOnly) {
    for (const bool inChildren : {true, false}) {
        UIButton* button = MakeButton(inChildren ? "Deep" : "Flat", {100, 100}, [&](GameObject& object) {
            // Has to be set here, before the object becomes active, because the button collects
            // its parts while waking. With true it finds its own EffectScale and the icon's, 2 in
            // all; with false only its own.
            object.GetComponent<UIButton>()->showEffectInChildren = inChildren;
            object.AddComponent<EffectScale>();
            engine::CreateUiObject("Icon", &object.transform())->AddComponent<EffectScale>();
        });
        EXPECT_EQ(button->_effects.size(), inChildren ? 2u : 1u);
    }
}

TEST_F(ButtonTest, AButtonWhoseEngineButtonIsNotInteractableTakesNoClick) {
    UIButton* button = MakeButton("Buy", {100, 100});
    // This is the engine's own button component beside the UIButton. InteractionButton switches
    // it, and the UIButton then refuses clicks as long as it is not interactable.
    button->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->SetUpEvent([&] { ++clicks; }, true);
    Frame();
    button->InteractionButton(false);
    TapTimes("Buy", 1, 0.1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(vibration->pulses.empty());
    button->InteractionButton(true);
    TapTimes("Buy", 1, 0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SetUpEventAddsOrReplacesTheListeners) {
    UIButton* button = MakeButton("Buy", {100, 100});
    std::vector<std::string> heard;
    // With false the listener is added after those already there, and they run in the order they
    // were added. With true the earlier ones are dropped first, so the second tap is heard by
    // "only" alone.
    button->SetUpEvent([&] { heard.push_back("first"); }, false);
    button->SetUpEvent([&] { heard.push_back("second"); }, false);
    Frame();
    TapTimes("Buy", 1, 0.1);
    button->SetUpEvent([&] { heard.push_back("only"); }, true);
    TapTimes("Buy", 1, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "only"}));
}

// ------------------------------------------------------------------------- gem button

class GemButtonTest : public ButtonTest {
  protected:
    // Makes a button with a price label and connects it to the gem data: paying takes `price` gems
    // and counts in `paid`, and the check asks whether the balance covers the price. The frame
    // before Setup lets the button start first.
    GemButton* MakeGemButton(int price) {
        GemButton* button = MakeButton<GemButton>("Buy", {100, 100});
        GameObject* label = engine::CreateUiObject("Amount", &button->transform());
        button->amountText = label->AddComponent<engine::Text>();
        button->amountText->text = "unset";
        // The label lies on top of the button and would otherwise be hit by the tap in its place.
        button->amountText->raycastTarget = false;
        Frame();
        button->Setup(
            price,
            [this, price] {
                Gems().AddCurrencyAndNotify(-price);
                ++paid;
            },
            [price] { return Gems().CheckCurrency(static_cast<float>(price)); });
        return button;
    }
    int paid = 0;
};

TEST_F(GemButtonTest, ThePriceIsWhiteWhenAffordableAndOrangeRedWhenNotFollowingEveryGemChange) {
    GemButton* button = MakeButton<GemButton>("Buy", {100, 100});
    button->amountText = engine::CreateUiObject("Amount", &button->transform())->AddComponent<engine::Text>();
    button->amountText->text = "unset";
    Frame();
    Gems().AddCurrency(100);
    EXPECT_EQ(button->amountText->text, "unset") << "no recolouring before Setup";

    button->Setup(25, nullptr, [] { return Gems().CheckCurrency(25); });
    EXPECT_EQ(button->amountText->text, "<color=#FFFFFF>25");
    // 100 gems less 80 leave 20, too few for a price of 25, so the label turns orange-red. Adding
    // 5 makes exactly 25, which counts as affordable and turns it white again. The test does not
    // call Setup again in between, so the button has to react to the change itself.
    Gems().AddCurrency(-80);
    EXPECT_EQ(button->amountText->text, "<color=#FF581C>25");
    Gems().AddCurrency(5);
    EXPECT_EQ(button->amountText->text, "<color=#FFFFFF>25");
    // The colour is a markup tag inside the text, and plainText leaves it out.
    EXPECT_EQ(button->amountText->plainText(), "25");
}

struct GemClickCase {
    const char* name;
    int gems;
    bool pays;
};

class GemClicks : public GemButtonTest, public ::testing::WithParamInterface<GemClickCase> {};

TEST_P(GemClicks, AClickPaysWhenAffordableAndOtherwiseOpensTheShopOverEverything) {
    RegisterPopup<ShopPopup>();
    RegisterPopup<PopupA>();
    // The gems are added before the button is set up, so the price check sees the case's balance
    // from the start. At a price of 30, a balance of 30 pays and ends at 0, while 29 is left
    // untouched.
    Gems().AddCurrency(GetParam().gems);
    MakeGemButton(30);
    // A popup that stays active after its hide: it holds up the queue but takes no taps.
    BasePopup* other = popups->ShowPopup<PopupA>();
    Seconds(0.5);
    other->HidePopup(nullptr, true);
    Seconds(0.5);
    ASSERT_TRUE(Shown(other));
    TapTimes("Buy", 1, 0.1);
    EXPECT_EQ(paid, GetParam().pays ? 1 : 0);
    EXPECT_EQ(Gems().GetData(), GetParam().pays ? GetParam().gems - 30 : GetParam().gems);
    // The pool can hold popups that are not on screen, so finding a ShopPopup in it is not enough
    // and it must also be shown.
    const bool shopOpen = std::any_of(
        popups->PopupPoolList().begin(), popups->PopupPoolList().end(),
        [](const auto& popup) { return dynamic_cast<ShopPopup*>(popup.Get()) && Shown(popup.Get()); });
    EXPECT_EQ(shopOpen, !GetParam().pays) << "forced, though another popup is active";
}

INSTANTIATE_TEST_SUITE_P(Buttons, GemClicks,
                         ::testing::Values(GemClickCase{"Affordable", 100, true},
                                           GemClickCase{"JustEnough", 30, true},
                                           GemClickCase{"TooFew", 29, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GemButtonTest, WithoutAShopTemplateTheClickIsALoggedErrorAndPaysNothing) {
    Gems().AddCurrency(10);
    MakeGemButton(30);
    TapTimes("Buy", 1, 0.1);
    // The 10 gems do not cover the price of 30, so the click goes to the shop. Its template was
    // never registered here, so the attempt ends in a log line, with no popup added to the pool
    // and the gems unchanged.
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Gems().GetData(), 10);
    EXPECT_EQ(engine::log::RecentErrors().back(), "Missing asset: Assets/Popup/ShopPopup.blueprint");
    EXPECT_TRUE(popups->PopupPoolList().empty());
}

// A popup with a gem button that pays and closes the popup.
class PayPopup : public TestPopup {
  public:
    static constexpr int kPrice = 30;
    void InitializePopup(const std::any& data) override {
        // The base part runs first, then the button gets its price, payment and check. This
        // happens whenever the popup is initialized, and `buy` must already point to the button by
        // then.
        TestPopup::InitializePopup(data);
        buy->Setup(
            kPrice,
            [this] {
                Gems().AddCurrencyAndNotify(-kPrice);
                HidePopup(nullptr, false);
            },
            [] { return Gems().CheckCurrency(kPrice); });
    }
    // Filled in by the template that the test registers, before the popup is first shown.
    engine::Ref<GemButton> buy;
};

TEST_F(GemButtonTest, ASecondTapOnAPayingButtonWhileItsPopupHidesPaysNothing) {
    RegisterPopup<PayPopup>({.tweenCount = 2, .extra = [](GameObject& root) {
                                 GameObject* buy = engine::CreateUiObject("Buy", &root.transform());
                                 engine::RectTransform::Of(*buy).Place({0.5f, 0.5f}, {0, 0}, {300, 140});
                                 buy->AddComponent<engine::Image>();
                                 root.GetComponent<PayPopup>()->buy = buy->AddComponent<GemButton>();
                             }});
    Gems().AddCurrency(100);
    auto* popup = popups->ShowPopup<PayPopup>();
    Seconds(0.6);
    const std::optional<Vec2> at = events->TapPoint("Buy");
    ASSERT_TRUE(at);
    // The first tap pays 30 of the 100 gems and starts hiding the popup. The checks that follow
    // rule out other reasons for the second tap failing: the popup is still visible and the
    // button's lock has ended, so it is the hiding popup itself that no longer takes taps.
    Tap(*at);
    EXPECT_EQ(Gems().GetData(), 70);
    Seconds(0.1);
    ASSERT_TRUE(Shown(popup)) << "still hiding";
    ASSERT_TRUE(popup->buy->CanClick()) << "the click lock is over";
    EXPECT_NE(events->TappableAt(*at), &popup->buy->gameObject()) << "the hiding popup takes no taps";
    Tap(*at);
    Seconds(1);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(Gems().GetData(), 70);

    // The hidden popup is used again instead of a new one being built, so its block on taps has to
    // be lifted. The next tap then takes 70 gems down to 40.
    EXPECT_EQ(popups->ShowPopup<PayPopup>(), popup);
    Seconds(0.6);
    ASSERT_TRUE(TapButton("Buy")) << "a popup shown again takes taps again";
    EXPECT_EQ(Gems().GetData(), 40);
}

// ------------------------------------------------------------------------------ tabs

class TabsTest : public ButtonTest {
  protected:
    void SetUp() override {
        ButtonTest::SetUp();
        GameObject* bar = world->CreateGameObject("Bar", &hud->transform());
        controller = bar->AddComponent<TabBarController>();
        // A tab and its page share an index in the two lists. The tabs are 200 wide and 300 apart,
        // so they do not overlap and a tap reaches just one of them.
        for (int i = 0; i < 3; ++i) {
            TabBarButton* tab =
                MakeButton<TabBarButton>("Tab" + std::to_string(i), {100.0f + 300 * i, 100},
                                         [](GameObject& object) { object.AddComponent<EffectScale>(); });
            controller->tabs.emplace_back(tab);
            controller->tabContents.emplace_back(
                world->CreateGameObject("Page" + std::to_string(i), &hud->transform()));
        }
        // The lists have to be filled before this frame, in which the controller starts and
        // chooses its first tab.
        Frame();
    }
    // Gives the index of the page that is active. With no page or several pages active it returns
    // -2, which matches no page, so a test expecting one fails instead of accepting the last one
    // found.
    int ShownPage() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < controller->tabContents.size(); ++i)
            if (controller->tabContents[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? shown : -2;
    }
    // Serves as the test for a pressed look: 1.1 is the default target of the EffectScale on each
    // tab, and 1 is its resting scale.
    float TabScale(int i) const { return controller->tabs[i]->transform().localScale().x; }

    TabBarController* controller = nullptr;
};

TEST_F(TabsTest, TheFirstTabIsChosenAtStartAndATappedTabKeepsItsPressedLookUntilAnotherIsChosen) {
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FLOAT_EQ(TabScale(0), 1.1f);
    TapTimes("Tab2", 1, 0.1);
    EXPECT_EQ(ShownPage(), 2);
    // An ordinary button returns to scale 1 when the finger lifts. A tab stays at 1.1 and goes
    // back only when another tab is chosen, as tab 0 does here.
    EXPECT_FLOAT_EQ(TabScale(2), 1.1f) << "the release leaves it pressed";
    EXPECT_FLOAT_EQ(TabScale(0), 1);
    EXPECT_FLOAT_EQ(TabScale(1), 1);
}

TEST_F(TabsTest, ShowTabClampsItsIndex) {
    // With three tabs the valid indexes are 0 to 2, so -3 becomes 0 and 99 becomes 2. The 2 after
    // the 99 chooses the tab that is already open, which must keep both its page and its pressed
    // look.
    for (const auto& [index, page] :
         std::vector<std::pair<int, int>>{{1, 1}, {-3, 0}, {99, 2}, {2, 2}, {0, 0}}) {
        controller->ShowTab(index);
        EXPECT_EQ(ShownPage(), page) << index;
        EXPECT_FLOAT_EQ(TabScale(page), 1.1f) << index;
    }
}

TEST_F(TabsTest, AControllerWithoutTabsIgnoresShowTab) {
    auto* empty = world->CreateGameObject("Empty", &hud->transform())->AddComponent<TabBarController>();
    Frame();
    // With an empty list there is no valid index to clamp to, so both calls must return without
    // touching anything. The page of the fixture's own controller stays open.
    empty->ShowTab(0);
    empty->ShowTab(5);
    EXPECT_EQ(ShownPage(), 0);
}

// ------------------------------------------------------------------- click effects

TEST_F(ButtonTest, AButtonEffectPopsItsAnimationsOutAndBackOnEveryClick) {
    GameObject* object = engine::CreateUiObject("Pop", &hud->transform());
    auto* button = object->AddComponent<engine::Button>();
    // Turns off the engine button's own visual response to a press, which leaves the scale to the
    // tween.
    button->transition = engine::Selectable::Transition::None;
    object->AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::Scale,
                                                         .to = Vec3(1.2f),
                                                         .from = Vec3(1),
                                                         .duration = 0.2f,
                                                         .ease = engine::Ease::Linear,
                                                         .autoplay = false});
    auto* effect = object->AddComponent<Effect::ButtonEffect>();
    Frame();
    // The tween grows by 0.2 in 0.2 s on a linear ease, one unit of scale per second, so the
    // seconds it runs can be added straight to 1 to get the peak. The allowance is one frame
    // either way plus 0.005. The second round shows that the effect can be played again after it
    // has returned to exactly 1.
    for (int click = 0; click < 2; ++click) {
        button->Press();
        float peak = 1;
        // Thirty frames cover the way out and the way back, and the largest scale seen on the way
        // is kept as the peak.
        for (int i = 0; i < 30; ++i) {
            Frame();
            peak = std::max(peak, object->transform().localScale().x);
        }
        // Out for delayTime (to within a frame) of the tween's 0.2 s towards 1.2, then back.
        EXPECT_GT(peak, 1.0f + (effect->delayTime - kFrame) - 0.005f) << click;
        EXPECT_LT(peak, 1.0f + (effect->delayTime + kFrame) + 0.005f) << click;
        EXPECT_EQ(object->transform().localScale(), Vec3(1)) << click;
    }
}

TEST_F(ButtonTest, ASoundClickPlaysItsSoundUnlessItHasNone) {
    for (const char* key : {"", "ID_2"}) {
        GameObject* object = engine::CreateUiObject(key, &hud->transform());
        auto* button = object->AddComponent<engine::Button>();
        object->AddComponent<Base::Sounds::Runtime::SoundClickController>()->sound = key;
        Frame();
        // The voices are counted just before the press, so a sound still playing from earlier does
        // not affect the comparison.
        const int before = audio->VoiceCount();
        button->Press();
        EXPECT_EQ(audio->VoiceCount(), before + (*key ? 1 : 0)) << key;
    }
}

}  // namespace
}  // namespace popuptest
