#pragma once
// The HUD of the inn and the tutorial's hint widgets, as the game scene carries them.
//
// BuildHud makes, at the root of the scene:
// - "Hud" (overlay canvas, order 20) with "CurrencyBar", which holds the counters "Cash",
//   "Gem" and "Token" (each: "Icon", "Amount" with its presenter, and a "Plus" button),
//   and the GameplayUIController, whose currency bar is "CurrencyBar".
// - "TutorialUI" (overlay canvas, order 60, over the popup layer's 50) with, bottom to top: "Block" (swallows
// touches),
//   "Mask" (dims; its first child "MaskButton" is the clickable copy of a target button),
//   "TutorialInformation" (the bubble strip, 1080 wide, pivot on its left edge, with the
//   bubble "Bubble" and its text at "Bubble/Body/Text"), "HandTop" and "HandRight" (the
//   inactive UI hand templates), "ButtonTutorial" (the new-button fly-in image).
// - "TutorialController" and "MoneyManager", wired to the above; the money manager's
//   icons fly to the counters' icons. The controller's object also carries the
//   FrontDeskTutorial, with "Hud/MoveHint" (how to walk) and "Hud/DeskHint" (where to go).
//
// Blueprints: "Tutorial/HandTop", "Tutorial/HandRight" (UI hands, the fingertip at the
// pivot), "Tutorial/HandWorld" (a bobbing marker whose tip is at its origin, made to be
// shown at scale 7.5), "Tutorial/SpotMarker" (the world hand at its size, standing over its
// origin: a clean spot's CleanObjectiveTutorial marker, made as a child of the spot),
// "UI/FlyIcons/cash", "UI/FlyIcons/gem", "UI/FlyIcons/token".
//
// The scene then sets the desk hint's `frontDesk` and the controller's
// `missionDirectionController` (the arrow on the player), and places UnlockTutorial
// components for the pads of their steps.
namespace engine {
class Scene;
class GameObject;
}  // namespace engine

class TutorialController;
class MoneyManager;
class FrontDeskTutorial;

namespace content {

struct HudParts {
    engine::GameObject* hud = nullptr;
    engine::GameObject* tutorialCanvas = nullptr;
    TutorialController* tutorial = nullptr;
    MoneyManager* money = nullptr;
    FrontDeskTutorial* deskTutorial = nullptr;  // its frontDesk is the scene's to set
};

// Registers the blueprints above; BuildHud does so when needed.
void RegisterHudBlueprints();
HudParts BuildHud(engine::Scene& scene);

}  // namespace content
