/*
 * Owns the save records through unique pointers and lends them out as raw pointers, which callers
 * must neither delete nor keep beyond this component's life. The derived numbers are cached in
 * plain members: the bus handlers refresh them, and the getters return the last result without
 * recomputing.
 */
#pragma once
// The save holder: made right after the configuration holder, it creates every save
// record in a fixed order, hands them out, and keeps the derived player values (walking
// speed, cleaning speed, total income). When the tables failed to load it touches nothing.
#include <memory>

#include "core/bus/Observer.h"
#include "core/save/CollectionRecords.h"
#include "core/save/MoneyLocalData.h"
#include "core/save/ObjectInformationLocalData.h"
#include "core/save/ProgressionRecords.h"
#include "engine/scene/Component.h"

class GameDataController : public engine::Component {
  public:
    // Awake asks DataConfigLoader whether its load failed, so this value must keep the component
    // behind the configuration holder.
    static constexpr int kExecutionOrder = -2;
    // Both the speed before Awake and the base to which AbilityChanged adds 0.075 per point of
    // movement ability.
    static constexpr float PLAYER_DEFAULT_SPEED = 7.5f;
    static constexpr float PLAYER_CLEAN_RADIUS = 0.8f;
    static constexpr float PLAYER_COLLECT_RADIUS = 1.2f;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void OnDestroy() override;

    ::MoneyLocalData* MoneyLocalData() const { return moneyLocalData.get(); }
    // Like the other record getters, returns null before Awake has made the record and after a
    // failed table load.
    LocalData::GemLocalData* GemLocalData() const { return gemLocalData.get(); }
    ::TutorialLocalData* TutorialLocalData() const { return tutorialLocalData.get(); }
    ::PlayerAbilitiesLocalData* PlayerAbilitiesLocalData() const { return playerAbilitiesLocalData.get(); }
    ::AbilityCoinLocalData* AbilityCoinLocalData() const { return abilityCoinLocalData.get(); }
    // No leading :: is needed here because the getter's name differs from the type's. Where both
    // are the same, as with MoneyLocalData, the method hides the class inside this scope and the
    // type must be written with ::.
    SunvaleDailyQuestLocalData* DailyQuestLocalData() const { return dailyQuestLocalData.get(); }
    ::PlayerLevelLocalData* PlayerLevelLocalData() const { return playerLevelLocalData.get(); }
    ::ObjectInformationLocalData* ObjectInformationLocalData() const {
        return objectInformationLocalData.get();
    }
    ::SunvaleFundLocalData* SunvaleFundLocalData() const { return sunvaleFundLocalData.get(); }
    ::RoomTypeLocalData* RoomTypeLocalData() const { return roomTypeLocalData.get(); }
    ::SkinLocalData* SkinLocalData() const { return skinLocalData.get(); }
    ::CleanerMonsterLocalData* CleanerMonsterLocalData() const { return cleanerMonsterLocalData.get(); }
    LocalData::CustomerGachaLocalData* CustomerGachaLocalData() const { return customerGachaLocalData.get(); }
    LocalData::AdsTicketLocalData* AdsTicketLocalData() const { return adsTicketLocalData.get(); }
    ::MonsterLocalData* MonsterLocalData() const { return monsterLocalData.get(); }
    ::CollectionLocalData* CollectionLocalData() const { return collectionLocalData.get(); }
    ::ShopDailyOffersLocalData* ShopDailyOffersLocalData() const { return _shopDailyOffersLocal.get(); }
    OfflineEarningLocalData* OfflineEarning() const { return _offlineEarningLocalData.get(); }

    // Stays 0 until RoomDataChanged has run for the first time, since Awake computes only the
    // speeds.
    int TotalIncome() const { return totalIncome; }
    float GetPlayerSpeed() const { return playerSpeed; }
    float GetPlayerCleanSpeed() const { return playerCleanSpeed; }

    // Recomputes the derived values; the bus calls these.
    void AbilityChanged(const Observer::Payload& payload);
    void RoomDataChanged(const Observer::Payload& payload);
    // The income of the built rooms as the world reports them: main rooms by level, and
    // side rooms (car parks by id) that are built.
    static int IncomeOf(const std::vector<int>& mainRoomLevels,
                        const std::vector<std::string>& builtSideRooms, int incomeAbility,
                        const std::function<bool(int)>& levelHasRow);

  private:
    // These start out null and are filled by Awake, whose statements alone set the creation order.
    // The order of declaration here decides only the destruction, which runs from the last member
    // to the first.
    std::unique_ptr<::MoneyLocalData> moneyLocalData;
    std::unique_ptr<LocalData::GemLocalData> gemLocalData;
    std::unique_ptr<::TutorialLocalData> tutorialLocalData;
    std::unique_ptr<::PlayerAbilitiesLocalData> playerAbilitiesLocalData;
    std::unique_ptr<::AbilityCoinLocalData> abilityCoinLocalData;
    std::unique_ptr<SunvaleDailyQuestLocalData> dailyQuestLocalData;
    std::unique_ptr<::PlayerLevelLocalData> playerLevelLocalData;
    std::unique_ptr<::ObjectInformationLocalData> objectInformationLocalData;
    std::unique_ptr<::SunvaleFundLocalData> sunvaleFundLocalData;
    std::unique_ptr<::RoomTypeLocalData> roomTypeLocalData;
    std::unique_ptr<::SkinLocalData> skinLocalData;
    std::unique_ptr<LocalData::AdsTicketLocalData> adsTicketLocalData;
    std::unique_ptr<::MonsterLocalData> monsterLocalData;
    std::unique_ptr<::CollectionLocalData> collectionLocalData;
    std::unique_ptr<::ShopDailyOffersLocalData> _shopDailyOffersLocal;
    // Awake makes this record and the next one before the ticket, monster, collection and shop
    // records, although they are declared after them.
    std::unique_ptr<::CleanerMonsterLocalData> cleanerMonsterLocalData;
    std::unique_ptr<LocalData::CustomerGachaLocalData> customerGachaLocalData;
    // OnDestroy tests this pointer before writing the exit time, so a run whose tables failed to
    // load leaves the stored time alone.
    std::unique_ptr<OfflineEarningLocalData> _offlineEarningLocalData;

    float playerSpeed = PLAYER_DEFAULT_SPEED;
    // Holds 0.01 per point of cleaning ability, with no base value added, unlike the walking
    // speed.
    float playerCleanSpeed = 0;
    int totalIncome = 0;
    // Set once the three observers are added; OnDestroy removes them only when this is true.
    bool subscribed = false;
};
