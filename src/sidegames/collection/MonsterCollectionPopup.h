#pragma once
// The monster collection: every owned battle monster with its level; the chosen one's
// attack, HP and level beside its turning model; and the select button that makes it the lead
// monster, the one that fights the battles and follows the player. The list is rebuilt
// from the save at every opening, starting at the first owned monster.
#include <string>

#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/screens/SkinPreviewController.h"
#include "sidegames/collection/MonsterCollectionItem.h"

class MonsterCollectionDataMonster : public engine::Component {
  public:
    engine::Ref<engine::Text> lbAtk, lbHp, lbLevel;

    void ShowData(const DataLevelMonsterCollect& data);
};

class MonsterCollectionPopup : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr const char* kClassName = "MonsterCollectionPopup";

    const engine::Blueprint* itemBlueprint = nullptr;
    engine::Ref<engine::GameObject> contentLayout;
    engine::Ref<MonsterCollectionDataMonster> dataMonster;
    engine::Ref<UIButton> btnSelect;
    engine::Ref<engine::RawImage> previewImage;
    engine::Ref<SkinPreviewController> skinPreviewController;
    bool hasCurrent = false;
    DataLevelMonsterCollect _currentDataMonster;
    std::string _currentPetId;

    void Start() override;
    void InitializePopup(const std::any& data) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;
    void SetActive();
    void ShowMonterModel();
    void ChooseActiveMonster(MonsterCollectionItem& sender, const DataLevelMonsterCollect& data);
    void SelectMonster(const std::string& monsterId);
    void OnHandlerSelectMonster();

  private:
    SkinPreviewController* Preview();
};
