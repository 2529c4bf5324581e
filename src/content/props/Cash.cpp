/*
 * Builds a single bill and the stack that bills are laid on, both measured from the same bill
 * size. The stack's origin is its first cell, so callers who place it by the pallet have the
 * offset added for them, and the pallet is shifted back by the same amount.
 */
#include "content/props/Cash.h"

#include "content/props/PropKit.h"
#include "world/money/CurrencyCollectEffect.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/CurrencyStackingController.h"

namespace content {

namespace {

constexpr float kPalletHeight = 0.13f;

engine::Vec2 GridFootprint() {
    return {kBill.size.x * kStackRows, kBill.size.z * kStackColumns};
}

// From the pallet's middle to the first cell's centre.
engine::Vec3 FirstCell() {
    // Five rows and three columns put the first cell two bill widths and one bill depth back from
    // the middle; its height is the pallet's plus half a bill.
    const engine::Vec2 grid = GridFootprint();
    return {-grid.x * 0.5f + kBill.size.x * 0.5f, kPalletHeight + kBill.size.y * 0.5f,
            -grid.y * 0.5f + kBill.size.z * 0.5f};
}

}  // namespace

void BuildBill(engine::GameObject& root) {
    Model(root, "Cash/Bill", [](MeshBuilder& b) { Add(b, kBill); });
    Zone(root, kBill.size, {0, 0, 0});
    root.AddComponent<CurrencyInfo>();
    root.AddComponent<CurrencyCollectEffect>();
}

engine::GameObject& AddCashStack(engine::GameObject& parent, const Placement& at) {
    const engine::Vec3 firstCell = FirstCell();
    // The offset is added as it is, neither turned nor scaled by the placement.
    engine::GameObject& root =
        Child(parent, "CashStack",
              {.position = at.position + firstCell, .rotation = at.rotation, .scale = at.scale});
    BuildCashStack(root);
    return root;
}

void BuildCashStack(engine::GameObject& root) {
    auto* stack = root.AddComponent<CurrencyStackingController>();
    stack->row = kStackRows;
    stack->column = kStackColumns;
    stack->height = kStackLayers;
    // Half the bill's size, not the full size.
    stack->currencyBounds = kBill.size * 0.5f;
    const engine::Vec2 grid = GridFootprint();
    const engine::Vec3 firstCell = FirstCell();
    // The pallet sticks out 0.07 beyond the bills on each side.
    const engine::Vec2 footprint = grid + 0.14f;
    Model(Child(root, "Pallet", {.position = -firstCell}), "Cash/Pallet",
          [footprint](MeshBuilder& b) { Add(b, CashPallet{.footprint = footprint}); });
}

}  // namespace content
