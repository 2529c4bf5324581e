#pragma once
// A cart of collected things that trail the player (each an ObjectItem following the cart),
// last in, first out. A full cart destroys what it is handed.
#include <any>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/staff/ObjectItem.h"

enum class ActivitiesItem { Collect = 0, Drop = 1 };

// What a cart is told: collect an item (data: ObjectItem*) or drop the last one at a
// target (data: engine::GameObject*).
struct InfoItemCallBack {
    ActivitiesItem type = ActivitiesItem::Collect;
    std::any data;
};

class CartCharacters : public engine::Component {
  public:
    static constexpr float kStackStep = 0.5f;  // metres higher per item carried

    int maxContent = 3;

    void OnCallHandler(const std::any& data);
    void OnCollect(ObjectItem& item);
    void OnDrop(engine::GameObject& target);
    int Count() const { return static_cast<int>(lstObjectCollect.size()); }

  private:
    std::vector<engine::Ref<ObjectItem>> lstObjectCollect;
};
