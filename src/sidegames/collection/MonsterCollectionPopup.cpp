/*
 * InitializePopup rebuilds the entries from the save and takes the first as current. From then on
 * _currentDataMonster is the monster on show and _currentPetId the lead monster, and SetActive
 * redraws highlight, select button, stats and model from those two. A tap on an entry changes the
 * first and redraws; the select button changes the second and writes it to the save.
 */
#include "sidegames/collection/MonsterCollectionPopup.h"

#include <fmt/format.h>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

MonsterLocalData* Monsters() {
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    return saves ? saves->MonsterLocalData() : nullptr;
}

}  // namespace

void MonsterCollectionDataMonster::ShowData(const DataLevelMonsterCollect& data) {
    auto* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    auto row = config && config->CollectionConfigReader()
                   ? config->CollectionConfigReader()->GetConfig(data.MonsterId)
                   : nullptr;
    // Without the loader, the reader or the row, the panel keeps the texts it had.
    if (!row) {
        engine::log::Error("Can not find Monsters row {}", data.MonsterId);
        return;
    }
    // Growth is linear from level 1, which adds nothing. With attack 10, multiplier 0.25 and level
    // 4, steps is 3 and the sum 10 + 7.5 = 17.5, shown as 17 because the cast drops the fraction.
    const float steps = static_cast<float>(data.Level - 1);
    if (engine::Text* atk = lbAtk.Get())
        atk->text = std::to_string(static_cast<int>(row->atk + row->atk * row->attackMultiplier * steps));
    if (engine::Text* hp = lbHp.Get())
        hp->text = std::to_string(static_cast<int>(row->hp + row->hp * row->hpMultiplier * steps));
    if (engine::Text* level = lbLevel.Get()) level->text = "LEVEL " + std::to_string(data.Level);
}

SkinPreviewController* MonsterCollectionPopup::Preview() {
    // The scene search runs only while the reference is empty; a found controller is kept for
    // later calls.
    if (!skinPreviewController)
        skinPreviewController = engine::World::Current()->FindObjectOfType<SkinPreviewController>(true);
    return skinPreviewController.Get();
}

void MonsterCollectionPopup::Start() {
    if (UIButton* select = btnSelect.Get()) select->SetUpEvent([this] { OnHandlerSelectMonster(); }, true);
    if (SkinPreviewController* preview = Preview(); preview && previewImage)
        previewImage->texture = preview->RenderTexture();
}

void MonsterCollectionPopup::InitializePopup(const std::any&) {
    MonsterLocalData* monsters = Monsters();
    if (!monsters) return;
    monsters->ChangeNew(false);
    // Cleared at each opening so that the loop below takes the first entry as current again,
    // whatever was on show last time.
    hasCurrent = false;
    _currentPetId = monsters->GetPetByIndex(0);
    engine::log::Info("InitializePopup----------------");
    engine::GameObject* content = contentLayout.Get();
    if (!content || !itemBlueprint) return;
    // The loop walks a copy of the child list, since detaching a child changes the list itself.
    // Detaching before destroying also keeps old entries out of the walk over the children in
    // SetActive below.
    for (engine::Transform* child : std::vector<engine::Transform*>(content->transform().children())) {
        child->SetParent(nullptr);
        engine::World::Current()->Destroy(&child->gameObject());
    }
    for (const auto& [id, level] : monsters->GetMonsterCollections()) {
        engine::log::Info("monsterData: {} : {}", id, level);
        engine::GameObject* made =
            engine::World::Current()->Instantiate(*itemBlueprint, &content->transform());
        made->SetName(id);  // the entry answers to its monster's id
        auto* item = made->GetComponent<MonsterCollectionItem>();
        if (!item) continue;
        const DataLevelMonsterCollect record{id, level};
        item->ChooseActiveMonster = [this](MonsterCollectionItem& sender,
                                           const DataLevelMonsterCollect& data) {
            ChooseActiveMonster(sender, data);
        };
        made->SetActive(true);
        // SetData ends by unlighting the entry, so the highlight has to wait until the loop is
        // done.
        item->SetData(record);
        if (!hasCurrent) {
            _currentDataMonster = record;
            hasCurrent = true;
        }
    }
    // With no owned monsters nothing is redrawn, and the stats and button stay as they were.
    if (hasCurrent) SetActive();
}

void MonsterCollectionPopup::SetActive() {
    if (engine::GameObject* content = contentLayout.Get())
        for (engine::Transform* child : content->transform().children())
            if (auto* item = child->gameObject().GetComponent<MonsterCollectionItem>()) {
                // Entries are matched by monster id, and all others are reset, so no earlier
                // highlight survives.
                if (item->GetMonsterId() == _currentDataMonster.MonsterId)
                    item->SetActive();
                else
                    item->SetNormal();
            }
    // The button is hidden while the monster on show is already the lead.
    if (UIButton* select = btnSelect.Get())
        select->gameObject().SetActive(_currentDataMonster.MonsterId != _currentPetId);
    if (MonsterCollectionDataMonster* panel = dataMonster.Get()) panel->ShowData(_currentDataMonster);
    ShowMonterModel();
}

void MonsterCollectionPopup::ShowMonterModel() {
    // The popup does not build the model itself; it only announces the id to whoever observes this
    // key.
    Observer::Instance().Notify(ObserverKey::CHOOSE_MONSTER_SKIN, _currentDataMonster.MonsterId);
}

void MonsterCollectionPopup::ChooseActiveMonster(MonsterCollectionItem&,
                                                 const DataLevelMonsterCollect& data) {
    // A second tap on the current entry stops here and does not announce the same model again.
    if (data.MonsterId == _currentDataMonster.MonsterId) return;
    _currentDataMonster = data;
    SetActive();
}

void MonsterCollectionPopup::OnHandlerSelectMonster() {
    const std::string id = _currentDataMonster.MonsterId;
    SelectMonster(id);
    FireBaseAnalytics::LogEventParams(fmt::format("{}select_{}", EventAnalytics::CLICK_BUTTON, id));
}

void MonsterCollectionPopup::SelectMonster(const std::string& monsterId) {
    engine::log::Info("SelectMonster: {}", monsterId);
    // The local id is updated along with the save, so that a later SetActive hides the button for
    // the new lead and shows it for the former one.
    _currentPetId = monsterId;
    if (UIButton* select = btnSelect.Get()) select->gameObject().SetActive(false);
    if (MonsterLocalData* monsters = Monsters()) monsters->ChangePet({monsterId});
}

void MonsterCollectionPopup::HidePopup(UiResultAction endHide, bool isActive) {
    BasePopup::HidePopup(std::move(endHide), isActive);
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string(kClassName));
}
