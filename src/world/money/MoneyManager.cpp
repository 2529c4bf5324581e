#include "world/money/MoneyManager.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "engine/scene/World.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/CurrencyStackingController.h"

void MoneyManager::CreateMoney(int amount, const engine::Vec3& position) {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || !saves->MoneyLocalData()) return;
    saves->MoneyLocalData()->AddCurrencyAndNotify(amount);
}

engine::GameObject* MoneyManager::CreateMoney(int amount, const engine::Vec3& position,
                                              CurrencyStackingController& stack) {
    if (!moneyCurrencyBlueprint) return nullptr;
    engine::GameObject* bill =
        engine::World::Current()->Instantiate(*moneyCurrencyBlueprint, position, engine::Quat(1, 0, 0, 0));
    if (!bill) return nullptr;
    CurrencyInfo* worth = bill->GetComponent<CurrencyInfo>();
    if (!worth) worth = bill->AddComponent<CurrencyInfo>();
    worth->amount = amount;
    stack.AddCurrency(*bill);
    return bill;
}

void MoneyManager::PlayCashSound() {
    if (isSoundPlaying) return;
    isSoundPlaying = true;
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_10, 1);
    Invoke([this] { isSoundPlaying = false; }, soundEffectLockTime);
}
