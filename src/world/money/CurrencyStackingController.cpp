#include "world/money/CurrencyStackingController.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/money/CurrencyCollectEffect.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/MoneyManager.h"

namespace {

// A thrown bill's sideways push, whole units from -2 to 1 on x and z.
constexpr int kThrowMin = -2;
constexpr int kThrowMaxExclusive = 2;
constexpr float kThrowUp = 9;

}  // namespace

void CurrencyStackingController::Awake() {
    stacking.assign(static_cast<size_t>(std::max(CellCount(), 0)), {});
}

engine::GameObject* CurrencyStackingController::At(int level, int r, int c) const {
    const size_t index = static_cast<size_t>(Index(level, r, c));
    if (index >= stacking.size()) return nullptr;
    engine::GameObject* bill = stacking[index].Get();
    return bill && !bill->IsDestroying() ? bill : nullptr;
}

engine::Vec3 CurrencyStackingController::CellPosition(int level, int r, int c) const {
    return {2 * currencyBounds.x * static_cast<float>(r), 2 * currencyBounds.y * static_cast<float>(level),
            2 * currencyBounds.z * static_cast<float>(c)};
}

void CurrencyStackingController::CreateCash(int total, const engine::Vec3& position, int perValue) {
    if (perValue <= 0 || total < perValue) return;
    MoneyManager* money = SingletonSceneScript<MoneyManager>::Instance();
    if (!money) return;
    for (int i = 0; i < total / perValue; ++i) money->CreateMoney(perValue, position, *this);
}

void CurrencyStackingController::AddCurrency(engine::GameObject& bill) {
    if (currencyStackingType == CurrencyStackingType::Stacking) {
        AddCurrencyToStack(bill);
        return;
    }
    engine::Random& random = engine::World::Current()->random();
    if (auto* effect = bill.GetComponent<CurrencyCollectEffect>())
        effect->AddForce({static_cast<float>(random.Range(kThrowMin, kThrowMaxExclusive)), kThrowUp,
                          static_cast<float>(random.Range(kThrowMin, kThrowMaxExclusive))});
}

void CurrencyStackingController::AddCurrencyToStack(engine::GameObject& bill) {
    if (stacking.size() != static_cast<size_t>(CellCount()))
        stacking.resize(static_cast<size_t>(CellCount()));
    engine::GameObject* mergeInto = nullptr;
    for (int level = 0; level < height; ++level)
        for (int r = 0; r < row; ++r)
            for (int c = 0; c < column; ++c) {
                engine::GameObject* held = At(level, r, c);
                if (held) {
                    // The first bill still resting; one already flying has paid or is paying.
                    const auto* effect = held->GetComponent<CurrencyCollectEffect>();
                    if (!mergeInto && (!effect || effect->IsCollectable())) mergeInto = held;
                    continue;
                }
                stacking[static_cast<size_t>(Index(level, r, c))] = &bill;
                bill.transform().SetParent(&transform());
                if (auto* effect = bill.GetComponent<CurrencyCollectEffect>())
                    effect->currencyStackingController = this;
                engine::Tweens::LocalMove(bill.transform(), CellPosition(level, r, c), duration)
                    .SetEase(effectType);
                bill.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
                return;
            }

    auto* incoming = bill.GetComponent<CurrencyCollectEffect>();
    if (!mergeInto) {
        // Every cell holds a bill in flight: this one waits loose beside the stack.
        bill.transform().SetParent(&transform());
        engine::Tweens::LocalMove(bill.transform(), CellPosition(height, 0, 0), duration).SetEase(effectType);
        return;
    }
    auto* target = mergeInto->GetComponent<CurrencyInfo>();
    auto* worth = bill.GetComponent<CurrencyInfo>();
    if (target && worth && target->amount <= kMergeCapAmount) target->amount += worth->amount;
    // The new bill's cash now lives in the first bill (or is not paid over the cap): it
    // can no longer be collected on its own, and goes once it has slid into place.
    if (incoming) incoming->isSpent = true;
    if (worth) worth->amount = 0;
    bill.transform().SetParent(&transform());
    engine::GameObject* spent = &bill;
    engine::Tweens::LocalMove(bill.transform(), mergeInto->transform().localPosition(), duration)
        .SetEase(effectType)
        .OnComplete([spent] { engine::World::Current()->Destroy(spent); });
}

void CurrencyStackingController::StartCollection(engine::GameObject& bill) {
    const engine::Vec3 at = bill.transform().position();
    for (int level = 0; level < height; ++level)
        for (int r = 0; r < row; ++r)
            for (int c = 0; c < column; ++c) {
                engine::GameObject* held = At(level, r, c);
                if (!held) continue;
                const engine::Vec3 other = held->transform().position();
                if (other.x != at.x || other.z != at.z) continue;
                if (auto* effect = held->GetComponent<CurrencyCollectEffect>()) effect->StartEffect();
            }
}
