/*
 * Raises the player's level through experience and checks which guest kinds end up in the owned
 * list. A kind belongs to the level whose row names it, and it is added once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgressionFixture.h"
#include "world/progression/MonsterUnlockController.h"

namespace {

// Level 2 brings the guest kind Owl; levels 1 and 3 bring none.
class MonsterUnlockControllerTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // The second column is the experience at which a level starts: 0, 10 and 30.
        tables["Data/Player_Level.csv"] =
            "1,0,1,0,0,false,false,false,false,false,\n2,10,2,100,5,false,false,false,false,false,Owl\n"
            "3,30,2,100,5,false,false,false,false,false,\n";
    }
    // Counting the entries, not just finding one, makes a duplicate show up as 2.
    long OwlsOwned() const {
        const auto& owned = saves->CustomerGachaLocalData()->data.monsterOwnerList;
        return std::count(owned.begin(), owned.end(), "Owl");
    }
};

TEST_F(MonsterUnlockControllerTest, ALevelsGuestKindIsAddedOnceAndAnEmptyIdAddsNothing) {
    Start(0);
    world->CreateGameObject("Unlocks")->AddComponent<MonsterUnlockController>();
    Frames(kFrame);
    // The list may already hold other kinds, so growth is measured from here: one Owl and no entry
    // for an empty id.
    const size_t atLevelOne = saves->CustomerGachaLocalData()->data.monsterOwnerList.size();
    EXPECT_EQ(OwlsOwned(), 0);
    saves->PlayerLevelLocalData()->AddExp(10);
    EXPECT_EQ(OwlsOwned(), 1);
    saves->PlayerLevelLocalData()->AddExp(5);  // still level 2
    EXPECT_EQ(OwlsOwned(), 1) << "owned already";
    saves->PlayerLevelLocalData()->AddExp(15);  // level 3: no new kind
    EXPECT_EQ(saves->CustomerGachaLocalData()->data.monsterOwnerList.size(), atLevelOne + 1);
}

}  // namespace
