/*
 * Runs a map's builders against saved records, price tables and passing time, and checks which
 * pads they offer and what paying on one does. The fixture swaps in its own tables, saves the
 * object records, then adds a MapManager whose start makes one child builder for each plot. From
 * there a test fires the pad's trigger by hand, lets time pass and reads the saved record, the
 * wallet and the pad's texts. The records have to be saved before the manager starts, because the
 * builders decide from them what already stands and what is for sale.
 */
#include <gtest/gtest.h>

#include <set>

#include "../ProgressionFixture.h"
#include "core/bus/ObjectPool.h"
#include "core/bus/ObserverKey.h"
#include "world/progression/mapbuilder/FillCurrencyController.h"
#include "world/progression/mapbuilder/FillCurrencyPresenter.h"
#include "world/progression/mapbuilder/MapBuilders.h"
#include "world/progression/mapbuilder/MapInformationObjects.h"
#include "world/progression/mapbuilder/MapManager.h"

namespace {

// Just past the pad's delay, so that paying has begun once Frames(kEnter) returns.
constexpr double kEnter = FillCurrencyController::kEnterDelaySeconds + 0.05;

class MapBuilderTest : public ProgressionFixture {
  protected:
    void ChangeTables(std::map<std::string, std::string>& t) override {
        // The two numbers after the name are the prices of level 1 and level 2: NPC_1, saved at
        // level 1, asks 600, and NPC_3, with no record, asks 200.
        t["Data/NPC_Unlock.csv"] =
            "NPC_1,Room Attendant,150,600,,,Room_1,,,,Room_1,1,Room_1,1\n"
            "NPC_2,Receptionist,300,400,,,,,,,Room_1,1,Room_1,1\n"
            "NPC_3,Toilet Supplier,200,,,,,,,,Room_1,1\n";
        // AREA_2 needs player level 2 and costs 250; the area test below relies on both numbers.
        t["Data/Expand_Areas.csv"] = "1,AREA_1,1,0\n2,AREA_2,2,250\n";
    }

    // The map's services, then the builders of `plots` built by the manager's start.
    using Plots = std::vector<std::pair<std::string, const engine::Blueprint*>>;
    // An id in `broken` counts only if it is in `levels` too, since the flag is written while
    // walking `levels`. A plot without an entry there gets no record from here.
    void StartMap(int money, const Plots& plots, const std::map<std::string, int>& levels = {},
                  const std::set<std::string>& broken = {}) {
        Start(money);
        for (const auto& [id, level] : levels)
            saves->ObjectInformationLocalData()->SaveObjectInformation({id, level, broken.count(id) != 0, 0});
        engine::GameObject* services = world->CreateGameObject("Services");
        services->AddComponent<ObjectPool>();
        manager = services->AddComponent<MapManager>();
        // The pad template and the plots are filled in after AddComponent but before the first
        // frame, so the manager's start finds them.
        manager->fillCurrencyController = &padTemplate;
        for (const auto& [id, blueprint] : plots)
            manager->positionInformations.push_back({id, blueprint, nullptr});
        Frames(2 * kFrame);  // the manager builds in its start, the builders start a frame later
    }

    template <typename B, typename I>
    engine::Blueprint Plot() {
        // Built starts hidden and Site shown, so a test that finds them the other way round knows
        // the builder switched them. World::Current() is read when the blueprint runs, not when
        // Plot() is called.
        return {"Plot", [](engine::GameObject& root) {
                    auto* builder = root.AddComponent<B>();
                    builder->objectInformationController = root.AddComponent<I>();
                    engine::World& w = *engine::World::Current();
                    engine::GameObject* built = w.CreateGameObject("Built", &root.transform());
                    built->SetActive(false);
                    builder->buildObject = built;
                    builder->obstacles.emplace_back(w.CreateGameObject("Site", &root.transform()));
                    builder->fillPos = w.CreateGameObject("PadAt", &root.transform());
                }};
    }

    template <typename B>
    B& Builder(int index) {
        // The manager's children stand in the order of `plots`, so index 1 is the second plot. B
        // has to be the builder's own class or a base of it, as in Builder<MapBuilder>.
        return *manager->transform().GetChild(static_cast<size_t>(index))->gameObject().GetComponent<B>();
    }
    static FillCurrencyController* PadOf(const MapBuilder& builder) {
        // Null means that no pad is on show: either the builder holds none, or the one it holds is
        // switched off, as a pad returned to the pool is.
        FillCurrencyController* pad = builder.fillCurrencyController.Get();
        return pad && pad->gameObject().activeInHierarchy() ? pad : nullptr;
    }
    static std::string Title(const MapBuilder& builder) {
        // Needs a presenter, so the tests first assert that PadOf() gives a pad.
        return builder.fillCurrencyPresenter->titleText->text;
    }
    static std::string Amount(const MapBuilder& builder) {
        return builder.fillCurrencyPresenter->amountText->text;
    }

    engine::Blueprint padTemplate{
        "FillCurrency", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            root.AddComponent<FillCurrencyController>();
            auto* presenter = root.AddComponent<FillCurrencyPresenter>();
            engine::World& w = *engine::World::Current();
            // Title() and Amount() read these two texts, so the template has to supply both.
            presenter->titleText =
                w.CreateGameObject("Title", &root.transform())->AddComponent<engine::Text>();
            presenter->amountText =
                w.CreateGameObject("Amount", &root.transform())->AddComponent<engine::Text>();
        }};
    engine::Blueprint roomPlot = Plot<RoomBuilder, RoomInformationObject>();
    MapManager* manager = nullptr;
};

TEST_F(MapBuilderTest, APaidPadBuildsTheRoomHidesItsSiteAndRaisesItsLevel) {
    StartMap(500, {{"Room_1", &roomPlot}, {"Room_2", &roomPlot}}, {{"Room_1", 1}});
    RoomBuilder& bought = Builder<RoomBuilder>(0);
    RoomBuilder& room = Builder<RoomBuilder>(1);
    EXPECT_TRUE(bought.buildObject->activeSelf()) << "a room bought before stands at once";
    EXPECT_FALSE(PadOf(bought)) << "Room_1's next step waits for Room_2 at level 2";
    FillCurrencyController* pad = PadOf(room);
    ASSERT_TRUE(pad);
    EXPECT_EQ(Title(room), "+ Room");
    EXPECT_EQ(Amount(room), "100");

    pad->OnTriggerEnter(Body());
    Frames(kEnter);
    for (int frame = 0; frame < 200; ++frame) {
        Frames(kFrame);
        // Leaves before the sum check, because completing the step clears the filled amount: the
        // wallet then holds 400 and the record 0, which no longer adds up to 500.
        if (Record("Room_2").level >= 1) break;
        // The wallet and the saved payment always add up: no step is lost or paid twice.
        ASSERT_EQ(Money() + Record("Room_2").filledCurrency, 500) << "frame " << frame;
    }
    EXPECT_EQ(Record("Room_2").level, 1);
    EXPECT_EQ(Record("Room_2").filledCurrency, 0);
    EXPECT_EQ(Money(), 400);
    EXPECT_FALSE(pad->gameObject().activeSelf()) << "the pad went back to the pool";
    // The room grows in during kBuildSeconds, so its final scale can be read only after that.
    Frames(MapBuilder::kBuildSeconds + 0.1);
    EXPECT_TRUE(room.buildObject->activeSelf());
    EXPECT_NEAR(room.buildObject->transform().localScale().x, 1, 1e-3);
    EXPECT_FALSE(room.obstacles.front()->activeSelf());
    EXPECT_EQ(saves->PlayerLevelLocalData()->data.exp, 2) << "Room_2's first step grants 2 stars";
}

TEST_F(MapBuilderTest, APartPaymentIsKeptAcrossARestartAndTheRestFillsInItsShareOfTheTime) {
    // 60 coins against a price of 100, so the payment has to stop short.
    StartMap(60, {{"Room_2", &roomPlot}}, {{"Room_1", 1}});
    PadOf(Builder<RoomBuilder>(0))->OnTriggerEnter(Body());
    Frames(kEnter + FillCurrencyController{}.effectTime + 0.5);
    const int paid = Record("Room_2").filledCurrency;
    EXPECT_GT(paid, 40);
    EXPECT_EQ(Money(), 60 - paid);
    EXPECT_EQ(Record("Room_2").level, 0) << "only the whole price completes";

    // From here the map is wired by hand, because StartMap would call Start again. No record is
    // written anew, so the part payment can come only from what was saved before the restart.
    Restart();
    saves->MoneyLocalData()->Save(100);
    // Forgets the body used before the restart, so that Body() does not hand it out again.
    body = nullptr;
    engine::GameObject* services = world->CreateGameObject("Services");
    services->AddComponent<ObjectPool>();
    manager = services->AddComponent<MapManager>();
    manager->fillCurrencyController = &padTemplate;
    manager->positionInformations.push_back({"Room_2", &roomPlot, nullptr});
    Frames(kFrame);
    RoomBuilder& room = Builder<RoomBuilder>(0);
    ASSERT_TRUE(PadOf(room));
    EXPECT_EQ(Amount(room), std::to_string(100 - paid));
    PadOf(room)->OnTriggerEnter(Body());
    // If 60 were paid, 40 of 100 would be left, and the rest would take 0.4 of effectTime.
    const double share = FillCurrencyController{}.effectTime * (100 - paid) / 100.0;
    // kEnter already runs 0.05 s past the delay, so this look comes about 0.05 s before the share
    // is up and the next one about 0.2 s after it.
    Frames(kEnter + share - 0.1);
    EXPECT_EQ(Record("Room_2").level, 0) << "not before its share of the time";
    Frames(0.25);
    EXPECT_EQ(Record("Room_2").level, 1);
    EXPECT_EQ(Money(), 100 - (100 - paid));
}

TEST_F(MapBuilderTest, ABrokenRoomOffersItsNextStepButNothingPastItsLastLevel) {
    // The wallet is empty, which shows that a pad is offered whatever the player can pay.
    StartMap(0, {{"Room_1", &roomPlot}, {"Room_2", &roomPlot}}, {{"Room_1", 2}, {"Room_2", 1}},
             {"Room_1", "Room_2"});
    EXPECT_FALSE(PadOf(Builder<RoomBuilder>(0))) << "Room_1 is at its last level: no price to read";
    EXPECT_TRUE(Builder<RoomBuilder>(0).buildObject->activeSelf());
    const RoomBuilder& room = Builder<RoomBuilder>(1);
    ASSERT_TRUE(PadOf(room)) << "broken, it offers its pad though there is no Storage_1";
    EXPECT_EQ(Title(room), "Up lv.2");
    EXPECT_EQ(Amount(room), "180");
}

TEST_F(MapBuilderTest, EachKindTitlesItsPad) {
    // The plots hold pointers to these blueprints, so they have to stay alive while the map is in
    // use.
    engine::Blueprint cleaner = Plot<NPCBuilder, NPCInformationObject>();
    engine::Blueprint reception = Plot<ReceptionNPCBuilder, ReceptionNPCInformationObject>();
    engine::Blueprint loader = Plot<LoaderNPCBuilder, LoaderNPCInformationObject>();
    engine::Blueprint sideRoom = Plot<OtherRoomBuilder, OtherRoomInformationObject>();
    StartMap(0, {{"NPC_1", &cleaner}, {"NPC_2", &reception}, {"NPC_3", &loader}, {"WC_1", &sideRoom}},
             {{"Room_1", 1}, {"Room_3", 1}, {"NPC_1", 1}, {"NPC_2", 1}});
    struct Row {
        int index;
        const char* title;
        const char* amount;
    };
    // NPC_1 and NPC_2 are both at level 1 and ask their second price, yet the reception's title
    // still reads like a first purchase.
    for (const Row row : {Row{0, "Up lv.2", "600"}, Row{1, "+ Reception", "400"}, Row{2, "+ Loader", "200"},
                          Row{3, "+ Power Lab", "100"}}) {
        const MapBuilder& builder = Builder<MapBuilder>(row.index);
        ASSERT_TRUE(PadOf(builder)) << row.title;
        EXPECT_EQ(Title(builder), row.title);
        EXPECT_EQ(Amount(builder), row.amount) << row.title;
    }
}

TEST_F(MapBuilderTest, TheFirstAreaStandsAtOnceAndOthersOpenWhenTheLevelUpPopupCloses) {
    engine::Blueprint area = Plot<AreaBuilder, AreaInformationObject>();
    StartMap(0, {{"AREA_1", &area}, {"AREA_2", &area}});
    const AreaBuilder& first = Builder<AreaBuilder>(0);
    const AreaBuilder& second = Builder<AreaBuilder>(1);
    EXPECT_TRUE(first.buildObject->activeSelf());
    EXPECT_FALSE(first.obstacles.front()->activeSelf());
    EXPECT_FALSE(PadOf(first)) << "the first area never shows a pad";
    EXPECT_FALSE(PadOf(second)) << "AREA_2 wants player level 2";

    // Reaching the level is not enough by itself. The notices that follow show that the pad waits
    // for the level-up popup to close, and that it then appears within the Notify call, with no
    // frame run in between.
    saves->PlayerLevelLocalData()->AddExp(10);
    ASSERT_EQ(saves->PlayerLevelLocalData()->GetCurrentLevel(), 2);
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_1"));
    EXPECT_FALSE(PadOf(second)) << "areas do not listen to object changes";
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupUpgradeRoom"));
    EXPECT_FALSE(PadOf(second));
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string(AreaInformationObject::kLevelUpPopup));
    ASSERT_TRUE(PadOf(second));
    EXPECT_EQ(Title(second), AreaBuilder::kTitle);
    EXPECT_EQ(Amount(second), "250");
}

TEST(AreaInformationObjectTest, ReadsItsLevelFromTheNumberAfterTheFirstUnderscore) {
    struct Row {
        const char* id;
        int level;
    };
    // The second argument is the level given back when no number follows: AREA_, AREA and AREA_x
    // all yield the 1 passed in, while AREA_12 is read with both digits.
    for (const Row row :
         {Row{"AREA_3", 3}, Row{"AREA_12", 12}, Row{"AREA_", 1}, Row{"AREA", 1}, Row{"AREA_x", 1}})
        EXPECT_EQ(AreaInformationObject::LevelInId(row.id, 1), row.level) << row.id;
}

}  // namespace
