/*
 * Checks how paid bills fill a stack's grid, merge when it is full, and reach the wallet when the
 * magnet takes them. A bill is made by Pay(), flies to its cell, and is collected together with
 * its column when touched; the wallet changes only when the flight to the player ends. Tests
 * therefore let time pass after paying and again after touching, and compare the wallet with its
 * value before. Most call the trigger handler directly, and the last one runs the real physics.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "world/WorldFixture.h"
#include "world/money/CurrencyStackingController.h"
#include "world/states/NPCVIPStates.h"

namespace {

class CurrencyStackingTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* root = world->CreateGameObject("CashStack");
        stack = root->AddComponent<CurrencyStackingController>();
        // Two by two by two gives eight cells, few enough to fill in a test. A column is the two
        // bills that share a row and column.
        stack->row = 2;
        stack->column = 2;
        stack->height = 2;
        // Half the size of the fixture's bill, 0.5 by 0.1 by 0.24, so neighbouring cells lie one
        // whole bill apart.
        stack->currencyBounds = {0.25f, 0.05f, 0.12f};
        Frames(1);
        player = world->CreateGameObject("Player");
        player->SetTag("Manager");
        magnet = world->CreateGameObject("Magnet", &player->transform());
        magnet->SetTag(CurrencyCollectEffect::kMagnetTag);
        magnetCollider = magnet->AddComponent<engine::SphereCollider>();
    }
    // The bill starts away from the stack and needs time to land; half a second is enough in these
    // tests.
    engine::GameObject* Pay(int amount) { return money->CreateMoney(amount, {3, 0, 3}, *stack); }
    int Amount(engine::GameObject* bill) { return bill->GetComponent<CurrencyInfo>()->amount; }
    CurrencyCollectEffect& Effect(engine::GameObject* bill) {
        return *bill->GetComponent<CurrencyCollectEffect>();
    }
    // Calls the handler as a contact would, so no physics service is needed.
    void Touch(engine::GameObject* bill) { Effect(bill).OnTriggerEnter(*magnetCollider); }

    CurrencyStackingController* stack = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* magnet = nullptr;
    engine::SphereCollider* magnetCollider = nullptr;
};

TEST_F(CurrencyStackingTest, BillsFillTheBottomLayerRowByRowThenStackUp) {
    std::vector<engine::GameObject*> bills;
    for (int i = 0; i < 5; ++i) bills.push_back(Pay(10));
    Seconds(0.5);
    // At takes the layer, row and column. With four cells to a layer, the column runs fastest and
    // the fifth bill, index 4, opens the second layer above the first.
    EXPECT_EQ(stack->At(0, 0, 0), bills[0]);
    EXPECT_EQ(stack->At(0, 0, 1), bills[1]);
    EXPECT_EQ(stack->At(0, 1, 0), bills[2]);
    EXPECT_EQ(stack->At(1, 0, 0), bills[4]);
    const engine::Vec3 cell = bills[4]->transform().localPosition();
    EXPECT_NEAR(cell.y, 0.1f, 1e-4f);  // one layer up: twice the bill's half height
    // Cell spacing is twice the half size: 2 * 0.25 = 0.5 along x for a row and 2 * 0.12 = 0.24
    // along z for a column.
    EXPECT_NEAR(bills[2]->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(bills[1]->transform().localPosition().z, 0.24f, 1e-4f);
}

TEST_F(CurrencyStackingTest, CreateCashPaysOnlyWholeBills) {
    struct Case {
        int total, perValue, bills;
    };
    // 25 at 10 pays two bills and drops the remaining 5, and 9 at 10 pays none. A bill value of 0
    // must also give no bills and not divide by zero.
    for (const Case& row : {Case{25, 10, 2}, Case{9, 10, 0}, Case{20, 0, 0}, Case{15, 5, 3}}) {
        engine::GameObject* root = world->CreateGameObject("Stack");
        auto* fresh = root->AddComponent<CurrencyStackingController>();
        Frames(1);
        fresh->CreateCash(row.total, {0, 0, 0}, row.perValue);
        int count = 0, worth = 0;
        for (const auto& cell : fresh->stacking)
            if (engine::GameObject* held = cell.Get()) {
                ++count;
                worth += Amount(held);
            }
        EXPECT_EQ(count, row.bills) << row.total << " at " << row.perValue;
        EXPECT_EQ(worth, row.bills * row.perValue);
    }
}

TEST_F(CurrencyStackingTest, AFullStackMergesIntoItsFirstBillUpToTheCapAndRemovesTheNewBill) {
    std::vector<engine::GameObject*> bills;
    for (int i = 0; i < stack->CellCount(); ++i) bills.push_back(Pay(10));
    Seconds(0.5);
    // A reference that turns false once the object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<engine::GameObject> extra = Pay(3490);
    // 10 + 3490 = 3500. The limit is tested on the amount before adding, so a bill at exactly 3500
    // accepts 10 more, and at 3510 it refuses.
    EXPECT_EQ(Amount(bills[0]), 3500);
    EXPECT_FALSE(Effect(extra.Get()).IsCollectable());
    Pay(10);
    EXPECT_EQ(Amount(bills[0]), 3510);  // 3500 still took one more addition
    Pay(10);
    EXPECT_EQ(Amount(bills[0]), 3510);  // beyond the cap nothing is added
    Seconds(0.5);
    // The merged bills slid into place and are gone, not left lying about.
    EXPECT_FALSE(extra);
    // Counting the bills in the whole world also finds any that lie outside the grid.
    EXPECT_EQ(world->FindObjectsOfType<CurrencyInfo>(true).size(), static_cast<size_t>(stack->CellCount()));
}

TEST_F(CurrencyStackingTest, AMergedBillPaysOnlyThroughTheBillItJoined) {
    std::vector<engine::GameObject*> bills;
    for (int i = 0; i < stack->CellCount(); ++i) bills.push_back(Pay(10));
    Seconds(0.5);
    const int before = Wallet();
    engine::GameObject* extra = Pay(50);  // merged into the first bill, still sliding
    // The merged bill's 50 already belongs to the first bill, so touching it must not pay a second
    // time.
    Touch(extra);
    Seconds(2);
    EXPECT_EQ(Wallet(), before);
    // The first bill's column (it and the bill above it) carries the merged 50 once.
    Touch(bills[0]);
    Seconds(2);
    // 10 + 50 from the first bill and 10 from the one above it.
    EXPECT_EQ(Wallet() - before, 70);
}

TEST_F(CurrencyStackingTest, TouchingABillCollectsItsWholeColumnAndEachBillPaysOnce) {
    std::vector<engine::GameObject*> bills;
    for (int i = 0; i < 5; ++i) bills.push_back(Pay(10));
    Seconds(0.5);
    const int before = Wallet();
    Touch(bills[0]);
    Touch(bills[0]);                                   // a second contact while flying
    // Bill 4 lies on bill 0, so the first touch already sent it flying. After three contacts the
    // column pays 10 + 10 = 20, once for each bill.
    Effect(bills[4]).OnTriggerEnter(*magnetCollider);  // the bill above, already flying
    EXPECT_TRUE(Effect(bills[0]).isCollect);
    EXPECT_TRUE(Effect(bills[4]).isCollect);
    // Its neighbour in the next column stays.
    EXPECT_FALSE(Effect(bills[1]).isCollect);
    Seconds(2);
    EXPECT_EQ(Wallet() - before, 20);
    EXPECT_EQ(stack->At(0, 0, 0), nullptr);  // its cell is free again
    EXPECT_NE(stack->At(0, 0, 1), nullptr);
}

TEST_F(CurrencyStackingTest, ABillLandingOnAFullStackInFlightWaitsLooseInsteadOfJoiningAPaidBill) {
    std::vector<engine::GameObject*> bills;
    for (int i = 0; i < stack->CellCount(); ++i) bills.push_back(Pay(10));
    Seconds(0.5);
    const int before = Wallet();
    // Sends all eight bills flying at once. They still hold their cells, so the next payment finds
    // the stack full, while its first bill is already on its way to being paid.
    for (engine::GameObject* held : bills) Effect(held).StartEffect();
    engine::GameObject* late = Pay(40);
    // Merged value could be lost in a bill that is already flying, so the late bill stays separate
    // and can be collected.
    EXPECT_TRUE(Effect(late).IsCollectable());
    Seconds(2);
    EXPECT_EQ(Wallet() - before, 10 * stack->CellCount());
    Touch(late);
    Seconds(2);
    // 80 from the eight bills, then the late 40 after its own touch.
    EXPECT_EQ(Wallet() - before, 10 * stack->CellCount() + 40);
}

TEST_F(CurrencyStackingTest, OnlyTheMagnetCollects) {
    engine::GameObject* held = Pay(10);
    Seconds(0.5);
    // This object lacks the magnet's tag, so its contact must be ignored.
    engine::GameObject* stranger = world->CreateGameObject("Foot");
    auto* foot = stranger->AddComponent<engine::SphereCollider>();
    Effect(held).OnTriggerEnter(*foot);
    EXPECT_FALSE(Effect(held).isCollect);
}

TEST_F(CurrencyStackingTest, ALyingVipThrowsTwentyBillsOfTwoASecondUntilItGetsUp) {
    engine::GameObject* root = world->CreateGameObject("Stack");
    // Twenty or so bills fit without merging, so the filled cells count the bills thrown.
    auto* vipStack = root->AddComponent<CurrencyStackingController>();  // the default 150 cells
    engine::GameObject* vip = world->CreateGameObject("VIP");
    engine::GameObject* holder = world->CreateGameObject("Lay", &vip->transform());
    auto* lying = holder->AddComponent<NPCVIPLayState>();
    lying->currencyStackingController = vipStack;
    Frames(1);
    // The state is entered and left by hand, without a character to drive it.
    lying->Enter();
    Seconds(1);
    int count = 0, worth = 0;
    for (const auto& cell : vipStack->stacking)
        if (engine::GameObject* held = cell.Get()) {
            ++count;
            worth += Amount(held);
        }
    // One bill of tolerance, as a throw may fall on either side of the last frame. The worth is
    // checked against the actual count, so it stays exact.
    EXPECT_NEAR(count, 20, 1);
    EXPECT_EQ(worth, 2 * count);
    lying->Exit();
    Seconds(1);
    int after = 0;
    for (const auto& cell : vipStack->stacking) after += cell.Get() ? 1 : 0;
    EXPECT_EQ(after, count);
}

// With the physics running: a landed bill keeps no collider, so neighbours on a full stack
// raise no contacts; the stack's one trigger still lets the magnet take the column it
// touches, also the bills that land in that column while it stands there.
TEST_F(CurrencyStackingTest, LandedBillsLeaveThePhysicsAndTheMagnetStillTakesTheColumnItTouches) {
    struct Case {
        float turnDegrees;
        engine::Vec3 cell;  // where the magnet stands, in the stack's grid: row, level, column
    };
    // Only this test adds the physics service, so here contacts come from the magnet's real
    // position.
    world->AddService<engine::PhysicsWorld>();
    // Small enough to touch a single column when placed inside a bill.
    magnetCollider->SetRadius(0.05f);
    // The second case turns the stack by a quarter, so its grid no longer lines up with the world
    // axes and the trigger has to follow the rotation.
    for (const Case& row : {Case{0, {1, 0, 0}}, Case{90, {0, 0, 1}}}) {
        // Parks the magnet far away, so that no bill is taken while the stack fills.
        magnet->transform().SetPosition({40, 0, 40});
        engine::GameObject* root = world->CreateGameObject("Stack");
        root->transform().SetPosition({5, 0, -2});
        root->transform().SetEulerAngles({0, row.turnDegrees, 0});
        auto* grid = root->AddComponent<CurrencyStackingController>();
        grid->row = 2;
        grid->column = 2;
        // Twelve cells for eight bills: two full layers and an empty third, so nothing merges.
        grid->height = 3;
        Frames(1);
        std::vector<engine::Ref<engine::GameObject>> bills;
        for (int i = 0; i < 8; ++i) bills.emplace_back(money->CreateMoney(10, {5, 1, 0}, *grid));
        Seconds(0.5);
        for (const auto& held : bills) {
            EXPECT_TRUE(Effect(held.Get()).isResting);
            EXPECT_FALSE(held->GetComponent<engine::BoxCollider>()->isSimulated());
        }
        // With the bills' own colliders out of the simulation, this one trigger has to detect the
        // magnet.
        ASSERT_NE(grid->CollectZone(), nullptr);
        EXPECT_TRUE(grid->CollectZone()->isSimulated());
        EXPECT_EQ(engine::PhysicsWorld::Current()->stats().contacts, 0u) << row.turnDegrees;

        // A small magnet inside the first bill of one column.
        const engine::Vec3 local(2 * grid->currencyBounds.x * row.cell.x, grid->currencyBounds.y * 0.5f,
                                 2 * grid->currencyBounds.z * row.cell.z);
        // The cell is given in the stack's own space and must pass through its transform, as the
        // stack is both moved and turned.
        magnet->transform().SetPosition(root->transform().TransformPoint(local));
        const int before = Wallet();
        Frames(2);
        const int r = static_cast<int>(row.cell.x), c = static_cast<int>(row.cell.z);
        int flying = 0;
        for (const auto& held : bills) flying += Effect(held.Get()).isCollect ? 1 : 0;
        EXPECT_EQ(flying, 2) << row.turnDegrees;  // the column's two bills, one on the other
        // Flying bills are still found in their cells; the cells are empty only after payment, as
        // checked below.
        EXPECT_TRUE(Effect(grid->At(0, r, c)).isCollect && Effect(grid->At(1, r, c)).isCollect);
        Seconds(2);
        EXPECT_EQ(Wallet() - before, 20);
        EXPECT_EQ(grid->At(0, r, c), nullptr);  // paid and gone
        EXPECT_EQ(grid->At(1, r, c), nullptr);
        // The next bill lands in the emptied column under the magnet, and goes too.
        engine::Ref<engine::GameObject> late = money->CreateMoney(10, {5, 1, 0}, *grid);
        // Long enough to land, be taken by the waiting magnet and be paid, which brings the total
        // to 20 + 10 = 30.
        Seconds(2.5);
        EXPECT_FALSE(late) << row.turnDegrees;
        EXPECT_EQ(Wallet() - before, 30);
        // Removes this stack and runs two frames, so that its bills and trigger do not carry over
        // into the next case.
        world->Destroy(root);
        Frames(2);
    }
}

}  // namespace
