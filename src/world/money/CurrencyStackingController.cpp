/*
 * Keeps bills in a grid and collects them by column. AddCurrency either throws a bill loose or
 * gives it the first free cell, and when its slide ends Landed puts it to rest without colliders.
 * From then on the zone's trigger events stand in for the bill's own contacts, and
 * CollectTouchedColumns starts the landed bills of each touched column. StartCollection serves
 * bills that still meet the magnet themselves. The cells hold references only, so a cell becomes
 * free again once its bill is being destroyed.
 */
#include "world/money/CurrencyStackingController.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "engine/physics/Physics.h"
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
    // A negative cell count gives an empty grid instead of a huge size.
    stacking.assign(static_cast<size_t>(std::max(CellCount(), 0)), {});
}

void CurrencyStackingController::Start() {
    if (currencyStackingType == CurrencyStackingType::Stacking) FitZone();
}

void CurrencyStackingController::FitZone() {
    // A bill's box is centred on its cell, and the cells are a bill's size apart.
    const engine::Vec3 cells(static_cast<float>(std::max(row, 1)), static_cast<float>(std::max(height, 1)),
                             static_cast<float>(std::max(column, 1)));
    // The first cell's centre is the stack's origin, so the box is shifted by half the grid less
    // half a bill. With the default 5 x 3 x 10 grid the size is (2.5, 1.0, 0.72) and the centre
    // (1.0, 0.45, 0.24), which makes x run from -0.25 to 2.25.
    const engine::Vec3 size = 2.0f * currencyBounds * cells;
    const engine::Vec3 center = currencyBounds * (cells - 1.0f);
    engine::BoxCollider* zone = zone_.Get();
    if (!zone) {
        zone = gameObject().AddComponent<engine::BoxCollider>();
        zone->SetIsTrigger(true);
        zone_ = zone;
    }
    // Written only on a change, as this runs again for each bill put into a cell.
    if (zone->size() != size) zone->SetSize(size);
    if (zone->center() != center) zone->SetCenter(center);
}

void CurrencyStackingController::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(CurrencyCollectEffect::kMagnetTag)) CollectTouchedColumns(other);
}

// Bills can land while the magnet already stands in the zone, when no new enter event comes; the
// stay event picks them up.
void CurrencyStackingController::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag(CurrencyCollectEffect::kMagnetTag)) CollectTouchedColumns(other);
}

engine::GameObject* CurrencyStackingController::At(int level, int r, int c) const {
    const size_t index = static_cast<size_t>(Index(level, r, c));
    // A negative index becomes a very large size_t, so this one test covers both ends.
    if (index >= stacking.size()) return nullptr;
    engine::GameObject* bill = stacking[index].Get();
    // A bill on its way out counts as gone, so its cell can be filled again at once.
    return bill && !bill->IsDestroying() ? bill : nullptr;
}

engine::Vec3 CurrencyStackingController::CellPosition(int level, int r, int c) const {
    // With the default bounds, level 1, row 2, column 1 lies at (1.0, 0.1, 0.24), local to the
    // stack.
    return {2 * currencyBounds.x * static_cast<float>(r), 2 * currencyBounds.y * static_cast<float>(level),
            2 * currencyBounds.z * static_cast<float>(c)};
}

void CurrencyStackingController::CreateCash(int total, const engine::Vec3& position, int perValue) {
    if (perValue <= 0 || total < perValue) return;
    MoneyManager* money = SingletonSceneScript<MoneyManager>::Instance();
    if (!money) return;
    // Passing the stack picks the overload that makes a bill and hands it back through
    // AddCurrency. A total of 25 at 10 each makes two bills and leaves 5.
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
    // The grid's fields are public and can change after Awake, so the list is matched to them
    // before it is written by index.
    if (stacking.size() != static_cast<size_t>(CellCount()))
        stacking.resize(static_cast<size_t>(CellCount()));
    // One scan does two jobs: it stops at the first free cell, and remembers the first collectable
    // bill in case there is no free cell.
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
                // The cell is claimed before the slide starts, so a bill added meanwhile takes the
                // next one. In a 5 x 3 layer, level 1, row 2, column 1 is entry (1 * 5 + 2) * 3 +
                // 1 = 22.
                stacking[static_cast<size_t>(Index(level, r, c))] = &bill;
                bill.transform().SetParent(&transform());
                if (auto* effect = bill.GetComponent<CurrencyCollectEffect>())
                    effect->currencyStackingController = this;
                FitZone();
                // Either may be gone by the time the bill arrives.
                engine::Ref<engine::GameObject> landing(&bill);
                engine::Ref<CurrencyStackingController> self(this);
                engine::Tweens::LocalMove(bill.transform(), CellPosition(level, r, c), duration)
                    .SetEase(effectType)
                    .OnComplete([self, landing] {
                        CurrencyStackingController* stack = self.Get();
                        if (engine::GameObject* landed = landing.Get(); stack && landed)
                            stack->Landed(*landed);
                    });
                bill.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
                return;
            }

    auto* incoming = bill.GetComponent<CurrencyCollectEffect>();
    if (!mergeInto) {
        // Every cell holds a bill in flight: this one waits loose beside the stack.
        bill.transform().SetParent(&transform());
        // This spot is one layer above the top of the first column. The bill gets no cell and
        // keeps its colliders, so it is collected by its own contact.
        engine::Tweens::LocalMove(bill.transform(), CellPosition(height, 0, 0), duration).SetEase(effectType);
        return;
    }
    auto* target = mergeInto->GetComponent<CurrencyInfo>();
    auto* worth = bill.GetComponent<CurrencyInfo>();
    // The cap is tested before adding, so a sum may pass it: 3500 plus 200 becomes 3700, and later
    // merges into that bill add nothing.
    if (target && worth && target->amount <= kMergeCapAmount) target->amount += worth->amount;
    // The new bill's cash now lives in the first bill (or is not paid over the cap): it
    // can no longer be collected on its own, and goes once it has slid into place.
    if (incoming) {
        incoming->isSpent = true;
        incoming->DropColliders();
    }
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
                // Bills at rest in one column share the same x and z offsets, so exact equality
                // finds them. A bill still sliding in from elsewhere generally differs and is left
                // out.
                if (other.x != at.x || other.z != at.z) continue;
                if (auto* effect = held->GetComponent<CurrencyCollectEffect>()) effect->StartEffect();
            }
}

void CurrencyStackingController::Landed(engine::GameObject& bill) {
    // Only a bill still held by a cell rests; one taken meanwhile is flying to the player.
    if (std::find(stacking.begin(), stacking.end(), engine::Ref<engine::GameObject>(&bill)) == stacking.end())
        return;
    // A collected bill stays in its cell until it is destroyed, so being found there is not
    // enough; Land tests its flags as well.
    if (auto* effect = bill.GetComponent<CurrencyCollectEffect>()) effect->Land();
}

// For each column this finds the highest landed bill, builds a box up to it, tests that box
// against the magnet and, on a hit, starts the landed bills inside. Bills still sliding neither
// raise the box nor get started.
void CurrencyStackingController::CollectTouchedColumns(engine::Collider& magnet) {
    const engine::Bounds reach = magnet.bounds();
    // The half sizes are scaled by hand below, and a mirrored stack's negative scale must not turn
    // them negative.
    const engine::Vec3 scale = glm::abs(transform().lossyScale());
    const engine::Quat rotation = transform().rotation();
    // One bit for the magnet's own layer, so layer 3 gives 8 and the overlap test looks at no
    // other layer.
    const uint32_t magnetLayer = 1u << static_cast<uint32_t>(magnet.gameObject().layer());
    for (int r = 0; r < row; ++r)
        for (int c = 0; c < column; ++c) {
            // The column's box, as far up as its landed bills reach.
            int top = -1;
            for (int level = 0; level < height; ++level) {
                const engine::GameObject* held = At(level, r, c);
                const auto* effect = held ? held->GetComponent<CurrencyCollectEffect>() : nullptr;
                if (effect && effect->isResting && effect->IsCollectable()) top = level;
            }
            if (top < 0) continue;
            const engine::Vec3 bottom = CellPosition(0, r, c);
            // With top 2 and a half height of 0.05, the centre is at y 0.1 and the half size is
            // 0.15. The box then runs from -0.05 to 0.25, exactly three bills high.
            const engine::Vec3 localCenter =
                bottom + engine::Vec3(0, currencyBounds.y * static_cast<float>(top), 0);
            const engine::Vec3 half =
                engine::Vec3(currencyBounds.x, currencyBounds.y * static_cast<float>(top + 1),
                             currencyBounds.z) *
                scale;
            const engine::Vec3 center = transform().TransformPoint(localCenter);
            // A quick look at the boxes first; the shapes themselves decide.
            const glm::mat3 axes = glm::mat3_cast(rotation);
            // Half size of the upright world box around the turned one. A quarter turn about y
            // swaps x and z, so 0.25 and 0.12 become 0.12 and 0.25.
            const engine::Vec3 rotatedHalf =
                glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
            if (glm::any(glm::greaterThan(center - rotatedHalf, reach.max)) ||
                glm::any(glm::lessThan(center + rotatedHalf, reach.min)))
                continue;
            // Collide makes the query report triggers too, so a magnet whose collider is a trigger
            // is found.
            const std::vector<engine::Collider*> touching = engine::Physics::OverlapBox(
                center, half, rotation, magnetLayer, engine::QueryTriggerInteraction::Collide);
            if (std::find(touching.begin(), touching.end(), &magnet) == touching.end()) continue;
            // Cells below the top may be empty, or hold a bill in flight or still sliding, so each
            // one is tested again.
            for (int level = 0; level <= top; ++level) {
                engine::GameObject* held = At(level, r, c);
                auto* effect = held ? held->GetComponent<CurrencyCollectEffect>() : nullptr;
                if (!effect || !effect->isResting || !effect->IsCollectable()) continue;
                effect->player = &magnet.gameObject();
                effect->StartEffect();
            }
        }
}
