#pragma once
// The kit's shop list: rows of items made from a template under a container, three to a
// row, and the callback that a bought item is handed to. A subclass fills the list from
// its data; the base only clears it.
#include <any>
#include <functional>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "screens/kit/ItemShop.h"
#include "screens/kit/LockItemShop.h"

class BaseShop : public engine::Component {
  public:
    static constexpr int kItemsPerRow = 3;

    const engine::Blueprint* itemShop = nullptr;      // an ItemShop
    const engine::Blueprint* lockItemShop = nullptr;  // a LockItemShop
    engine::Ref<engine::GameObject> content;          // the list's container
    std::function<void(const std::any&)> itemBuyCallBack;

    // Clears the list and keeps the callback; the data is the subclass's to show.
    virtual void OnUpdate(const std::any& data, std::function<void(const std::any&)> itemCallBack);
    virtual void OnCLickBuyItem(const std::any& itemClick);
    // Holds back every item's button for a moment, so that a quick second tap buys nothing.
    virtual void DelayClickItem();
    // The list's height for `numberElement` items, `space` apart, three to a row.
    virtual void OnResizeContent(int numberElement, engine::RectTransform& rect, float space);
    // Destroys every row made so far.
    void ClearView();
    // A copy of the template under `content`, at scale 1. It is not added to the lists.
    ItemShop* CreateItem();
    Base::UI::Shop::LockItemShop* CreateLockItem();

    std::vector<engine::Ref<ItemShop>> _itemShops;
    std::vector<engine::Ref<Base::UI::Shop::LockItemShop>> _lockItemShops;
};
