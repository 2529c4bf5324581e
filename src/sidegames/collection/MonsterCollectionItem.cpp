/*
 * SetData keeps a copy of the record, fills in the level and icon and leaves the entry unlit; a
 * tap later hands that copy to ChooseActiveMonster. The entry does not light itself when tapped:
 * its owner calls SetActive or SetNormal.
 */
#include "sidegames/collection/MonsterCollectionItem.h"

#include "engine/assets/Resources.h"

void MonsterCollectionItem::SetData(const DataLevelMonsterCollect& data) {
    _dataMonster = data;
    if (engine::Text* level = lbLevel.Get()) level->text = std::to_string(data.Level);
    SetNormal();
    // The sprite path is the prefix plus the id, so "abc" loads "UI/Monster/Collections/abc".
    if (engine::Image* image = icon.Get())
        image->sprite = engine::Resources::TryLoad<engine::Sprite>(IconPath + data.MonsterId);
}

void MonsterCollectionItem::SetNormal() {
    if (engine::GameObject* normal = bgNormal.Get()) normal->SetActive(true);
    if (engine::GameObject* active = bgActive.Get()) active->SetActive(false);
}

void MonsterCollectionItem::SetActive() {
    if (engine::GameObject* normal = bgNormal.Get()) normal->SetActive(false);
    if (engine::GameObject* active = bgActive.Get()) active->SetActive(true);
}

void MonsterCollectionItem::OnHandlerChooseMonster() {
    if (ChooseActiveMonster) ChooseActiveMonster(*this, _dataMonster);
}
