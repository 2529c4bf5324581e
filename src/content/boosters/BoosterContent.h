#pragma once
// The world boosters' content: the pick-ups "Booster/<name>" (a glowing spot with the
// booster's model turning over it and its name or cash value on a sign), the offer dialogs
// of the four booster types, the booster icons "UI/BoosterIcon/<name>", the ride
// equipment on the rides "BoosterCharactersUse/<name>" with the body controllers their
// riders play, and the spawners with their countdown pills for the game scene.
#include <string>

#include "content/theme/ThemeWidgets.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Scene;
}
namespace UI::Presenter::Base {
class BasePopup;
}
class MainCharactersStateManager;

namespace content {

// The pick-up names, as the Booster table names its rows.
inline constexpr const char* kCashBoosters[] = {"Cash Case", "Cash Bag", "Cash Safe"};
inline constexpr const char* kEggBooster = "Mystery Egg";
inline constexpr const char* kVipBooster = "VIP Jet";

// The root every booster and skin dialog shares: full screen, a click gate, the themed
// dialog with its close button wired to `popup`, and the scale-in show.
theme::DialogParts DialogShell(engine::GameObject& root, UI::Presenter::Base::BasePopup& popup,
                               engine::Vec2 size, const std::string& title);

// After CastTemplates::RegisterAll: wraps the ride templates.
void RegisterBoosterContent();
// The booster spawners of the game scene, with their countdowns on the screen.
void BuildBoosters(engine::Scene& scene, MainCharactersStateManager* player);

}  // namespace content
