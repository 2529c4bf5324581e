#pragma once
// The lobby spawner of the inn: it draws the guest kind from the kinds the player owns
// (the guest-ownership record) and dresses each new guest in its first lying model.
#include "world/guests/SpawnNPCCustomer.h"

class SpawnMonsterCustomer : public SpawnNPCCustomer {
  public:
    void PostCreateNPC(engine::GameObject& guest) override;
    const engine::Blueprint* GetRandom() override;
};
