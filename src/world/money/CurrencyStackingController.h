#pragma once
// A stack of cash bills: a fixed grid of cells, `height` layers of `row` x `column`,
// filled bottom layer first (row by row), each bill tweening into its cell. A full stack
// merges a new bill's amount into its first resting bill (as long as that bill holds
// kMergeCapAmount or less) and removes the new bill. Touching any bill of a column with
// the magnet collects every resting bill of that column.
//
// A bill that has landed in its cell has no collider: the stack keeps one trigger box
// (`CollectZone`) over its whole grid, and while the magnet is inside it every column
// whose box the magnet touches is collected, as touching one of its bills would.
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "world/money/CurrencyStackingType.h"

class CurrencyCollectEffect;

class CurrencyStackingController : public engine::Component {
  public:
    static constexpr int kMergeCapAmount = 3500;

    int row = 5;
    int column = 3;
    int height = 10;
    std::vector<engine::Ref<engine::GameObject>> stacking;  // [level][row][column], flattened
    const engine::Blueprint* currency = nullptr;            // the bill; its size sets the cells
    engine::Vec3 currencyBounds{0.25f, 0.05f, 0.12f};       // half a bill's size: cells are twice this apart
    float duration = 0.3f;                                  // seconds into a cell, scaled time
    engine::Ease effectType = engine::Ease::Linear;
    CurrencyStackingType currencyStackingType = CurrencyStackingType::Stacking;
    int amount = 1;
    engine::Vec2 boundPosition{1, 1};

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // total / perValue bills of perValue each, at `position`; the remainder is not paid.
    void CreateCash(int total, const engine::Vec3& position, int perValue);
    // Takes a new bill: into a cell (or merged) when stacking, else thrown loose.
    void AddCurrency(engine::GameObject& bill);
    // Starts the flight of every resting bill whose world x and z equal the given one's.
    void StartCollection(engine::GameObject& bill);
    // Starts the flight of every landed bill in each column that the magnet touches.
    void CollectTouchedColumns(engine::Collider& magnet);
    // The trigger over the grid that meets the magnet for the landed bills, once made.
    engine::BoxCollider* CollectZone() const { return zone_.Get(); }

    int CellCount() const { return row * column * height; }
    // The bill in a cell, or null when the cell is free (never filled, or its bill gone).
    engine::GameObject* At(int level, int r, int c) const;

  private:
    void AddCurrencyToStack(engine::GameObject& bill);
    // Makes the trigger over the grid, or resizes it after the grid changed.
    void FitZone();
    void Landed(engine::GameObject& bill);
    engine::Vec3 CellPosition(int level, int r, int c) const;
    int Index(int level, int r, int c) const { return (level * row + r) * column + c; }

    engine::Ref<engine::BoxCollider> zone_;
};
