/*
 * Polls the desktop ads service after each frame's updates and shows a countdown page for as long
 * as it reports an ad on screen. BuildAdStandIn sets up the lasting canvas, the page and the
 * presenter; from then on the service holds the state. The close button only passes its press on,
 * and the page goes away once the service stops showing.
 */
#include "content/scenes/AdStandInScreen.h"

#include <cmath>

#include "content/scenes/ScreenKit.h"
#include "engine/device/DesktopAdsService.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {
namespace {
// Null when there is no Platform service or its ads are of another type; the page then stays
// hidden and CloseEarly does nothing.
engine::DesktopAdsService* StandIn() {
    engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
    return platform ? dynamic_cast<engine::DesktopAdsService*>(&platform->ads()) : nullptr;
}
}  // namespace

void AdStandInScreen::LateUpdate() {
    engine::DesktopAdsService* ads = StandIn();
    const bool showing = ads && ads->screen().showing;
    if (screen && screen->activeSelf() != showing) screen->SetActive(showing);
    // Rounding up keeps a started second on show: 2.1 seconds left reads 3, 0.4 reads 1.
    if (showing && countdown)
        countdown->text =
            "Reward in " + std::to_string(static_cast<int>(std::ceil(ads->screen().secondsLeft))) + " s";
}

void AdStandInScreen::CloseEarly() {
    if (engine::DesktopAdsService* ads = StandIn()) ads->CloseEarly();
}

void BuildAdStandIn(engine::Scene& scene) {
    using engine::Color;
    engine::GameObject* overlay = screen::Canvas("AdStandIn", scene, 1000);
    engine::World::Current()->DontDestroyOnLoad(*overlay);
    auto* presenter = overlay->AddComponent<AdStandInScreen>();
    engine::Image* page = screen::Panel("AdScreen", &overlay->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920},
                                        Color::Hex(0x2E2A45));
    page->type = engine::Image::Type::Simple;
    page->sprite = nullptr;
    screen::Label("AdLabel", &page->transform(), {0.5f, 0.5f}, {0, 200}, {960, 300},
                  "Ad stand-in\nno real ad is shown on desktop", 64);
    presenter->countdown = screen::Label("AdCountdown", &page->transform(), {0.5f, 0.5f}, {0, -40},
                                         {800, 120}, "Reward in 3 s", 56, Color::Hex(0xFFE27A));
    screen::Button("AdClose", &page->transform(), {1, 1}, {-60, -60}, {130, 130}, Color::Hex(0xFF6B6B), "✖",
                   [presenter] { presenter->CloseEarly(); });
    // The presenter sits on the canvas, which stays active, so switching the page off does not
    // switch off the code that brings it back.
    presenter->screen = &page->gameObject();
    page->gameObject().SetActive(false);
}

}  // namespace content
