/*
 * Builds the HUD at several screen sizes and measures the laid-out rectangles in screen pixels.
 * The fixture makes the screen, canvases and widgets, opens the tutorial parts and forces a
 * layout, and the tests then only read the result. One test checks screen bounds, text size and
 * touch targets for what is shown, the other the order and spacing of the currency counters.
 */
#include "content/scenes/HudCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/theme/ThemeWidgets.h"
#include "core/ui/UIButton.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/tutorial/FrontDeskTutorial.h"
#include "screens/tutorial/TutorialController.h"

namespace {

struct Screen {
    int width, height;
};

class HudLayout : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override {
        // The size is set before the canvas system and the HUD exist, so both start with the
        // screen under test.
        world.AddService<engine::Input>().SetScreenSize(GetParam().width, GetParam().height);
        world.AddService<engine::CanvasSystem>();
        parts = content::BuildHud(*world.scenes().ActiveScene());
        // Everything a player can see at once in the first steps.
        parts.deskTutorial->moveTutorial->SetActive(true);
        parts.deskTutorial->textTutorial->SetActive(true);
        engine::GameObject& bubble = *parts.tutorial->tutorialInformationObj;
        bubble.SetActive(true);
        bubble.transform().SetLocalScale(engine::Vec3(1));
        // One frame runs before the bubble is placed. The forced canvas update afterwards brings
        // the layout up to date with the new position, since no further frame follows.
        world.Frame(1.0 / 60);
        bubble.transform().SetPosition({0, static_cast<float>(GetParam().height * 3 / 4), 0});
        engine::Canvas::ForceUpdateCanvases();
    }

    // Collects the objects whose graphics are enabled. "Block" and "Mask" are left out by name, so
    // renaming either object would put it under the size and bounds checks.
    std::vector<engine::GameObject*> Shown(engine::GameObject& root) const {
        std::vector<engine::GameObject*> shown;
        for (auto* graphic : root.GetComponentsInChildren<engine::Graphic>())
            if (graphic->isActiveAndEnabled() && graphic->gameObject().name() != "Block" &&
                graphic->gameObject().name() != "Mask")
                shown.push_back(&graphic->gameObject());
        return shown;
    }
    // One reference unit in screen pixels: the canvases fit the reference layout whole.
    float Unit() const { return std::min(GetParam().width / 1080.0f, GetParam().height / 1920.0f); }

    // The parts refer to objects built in this world. Members are destroyed in reverse order, so
    // the world outlives them.
    engine::World world;
    content::HudParts parts;
};

TEST_P(HudLayout, NothingLeavesTheScreenAndTextsAndTargetsAreBigEnough) {
    size_t checked = 0;
    for (engine::GameObject* canvas : {parts.hud, parts.tutorialCanvas})
        for (engine::GameObject* object : Shown(*canvas)) {
            const engine::Rect rect = engine::RectTransform::Of(*object).WorldRect();
            ++checked;
            const std::string what = object->name() + " at " + std::to_string(GetParam().width) + "x" +
                                     std::to_string(GetParam().height);
            // One pixel of slack on each side allows for rounding in the layout.
            EXPECT_GE(rect.x, -1) << what;
            EXPECT_GE(rect.y, -1) << what;
            EXPECT_LE(rect.x + rect.width, GetParam().width + 1) << what;
            EXPECT_LE(rect.y + rect.height, GetParam().height + 1) << what;
            if (auto* text = object->GetComponent<engine::Text>(); text && !text->text.empty()) {
                EXPECT_GE(text->fontSize, content::theme::kMinText) << what;
            }
            if (object->GetComponent<engine::Button>() || object->GetComponent<UIButton>()) {
                // Dividing by Unit() turns pixels into reference units. At 540x1200 the unit is
                // min(0.5, 0.625) = 0.5, so a button 60 pixels wide counts as 120 units.
                EXPECT_GE(rect.width / Unit(), content::theme::kMinTouch - 0.5f) << what;
                EXPECT_GE(rect.height / Unit(), content::theme::kMinTouch - 0.5f) << what;
            }
        }
    // Without a minimum count, a HUD that showed nothing would pass every check above.
    EXPECT_GT(checked, 20u) << "the counters, the hints and the bubble were all looked at";
}

TEST_P(HudLayout, TheCountersSitSideBySideWithoutOverlapping) {
    std::vector<engine::Rect> counters;
    for (const char* name : {"Cash", "Gem", "Token"}) {
        engine::Transform* counter = parts.hud->transform().Find(std::string("CurrencyBar/") + name);
        ASSERT_NE(counter, nullptr) << name;
        counters.push_back(engine::RectTransform::Of(counter->gameObject()).WorldRect());
    }
    // The names are listed from left to right, so each counter must end at or before the start of
    // the next. Edges that just touch are accepted.
    for (size_t i = 1; i < counters.size(); ++i)
        EXPECT_LE(counters[i - 1].x + counters[i - 1].width, counters[i].x) << i;
}

// 540x960 and 1080x1920 share one shape at two sizes. 540x1200 is taller, so width limits the
// unit, and 720x960 is wider, so height does.
INSTANTIATE_TEST_SUITE_P(Aspects, HudLayout,
                         ::testing::Values(Screen{540, 960}, Screen{540, 1200}, Screen{720, 960},
                                           Screen{1080, 1920}));

}  // namespace
