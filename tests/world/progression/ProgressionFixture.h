/*
 * Shared ground for the progression tests: SetUp supplies the unlock tables, Start or Restart
 * brings up a world, and the helpers add pads, move time and read back wallet and records. Tests
 * change tables before Start, since launching comes after them, and use the other helpers only
 * once a world is running. Pads and the body belong to the current world, so references to them
 * end with it.
 */
#pragma once
// The game's holders with two guest rooms in the room table, a tween service, and pads made
// the way the scene's templates make them (a trigger, a TimerBuild, a price label).
#include <string>

#include "core/CoreFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Text.h"
#include "world/progression/MainRoomPosition.h"
#include "world/progression/OtherRoomPosition.h"

class ProgressionFixture : public CoreFixture {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        CoreFixture::SetUp();
        // Entry n of each array belongs to level n + 1. Room_2 costs 100 once Room_1 is at level
        // 1, then 180 once Storage_1 is; Room_1's second level costs 280 and needs Room_2 at level
        // 2. The first conditions of Room_1 and Room_3 have an empty id.
        tables["Data/RoomData_Map01.json"] =
            R"({"data":[{"id":"AREA_1","lstRoom":[)"
            R"({"id":"Room_1","costUpgrade":[0,280],"starEarn":[0,3],"starEarnAds":[0,6],"moneyMultiply":[1,2],"upgradeConditions":[{"idCondition":"","levelCondition":1},{"idCondition":"Room_2","levelCondition":2}],"directionType":0},)"
            R"({"id":"Room_3","costUpgrade":[120],"starEarn":[2],"starEarnAds":[4],"moneyMultiply":[1],"upgradeConditions":[{"idCondition":"","levelCondition":1}],"directionType":0},)"
            R"({"id":"Room_2","costUpgrade":[100,180],"starEarn":[2,3],"starEarnAds":[4,6],"moneyMultiply":[1,2],"upgradeConditions":[{"idCondition":"Room_1","levelCondition":1},{"idCondition":"Storage_1","levelCondition":1}],"directionType":1}]}]})";
        tables["Data/Other_Room_Unlock.csv"] =
            "WC_1,Room_3,1,100,2,3,20,2,Left\nParking_1,Player_Level,2,300,3,0,20,2,Left\n";
    }

    void Start(int money) {
        body = nullptr;  // of the world Launch replaces
        Launch();
        world->AddService<engine::TweenService>();
        saves->MoneyLocalData()->Save(money);
        // At this step the tutorial does not hold Room_2's pad back. Tests of the tutorial save
        // another step after Start.
        saves->TutorialLocalData()->Save(18);
    }
    // Unlike Start, this writes neither money nor tutorial step, so a test sees what was saved
    // before.
    void Restart() {
        body = nullptr;
        Relaunch();
        world->AddService<engine::TweenService>();
    }

    // A guest-room pad with its trigger, what is seen of it and its price label.
    MainRoomPosition& AddRoomPad(const std::string& id) { return AddPad<MainRoomPosition>(id); }

    template <typename T>
    T& AddPad(const std::string& id) {
        engine::GameObject* root = world->CreateGameObject(id);
        // The pad is added while its root is inactive and gets its fields before activation, so it
        // starts up with id, label and links in place. The frame at the end lets it settle before
        // the test looks.
        root->SetActive(false);
        root->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        engine::GameObject* shown = world->CreateGameObject("TimerBuild", &root->transform());
        shown->SetActive(false);
        engine::GameObject* label = world->CreateGameObject("Price", &shown->transform());
        auto* pad = root->AddComponent<T>();
        pad->id = id;
        // The marker field is needed for side rooms only; if constexpr keeps these lines from
        // being compiled for pad types without it.
        if constexpr (std::is_same_v<T, OtherRoomPosition>) {
            engine::GameObject* marker = world->CreateGameObject("Unlock", &root->transform());
            marker->SetActive(false);
            pad->unlock = marker;
        }
        pad->timerBuild = shown;
        pad->currencyText = label->AddComponent<engine::Text>();
        root->SetActive(true);
        Frames(kFrame);
        return *pad;
    }

    // The player's body, to step on and off pads with.
    engine::Collider& Body() {
        // Made on first use and then shared, so that stepping off and on involves the same
        // collider.
        if (!body) {
            engine::GameObject* object = world->CreateGameObject("Player");
            object->SetTag(UnlockObject::kPlayerBodyTag);
            body = object->AddComponent<engine::BoxCollider>();
        }
        return *body;
    }

    void Frames(double seconds) {
        // Time runs in whole frames, rounded up: 0.02 s plays two. The small slack stops a
        // rounding error in the sum from adding one more.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) world->Frame(kFrame);
    }
    int Money() const { return saves->MoneyLocalData()->data; }
    // Returns a copy, so a test must ask again after each change.
    ObjectInformationSaveData Record(const std::string& id) const {
        return saves->ObjectInformationLocalData()->GetObjectInformation(id);
    }

    // Points into the world, so it has to be cleared whenever the world is replaced.
    engine::BoxCollider* body = nullptr;
};
