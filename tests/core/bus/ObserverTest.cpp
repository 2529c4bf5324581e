/*
 * Checks the observer bus through listeners that append their name to a shared log, so one
 * comparison shows who was called and in which order. A test subscribes listeners, notifies a
 * topic and compares the log, and some tests change the subscriptions between or during
 * notifications. The log is not cleared by itself, so later expectations include earlier entries
 * unless a test clears it.
 */
#include <gtest/gtest.h>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/base/Log.h"

namespace {

struct Listener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> action;
    void OnEvent(const Observer::Payload& payload) {
        // Writes "a:x" for listener a with payload "x", and "a" without a payload. A payload that
        // is not a std::string makes any_cast throw.
        log->push_back(name + (payload.has_value() ? ":" + std::any_cast<std::string>(payload) : ""));
        // Runs after the name is logged, so a callback that removes its own listener has already
        // left its mark.
        if (action) action();
    }
    void Throw(const Observer::Payload&) { throw std::runtime_error("listener broke"); }
};

class ObserverTest : public ::testing::Test {
  protected:
    engine::World world;  // a fresh bus per test
    Observer& bus = Observer::Instance();
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
};

TEST_F(ObserverTest, EqualCallbacksAreOneSubscriptionAndTargetsAreDistinct) {
    bus.AddObserver("T", Observer::Bind(&a, &Listener::OnEvent));
    // A second Bind of the same target and method counts as equal to the first, so a is logged
    // once.
    bus.AddObserver("T", Observer::Bind(&a, &Listener::OnEvent));
    bus.AddObserver("T", Observer::Bind(&b, &Listener::OnEvent));
    bus.Notify("T", std::string("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "b:x"}));
    bus.RemoveObserver("T", Observer::Bind(&a, &Listener::OnEvent));
    bus.RemoveObserver("T", Observer::Bind(&c, &Listener::OnEvent));  // never added: ignored
    log.clear();
    bus.Notify("T");
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    bus.Notify("t");  // case matters
    EXPECT_EQ(log.size(), 1u);
    // Nobody subscribed to "t"; notifying it was enough to make the topic known.
    EXPECT_TRUE(bus.HasTopic("t"));
}

TEST_F(ObserverTest, FreedPlacesAreReusedLastFreedFirst) {
    Listener d{&log, "d"};
    for (Listener* l : {&a, &b, &c}) bus.AddObserver("T", Observer::Bind(l, &Listener::OnEvent));
    bus.RemoveObserver("T", Observer::Bind(&a, &Listener::OnEvent));
    bus.RemoveObserver("T", Observer::Bind(&b, &Listener::OnEvent));
    bus.AddObserver("T", Observer::Bind(&d, &Listener::OnEvent));  // takes b's place
    bus.Notify("T");
    // d was added last but runs before c, because it sits in a freed place ahead of c.
    EXPECT_EQ(log, (std::vector<std::string>{"d", "c"}));
}

TEST_F(ObserverTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    const uint64_t errors = engine::log::ErrorCount();
    bus.AddObserver("T", Observer::Bind(&a, &Listener::Throw));
    bus.AddObserver("T", Observer::Bind(&b, &Listener::OnEvent));
    bus.Notify("T");
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
    // rfind with position 0 is a starts-with test, so text may follow the message.
    EXPECT_EQ(engine::log::RecentErrors().back().rfind("Observer failed to notify: listener broke", 0), 0u);
}

TEST_F(ObserverTest, ChangesDuringANotificationFollowTheSnapshotRules) {
    // a removes b (not called this pass) and adds c (first called next pass).
    a.action = [&] {
        bus.RemoveObserver("T", Observer::Bind(&b, &Listener::OnEvent));
        bus.AddObserver("T", Observer::Bind(&c, &Listener::OnEvent));
        bus.RemoveObserver("T", Observer::Bind(&a, &Listener::OnEvent));
    };
    bus.AddObserver("T", Observer::Bind(&a, &Listener::OnEvent));
    bus.AddObserver("T", Observer::Bind(&b, &Listener::OnEvent));
    bus.Notify("T");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // a removed itself during the first pass, so this one adds c alone.
    bus.Notify("T");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ObserverTest, TopicTableHasDistinctStrings) {
    EXPECT_STREQ(ObserverKey::UNLOCK_SKIN, "UnlockSKin");
    EXPECT_STREQ(ObserverKey::UPGRADE_ROOM, "UPGRADE_ROOM");
    EXPECT_STREQ(ObserverKey::CONTINUTE_TIME_INTERSTITIALS, "ContinuteTimeInterstitials");
}

}  // namespace
