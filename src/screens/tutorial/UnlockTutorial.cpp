/*
 * Hides a group of objects while their tutorial step lies ahead and presents them with hints once
 * it is current. Start and each step notice go through ChangeTutorial, which hides at once if
 * needed and schedules ShowHint; the decision to show is taken only when that delay is up.
 */
#include "screens/tutorial/UnlockTutorial.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "engine/assets/Localization.h"
#include "player/camera/NPCHighlightCamera.h"
#include "screens/tutorial/TutorialController.h"

void UnlockTutorial::Start() {
    Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                     Observer::Bind(this, &UnlockTutorial::ChangeTutorial));
    subscribed = true;
    // No notice comes for a step that was already set before Start, so the first check is made by
    // hand; the payload is ignored.
    ChangeTutorial({});
}

void UnlockTutorial::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                        Observer::Bind(this, &UnlockTutorial::ChangeTutorial));
}

void UnlockTutorial::ChangeTutorial(const Observer::Payload& /*payload*/) {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    // Strictly less, so the objects are hidden only before their step. With tutorialIndex 5, a
    // saved 4 hides them, while 5 or the finished value 18 leaves them as they are.
    if (tutorial && tutorial->GetCurrentTutorial() < static_cast<int>(tutorialIndex)) {
        std::vector<engine::GameObject*> objects;
        for (const auto& object : upgradeTutorial)
            if (object) objects.push_back(object.Get());
        Utils::ChangeActiveSceneNodeList(objects, false);
    }
    // Scheduled whatever the step is. A call that fires after the step has moved on ends at
    // ShowHint's CheckTutorial test.
    DelayedCall(delayTime, [this] { ShowHint(); });
}

void UnlockTutorial::ShowHint() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial || !tutorial->CheckTutorial(tutorialIndex)) return;
    std::vector<engine::GameObject*> objects;
    for (const auto& object : upgradeTutorial)
        if (object) objects.push_back(object.Get());
    Utils::ChangeActiveSceneNodeList(objects, true);
    // The highlight, hand and arrow all need the first object as their target; without it the
    // other objects are still shown, but no hint follows.
    if (upgradeTutorial.empty() || !upgradeTutorial.front()) return;
    engine::GameObject& first = *upgradeTutorial.front();
    if (NPCHighlightCamera* highlight = SingletonSceneScript<NPCHighlightCamera>::TryInstance())
        highlight->ShowHighlight(&first, kHighlightSeconds, true);
    const engine::Vec3 at = first.transform().position();
    tutorial->ShowTopGameObjTutorial({at.x, kHandHeight, at.z}, PopupPositionType::None, false, false,
                                     kHandScale);
    if (isShowDirection) tutorial->ShowMissionDirection(&first, kArrowHideDistance);
    if (!tutorialContent.empty())
        tutorial->ShowPlayerTutorial(engine::Localization::Translate(tutorialContent));
}
