#pragma once
// The game's holders in a fresh world with tweens, plus the inn's services that the
// world layer reaches (money, pool), and a few builders for the objects under test.
#include <string>
#include "core/CoreFixture.h"
#include "core/bus/ObjectPool.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/tween/TweenService.h"
#include "world/money/CurrencyCollectEffect.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/CurrencyStackingController.h"
#include "world/money/MoneyManager.h"

class WorldFixture : public CoreFixture {
  protected:
    static constexpr double kStep = 1.0 / 50;

    void SetUp() override {
        CoreFixture::SetUp();
        Launch();
        world->AddService<engine::TweenService>();
        engine::GameObject* services = world->CreateGameObject("InnServices");
        services->AddComponent<ObjectPool>();
        money = services->AddComponent<MoneyManager>();
        bill = {"Bill", [](engine::GameObject& root) {
                    auto* box = root.AddComponent<engine::BoxCollider>();
                    box->SetSize({0.5f, 0.1f, 0.24f});
                    box->SetIsTrigger(true);
                    root.AddComponent<CurrencyInfo>();
                    root.AddComponent<CurrencyCollectEffect>();
                }};
        money->moneyCurrencyBlueprint = &bill;
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(kStep);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kStep + 0.5)); }
    int Wallet() const { return static_cast<int>(saves->MoneyLocalData()->GetCurrency()); }
    // A bare collider with a scene tag, to step into zones by hand.
    engine::Collider& Tagged(const std::string& tag) {
        engine::GameObject* who = world->CreateGameObject(tag);
        who->SetTag(tag);
        return *who->AddComponent<engine::SphereCollider>();
    }
    // Bills lying in a stack's cells.
    static int BillsOn(const CurrencyStackingController& stack) {
        int bills = 0;
        for (const auto& cell : stack.stacking) bills += cell ? 1 : 0;
        return bills;
    }

    engine::Blueprint bill;
    MoneyManager* money = nullptr;
};
