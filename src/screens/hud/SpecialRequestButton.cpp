/*
 * A press has the highlight camera show the guest of the current special request for
 * kDirectionSeconds. If the request manager, the guest or the camera is absent, the press does
 * nothing.
 */
#include "screens/hud/SpecialRequestButton.h"

#include "core/bus/SingletonSceneScript.h"
#include "player/camera/NPCHighlightCamera.h"
#include "world/guests/Customer.h"
#include "world/guests/SpecialRequestManager.h"

void SpecialRequestButton::Start() {
    SetUpEvent([this] { ShowDirection(); }, true);
}

void SpecialRequestButton::ShowDirection() {
    auto* requests = SingletonSceneScript<SpecialRequestManager>::TryInstance();
    Customer* guest = requests ? requests->CurrentSpecialObj() : nullptr;
    auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
    if (guest && camera) camera->ShowHighlight(&guest->gameObject(), kDirectionSeconds, true);
}
