#pragma once
// A spawner for guests who only pass by, such as those of the ice-cream stand: guests come
// off the road at the spawner and, once served, walk back to `exitPoint` rather than to
// the inn's exit.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/guests/SpawnNPCCustomer.h"

class SpawnPasserbyCustomer : public SpawnNPCCustomer {
  public:
    engine::Ref<engine::GameObject> exitPoint;

    void PostCreateNPC(engine::GameObject& guest) override;
};
