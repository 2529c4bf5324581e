/*
 * Tests the bar that shows the player's level and experience. Experience goes into the save first,
 * and an UPDATE_EXP_INFOR notice then makes the bar read it, move, pulse and set a new range when
 * a level is reached. The fixture listens on the bus for two results: the Q_7 count and the
 * announcements of the player's level. Reaching the top level has its own cases, since no next
 * threshold is left to fill towards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SunvaleQuestKey.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "world/progression/CharactersMainInfomation.h"

namespace {

// Levels 1, 2 and 3 start at 0, 10 and 30 experience (the small tables); 3 is the top.
class CharactersMainInfomationTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Start(0);
        // Both callbacks are added before the bar is made, so what it sends while starting is
        // heard as well. That makes the later check for zero new levels meaningful.
        countLevels = Observer::Bind(this, [this](const Observer::Payload&) { ++newLevels; });
        keepNotices = Observer::Bind(this, [this](const Observer::Payload& payload) {
            // The pointer form of any_cast gives null for another payload type, so other notices
            // on this key are passed over without an exception.
            if (const auto* info = std::any_cast<UnlockInfo>(&payload)) announced.push_back(*info);
        });
        Observer::Instance().AddObserver(SunvaleQuestKey::Q_7, countLevels);
        Observer::Instance().AddObserver(ObserverKey::UNLOCK_POSITION, keepNotices);
        infomation = MakeBar("LevelBar");
    }
    CharactersMainInfomation* MakeBar(const std::string& name) {
        engine::GameObject* root = world->CreateGameObject(name);
        // Kept inactive until the texts and the progress bar are assigned, so the component
        // doesn't start without them.
        root->SetActive(false);
        engine::GameObject* fill = world->CreateGameObject("Fill", &root->transform());
        fill->AddComponent<engine::Image>();
        auto* bar = root->AddComponent<CharactersMainInfomation>();
        bar->levelProgressController = fill->AddComponent<Base::UI::LevelProgressController>();
        bar->levelProgressController->progressType = Base::UI::ProgressType::LOADING;
        bar->txtLevel = world->CreateGameObject("Level", &root->transform())->AddComponent<engine::Text>();
        bar->txtExp = world->CreateGameObject("Exp", &root->transform())->AddComponent<engine::Text>();
        root->SetActive(true);
        Frames(kFrame);
        return bar;
    }
    void TearDown() override {
        // The callbacks capture this fixture and must be off the bus before it goes away. They are
        // kept in fields because removing them takes the same handles that were added.
        Observer::Instance().RemoveObserver(SunvaleQuestKey::Q_7, countLevels);
        Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_POSITION, keepNotices);
        ProgressionFixture::TearDown();
    }
    // The save has to change before the notice, or the bar would read the old experience. The
    // second of frames lets its movement finish before values are checked.
    void Gain(int exp) {
        saves->PlayerLevelLocalData()->AddExp(exp);
        Observer::Instance().Notify(ObserverKey::UPDATE_EXP_INFOR);
        Frames(1.0);
    }
    CharactersMainInfomation* infomation = nullptr;
    Observer::CallBackObserver countLevels, keepNotices;
    int newLevels = 0;
    std::vector<UnlockInfo> announced;
};

TEST_F(CharactersMainInfomationTest, ShowsTheLevelAndExperienceThroughEveryLevelUpToTheTop) {
    EXPECT_EQ(infomation->txtLevel->text, "1");
    EXPECT_EQ(infomation->txtExp->text, "0/10");
    EXPECT_EQ(newLevels, 0);

    struct Step {
        int gain;
        const char* level;
        const char* exp;
        int newLevels;   // Q_7 counts so far
        float min, max;  // the bar's range afterwards
    };
    // The gains add up to 5, 10, 20, 30 and 35. A threshold counts as reached when it is met
    // exactly: a total of 10 shows level 2 and "10/30", the whole experience against the next
    // threshold. At 30 there is no next one, so the range becomes 0 to 30 and the bar is full.
    const Step steps[] = {
        {5, "1", "5/10", 0, 0, 10},    // within level 1: the bar only moves
        {5, "2", "10/30", 1, 10, 30},  // level 2 reached: a new range from its threshold
        {10, "2", "20/30", 1, 10, 30}, {10, "3", "Max", 2, 0, 30},  // the top: the real level on a full bar
        {5, "3", "Max", 3, 0, 30},  // every star at the top sets the bar up again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.exp);
        Gain(step.gain);
        EXPECT_EQ(infomation->txtLevel->text, step.level);
        EXPECT_EQ(infomation->txtExp->text,
                  std::string(step.exp) == "Max"
                      ? engine::Localization::Translate(CharactersMainInfomation::kTopLevelTerm)
                      : step.exp);
        EXPECT_EQ(newLevels, step.newLevels);
        EXPECT_FLOAT_EQ(infomation->levelProgressController->MinValue(), step.min);
        EXPECT_FLOAT_EQ(infomation->levelProgressController->MaxValue(), step.max);
        // This holds from the first step on, which brings no new level, so the level is announced
        // even when it hasn't changed.
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.back().positionID, "player_level");
        EXPECT_EQ(std::to_string(announced.back().level), step.level);
    }
}

// A save at the top level whose experience lies below the last threshold (an inn bought
// out at an older table): the bar still shows the real level, full, and logs nothing.
TEST_F(CharactersMainInfomationTest, ASaveAtTheTopShowsItsLevelOnAFullBarWithoutErrors) {
    PlayerLevelData top = saves->PlayerLevelLocalData()->data;
    // Level 3 normally starts at 30, so level 3 with 0 experience makes the two disagree. The bar
    // must trust the saved level and not work it out from the experience.
    top.level = 3;
    top.exp = 0;
    saves->PlayerLevelLocalData()->Save(top);
    // Taken before the second bar is made, so errors logged while it starts are counted too. The
    // first bar is still listening and adds its own if it has any.
    const uint64_t errors = engine::log::ErrorCount();
    CharactersMainInfomation* bar = MakeBar("SecondBar");
    EXPECT_EQ(bar->txtLevel->text, "3");
    EXPECT_FLOAT_EQ(bar->levelProgressController->CurrentValue(), 30);
    // Brings the experience to 2, still far below 30, so an update must not pull the full bar back
    // down.
    Gain(2);
    EXPECT_EQ(bar->txtLevel->text, "3");
    EXPECT_EQ(bar->txtExp->text, engine::Localization::Translate(CharactersMainInfomation::kTopLevelTerm));
    EXPECT_FLOAT_EQ(bar->levelProgressController->CurrentValue(), 30);
    EXPECT_EQ(engine::log::ErrorCount(), errors);
}

TEST_F(CharactersMainInfomationTest, PulsesOnAStarAndComesBackToItsSize) {
    engine::Transform& bar = infomation->levelProgressController->gameObject().transform();
    // Gain isn't used here because its full second would run past the pulse. The first wait ends
    // just after the bar has grown to its peak, the second after it has shrunk back.
    saves->PlayerLevelLocalData()->AddExp(5);
    Observer::Instance().Notify(ObserverKey::UPDATE_EXP_INFOR);
    Frames(CharactersMainInfomation::kPulseSeconds + 0.05);
    EXPECT_NEAR(bar.localScale().x, CharactersMainInfomation::kPulseScale, 1e-3);
    Frames(1.0);
    EXPECT_NEAR(bar.localScale().x, 1.0f, 1e-3);
}

}  // namespace
