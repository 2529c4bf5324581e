#pragma once
// The skin dialog's content: its template "Assets/Popup/PlayerSkinPopup.blueprint", the
// card template and the sprites under "UI/SkinCollection/", and the preview stage.
namespace engine {
class Scene;
}

namespace content {

void RegisterSkinContent();
// The preview stage far below the inn, drawing into the texture the dialog shows.
void BuildSkinPreview(engine::Scene& scene);

}  // namespace content
