/*
 * Runs egg hatching and the jigsaw collection through a full HUD with its popups, saves and quest
 * events. The fixture registers the content, starts the HUD and adds the puzzle button; its
 * helpers build a hatching stage, find the open board and drop a piece on it. The save connects
 * the parts: a draw records a monster, a dropped piece marks its place in the collection, and a
 * quest event unlocks pieces of the next picture. Time scale and observer hub are global, so a
 * test can affect what runs after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../screens/MetaFixture.h"
#include "content/sidegames/PuzzleScreens.h"
#include "core/save/LocalDataKey.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "screens/hud/GameplayUIController.h"
#include "sidegames/eggs/EggGachaManager.h"
#include "sidegames/puzzle/CollectionSystem.h"
#include "sidegames/puzzle/CustomerCollectionPopup.h"
#include "sidegames/puzzle/MiniGameJigsaw.h"
#include "sidegames/puzzle/MiniGameJigsawPlayGame.h"
#include "sidegames/puzzle/NewCustomerPopup.h"
#include "sidegames/puzzle/PuzzleButton.h"
#include "world/states/Characters.h"

namespace sidegametest {
namespace {

using engine::GameObject;
using MiniGameJigsaw::Scripts::MiniGameJigsawPlayGame;
using MiniGameJigsaw::Scripts::MiniGameJigsawPlayGameItem;
using Keys = DataLoader::Runtime::ZendrikLocalData::LocalDataKey;

class SidegamesTest : public hudtest::MetaFixture {
  protected:
    // The added row uses the topic Q_3, on which the quest test at the end sends its events.
    void ChangeTables(std::map<std::string, std::string>& tables) override {
        tables["Data/Daily_Quest.csv"] += "Puzze_2,Q_3,3,0,Token,2\n";
    }
    void SetUp() override {
        MetaFixture::SetUp();
        content::RegisterPuzzleContent();
        engine::BlueprintLibrary::Register(
            "Test/Pet_01", {"Pet_01", [](GameObject& root) { root.AddComponent<Characters>(); }});
        engine::BlueprintLibrary::Register(
            "Test/Pet_07", {"Pet_07", [](GameObject& root) { root.AddComponent<Characters>(); }});
        // The blueprints are registered before the HUD starts, and the tutorial counts as
        // finished, so no tutorial step is current during these tests.
        StartHud(kTutorialFinished);
        content::BuildPuzzleHud(&parts.hud->transform(), {0, 1}, {95, -825});
        Frame();
    }
    void TearDown() override {
        // A test may end in the middle of a hatching, as the first one below does with its last
        // egg. The time scale is global and would carry the slowdown into the next test.
        engine::Time::SetTimeScale(1);
        MetaFixture::TearDown();
    }

    // A hatching stage with one pool for customer eggs holding `monster`.
    EggGachaManager& Stage(const char* monster) {
        GameObject* root = world->CreateGameObject("Eggs");
        auto* eggs = root->AddComponent<EggGachaManager>();
        eggs->mainObj = world->CreateGameObject("Stage");
        eggs->mainObj->SetActive(false);
        eggs->monsterTransform = world->CreateGameObject("Monster");
        // Both pools hold just the one monster, so the draw has a single possible result whichever
        // of the two the kind of egg selects.
        for (int i = 0; i < 2; ++i) {
            auto* pool = world->CreateGameObject("Pool")->AddComponent<EggGachaPool>();
            pool->poolList.push_back(engine::BlueprintLibrary::Load(std::string("Test/") + monster));
            eggs->eggGachaPoolList.emplace_back(pool);
        }
        Frame();
        return *eggs;
    }
    // The currency group stands for the whole HUD here. A missing controller or group counts as
    // hidden.
    bool HudShown() const {
        auto* hud = SingletonSceneScript<GameplayUIController>::Instance();
        return hud && hud->hideCurrency && hud->hideCurrency->activeSelf();
    }
    CollectionLocalData& Collections() { return *saves->CollectionLocalData(); }
    PuzzleButton& Button() {
        return *parts.hud->transform()
                    .Find("PuzzleButtonFrame/PuzzleButton")
                    ->gameObject()
                    .GetComponent<PuzzleButton>();
    }
    // Null while no jigsaw popup is showing, so it is of use only after the button was pressed and
    // the popup had time to open.
    MiniGameJigsawPlayGame* Board() {
        auto* jigsaw = Showing<MiniGameJigsaw::Scripts::MiniGameJigsaw>();
        return jigsaw ? jigsaw->playGame.Get() : nullptr;
    }
    // Drops the piece of index k onto its own slot, as a finger would end its drag there.
    void DropOnSlot(int k) {
        // Index k means row k / 3 and column k % 3, so 8 is the piece at [2][2]. A failed ASSERT
        // in this helper leaves only the helper, and the calling test goes on.
        MiniGameJigsawPlayGame* board = Board();
        ASSERT_NE(board, nullptr);
        MiniGameJigsawPlayGameItem* piece =
            board->listItem[static_cast<size_t>(k / 3)][static_cast<size_t>(k % 3)].Get();
        ASSERT_NE(piece, nullptr);
        engine::PointerEventData data;
        piece->OnBeginDrag(data);
        // The drop is off by 99 on both axes on purpose, the largest whole offset that still
        // snaps: 100 on a single axis is already too far.
        piece->transform().SetLocalPosition(MiniGameJigsawPlayGame::SlotPosition(k / 3, k % 3) +
                                            engine::Vec3(99, -99, 0));
        piece->OnEndDrag(data);
    }
};

TEST_F(SidegamesTest, AHatchingSlowsTheInnRecordsTheMonsterAndEveryEndRestoresTimeAndHud) {
    EggGachaManager& eggs = Stage("Pet_07");
    const engine::Blueprint* handed = nullptr;
    bool ended = false;
    const engine::Blueprint* drawn =
        eggs.StartGacha(EggGachaType::CustomerEgg, [&](const engine::Blueprint* b) {
            ended = true;
            handed = b;
        });
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->name, "Pet_07");
    // The slowdown, the hidden HUD and the saved monster are all in place when StartGacha returns,
    // before a frame has run. The monster is therefore kept even if the hatching is broken off.
    EXPECT_NEAR(engine::Time::timeScale(), 0.01f, 1e-6);
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(eggs.isNewMonster);
    EXPECT_EQ(saves->MonsterLocalData()->GetMonsterLevel("Pet_07"), 1) << "saved as the hatching starts";
    EXPECT_TRUE(saves->MonsterLocalData()->HasNew());

    // Quitting early takes the same way out as a finished hatching: the end action gets the drawn
    // blueprint, time runs at 1 again and the HUD returns.
    eggs.QuitGacha();
    EXPECT_TRUE(ended);
    EXPECT_EQ(handed, drawn);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(eggs.mainObj->activeSelf());

    // An owned monster gains a level and is not new.
    eggs.StartGacha(EggGachaType::CustomerEgg, nullptr);
    EXPECT_FALSE(eggs.isNewMonster);
    EXPECT_EQ(saves->MonsterLocalData()->GetMonsterLevel("Pet_07"), 2);
    eggs.QuitGacha();
    // Any other kind of egg only says whether the monster is new.
    Stage("Pet_01").StartGacha(EggGachaType::CleanerEgg, nullptr);
    EXPECT_EQ(saves->MonsterLocalData()->GetMonsterLevel("Pet_01"), 1);
}

TEST_F(SidegamesTest, WithoutAStageTheDrawIsKeptAndTheEndActionRunsOnTheNextFrame) {
    GameObject* root = world->CreateGameObject("Eggs");
    auto* eggs = root->AddComponent<EggGachaManager>();
    auto* pool = world->CreateGameObject("Pool")->AddComponent<EggGachaPool>();
    pool->poolList.push_back(engine::BlueprintLibrary::Load("Test/Pet_07"));
    // A customer egg draws from the second entry of the list, so the first one can stay null. The
    // manager also has no stage object, which is the situation under test.
    eggs->eggGachaPoolList = {nullptr, pool};
    Frame();
    const engine::Blueprint* handed = nullptr;
    eggs->StartGacha(EggGachaType::CustomerEgg, [&](const engine::Blueprint* b) { handed = b; });
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(saves->MonsterLocalData()->HasMonster("Pet_07"));
    // The action must not run inside StartGacha, so that a caller can finish its own work first.
    // The draw itself is already saved at this point.
    EXPECT_EQ(handed, nullptr);
    Frame();
    Frame();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->name, "Pet_07");
}

TEST_F(SidegamesTest, APlacedPieceIsSavedAtOnceAndTheLastOneLeadsToTheNewGuest) {
    Seconds(2.5);
    Button().OpenPopup();
    Seconds(1);
    ASSERT_NE(Board(), nullptr);
    EXPECT_TRUE(Board()->IsBuilt());
    // One drop completes the picture because the other eight pieces of the first collection are in
    // place from the start, which is why nine ones are expected in the save.
    DropOnSlot(8);
    // Straight from the store, as a game killed now would find it.
    const std::string stored = engine::PlayerPrefs::GetString(Keys::COLLECTION_SAVE_DATA);
    EXPECT_NE(stored.find(R"("correctPieces":[1,1,1,1,1,1,1,1,1])"), std::string::npos) << stored;
    // The button accepts the tap, but the popup has to stay: closing now would cut off the way
    // from the finished picture to the new guest.
    EXPECT_TRUE(TapButton("Close"));
    Seconds(0.5);
    EXPECT_NE(Showing<MiniGameJigsaw::Scripts::MiniGameJigsaw>(), nullptr)
        << "the finished picture holds it open";
    Seconds(5);
    EXPECT_NE(Showing<NewCustomerPopup>(), nullptr);
}

TEST_F(SidegamesTest, ABoardFoundCompleteAtLoadGoesOnToItsGuest) {
    // All nine pieces are marked in the save before the board opens. No drop will follow, so the
    // board has to notice by itself, on loading, that it is complete.
    Collections().GetCollectionData("Collection_1")->correctPieces.assign(9, 1);
    Collections().SaveCurrent();
    Seconds(2.5);
    Button().OpenPopup();
    Seconds(1);
    ASSERT_NE(Board(), nullptr);
    Seconds(5.5);
    EXPECT_NE(Showing<NewCustomerPopup>(), nullptr);
}

TEST_F(SidegamesTest, ADropAwayFromItsOwnSlotLeavesThePieceMovable) {
    Seconds(2.5);
    Button().OpenPopup();
    Seconds(1);
    MiniGameJigsawPlayGameItem* piece = Board()->listItem[2][2].Get();
    ASSERT_NE(piece, nullptr);
    engine::PointerEventData data;
    piece->OnBeginDrag(data);
    // The limit lies just under 100 and applies to each axis on its own. (99, -99) still snaps,
    // although its straight distance is about 140.
    const struct {
        engine::Vec3 at;
        bool snaps;
    } drops[] = {{{100, 0, 0}, false}, {{0, -100, 0}, false}, {{99, -99, 0}, true}};
    for (const auto& drop : drops) {
        piece->transform().SetLocalPosition(MiniGameJigsawPlayGame::SlotPosition(2, 2) + drop.at);
        // SnapTest only answers the question. Its true result for the last offset must not place
        // the piece, which the final checks still expect to be movable and unsaved.
        EXPECT_EQ(Board()->SnapTest(*piece), drop.snaps) << drop.at.x << "," << drop.at.y;
    }
    // Exactly on another cell's slot.
    piece->transform().SetLocalPosition(MiniGameJigsawPlayGame::SlotPosition(1, 2));
    piece->OnEndDrag(data);
    EXPECT_TRUE(piece->canMove);
    EXPECT_EQ(Collections().GetCollectionData("Collection_1")->correctPieces[8], 0);
}

TEST_F(SidegamesTest, WithEveryCollectionCompletedThePuzzleButtonShowsTheCollections) {
    // These two are all the collections there are, so none is left as the current one and the
    // button has no board to open.
    for (const char* id : {"Collection_1", "Collection_2"}) Collections().CompleteCollection(id);
    ASSERT_EQ(Collections().GetCurrentCollection(), nullptr);
    Seconds(2.5);
    Button().OpenPopup();
    Seconds(1);
    EXPECT_EQ(Showing<MiniGameJigsaw::Scripts::MiniGameJigsaw>(), nullptr);
    EXPECT_NE(Showing<CustomerCollectionPopup>(), nullptr);
}

TEST_F(SidegamesTest, QuestEventsUnlockTheNextPicturesPieces) {
    Collections().CompleteCollection("Collection_1");
    // The chain's object comes on with the puzzle button; its listener hears the quest's topic.
    Seconds(0.5);
    Observer::Instance().Notify("Q_3", 1);
    // The lambda returns a copy of the list, so before and second are snapshots that later events
    // cannot change.
    auto unlocked = [this] { return Collections().GetCollectionData("Collection_2")->unlockedPieces; };
    const std::vector<int> before = unlocked();
    // The first event only counts towards the quest. The second completes it and unlocks pieces 0
    // and 1 together.
    EXPECT_EQ(std::count(before.begin(), before.end(), 1), 0);
    Observer::Instance().Notify("Q_3", 1);
    const std::vector<int> second = unlocked();
    EXPECT_EQ(std::count(second.begin(), second.end(), 1), 2);
    EXPECT_EQ(second[0], 1);
    EXPECT_EQ(second[1], 1);
    EXPECT_EQ(Collections().GetQuestObjective(), 0) << "the next quest starts from nothing";
    EXPECT_FALSE(Collections().IsClaimQuest());
    // The replaced listener, still there until the frame ends, counts nothing more.
    Observer::Instance().Notify("Q_3", 1);
    // If the replaced listener still counted, this one event would be added twice and the result
    // would be 2.
    EXPECT_EQ(Collections().GetQuestObjective(), 1);
    Frame();
    Observer::Instance().Notify("Q_3", 1);
    // With the old listener gone after the frame, one more event adds exactly one to the count of
    // the new quest.
    EXPECT_EQ(Collections().GetQuestObjective(), 2);
}

}  // namespace
}  // namespace sidegametest
