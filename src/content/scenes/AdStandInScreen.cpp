#include "content/scenes/AdStandInScreen.h"

#include <cmath>

#include "engine/device/DesktopAdsService.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace content {
namespace {
engine::DesktopAdsService* StandIn() {
    engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
    return platform ? dynamic_cast<engine::DesktopAdsService*>(&platform->ads()) : nullptr;
}
}  // namespace

void AdStandInScreen::LateUpdate() {
    engine::DesktopAdsService* ads = StandIn();
    const bool showing = ads && ads->screen().showing;
    if (screen && screen->activeSelf() != showing) screen->SetActive(showing);
    if (showing && countdown)
        countdown->text =
            "Reward in " + std::to_string(static_cast<int>(std::ceil(ads->screen().secondsLeft))) + " s";
}

void AdStandInScreen::CloseEarly() {
    if (engine::DesktopAdsService* ads = StandIn()) ads->CloseEarly();
}

}  // namespace content
