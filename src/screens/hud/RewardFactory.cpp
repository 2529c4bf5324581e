/*
 * Turns a reward kind into an object that credits one save record and plays the matching effect.
 * The three reward classes differ only in the record they pick and the MoneyManager call they
 * make, while Grant holds the shared conversion, lookup and error handling. Granting and showing
 * are separate calls, and neither triggers the other.
 */
#include "screens/hud/RewardFactory.h"

#include <stdexcept>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "world/money/MoneyManager.h"

namespace {

// Adds a boxed int to one record of the save holder; failures are logged and reported.
template <typename Pick>
bool Grant(const std::any& reward, Pick pick) {
    // Only an exact int passes the cast: a boxed long, float or empty value throws bad_any_cast.
    // That and a missing record both end in the catch below, so callers get false and no
    // exception.
    try {
        const int amount = std::any_cast<int>(reward);
        GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
        MoneyLocalData* record = saves ? pick(*saves) : nullptr;
        if (!record) throw std::runtime_error("no save record for the reward");
        // A false from AddCurrency goes back to the caller without a log line.
        return record->AddCurrency(amount);
    } catch (const std::exception& error) {
        engine::log::Warn("Reward not granted: {}", error.what());
        return false;
    }
}

MoneyManager* Money() {
    return SingletonSceneScript<MoneyManager>::Instance();
}

}  // namespace

bool CashReward::Reward(const std::any& reward) {
    return Grant(reward, [](GameDataController& saves) { return saves.MoneyLocalData(); });
}

void CashReward::ShowEffect(int amount, engine::Vec3 startPosition) {
    if (MoneyManager* money = Money()) money->CreateCash(amount, startPosition);
}

namespace Controller::Reward_Factory {

bool GemReward::Reward(const std::any& reward) {
    // The gem record is returned as a MoneyLocalData pointer, the type Grant works with.
    return Grant(reward, [](GameDataController& saves) -> MoneyLocalData* { return saves.GemLocalData(); });
}

void GemReward::ShowEffect(int amount, engine::Vec3 startPosition) {
    if (MoneyManager* money = Money()) money->CreateGem(amount, startPosition);
}

bool AbilityTokenReward::Reward(const std::any& reward) {
    return Grant(reward,
                 [](GameDataController& saves) -> MoneyLocalData* { return saves.AbilityCoinLocalData(); });
}

void AbilityTokenReward::ShowEffect(int amount, engine::Vec3 startPosition) {
    if (MoneyManager* money = Money()) money->CreateToken(amount, startPosition);
}

}  // namespace Controller::Reward_Factory

std::unique_ptr<IReward> RewardFactory::GetReward(const std::string& rewardId) {
    const std::optional<RewardType> type = Utils::ConvertToEnum<RewardType>(rewardId);
    // A misspelt configured name stops here, before any reward exists to be granted.
    if (!type) throw std::invalid_argument("Unknown reward name " + rewardId);
    return GetReward(*type);
}

std::unique_ptr<IReward> RewardFactory::GetReward(RewardType type) {
    switch (type) {
        case RewardType::Cash:
            return std::make_unique<CashReward>();
        case RewardType::Gem:
            return std::make_unique<Controller::Reward_Factory::GemReward>();
        case RewardType::Token:
            return std::make_unique<Controller::Reward_Factory::AbilityTokenReward>();
    }
    // Reached only by a value cast from outside the enum's handled kinds, as the switch has no
    // default and each case returns.
    throw std::invalid_argument("Unknown reward type " + std::to_string(static_cast<int>(type)));
}
