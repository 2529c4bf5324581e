/*
 * Rebuilds the fund dialog from the fund table and the player's saved level whenever the dialog is
 * initialised. The objects made last time are destroyed first; then an item per table row is made
 * under the container and handed its row through SunvaleFundItem::SetUpItem. lstItemClaim records
 * what the next rebuild has to destroy.
 */
#include "screens/fund/ClubFundPopup.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "screens/fund/SunvaleFundItem.h"

void ClubFundPopup::InitializePopup(const std::any& /*data*/) {
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::Instance();
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!config || !saves || !config->SunvaleFundConfigReader() || !saves->PlayerLevelLocalData()) return;
    const int level = saves->PlayerLevelLocalData()->GetCurrentLevel();
    for (const engine::Ref<engine::GameObject>& made : lstItemClaim)
        if (made) engine::Destroy(made.Get());
    lstItemClaim.clear();
    if (!container || !sunvaleFundItem) return;
    engine::World& world = *engine::World::Current();
    bool dividerPlaced = false;
    for (const auto& row : config->SunvaleFundConfigReader()->GetAllFundConfig()) {
        // With rows at levels 1, 5 and 10 and a player at level 6, the divider lands between 5 and
        // 10; dividerPlaced then keeps later rows from adding another.
        if (level < row->levelCondition && !dividerPlaced && lockObj) {
            engine::GameObject* divider = world.Instantiate(*lockObj, &container->transform());
            divider->SetActive(true);
            // The divider goes on the same list as the rows, or it would survive the next rebuild.
            lstItemClaim.emplace_back(divider);
            dividerPlaced = true;
        }
        engine::GameObject* item = world.Instantiate(*sunvaleFundItem, &container->transform());
        if (!item) continue;
        item->SetActive(true);
        if (auto* fundItem = item->GetComponent<SunvaleFundItem>()) fundItem->SetUpItem(row);
        lstItemClaim.emplace_back(item);
    }
}
