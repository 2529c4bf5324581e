#include "screens/settings/WorldMapPopup.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/scene/GameObject.h"

void WorldMapPopup::Start() {
    if (yourDirectionButton) yourDirectionButton->SetUpEvent([this] { HidePopup(nullptr, false); }, true);
}

void WorldMapPopup::InitializePopup(const std::any& /*data*/) {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (!save) return;
    for (const AreaTile& tile : areas) {
        // The first area is open from the start; the others once their progress is bought.
        const bool open = tile.id == "AREA_1" ||
                          save->ObjectInformationLocalData()->GetObjectInformation(tile.id).level > 0;
        if (tile.lockMark) tile.lockMark->SetActive(!open);
    }
}
