#pragma once
// The tutorial service that every part of the game consults: is step X the current one,
// has it been passed, pass it. It owns every hint widget that callers switch on: the text
// bubble, the pointing hands over a button or over a world position, the full-screen mask
// with a clickable copy of the target button, the touch-blocking layer, the world
// direction arrow, the fly-in of a newly available HUD button, and slowed or frozen time.
//
// The steps have no script here: each step's hint and the event that passes it live where
// the step happens. Passing a step ends every hint (and unfreezes the player) before the
// new step is announced, so a listener that shows the next hint shows it on a clean screen.
//
// Clocks: the bubble opens and the UI hand's delay runs in real time, so they work while
// time is slowed or frozen; the typing of the text and the button fly-in run in game time.
// Time scales: 1 with a fixed step of 0.02 is normal; 0.2 / 0.01 while a bubble opens
// (unless it was asked to leave time alone); 0 / 0 while a freezing hand shows.
//
// Templates: the hands to copy are inactive template objects kept in the scene together
// with the blueprint that builds one; a UI hand copy is made under its template's parent,
// a world hand copy at the scene root. One hand copy shows at a time.
#include <string>
#include <vector>

#include "core/ui/UiAction.h"
#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/camera/MissionDirectionController.h"
#include "screens/tutorial/TutorialIndexEnum.h"

class TutorialController : public engine::Component {
  public:
    static constexpr float kNormalTimeScale = 1;
    static constexpr float kNormalFixedStep = 0.02f;
    static constexpr float kOpeningTimeScale = 0.2f;
    static constexpr float kOpeningFixedStep = 0.01f;
    static constexpr float kBubbleOpenSeconds = 0.25f;  // real time
    static constexpr float kTypingSeconds = 0.75f;      // game time
    // Bubble heights of the side and bottom places, in reference units (1080 x 1920) from
    // the bottom; the top and the middle are fractions of the screen's height.
    static constexpr int kSideBubbleY = 540;
    static constexpr int kBottomBubbleY = 150;
    static constexpr float kDragSeconds = 1.5f;
    // The new-button fly-in, game time.
    static constexpr float kFlyInPunchSeconds = 2;
    static constexpr float kFlyInShrinkSeconds = 0.75f;
    static constexpr float kFlyInMoveSeconds = 1;
    // The attribution token logged when the last step is asked to pass: the setting
    // "attribution.tutorial", this when it is not set.
    static constexpr const char* kTutorialTokenSetting = "attribution.tutorial";
    static constexpr const char* kDefaultTutorialToken = "tut017";

    // Hand templates (inactive) and the blueprints their copies are made from.
    engine::Ref<engine::GameObject> tapToTopUIObj;
    const engine::Blueprint* tapToTopUIBlueprint = nullptr;
    engine::Ref<engine::GameObject> tapToRightUIObj;
    const engine::Blueprint* tapToRightUIBlueprint = nullptr;
    engine::Ref<engine::GameObject> tapToTopGameObj;
    const engine::Blueprint* tapToTopGameBlueprint = nullptr;
    // Moved and shown themselves, never copied.
    engine::Ref<engine::GameObject> tapToRightGameObj;
    engine::Ref<engine::GameObject> dragTopGameObj;
    // The full-screen mask; its first child carries the UIButton that is the clickable
    // copy of the target button.
    engine::Ref<engine::GameObject> maskUIObj;
    // Marks where the target lies under the mask; made on first use when the scene has none.
    engine::Ref<engine::Image> unmaskImage;
    engine::Ref<engine::GameObject> blockButtonObj;
    engine::Ref<engine::GameObject> tutorialInformationObj;
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::GameObject> playerTutorialText;  // only ever hidden
    engine::Ref<engine::Image> buttonTutorial;           // performs the new-button fly-in
    // One localisation key per step index; the scene fills it.
    std::vector<std::string> tutorialTextInformation;
    engine::Ref<MissionDirectionController> missionDirectionController;

    TutorialIndexEnum currentTutorial = TutorialIndexEnum::Introduction;
    engine::Ref<engine::GameObject> currentTutorialObj;

    engine::GameObject* TapToTopUIObj() const { return tapToTopUIObj.Get(); }
    bool IsShowTutorial() const { return isShowTutorial; }
    bool IsShowPopup() const { return isShowPopup; }

    void Start() override;

    // Step queries and changes; they read the save holder's tutorial record.
    int GetCurrentTutorial() const;
    bool CheckTutorial(TutorialIndexEnum index) const;
    bool CheckPassTutorial(TutorialIndexEnum index) const;
    // Passes the step when it is the current one; the last step's attribution event is
    // logged on every call.
    void PassTutorial(TutorialIndexEnum index);
    void SetTutorial(int index);

    // The text bubble with a given text; empty text shows nothing.
    void ShowPopupTutorial(const std::string& content, PopupPositionType type, bool isStopTime);
    // The bubble with the current step's own text, when the step has a key.
    void ShowPopupTutorial(PopupPositionType type, bool isStopTime);
    // Shrinks the bubble's width to 0 at once.
    void HidePopupTutorial();

    // Hands; positions are world positions (screen pixels for UI hands), scale is uniform.
    void ShowTopUITutorial(engine::Vec3 position, PopupPositionType type, bool stopTime, float scale,
                           float delayTime);
    void ShowRightUITutorial(engine::Vec3 position, PopupPositionType type, bool stopTime, float scale);
    // Ends every other hint first.
    void ShowTopGameObjTutorial(engine::Vec3 position, PopupPositionType type, bool stopTime, bool isBlock,
                                float scale);
    void ShowRightGameObjTutorial(engine::Vec3 position, PopupPositionType type, bool stopTime, bool isBlock,
                                  float scale);
    void ShowTutorial(engine::GameObject* tutorialObj, engine::Vec3 position, PopupPositionType type,
                      bool stopTime, float scale);
    // Dims the screen and shows a clickable copy of `image` over it that plays the click
    // sound and runs `buttonAction`. Returns the image marking the target, or null (with the
    // mask left shown) when there is no target.
    engine::Image* ShowMaskUI(engine::Image* image, bool isShowMaskUI, UiAction buttonAction,
                              float scaleOffset);
    void ShowDragTutorial(engine::Vec3 startPosition, engine::Vec3 targetPosition, bool stopTime);
    void ShowBlockNavigation(bool isBlock);
    // A copy of the button grows in the screen's middle, then flies to `targetPosition`.
    void ShowTutorialButtonEffect(engine::Image* buttonImage, engine::Vec3 targetPosition,
                                  UiAction endAction);
    void ShowMissionDirection(engine::GameObject* target, float hideDistance);
    void HideMissionDirection();
    void ChangeTimeScale(float timeScale, float deltaTime);
    // Texts above the player are not shown; callers still pass them.
    void ShowPlayerTutorial(const std::string& tutorialContent);
    void HidePlayerTutorial();
    // Ends every hint: hands, bubble, mask, block layer, arrow, time scale, player freeze.
    void HideTutorial();

  private:
    void PlaceHand(engine::GameObject* hand, engine::Vec3 position, bool stopTime, float scale);
    void DestroyCurrentHand();
    engine::Vec3 BubblePosition(PopupPositionType type) const;

    bool isShowTutorial = false;
    bool isShowPopup = false;
    engine::Tween tutorialPopupTween;
    engine::Tween tutorialTextTween;
    engine::Tween dragTween;
};
