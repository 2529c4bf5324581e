#pragma once
// The game's holders in a fresh world with tweens, plus the inn's services that the
// world layer reaches (money, pool), and a few builders for the objects under test.
#include "core/CoreFixture.h"
#include "core/bus/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/tween/TweenService.h"
#include "world/money/CurrencyCollectEffect.h"
#include "world/money/CurrencyInfo.h"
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

    engine::Blueprint bill;
    MoneyManager* money = nullptr;
};
