#pragma once
// The monster battle, the special requests that lead to it and the monster collection, as
// the game scene carries them.
//
// RegisterSideGames registers:
//   "Assets/Abilities/Attack|Charge|Skill/<id>.blueprint"  the fighters' ability templates,
//                                                          one per id of the Monsters table
//   "Assets/Popup/MonsterCollectionPopup.blueprint" and its entry "UI/Monster/CollectionItem"
//   "UI/SpecialRequest/Bubble"                             the bubble over a requesting guest
//   sprites "UI/Monster/Battle/<id>" and "UI/Monster/Collections/<id>" (the monsters'
//   portraits) and "UI/SpecialRequest/SP_1".."SP_3" (the requests' icons)
//
// BuildSideGames adds to a scene: "SpecialRequestManager"; the arena "BattleField" far
// from the inn with its two fighters, cameras and effects; the battle screen "BattleUI"
// ("FightButton", "SkillBar", "SkillButton", the two HP bars); and, on the HUD, the
// buttons "SpecialRequestButton" and "MonsterCollectionButton" in the right column.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

void RegisterSideGames();
void BuildSideGames(engine::Scene& scene, engine::GameObject* hud);

}  // namespace content
