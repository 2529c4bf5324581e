#pragma once
// Cash as props: a bill, and the stack bills land on. A bill's tree is one object named
// "Bill" with its model, a box trigger its size (the money magnet touches it), its worth
// (CurrencyInfo) and its flight to the player (CurrencyCollectEffect). A stack:
//
//     CashStack       the CurrencyStackingController; its origin is the centre of the first
//                     cell; cells run along +x (rows), +z (columns) and up, one bill's size
//                     apart
//       Pallet        the boards the bills lie on
#include "content/models/Placement.h"
#include "content/props/models/Fixtures.h"
#include "engine/scene/GameObject.h"

namespace content {

// The grid the stacks are made for: rows along x, columns along z, layers up.
constexpr int kStackRows = 5;
constexpr int kStackColumns = 3;
constexpr int kStackLayers = 10;

// The bill every payment is made of.
inline constexpr CashBill kBill{};

void BuildBill(engine::GameObject& root);
// `at` places the stack, unturned, by the middle of its pallet's floor; a rotation turns it
// about its first cell.
engine::GameObject& AddCashStack(engine::GameObject& parent, const Placement& at = {});
// Fills `root` as a stack whose first cell is at the root's origin.
void BuildCashStack(engine::GameObject& root);

}  // namespace content
