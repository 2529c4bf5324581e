/*
 * Fills and empties the shop's list. OnUpdate clears it and stores the purchase callback, which
 * OnCLickBuyItem later calls with the clicked item. ClearView and DelayClickItem reach rows only
 * through the two lists, so whoever creates a row must also add it to its list.
 */
#include "screens/kit/BaseShop.h"

#include <cmath>

#include "engine/scene/World.h"

void BaseShop::OnUpdate(const std::any&, std::function<void(const std::any&)> itemCallBack) {
    ClearView();
    itemBuyCallBack = std::move(itemCallBack);
}

void BaseShop::OnCLickBuyItem(const std::any& itemClick) {
    if (itemBuyCallBack) itemBuyCallBack(itemClick);
}

void BaseShop::DelayClickItem() {
    for (const engine::Ref<ItemShop>& item : _itemShops)
        if (item) item->DelayClick();
}

void BaseShop::OnResizeContent(int numberElement, engine::RectTransform& rect, float space) {
    // The division rounds up so that a part-filled row gets its full height: 7 items give 9 / 3 =
    // 3 rows, 6 give 8 / 3 = 2, and 0 give none.
    const int rows = (numberElement + kItemsPerRow - 1) / kItemsPerRow;
    rect.SetSizeDelta({0, static_cast<float>(rows) * space});
}

void BaseShop::ClearView() {
    engine::World& world = *engine::World::Current();
    for (const engine::Ref<ItemShop>& item : _itemShops)
        if (item) world.Destroy(&item->gameObject());
    for (const engine::Ref<Base::UI::Shop::LockItemShop>& item : _lockItemShops)
        if (item) world.Destroy(&item->gameObject());
    _itemShops.clear();
    _lockItemShops.clear();
}

namespace {
template <typename T>
T* Copy(const engine::Blueprint* blueprint, const engine::Ref<engine::GameObject>& content) {
    // A template or container that is not set gives null, so callers check the result before using
    // it.
    if (!blueprint || !content) return nullptr;
    engine::GameObject* copy = engine::World::Current()->Instantiate(*blueprint, &content->transform());
    copy->transform().SetLocalScale(engine::Vec3(1));
    return copy->GetComponent<T>();
}
}  // namespace

ItemShop* BaseShop::CreateItem() {
    return Copy<ItemShop>(itemShop, content);
}

Base::UI::Shop::LockItemShop* BaseShop::CreateLockItem() {
    return Copy<Base::UI::Shop::LockItemShop>(lockItemShop, content);
}
