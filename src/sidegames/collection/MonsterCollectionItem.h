#pragma once
// One entry of the monster collection: the monster's icon and level on a background that
// lights up while the entry is chosen. A tap on it raises ChooseActiveMonster.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct DataLevelMonsterCollect {
    std::string MonsterId;
    int Level = 1;
};

class MonsterCollectionItem : public engine::Component {
  public:
    static constexpr const char* IconPath = "UI/Monster/Collections/";

    engine::Ref<engine::GameObject> bgNormal, bgActive;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> lbLevel;
    DataLevelMonsterCollect _dataMonster;
    // (sender, record)
    std::function<void(MonsterCollectionItem&, const DataLevelMonsterCollect&)> ChooseActiveMonster;

    void SetData(const DataLevelMonsterCollect& data);
    void SetNormal();
    void SetActive();
    const std::string& GetMonsterId() const { return _dataMonster.MonsterId; }
    // The entry's button calls this.
    void OnHandlerChooseMonster();
};
