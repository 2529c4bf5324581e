#pragma once
// Makes the reward of a currency kind, by configured name ("Cash", "Gem", "Token") or by
// type. The rewards are stateless: a new one is made per grant.
//
//   std::unique_ptr<IReward> reward = RewardFactory::GetReward("Gem");
//   reward->Reward(5);
//   reward->ShowEffect(4, buttonPosition);
#include <memory>
#include <string>

#include "core/data/RewardType.h"
#include "screens/hud/IReward.h"

class CashReward : public IReward {
  public:
    bool Reward(const std::any& reward) override;
    void ShowEffect(int amount, engine::Vec3 startPosition) override;
};

namespace Controller::Reward_Factory {

class GemReward : public IReward {
  public:
    bool Reward(const std::any& reward) override;
    void ShowEffect(int amount, engine::Vec3 startPosition) override;
};

class AbilityTokenReward : public IReward {
  public:
    bool Reward(const std::any& reward) override;
    void ShowEffect(int amount, engine::Vec3 startPosition) override;
};

}  // namespace Controller::Reward_Factory

class RewardFactory {
  public:
    // Throws std::invalid_argument for a name that is not exactly a reward type's name.
    static std::unique_ptr<IReward> GetReward(const std::string& rewardId);
    // Throws std::invalid_argument ("Unknown reward type " and the value) outside Cash..Token.
    static std::unique_ptr<IReward> GetReward(RewardType type);
};
