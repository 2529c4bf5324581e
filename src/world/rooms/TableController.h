#pragma once
// The mess of an interior. A TrashController is one piece: the piece itself is the
// trash, shown while dirty, and `cleanObjects` are what stands there once it is tidied.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/rooms/CleanType.h"

class TrashController : public engine::Component {
  public:
    CleanType typeTrash = CleanType::FirstPos;
    std::vector<engine::Ref<engine::GameObject>> cleanObjects;

    void SetDirty(bool dirty);
};

class TableController : public engine::Component {
  public:
    std::vector<engine::Ref<TrashController>> trashInsideTable;
};
