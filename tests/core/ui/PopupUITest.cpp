/*
 * Checks the popup manager from the outside: requests go in through ShowPopup, time passes in
 * frames, and taps reach the close buttons through the real input and event systems. A pooled
 * popup that is showing holds back later requests, which wait in a queue until it has rewound and
 * gone; a forced request skips that wait. The tests follow this through the returned pointers, the
 * pool list, the queue count and the shared list of shows that the test popups write to. Further
 * tests cover completion callbacks, the camera, missing templates, toasts and extra animations.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PopupFixture.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/ui/AnimationBasePopup.h"
#include "core/ui/ToastPopup.h"
#include "engine/time/Time.h"

namespace popuptest {
namespace {

using UI::Presenter::Base::ToastPopup;

class PopupUITest : public PopupFixture {
  protected:
    // The base set-up must run first: it saves the templates already in the library, and ones
    // registered earlier would be put back at tear-down as if they belonged to others. Tests that
    // need another layout register the class again before its first show.
    void SetUp() override {
        PopupFixture::SetUp();
        RegisterPopup<PopupA>();
        RegisterPopup<PopupB>();
        RegisterPopup<PopupC>();
    }
    // Closes whatever popup shows, each in turn once it has finished showing, until none
    // is left to close.
    void CloseInTurn() {
        // The limit keeps a queue that never drains from looping for ever. The longest case closes
        // four popups, C and three queued ones, and leaves in the fifth round when no button is
        // found.
        for (int round = 0; round < 10; ++round) {
            // The last one rewinds, the next waits for a queue check, then shows.
            Seconds(kShowSeconds + PopupUI::kQueueCheckSeconds + kShowSeconds + 0.1);
            if (!TapButton("Close")) return;
        }
    }
    // The number travels as an int inside std::any, the one type TestPopup looks for; another
    // integer type would be recorded without a number.
    BasePopup* Request(char popupClass, int number) {
        switch (popupClass) {
            case 'A':
                return popups->ShowPopup<PopupA>(number);
            case 'B':
                return popups->ShowPopup<PopupB>(number);
            default:
                return popups->ShowPopup<PopupC>(number);
        }
    }
};

// One row of the queue test. Each letter of the requests is one call to Request, and the shown
// list leaves out the opening PopupC.
struct QueueCase {
    std::string requests;  // classes requested in a row while C shows
    std::vector<std::string> shown;
};

class QueueRules : public PopupUITest, public ::testing::WithParamInterface<QueueCase> {};

// While C shows, the requests wait in the queue; one of the same class as the request
// queued last is dropped.
TEST_P(QueueRules, RequestsWaitInOrderAndARepeatOfTheLastQueuedClassIsDropped) {
    popups->ShowPopup<PopupC>();
    ASSERT_EQ(shows, std::vector<std::string>{"PopupC"}) << "an idle queue shows at once";
    // Dropped requests use up a number too, so the record tells which request survived: in "AAB"
    // the second A is number 2 and disappears, leaving "PopupA 1" and "PopupB 3".
    int number = 1;
    for (char popupClass : GetParam().requests) Request(popupClass, number++);
    CloseInTurn();
    std::vector<std::string> expected{"PopupC"};
    expected.insert(expected.end(), GetParam().shown.begin(), GetParam().shown.end());
    EXPECT_EQ(shows, expected);
    EXPECT_FALSE(popups->HasPopupWasShown());
    EXPECT_EQ(popups->QueuedCount(), 0u);
}

// "ABA" keeps its second A because only the last queued class is compared, and that is B by then;
// "AA" and "ABB" repeat the last one directly.
INSTANTIATE_TEST_SUITE_P(Popups, QueueRules,
                         ::testing::Values(QueueCase{"AA", {"PopupA 1"}},
                                           QueueCase{"ABA", {"PopupA 1", "PopupB 2", "PopupA 3"}},
                                           QueueCase{"AAB", {"PopupA 1", "PopupB 3"}},
                                           QueueCase{"ABB", {"PopupA 1", "PopupB 2"}}));

TEST_F(PopupUITest, AWaitingRequestShowsWithinHalfASecondAfterTheShownPopupHasRewoundAndGone) {
    BasePopup* a = popups->ShowPopup<PopupA>();
    Seconds(0.5);
    // The instance is returned even though the request has to wait, so the test can watch it
    // before it shows.
    BasePopup* b = popups->ShowPopup<PopupB>();
    ASSERT_FALSE(Shown(b));
    // The tap itself takes two frames, down and up, far less than the 0.25 s rewind, so A must
    // still be visible right after it.
    ASSERT_TRUE(TapButton("Close"));
    ASSERT_TRUE(Shown(a)) << "still rewinding";
    double goneAt = -1, shownAt = -1;
    // Watches for at most 120 frames, two seconds, and notes the first frame in which A is gone
    // and the first in which B shows.
    for (int i = 0; i < 120 && shownAt < 0; ++i) {
        Frame();
        const double now = engine::Time::time();
        EXPECT_FALSE(Shown(a) && Shown(b)) << "B showed over A at " << now;
        if (goneAt < 0 && !Shown(a)) {
            goneAt = now;
            EXPECT_EQ(a->transform().localScale(), Vec3(0)) << "A had rewound";
        }
        if (Shown(b)) shownAt = now;
    }
    ASSERT_GE(goneAt, 0);
    ASSERT_GE(shownAt, goneAt);
    // One extra frame is allowed because both changes are seen only at the end of a frame.
    EXPECT_LE(shownAt - goneAt, PopupUI::kQueueCheckSeconds + kFrame);
}

TEST_F(PopupUITest, AForcedPopupShowsAtOnceOverAnotherIsDrawnAboveItAndTakesTheTap) {
    BasePopup* a = popups->ShowPopup<PopupA>();
    Seconds(0.5);
    BasePopup* b = popups->ShowPopup<PopupB>(std::any(), true, true);
    ASSERT_TRUE(Shown(a));
    ASSERT_TRUE(Shown(b)) << "in the same call";
    // A later sibling is drawn over an earlier one on the same canvas, so the forced popup has to
    // have the higher index.
    EXPECT_GT(b->transform().GetSiblingIndex(), a->transform().GetSiblingIndex());
    Seconds(0.5);
    // Both close buttons sit at this same point, so the one on top decides which popup a tap
    // closes; A must outlive the tap.
    EXPECT_EQ(events->TappableAt(kClosePoint), &b->closeButton->gameObject());
    Tap(kClosePoint);
    Seconds(0.5);
    EXPECT_FALSE(Shown(b));
    EXPECT_TRUE(Shown(a));
}

TEST_F(PopupUITest, AReusableClassRequestedWhileShownGetsASecondPooledInstanceAndAFreeOneIsReused) {
    BasePopup* first = popups->ShowPopup<PopupA>(1, true, true);
    BasePopup* second = popups->ShowPopup<PopupA>(2, true, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    ASSERT_EQ(popups->PopupPoolList().size(), 2u);
    EXPECT_EQ(popups->PopupPoolList()[1].Get(), second);
    Seconds(0.5);
    // Only the first is hidden, and the wait lets its rewind finish. It is then the one free
    // instance, so the third request has a single right answer and the pool stays at two.
    first->HidePopup(nullptr, false);
    Seconds(0.5);
    EXPECT_EQ(popups->ShowPopup<PopupA>(3, true, true), first);
    EXPECT_EQ(popups->PopupPoolList().size(), 2u);
}

TEST_F(PopupUITest, ANonReusablePopupIsNeverPooledAndNeverHoldsUpTheQueue) {
    BasePopup* loose = popups->ShowPopup<PopupA>(1, false);
    BasePopup* next = popups->ShowPopup<PopupB>(2);
    EXPECT_TRUE(Shown(loose));
    EXPECT_TRUE(Shown(next)) << "only pooled popups hold up the queue";
    // Two popups are visible but only B is in the pool, which is why the earlier request did not
    // make it wait.
    ASSERT_EQ(popups->PopupPoolList().size(), 1u);
    EXPECT_EQ(popups->PopupPoolList()[0].Get(), next);
    Seconds(0.5);
    loose->HidePopup(nullptr, false);
    Seconds(0.5);
    EXPECT_NE(popups->ShowPopup<PopupA>(3, false, true), loose) << "a fresh one for every request";
}

TEST_F(PopupUITest, EndShowRunsEmptyAtTheEndOfTheShowWithTheSoundAndAgainAfterEveryHide) {
    std::vector<bool> calls;  // whether each call carried a value
    // Notes whether a value came with the call, not just that it was called; the expected entries
    // are all false, meaning an empty std::any.
    auto endShow = [&](const std::any& result) { calls.push_back(result.has_value()); };
    BasePopup* a = popups->ShowPopup<PopupA>(1, true, false, "", endShow);
    // 0.2 s is just short of the 0.25 s show, and the 0.1 s added below takes it just past the
    // end, so the callback and the sound are pinned to that moment.
    Seconds(kShowSeconds - 0.05);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(audio->VoiceCount(), 0);
    Seconds(0.1);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(audio->VoiceCount(), 1) << "ID_3 plays as the show ends";
    ASSERT_TRUE(TapButton("Close"));
    Seconds(0.5);
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(calls, (std::vector<bool>{false, false}));

    // A later show without a callback keeps the earlier completion on the last tween but
    // no longer runs it after the hide.
    popups->ShowPopup<PopupA>(2);
    Seconds(0.5);
    // The third call comes from the end of this second show, after one from the first show and one
    // from the first hide. The hide below must add none.
    EXPECT_EQ(calls.size(), 3u);
    ASSERT_TRUE(TapButton("Close"));
    Seconds(0.5);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PopupUITest, PopupTweensRunInRealTimeSoPopupsOpenAndCloseWhileTheGameIsPaused) {
    // With game time stopped, a tween that ran on it would stay at its start and the callback
    // count at 0. The frames still advance real time, and 0.4 s covers a 0.25 s tween.
    engine::Time::SetTimeScale(0);
    int ended = 0;
    BasePopup* a = popups->ShowPopup<PopupA>(1, true, true, "", [&](const std::any&) { ++ended; });
    Seconds(0.4);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(a->transform().localScale(), Vec3(1));
    ASSERT_TRUE(TapButton("Close"));
    Seconds(0.4);
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(ended, 2);
}

TEST_F(PopupUITest, AFullScreenPopupSwitchesTheMainCameraOffAndBackOnBeforeItsHidePlays) {
    // Replaces the template from the set-up before C is first requested, so that the instance is
    // built full screen.
    RegisterPopup<PopupC>({.fullScreen = true});
    BasePopup* c = popups->ShowPopup<PopupC>();
    EXPECT_FALSE(camera->activeSelf());
    // The camera must still be found while its object is inactive, as the hide has to switch it on
    // again.
    EXPECT_EQ(BasePopup::MainCamera(), camera);
    Seconds(0.5);
    c->HidePopup(nullptr, false);
    // No frame has run since the hide was asked for, so the camera comes back within the call
    // itself, while the popup is still at full size.
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_TRUE(Shown(c)) << "the hide has only begun";
    Seconds(0.5);
    EXPECT_FALSE(Shown(c));
    EXPECT_TRUE(camera->activeSelf());

    BasePopup* a = popups->ShowPopup<PopupA>();
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(camera->activeSelf()) << "other popups leave the camera alone";
}

TEST_F(PopupUITest, ShowAndHideTellTheAdTimerToPauseAndContinue) {
    std::vector<std::string> heard;
    const Observer::CallBackObserver pause =
        Observer::Bind(this, [&](const Observer::Payload&) { heard.push_back("pause"); });
    const Observer::CallBackObserver resume =
        Observer::Bind(this, [&](const Observer::Payload&) { heard.push_back("continue"); });
    Observer::Instance().AddObserver(ObserverKey::PAUSE_TIME_INTERSTITIALS, pause);
    Observer::Instance().AddObserver(ObserverKey::CONTINUTE_TIME_INTERSTITIALS, resume);
    BasePopup* a = popups->ShowPopup<PopupA>();
    Seconds(0.5);
    a->HidePopup(nullptr, false);
    // No frame runs between the hide and this check, so the continue message has to be sent when
    // the hide begins, not when the popup has gone.
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "continue"}));
}

// A show lasts the tween count times 0.25 s; the hide time is set against that to fall before,
// inside or after it.
struct ShowSequenceCase {
    const char* name;
    int tweenCount;
    double hideAfter;  // seconds after the show started
};

class HideDuringShow : public PopupUITest, public ::testing::WithParamInterface<ShowSequenceCase> {};

// A hide that comes before the show has finished plays back from where the show got to,
// and one that comes before anything moved finishes at once: either way the popup goes
// and the queue moves on.
TEST_P(HideDuringShow, APopupHiddenBeforeItsShowEndedStillGoesAndTheQueueMovesOn) {
    RegisterPopup<PopupA>({.tweenCount = GetParam().tweenCount});
    int hidden = 0;
    BasePopup* a = popups->ShowPopup<PopupA>();
    // B waits behind A for the whole case. It appears in the record only if the interrupted A lets
    // go of the queue.
    popups->ShowPopup<PopupB>();
    Seconds(GetParam().hideAfter);
    a->HidePopup([&](const std::any&) { ++hidden; }, false);
    // Enough for the longest rewind, one queue check and a margin: with two tweens, 0.5 s plus the
    // check plus 0.1 s.
    Seconds(GetParam().tweenCount * kShowSeconds + PopupUI::kQueueCheckSeconds + 0.1);
    EXPECT_FALSE(Shown(a));
    // Exactly one call, also when the show had not moved and there was nothing to play back.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(a->transform().localScale(), Vec3(0));
    EXPECT_EQ(shows, (std::vector<std::string>{"PopupA", "PopupB"}));
}

// Zero seconds runs no frame at all. With two tweens the second starts at 0.25 s, so 0.12 falls
// inside the first, 0.37 inside the second, and 0.6 after the end at 0.5 s.
INSTANTIATE_TEST_SUITE_P(Popups, HideDuringShow,
                         ::testing::Values(ShowSequenceCase{"InTheSameFrame", 1, 0},
                                           ShowSequenceCase{"HalfwayThroughOneTween", 1, 0.12},
                                           ShowSequenceCase{"DuringTheFirstOfTwo", 2, 0.12},
                                           ShowSequenceCase{"DuringTheSecondOfTwo", 2, 0.37},
                                           ShowSequenceCase{"AfterTheShow", 2, 0.6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupUITest, TheChainOfTwoTweensPlaysForwardThenBackInOrder) {
    // The template splits the scale evenly: the first tween goes from 0 to 0.5 and the second from
    // 0.5 to 1. The scale therefore tells which tween is moving.
    RegisterPopup<PopupA>({.tweenCount = 2});
    BasePopup* a = popups->ShowPopup<PopupA>();
    const std::vector<engine::Tween>& sequence = a->ShowSequence();
    ASSERT_EQ(sequence.size(), 2u);
    Seconds(kShowSeconds + 0.05);
    EXPECT_TRUE(sequence[0].IsComplete());
    EXPECT_GT(sequence[1].Elapsed(), 0);
    Seconds(kShowSeconds);
    EXPECT_EQ(a->transform().localScale(), Vec3(1));
    a->HidePopup(nullptr, false);
    // About 0.125 s into the rewind, the second tween is partway back, so the scale lies between
    // 0.5 and 1. Another 0.25 s later the first is rewinding below 0.5, and after 0.625 s the 0.5
    // s rewind is over.
    Seconds(kShowSeconds / 2);
    EXPECT_TRUE(sequence[0].IsComplete()) << "the last tween rewinds first";
    EXPECT_LT(a->transform().localScale().x, 1.0f);
    EXPECT_GT(a->transform().localScale().x, 0.5f);
    Seconds(kShowSeconds);
    EXPECT_LT(a->transform().localScale().x, 0.5f);
    EXPECT_TRUE(Shown(a));
    Seconds(kShowSeconds);
    EXPECT_FALSE(Shown(a));
}

struct MissingCase {
    const char* name;
    bool registerWrongClass;  // a template exists but holds another popup class
    const char* error;
};

class MissingTemplates : public PopupUITest, public ::testing::WithParamInterface<MissingCase> {};

// The set-up registers no template for this class, so it has one only when a test adds it.
class PopupD : public TestPopup {};

TEST_P(MissingTemplates, ARequestWithoutAUsableTemplateIsALoggedErrorAndNoPopup) {
    if (GetParam().registerWrongClass)
        engine::BlueprintLibrary::Register("Assets/Popup/PopupD.blueprint",
                                           {"PopupD", [](GameObject& root) { root.AddComponent<PopupA>(); }});
    // Counted from here, so errors logged earlier do not matter. The queued and the forced request
    // must log one each.
    const uint64_t errors = engine::log::ErrorCount();
    EXPECT_EQ(popups->ShowPopup<PopupD>(), nullptr);
    EXPECT_EQ(popups->ShowPopup<PopupD>(std::any(), true, true), nullptr);
    EXPECT_EQ(engine::log::ErrorCount(), errors + 2);
    EXPECT_EQ(engine::log::RecentErrors().back(), GetParam().error);
    EXPECT_TRUE(popups->PopupPoolList().empty());
    EXPECT_EQ(popups->QueuedCount(), 0u);
    // A few frames pass first, so that an object whose destruction waits for the end of a frame is
    // no longer counted as a child.
    Seconds(0.1);
    EXPECT_EQ(popups->transform().childCount(), 0u) << "a template without the class leaves nothing";
    EXPECT_NE(popups->ShowPopup<PopupA>(), nullptr) << "the manager carries on";
}

INSTANTIATE_TEST_SUITE_P(
    Popups, MissingTemplates,
    ::testing::Values(MissingCase{"NoTemplate", false, "Missing asset: Assets/Popup/PopupD.blueprint"},
                      MissingCase{"AnotherClass", true, "Popup template PopupD holds no PopupD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupUITest, HideAllPopupHidesTheShownOnesAndForgetsTheWaitingOnes) {
    BasePopup* a = popups->ShowPopup<PopupA>();
    BasePopup* b = popups->ShowPopup<PopupB>(std::any(), true, true);
    popups->ShowPopup<PopupC>();
    Seconds(0.5);
    popups->HideAllPopup();
    EXPECT_EQ(popups->QueuedCount(), 0u);
    // Long enough for both rewinds and for the queue to be looked at again, so C would have been
    // recorded if its request had survived.
    Seconds(1.5);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(b));
    EXPECT_EQ(shows, (std::vector<std::string>{"PopupA", "PopupB"}));
}

TEST_F(PopupUITest, ClearAllPopupDestroysThePooledPopupsAndAWaitingRequestForOneIsSkipped) {
    BasePopup* a = popups->ShowPopup<PopupA>();
    popups->ShowPopup<PopupB>();
    // The reference turns empty when the popup is destroyed; the raw pointer would give no sign of
    // it and must not be used after the clear.
    engine::Ref<BasePopup> aRef = a;
    popups->ClearAllPopup();
    EXPECT_TRUE(popups->PopupPoolList().empty());
    Seconds(1);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(shows, std::vector<std::string>{"PopupA"});
    EXPECT_EQ(popups->QueuedCount(), 0u);
}

TEST_F(PopupUITest, AToastShowsItsMessageForASecondThenSlidesUpFadingAndGoes) {
    engine::BlueprintLibrary::Register(
        "Assets/Popup/ToastPopup.blueprint",
        {"ToastPopup", [](GameObject& root) {
             engine::RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0}, {600, 120});
             auto* toast = root.AddComponent<ToastPopup>();
             root.AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::Scale,
                                                               .to = Vec3(1),
                                                               .from = Vec3(0),
                                                               .duration = kShowSeconds,
                                                               .autoplay = false});
             GameObject* label = engine::CreateUiObject("Message", &root.transform());
             // The popup writes its message through this pointer, so the template has to set it.
             toast->content = label->AddComponent<engine::Text>();
         }});
    popups->ShowToast("");
    EXPECT_TRUE(popups->PopupPoolList().empty()) << "an empty message shows nothing";

    popups->ShowToast("Saved");
    ASSERT_EQ(popups->PopupPoolList().size(), 1u);
    // The toast is fetched from the pool as a BasePopup, and the cast confirms its class before
    // its own fields are read.
    auto* toast = dynamic_cast<ToastPopup*>(popups->PopupPoolList()[0].Get());
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(Shown(toast));
    EXPECT_EQ(toast->content->text, "Saved");
    Seconds(0.9);
    EXPECT_EQ(toast->transform().localPosition().y, 0);
    EXPECT_EQ(toast->content->color.a, 1);
    Seconds(0.35);  // the second is up: a quarter into the slide
    const float y = toast->transform().localPosition().y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, toast->offsetY);
    EXPECT_LT(toast->content->color.a, 1);
    EXPECT_GT(toast->content->color.a, 0);
    // Now about 1.55 s after the show, the slide is over and must rest on its exact end values;
    // the hide follows and takes another 0.25 s.
    Seconds(0.3);
    EXPECT_EQ(toast->transform().localPosition().y, toast->offsetY);
    EXPECT_EQ(toast->content->color.a, 0);
    Seconds(kShowSeconds + 0.05);
    EXPECT_FALSE(Shown(toast));
    EXPECT_FALSE(popups->HasPopupWasShown());
}

TEST_F(PopupUITest, ThePopupManagerShowsAndHidesItsCanvasAndRunsTheCloseActionOnHide) {
    engine::Canvas* canvas = popups->canvas.Get();
    ASSERT_EQ(canvas, popups->gameObject().GetComponent<engine::Canvas>()) << "taken when it woke";
    int closed = 0;
    // Hiding before any show has no close action to run and must only switch the canvas off.
    popups->OnHide();
    EXPECT_FALSE(canvas->enabled());
    popups->OnShow(UiAction([&] { ++closed; }));
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(closed, 0);
    popups->OnHide();
    EXPECT_FALSE(canvas->enabled());
    EXPECT_EQ(closed, 1);
    // The data is an int, not an action, and must not keep the canvas from showing.
    popups->OnShow(std::any(3));
    EXPECT_TRUE(canvas->enabled());
}

// Starts its further animations when the popup is initialised. It does not derive from TestPopup,
// so it leaves no entry in the shows list.
class StarsPopup : public UI::Presenter::Base::AnimationBasePopup {
  public:
    void InitializePopup(const std::any&) override { ShowAnimation(); }
};

TEST_F(PopupUITest, AnAnimationPopupPlaysItsFurtherAnimationsFromTheStartAndRewindsThem) {
    RegisterPopup<StarsPopup>({.extra = [](GameObject& root) {
        GameObject* star = engine::CreateUiObject("Star", &root.transform());
        auto* spin = star->AddComponent<engine::TweenAnimation>();
        spin->Add({.kind = engine::TweenKind::LocalRotate,
                   .to = Vec3(0, 0, 90),
                   .from = Vec3(0),
                   .duration = 0.5f,
                   .autoplay = false});
        // The extra step runs last in the template, when the popup component is already on the
        // root, so GetComponent finds it.
        root.GetComponent<StarsPopup>()->animations.emplace_back(spin);
    }});
    auto* popup = popups->ShowPopup<StarsPopup>();
    engine::Transform& star = *popup->transform().Find("Star");
    Seconds(0.6);
    EXPECT_NEAR(star.localEulerAngles().z, 90, 0.01);
    popup->HideAnimation();
    // Checked without a frame in between: HideAnimation must put the star back at once, not play
    // the spin backwards.
    EXPECT_NEAR(star.localEulerAngles().z, 0, 0.01);
    popup->ShowAnimation();
    Seconds(0.25);
    // Halfway through the 0.5 s spin. The wide bounds hold for different easing curves and still
    // rule out a star that is at rest or already finished.
    EXPECT_GT(star.localEulerAngles().z, 10);
    EXPECT_LT(star.localEulerAngles().z, 89);
}

}  // namespace
}  // namespace popuptest
