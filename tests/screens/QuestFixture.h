#pragma once
// The HUD fixture with the daily quests' keeper, the ads service and the templates of the
// quest, fund and shop dialogs, on tables of its own: five quest difficulties (one quest
// each; the fifth counts the same topic as the first) and four fund rows, the fourth of
// which has rewards that are not whole numbers. The wall clock is a manual one.
#include "HudFixture.h"
#include "content/meta/DailyQuestScreens.h"
#include "content/meta/FundScreens.h"
#include "content/meta/ShopScreens.h"
#include "core/services/MaxAdsManager.h"
#include "engine/time/Clock.h"
#include "screens/dailyquest/DailyQuestSystem.h"

namespace metatest {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class MetaFixture : public hudtest::HudFixture {
  protected:
    void ChangeTables(std::map<std::string, std::string>& tables) override {
        tables["Data/Daily_Quest.csv"] =
            "DQ_1,Q_3,3,1,Token,2\nDQ_2,Q_4,2,2,Token,3\nDQ_3,Q_9,1,3,Token,4\nDQ_4,Q_16,1,4,Token,5\n"
            "DQ_5,Q_3,4,5,Token,6\nPuzze_1,Q_3,2,0,Token,2\n";
        tables["Data/Club_Fund.csv"] =
            "1,Cash,100,Token,2,Gem,5\n2,Cash,200,Token,3,Gem,5\n3,Cash,400,Token,3,Gem,10\n"
            "4,Cash,lots,Token,1.5,Gem,Gem\n";
        tables["Data/Player_Level.csv"] =
            "1,0,1,0,0,false,false,false,false,false\n2,10,2,100,5,false,false,false,false,false\n"
            "3,30,2,100,5,false,false,false,false,false\n4,60,2,100,5,false,false,false,false,false\n";
    }

    void SetUp() override {
        HudFixture::SetUp();
        auto manual = std::make_unique<engine::ManualWallClock>(LocalSeconds(2026, 3, 14, 12, 0));
        clock = manual.get();
        world->SetClock(std::move(manual));
        content::RegisterDailyQuestTemplates();
        content::RegisterFundTemplates();
        content::RegisterShopTemplates();
        world->CreateGameObject("Ads")->AddComponent<MaxAdsManager>();
        // The day's record was drawn at launch on the device's clock: draw it on this one.
        Quests().ResetDailyQuest(true);
        system = content::BuildDailyQuestSystem(*world->scenes().ActiveScene());
        Seconds(1.2);  // the keeper's first build
    }

    static double LocalSeconds(int year, int month, int day, int hour, int minute, int second = 0) {
        return engine::WallClock::FromDateTime({year, month, day, hour, minute, second, 0});
    }

    SunvaleDailyQuestLocalData& Quests() { return *saves->DailyQuestLocalData(); }
    int Tokens() { return static_cast<int>(saves->AbilityCoinLocalData()->GetCurrency()); }
    int Gems() { return static_cast<int>(saves->GemLocalData()->GetCurrency()); }
    int Cash() { return static_cast<int>(saves->MoneyLocalData()->GetCurrency()); }

    void Send(const std::string& topic, int times = 1) {
        for (int i = 0; i < times; ++i) Observer::Instance().Notify(topic, 1);
    }
    QuestElement Element(const std::string& id) {
        for (const QuestElement& element : Quests().GetDailyQuestElements())
            if (element.questId == id) return element;
        return {};
    }
    bool TextShown(const std::string& text) const {
        for (engine::Text* label : world->FindObjectsOfType<engine::Text>(false))
            if (label->text == text && label->gameObject().activeInHierarchy()) return true;
        return false;
    }
    template <typename T>
    T* Open() {
        T* popup = popups->ShowPopup<T>();
        Seconds(0.6);
        return popup;
    }

    engine::ManualWallClock* clock = nullptr;
    DailyQuestSystem* system = nullptr;
};

}  // namespace metatest
