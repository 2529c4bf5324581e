/*
 * Follows staff pads from payment to hire and level-up. Body contact starts the payment, each step
 * goes to the saved record, and a full price raises the level, makes the staff member at the first
 * level and counts a quest. After that the pad stays hidden until the condition of its next level
 * holds and a notice makes it test again. AddStaffPad needs a launched world, and a pad must be
 * added again after a restart.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SunvaleQuestKey.h"
#include "world/progression/OtherNPCPosition.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCState.h"

namespace {

// Long enough to wait out the enter delay and fill a whole price, with a tenth of a second to
// spare.
constexpr double kPayment = UnlockObject::kEnterDelaySeconds + UnlockObject::kFillSeconds + 0.1;

class NpcPositionTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // Each row holds two prices and, at its end, the condition for each level. NPC_1 costs 150
        // once Room_3 is at level 1, then 600 once it is at level 2. NPC_4 costs 200 once Room_2
        // is at level 2, then 400 once NPC_4 itself is at level 1.
        tables["Data/NPC_Unlock.csv"] =
            "NPC_1,Room Attendant,150,600,,,\"Room_1,Room_2\",,,,Room_3,1,Room_3,2\n"
            "NPC_4,Toilet Supplier,200,400,,,WC_1,,,,Room_2,2,NPC_4,1\n";
        tables["Data/NPC_Definition.csv"] = "Player,1,1.5,3,1\n";
    }

    // A staff pad as the scene makes it: the trigger, the pad, its marker and the home.
    OtherNPCPosition& AddStaffPad(const std::string& id) {
        engine::GameObject* root = world->CreateGameObject(id);
        // The root stays inactive until its id and links are set, so the pad does not start up
        // half filled in.
        root->SetActive(false);
        root->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        engine::GameObject* shown = world->CreateGameObject("TimerBuild", &root->transform());
        shown->SetActive(false);
        engine::GameObject* marker = world->CreateGameObject("Unlock", &root->transform());
        marker->SetActive(false);
        auto* pad = root->AddComponent<OtherNPCPosition>();
        pad->id = id;
        pad->timerBuild = shown;
        pad->areaUnlock = marker;
        pad->positionBuildRoom = world->CreateGameObject("Home", &root->transform());
        pad->currencyText =
            world->CreateGameObject("Price", &shown->transform())->AddComponent<engine::Text>();
        // The pad gets a pointer to the fixture's blueprint, which outlives the pads made in a
        // test.
        pad->npc = &staff;
        root->SetActive(true);
        Frames(kFrame);
        return *pad;
    }
    void SetLevel(const std::string& id, int level) {
        // The frames that follow let the change reach the pads before the caller looks at them.
        saves->ObjectInformationLocalData()->ChangedObjectLevel(id, level, 0);
        Frames(0.1);
    }
    // Stepping off at the end matters: the next call then counts as a new entry, which is what
    // starts a payment.
    void Pay(UnlockObject& pad) {
        pad.OnTriggerEnter(Body());
        Frames(kPayment);
        pad.OnTriggerExit(Body());
    }
    int Count(const char* topic) const { return counts.contains(topic) ? counts.at(topic) : 0; }
    void CountQuests() {
        // Each binding is keyed by the address of its own counter. std::map does not move its
        // entries when others are added, so these addresses stay valid.
        for (const char* topic :
             {SunvaleQuestKey::Q_2, SunvaleQuestKey::Q_5, SunvaleQuestKey::Q_6, SunvaleQuestKey::Q_18})
            Observer::Instance().AddObserver(
                topic,
                Observer::Bind(&counts[topic], [this, topic](const Observer::Payload&) { ++counts[topic]; }));
    }

    engine::Blueprint staff{"Staff", [](engine::GameObject& root) {
                                engine::World::Current()
                                    ->CreateGameObject("Idle", &root.transform())
                                    ->AddComponent<NPCStandingState>();
                                root.AddComponent<NPCCharacter>();
                            }};
    std::map<std::string, int> counts;
};

TEST_F(NpcPositionTest, APartialPaymentSurvivesAChangeNoticeAndARestartAndIsClearedByTheHire) {
    Start(100);
    SetLevel("Room_3", 1);
    OtherNPCPosition* pad = &AddStaffPad("NPC_1");
    ASSERT_TRUE(pad->HasUpgrade());
    EXPECT_EQ(pad->currencyText->text, "150");

    // The wallet holds 100 against a price of 150, so everything is taken and the label shows the
    // 50 still due.
    Pay(*pad);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Record("NPC_1").filledCurrency, 100) << "each step is saved with the wallet";
    EXPECT_EQ(pad->currencyText->text, "50");

    // The object the pad waits for changes: the price is taken from the record again.
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_3"));
    EXPECT_EQ(pad->CurrencyFilled(), 100);
    EXPECT_EQ(pad->currencyText->text, "50");

    // The restart replaces the world, so the old pad pointer must not be used until it is set
    // again below.
    Restart();
    saves->TutorialLocalData()->Save(18);
    pad = &AddStaffPad("NPC_1");
    EXPECT_EQ(pad->CurrencyFilled(), 100) << "the restart goes on from what was paid";
    EXPECT_EQ(pad->currencyText->text, "50");

    // Save sets the wallet to 80 and does not add to it; the remaining 50 leaves 30.
    saves->MoneyLocalData()->Save(80);
    Pay(*pad);
    EXPECT_EQ(Money(), 30) << "only the rest is taken";
    EXPECT_EQ(Record("NPC_1").level, 1);
    EXPECT_EQ(Record("NPC_1").filledCurrency, 0);
    ASSERT_TRUE(pad->npcCreated);
    EXPECT_EQ(pad->npcCreated->transform().parent(), &pad->positionBuildRoom->transform());
    // The next level waits for Room_3 at level 2: the pad goes until then, with its new price.
    EXPECT_FALSE(pad->HasUpgrade());
    EXPECT_FALSE(pad->timerBuild->activeSelf());
    Frames(NpcPosition::kLevelNoticeSeconds + 0.1);
    EXPECT_FALSE(pad->HasUpgrade());
    SetLevel("Room_3", 2);
    EXPECT_TRUE(pad->HasUpgrade());
    EXPECT_EQ(pad->currencyText->text, "600");
}

TEST_F(NpcPositionTest, HiresAndLevelUpsCountTheirOwnQuestsAndOnlyTheAwaitedIdRetestsThePad) {
    // Enough for all three payments: 150, 200 and 400 leave 250.
    Start(1000);
    CountQuests();
    SetLevel("Room_3", 1);
    SetLevel("Room_2", 2);
    OtherNPCPosition& attendant = AddStaffPad("NPC_1");
    OtherNPCPosition& supplier = AddStaffPad("NPC_4");

    Pay(attendant);
    Pay(supplier);
    // Both pads have hired by now, so a count of 1 also shows that the supplier's hire does not go
    // to this topic.
    EXPECT_EQ(Count(SunvaleQuestKey::Q_2), 1) << "a hire";
    EXPECT_EQ(Count(SunvaleQuestKey::Q_18), 1) << "a supplier's hire";
    ASSERT_TRUE(supplier.npcCreated);

    // The supplier's next level waits for its own hire: its pad is back once that is
    // announced, not under the feet of the player who has just paid.
    EXPECT_FALSE(supplier.HasUpgrade());
    Frames(NpcPosition::kLevelNoticeSeconds + 0.1);
    EXPECT_TRUE(supplier.HasUpgrade());
    EXPECT_EQ(supplier.currencyText->text, "400");
    Pay(supplier);
    EXPECT_EQ(Count(SunvaleQuestKey::Q_6), 1);
    EXPECT_EQ(Count(SunvaleQuestKey::Q_5), 0);
    EXPECT_EQ(Record("NPC_4").level, 2);
    // The hire is a child of the pad's home, so a second one would raise this count to 2.
    EXPECT_EQ(supplier.npcCreated->transform().parent()->childCount(), 1u) << "a level-up hires nobody";
    EXPECT_FALSE(supplier.HasUpgrade()) << "fully staffed";

    // A notice for some other object leaves the attendant's pad as it is.
    saves->ObjectInformationLocalData()->SaveObjectInformation({"Room_3", 2, false, 0});
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_1"));
    EXPECT_FALSE(attendant.HasUpgrade());
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_3"));
    EXPECT_TRUE(attendant.HasUpgrade());
}

}  // namespace
