#pragma once
// What the main-screen buttons share: a button shows or hides by enabling its image and
// the image of the frame it sits in (its parent), never by switching its object off; the
// name a CLOSE_POPUP notice carries; opening a dialog the way every main-screen button
// does (reusable, queued, no data); and pointing back at a button whose step's hint lives
// inside the dialog it opens.
#include <functional>
#include <string>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "screens/tutorial/TutorialIndexEnum.h"

namespace hud {

// The Image of the component's parent object, or null.
engine::Image* FrameImage(const engine::Component& button);
void SetShown(engine::Image* image, bool shown);
// The class name a CLOSE_POPUP payload carries, or empty.
std::string ClosedPopupName(const Observer::Payload& payload);
// A hand's offset from a button, given in units of the 1080 x 1920 layout, in screen pixels.
engine::Vec3 ScreenOffset(engine::Vec3 referenceOffset);
// Opens a dialog by its class name, reusable and queued, with no data.
void OpenPopup(const std::string& className);
// While `step` is the tutorial's current step: `delaySeconds` of real time later, and then
// once no dialog shows (a mask over an open one, the welcome-back dialog at a new start,
// would leave it no way to close), runs `pointAt` on `button` if the step is still current.
void PointBackInStep(engine::Component& button, TutorialIndexEnum step, float delaySeconds,
                     std::function<void()> pointAt);

}  // namespace hud
