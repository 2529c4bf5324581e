#pragma once
// A tally of what the unlocked positions earn. Every UNLOCK_POSITION notice records the
// position's latest level (a later notice of the same id replaces the earlier one), and
// GetTotalIncome sums the Income table's value of each recorded (position, level).
#include <map>
#include <string>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "world/progression/UnlockInfo.h"

class IncomeManager : public engine::Component {
  public:
    std::map<std::string, UnlockInfo> dataRoom;
    // The last sum, before the coefficient.
    int totalValue = 0;

    void Awake() override;
    void OnDestroy() override;
    // Payloads other than an UnlockInfo are ignored.
    void OnUnlockRoom(const Observer::Payload& payload);
    // coefficient x the sum over the recorded positions; the sum is made afresh on each
    // call, so asking twice gives the same answer. 0 outside a game (no tables loaded).
    float GetTotalIncome(float coefficient);
};
