/*
 * Checks which contact callbacks the physics world raises, on which side and in which step. Make
 * builds an object of a given kind, Steps advances the simulation, and Heard returns the listener
 * that counts the enters, stays and exits of that object. The basic rhythm is that the step in
 * which two shapes first touch raises enter, each later step raises stay, and separation raises
 * exit, while disabling, deactivating or destroying a side raises no exit. Many tests rest for 200
 * steps first, because bodies that have fallen asleep must still notice changes.
 */
#include "PhysicsTestKit.h"

#include <cmath>

using namespace engine;
using namespace engine::testing;

namespace {

class ContactTest : public PhysicsFixture {
  protected:
    // Puts `mover` at `position` the way its kind moves.
    void Place(GameObject* mover, Kind kind, const Vec3& position) {
        if (kind == Kind::Character) {
            // A character moves by displacement through its controller, so the target is turned
            // into a difference from where it stands now.
            mover->GetComponent<CharacterController>()->Move(position - mover->transform().position());
            return;
        }
        mover->transform().SetPosition(position);
    }
};

// A component whose class does not listen for stays is left out of them after the first;
// one that listens, on the same object, hears every step.
TEST_F(ContactTest, StaysGoOnlyToTheComponentsThatListenForThem) {
    // Overrides enter alone and leaves the stay callback to the base class, which is how the
    // physics can find out that it does not listen.
    struct Deaf : Component {
        int enters = 0;
        void OnTriggerEnter(Collider&) override { ++enters; }
    };
    GameObject* zone = Make("zone", Kind::Trigger, {0, 0, 0}, Vec3(2));
    auto* deaf = zone->AddComponent<Deaf>();
    GameObject* mover = Make("mover", Kind::Kinematic, {0, 0, 0});
    Steps(5);
    EXPECT_EQ(deaf->enters, 1);
    EXPECT_FALSE(deaf->hearsTriggerStay());
    EXPECT_TRUE(Heard(zone).hearsTriggerStay());
    // Of the five steps the first raises enter and the other four raise stay.
    EXPECT_EQ(Heard(zone).stays, 4);
    EXPECT_EQ(Heard(mover).stays, 4);
}

TEST_F(ContactTest, EveryKindEntersStaysAndLeavesATriggerAndBothSidesHear) {
    for (Kind kind : {Kind::Static, Kind::Trigger, Kind::Kinematic, Kind::Dynamic, Kind::Character}) {
        SCOPED_TRACE(NameOf(kind));
        GameObject* zone = Make("zone", Kind::Trigger, {0, 0, 0}, Vec3(2));
        GameObject* mover = Make("mover", kind, {-6, 0, 0});
        // Lets the pair settle apart first, so that the enter comes from the move and not from
        // creation.
        Steps(2);
        Place(mover, kind, {0, 0, 0});
        Steps(4);
        EXPECT_EQ(Heard(zone).enters, 1);
        EXPECT_EQ(Heard(mover).enters, 1);
        // Four steps inside: one enter, then three stays.
        EXPECT_EQ(Heard(zone).stays, 3);
        EXPECT_EQ(Heard(mover).stays, 3);
        EXPECT_EQ(Heard(zone).exits, 0);
        Place(mover, kind, {6, 0, 0});
        Steps(2);
        EXPECT_EQ(Heard(zone).exits, 1);
        EXPECT_EQ(Heard(mover).exits, 1);
        // A trigger raises trigger events only, even against a dynamic body.
        EXPECT_EQ(Heard(zone).collisionEnters + Heard(mover).collisionEnters, 0);
        world.Destroy(zone);
        world.Destroy(mover);
        // Lets the destruction take effect, so that the next kind starts in an empty world.
        Steps(1);
    }
}

TEST_F(ContactTest, FallingBodyCollidesWithTheFloorAndSeesTheNormal) {
    GameObject* floor = Floor();
    GameObject* crate = Make("crate", Kind::Dynamic, {0, 2, 0}, Vec3(1), true);
    Steps(60);
    // A reference to the live listener, so the exits read further down include what happens after
    // the crate is lifted.
    const Listener& heard = Heard(crate);
    ASSERT_EQ(heard.collisionEnters, 1);
    EXPECT_EQ(Heard(floor).collisionEnters, 1);
    EXPECT_EQ(heard.lastCollision.gameObject(), floor);
    ASSERT_FALSE(heard.lastCollision.contacts.empty());
    EXPECT_GT(heard.lastCollision.contacts.front().normal.y, 0.9f)
        << "points from the floor toward the crate";
    // Half the height of a crate of size 1 resting on a floor whose top is at y = 0.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    // Two solid shapes raise collision events, not trigger events.
    EXPECT_EQ(heard.enters, 0);

    // Teleporting the body away must end the contact just as moving apart would.
    crate->transform().SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(heard.collisionExits, 1);
    EXPECT_EQ(Heard(floor).collisionExits, 1);
}

TEST_F(ContactTest, TriggerEnabledAroundARestingCharacterRaisesEnterAndDisablingRaisesNoExit) {
    Floor();
    GameObject* player = Make("player", Kind::Character, {0, 1, 0});
    Steps(200);  // long enough for everything to fall asleep
    GameObject* spot = Make("spot", Kind::Trigger, {0, 1.2f, 0}, Vec3(2));  // clear of the floor
    auto* spotCollider = spot->GetComponent<BoxCollider>();
    // Neither side moves in this step; the new trigger alone has to find the sleeping character.
    Steps(1);
    EXPECT_EQ(Heard(spot).enters, 1);
    EXPECT_EQ(Heard(player).enters, 1);

    // Three ways of taking a side out and bringing it back follow: the trigger's collider, the
    // trigger's object and the player's object. With the first enter that makes four.
    spotCollider->SetEnabled(false);
    Steps(3);
    spotCollider->SetEnabled(true);
    Steps(1);
    spot->SetActive(false);
    Steps(3);
    spot->SetActive(true);
    Steps(1);
    player->SetActive(false);
    Steps(3);
    player->SetActive(true);
    Steps(1);
    EXPECT_EQ(Heard(spot).enters, 4) << "every return raises enter again";
    EXPECT_EQ(Heard(player).enters, 4);
    EXPECT_EQ(Heard(spot).exits, 0);
    EXPECT_EQ(Heard(player).exits, 0);

    world.Destroy(spot);
    Steps(3);
    // Destroying the trigger ends the pair as silently as disabling it did.
    EXPECT_EQ(Heard(player).exits, 0);
}

TEST_F(ContactTest, ReparentingAndResizingKeepContacts) {
    GameObject* zone = Make("zone", Kind::Trigger, {0, 0, 0}, Vec3(2));
    GameObject* mover = Make("mover", Kind::Kinematic, {0, 0, 0});
    GameObject* holder = world.CreateGameObject("holder");
    holder->transform().SetPosition({3, 0, 0});
    Steps(2);
    // The mover keeps its place in the world although the new parent is at x = 3, so the overlap
    // goes on.
    mover->transform().SetParent(&holder->transform());
    Steps(2);
    zone->GetComponent<BoxCollider>()->SetSize(Vec3(3));
    Steps(2);
    // The collider is a trigger already; setting the same value again must not restart the pair.
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Steps(2);
    EXPECT_EQ(Heard(zone).enters, 1);
    EXPECT_EQ(Heard(mover).enters, 1);
    EXPECT_EQ(Heard(zone).exits, 0);
    // Eight steps in all: one enter and seven stays, so none of the changes cost a step of
    // contact.
    EXPECT_EQ(Heard(mover).stays, 7);
}

TEST_F(ContactTest, RestingBodiesMovedAfterALongRestUpdateTheirContacts) {
    GameObject* zone = Make("zone", Kind::Trigger, {0, 0, 0}, Vec3(2));
    GameObject* placed = Make("placed", Kind::Kinematic, {6, 0, 0});
    GameObject* pushed = Make("pushed", Kind::Kinematic, {-6, 0, 0});
    // A static post two levels down a hierarchy, moved only through its ancestors.
    GameObject* holder = world.CreateGameObject("holder");
    GameObject* arm = world.CreateGameObject("arm", &holder->transform());
    GameObject* post = Make("post", Kind::Static, {0, 0, 0});
    post->transform().SetParent(&arm->transform(), false);
    // Carries the post to z = 6, well outside the zone, which reaches only 1 from its centre.
    holder->transform().SetPosition({0, 0, 6});
    Steps(200);

    // Three ways of moving a resting object: writing its transform, asking the rigidbody, and
    // moving only its ancestors.
    placed->transform().SetPosition({0.5f, 0, 0});
    pushed->GetComponent<Rigidbody>()->MovePosition({-0.5f, 0, 0});
    arm->transform().SetLocalPosition({0, 0, -3});
    // Holder at 3 plus arm at -3 puts the post at z = 0, inside the zone. Both ancestors change
    // before the step, so the post's final place depends on combining them.
    holder->transform().SetPosition({0, 0, 3});  // the arm has not been read since it moved
    Steps(2);
    EXPECT_EQ(Heard(zone).enters, 3);
    EXPECT_EQ(Heard(placed).enters, 1);
    EXPECT_EQ(Heard(pushed).enters, 1);
    EXPECT_EQ(Heard(post).enters, 1);
    EXPECT_NEAR(pushed->transform().position().x, -0.5f, 1e-4f);

    // Rests again, now in contact, so that leaving is also tested from sleep.
    Steps(200);
    placed->transform().SetPosition({6, 0, 0});
    pushed->GetComponent<Rigidbody>()->MovePosition({-6, 0, 0});
    // Holder at 9 plus arm at -3 takes the post back out to z = 6.
    holder->transform().SetPosition({0, 0, 9});
    Steps(2);
    EXPECT_EQ(Heard(zone).exits, 3);
    EXPECT_EQ(Heard(post).exits, 1);
}

TEST_F(ContactTest, TriggerEnabledAroundSleepingBodiesRaisesEnter) {
    Floor();
    GameObject* crate = Make("crate", Kind::Dynamic, {0, 0.5f, 0}, Vec3(1), true);
    GameObject* bill = Make("bill", Kind::Kinematic, {3, 0.5f, 0});
    Steps(200);
    // Without these two checks the test could pass on bodies that were still awake.
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    ASSERT_TRUE(bill->GetComponent<Rigidbody>()->IsSleeping());
    // Spans x from -1 to 4, so it covers both the crate at 0 and the bill at 3.
    GameObject* zone = Make("zone", Kind::Trigger, {1.5f, 0.6f, 0}, {5, 1, 2});  // clear of the floor
    Steps(1);
    EXPECT_EQ(Heard(zone).enters, 2);
    EXPECT_EQ(Heard(crate).enters, 1);
    EXPECT_EQ(Heard(bill).enters, 1);

    Steps(200);
    zone->GetComponent<Collider>()->SetEnabled(false);
    Steps(3);
    zone->GetComponent<Collider>()->SetEnabled(true);
    Steps(1);
    // Two enters from before and one more for each sleeping body when the collider returns.
    EXPECT_EQ(Heard(zone).enters, 4);
    EXPECT_EQ(Heard(zone).exits, 0);
}

TEST_F(ContactTest, SleepingPairsGoOnStayingAndTriggersThatDoNotMoveSleep) {
    Floor();
    // Reaches from y = 0.1 to 1.9. The third crate rests with its underside near y = 2, so just
    // two of the four are inside.
    GameObject* zone = Make("zone", Kind::Trigger, {0, 1, 0}, {3, 1.8f, 3});  // around the lower two crates
    std::vector<GameObject*> crates;
    for (int i = 0; i < 4; ++i)
        crates.push_back(Make("crate", Kind::Dynamic, {0, 0.5f + i * 1.01f, 0}, Vec3(1), true));
    for (int i = 0; i < 20; ++i) Make("far zone", Kind::Trigger, {10.0f + i * 3, 0.5f, 10});
    Steps(300);
    for (GameObject* crate : crates) EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    // Counts the whole world, so the zone and the twenty far triggers must be asleep as well as
    // the crates.
    EXPECT_EQ(physics.stats().awakeBodies, 0u);
    // Taken after the stack has come to rest, since the number of stays while it settles is of no
    // interest.
    const int stays = Heard(zone).stays;
    Steps(10);
    EXPECT_EQ(Heard(zone).stays, stays + 10 * 2) << "the crates inside keep staying while asleep";
    EXPECT_EQ(Heard(zone).exits, 0);
}

// What a callback does to the pair it is told about, and who hears the rest of the step.
struct CallbackCase {
    // The zone's callback runs act on the first mover it hears about. The two counts then say
    // which of the remaining callbacks in that step are still delivered.
    const char* name;
    std::function<void(GameObject& zone, GameObject& first)> act;
    int firstEnters;      // the mover the zone heard about first
    int bystanderEnters;  // a second mover that entered in the same step
};

TEST_F(ContactTest, CallbacksMayDestroyDeactivateOrDisableWithoutLostOrDoubleEvents) {
    // Destroying the zone still lets both movers hear their enter, whereas deactivating or
    // disabling it silences both at once. Acting on the first mover must leave the bystander's
    // enter alone. In the destroy mover row the first count is never compared, because that mover
    // is gone by then.
    const CallbackCase cases[] = {
        {"destroy zone", [](GameObject& zone, GameObject&) { World::Current()->Destroy(&zone); }, 1, 1},
        {"destroy mover", [](GameObject&, GameObject& first) { World::Current()->Destroy(&first); }, 0, 1},
        {"deactivate zone", [](GameObject& zone, GameObject&) { zone.SetActive(false); }, 0, 0},
        {"deactivate mover", [](GameObject&, GameObject& first) { first.SetActive(false); }, 0, 1},
        {"disable zone collider",
         [](GameObject& zone, GameObject&) { zone.GetComponent<Collider>()->SetEnabled(false); }, 0, 0},
        {"disable mover collider",
         [](GameObject&, GameObject& first) { first.GetComponent<Collider>()->SetEnabled(false); }, 0, 1},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* zone = Make("zone", Kind::Trigger, {0, 0, 0}, Vec3(3));
        GameObject* first = Make("first", Kind::Kinematic, {-9, 0, 0});
        GameObject* bystander = Make("bystander", Kind::Kinematic, {9, 0, 0});
        // The refs turn false once their object is destroyed. Below, each is tested before its
        // object is used, because the raw pointers would dangle.
        Ref<GameObject> zoneRef(zone), firstRef(first), bystanderRef(bystander);
        bool acted = false;
        Heard(zone).onEnter = [&](Component& self, Collider& other) {
            // The zone hears about the bystander too and hears enters again later; the action must
            // run only once per case.
            if (acted) return;
            acted = true;
            // The expected counts depend on this order: if the bystander were reported first, the
            // action would hit the wrong mover.
            EXPECT_EQ(&other.gameObject(), first);
            c.act(self.gameObject(), other.gameObject());
        };
        Steps(1);
        // Both movers go from outside the zone to inside before the same step, so their events are
        // raised together.
        first->transform().SetPosition({-0.5f, 0, 0});
        bystander->transform().SetPosition({0.5f, 0, 0});
        Steps(4);
        EXPECT_TRUE(acted);
        if (firstRef) {
            EXPECT_EQ(Heard(first).enters, c.firstEnters);
        }
        if (bystanderRef) {
            EXPECT_EQ(Heard(bystander).enters, c.bystanderEnters);
        }
        for (const Ref<GameObject>& ref : {zoneRef, firstRef, bystanderRef}) {
            if (ref) {
                // Whatever the callback did, no survivor may hear an exit.
                EXPECT_EQ(Heard(ref.Get()).exits, 0) << ref->name();
            }
        }
        // Switches everything that survived back on, to see that an interrupted pair can form
        // again.
        for (const Ref<GameObject>& ref : {zoneRef, firstRef, bystanderRef}) {
            if (!ref) continue;
            ref->SetActive(true);
            if (Collider* collider = ref->GetComponent<Collider>()) collider->SetEnabled(true);
        }
        Steps(1);
        if (zoneRef && firstRef) {
            // Zone and first mover both survive only in the deactivate and disable cases, where
            // the mover had heard nothing. It must now hear exactly one enter, 0 + 1.
            EXPECT_EQ(Heard(first).enters, c.firstEnters + (c.firstEnters ? 0 : 1));
        }
        for (const Ref<GameObject>& ref : {zoneRef, firstRef, bystanderRef})
            if (ref) world.Destroy(ref.Get());
        // Runs while the locals captured by the zone's callback still exist.
        Steps(1);
    }
}

TEST_F(ContactTest, ABodyMayDestroyItselfFromItsOwnCollisionCallback) {
    GameObject* floor = Floor();
    GameObject* crate = Make("crate", Kind::Dynamic, {0, 1, 0}, Vec3(1), true);
    Ref<GameObject> crateRef(crate);
    // Destroys the very object whose callback is running, in the middle of event delivery.
    Heard(crate).onEnter = [](Component& self, Collider&) { World::Current()->Destroy(&self.gameObject()); };
    Steps(60);
    EXPECT_FALSE(crateRef);
    // The floor is still told of the touch although the crate asked to be destroyed, and it hears
    // no exit for it.
    EXPECT_EQ(Heard(floor).collisionEnters, 1);
    EXPECT_EQ(Heard(floor).collisionExits, 0);
    // No contact may be left behind that refers to the destroyed body.
    EXPECT_EQ(physics.stats().contacts, 0u);
}

TEST_F(ContactTest, IgnoredLayersNeverPairAndTouchOnceAllowedAgain) {
    constexpr int kSpots = 8, kCash = 9;
    Physics::IgnoreLayerCollision(kSpots, kCash);
    GameObject* spot = Make("spot", Kind::Trigger, {0, 0, 0}, Vec3(2));
    spot->SetLayer(kSpots);
    GameObject* bill = Make("bill", Kind::Kinematic, {0, 0, 0});
    bill->SetLayer(kCash);
    Steps(3);
    EXPECT_EQ(Heard(spot).enters, 0);
    // Ignored layers are filtered out before a pair is even counted, not merely silenced.
    EXPECT_EQ(physics.stats().broadphasePairs, 0u);
    // Asked with the layers swapped: the setting holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kCash, kSpots));
    Physics::IgnoreLayerCollision(kSpots, kCash, false);
    // Nothing has moved, so the enter comes from the changed layer rule alone.
    Steps(1);
    EXPECT_EQ(Heard(spot).enters, 1);
    bill->SetLayer(kSpots + 1);
    // The bill has just changed to a layer that was not ignored. Ignoring that one as well, before
    // the step, has to end a contact already under way.
    Physics::IgnoreLayerCollision(kSpots, kSpots + 1);
    Steps(1);
    EXPECT_EQ(Heard(spot).exits, 1) << "a pair that becomes ignored ends";
}

TEST_F(ContactTest, LayerChangesAfterALongRestPairAndUnpairAndLayersStillCollide) {
    constexpr int kSpots = 8, kCash = 9, kLoose = 10, kGround = 3, kCrates = 4;
    Physics::IgnoreLayerCollision(kSpots, kCash);
    // Spot and bill overlap from the start, so only their ignored layers keep them from pairing.
    GameObject* spot = Make("spot", Kind::Trigger, {0, 3, 0}, Vec3(2));  // clear of the floor
    spot->SetLayer(kSpots);
    GameObject* bill = Make("bill", Kind::Kinematic, {0, 3, 0});
    bill->SetLayer(kCash);
    Floor()->SetLayer(kGround);
    GameObject* crate = Make("crate", Kind::Dynamic, {6, 2, 0}, Vec3(1), true);
    crate->SetLayer(kCrates);
    Steps(200);
    EXPECT_EQ(Heard(spot).enters, 0);
    EXPECT_EQ(Heard(crate).collisionEnters, 1);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "rests on a floor of another layer";

    // Changing the layer must wake the pairing for a body that has rested for 200 steps.
    bill->SetLayer(kLoose);
    Steps(1);
    EXPECT_EQ(Heard(spot).enters, 1);
    EXPECT_EQ(Heard(bill).enters, 1);
    Steps(200);
    // Returning to the ignored layer ends the pair, and both sides hear the exit.
    bill->SetLayer(kCash);
    Steps(1);
    EXPECT_EQ(Heard(spot).exits, 1);
    EXPECT_EQ(Heard(bill).exits, 1);
}

}  // namespace

TEST_F(ContactTest, AnimatedScaleWobbleKeepsTheBodyAndItsContactsAndARealChangeResizes) {
    GameObject* floor = Floor();
    GameObject* crate = Make("crate", Kind::Dynamic, {0, 0.5f, 0}, Vec3(1), true);
    Make("zone", Kind::Trigger, {2, 0.5f, 0});  // spans x 1.5 to 2.5
    Steps(30);
    ASSERT_EQ(Heard(crate).collisionEnters, 1);
    // Baseline after the setup, so that only rebuilds caused by the wobble count.
    const size_t rebuilt = physics.stats().rebuilds;

    // A breath: the scale changes a little every frame, as an animation clip moves it.
    for (int i = 0; i < 40; ++i) {
        // s stays between 0.97 and 1.03. The height is left at 1, so the crate keeps resting on
        // the floor.
        const float s = 1 + 0.03f * std::sin(static_cast<float>(i) * 0.4f);
        crate->transform().SetLocalScale({s, 1, 1 + 0.7f * (s - 1)});
        Steps(1);
    }
    EXPECT_EQ(physics.stats().rebuilds, rebuilt) << "no body is rebuilt for the wobble";
    EXPECT_EQ(Heard(crate).collisionEnters, 1);
    EXPECT_EQ(Heard(crate).collisionExits, 0);
    EXPECT_EQ(Heard(floor).collisionExits, 0);
    // At its widest the crate reaches x = 0.515, far from the zone's edge at 1.5.
    EXPECT_EQ(Heard(crate).enters, 0);

    // Four times as wide reaches the zone: the shape really grew.
    crate->transform().SetLocalScale({4, 1, 1});
    // The crate now spans x from -2 to 2 and so overlaps the zone, while it goes on resting on the
    // floor.
    Steps(2);
    EXPECT_EQ(Heard(crate).enters, 1);
    EXPECT_EQ(Heard(crate).collisionExits, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0.5f, 0}, {1, 0, 0}, 10, hit));
    EXPECT_EQ(&hit.collider->gameObject(), crate);
    // The ray comes from x = -5 and meets the widened crate at its left face, which shows that
    // queries see the new size as well.
    EXPECT_NEAR(hit.point.x, -2.0f, 0.05f);
}
