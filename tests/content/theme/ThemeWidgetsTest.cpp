/*
 * Builds theme widgets on a real canvas and checks their sizes, callbacks and repainting without
 * running a frame. Built puts each widget under a fresh holder and gathers its buttons and texts,
 * while the widget's own parts reach the test through variables captured by the build function.
 * Buttons are pressed directly through Press, so no touch input is involved.
 */
#include "content/theme/ThemeWidgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/scenes/ScreenKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace content;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// A callback that does nothing but is not empty. The difference matters: a dialog given an empty
// one has no close button to measure.
void Nothing() {}

struct Found {
    std::vector<engine::Button*> buttons;
    std::vector<engine::Text*> texts;
};

// Walks the tree depth first, parents before children. The pointers belong to the world and are
// valid only while it lives.
void Collect(engine::Transform& at, Found& found) {
    if (auto* button = at.gameObject().GetComponent<engine::Button>()) found.buttons.push_back(button);
    if (auto* text = at.gameObject().GetComponent<engine::Text>()) found.texts.push_back(text);
    for (engine::Transform* child : at.children()) Collect(*child, found);
}

class ThemeWidgetsTest : public ::testing::Test {
  protected:
    ThemeWidgetsTest() {
        // The canvas system is added before the first canvas is made.
        world.AddService<engine::CanvasSystem>();
        root = &screen::Canvas("Canvas", *world.scenes().ActiveScene(), 0)->transform();
    }

    Found Built(const std::function<void(engine::Transform*)>& build) {
        // A new holder for each call keeps the results apart: widgets from earlier calls stay on
        // the canvas but are not collected again.
        engine::GameObject* holder = engine::CreateUiObject("Holder", root);
        engine::RectTransform::Of(*holder).Stretch();
        build(&holder->transform());
        Found found;
        Collect(holder->transform(), found);
        return found;
    }

    engine::World world;
    // Points into world, so it is of no use once the world is gone.
    engine::Transform* root = nullptr;
};

TEST_F(ThemeWidgetsTest, TouchTargetsAndTextsAreBigEnoughInReferenceUnits) {
    using B = theme::ButtonKind;
    // One entry for each kind of widget; failures name the entry by its index from 0. The Small
    // button asks for only 60 by 40, and it too must come out at least kMinTouch each way.
    const std::vector<std::function<void(engine::Transform*)>> widgets{
        [](engine::Transform* p) {
            theme::Dialog("Dialog", p, {900, 1100}, "Title", Nothing);
        },
        [](engine::Transform* p) {
            theme::Button("Small", p, kCentre, {0, 0}, {60, 40}, B::Primary, "Go", Nothing);
        },
        [](engine::Transform* p) {
            theme::Button("Gem", p, kCentre, {0, 0}, {300, 120}, B::Gem, "120", Nothing);
        },
        [](engine::Transform* p) {
            theme::Button("Ad", p, kCentre, {0, 0}, {300, 120}, B::Ad, "Free", Nothing);
        },
        [](engine::Transform* p) {
            theme::PriceTag("Price", p, kCentre, {0, 0}, "cash", "250", 20);
        },
        [](engine::Transform* p) {
            theme::CurrencyCounter("Cash", p, kCentre, {0, 0}, 320, "cash", "80", Nothing);
        },
        [](engine::Transform* p) {
            theme::ProgressBar("Bar", p, kCentre, {0, 0}, {500, 40}, 0.5f, "5/10");
        },
        [](engine::Transform* p) {
            theme::Card("Card", p, kCentre, {0, 0}, {nullptr, "Bo", 2, "Hire"}, Nothing);
        },
        [](engine::Transform* p) {
            theme::ListRow("Row", p, kCentre, {0, 0}, 900, {"star", "Star", "Faster", "Buy"}, Nothing);
        },
        [](engine::Transform* p) {
            theme::TabBar("Tabs", p, kCentre, {0, 0}, 600, {"A", "B", "C"}, 0, {});
        },
        [](engine::Transform* p) { theme::Badge(p, "3"); },
        [](engine::Transform* p) {
            theme::SpeechBubble("Bubble", p, kCentre, {0, 0}, {500, 180}, "Hello!");
        },
        [](engine::Transform* p) {
            theme::Toast("Toast", p, kCentre, {0, 0}, "check", "Saved");
        },
    };
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Found found = Built(widgets[i]);
        // Each widget must show some text, or the size checks would pass on nothing. Buttons may
        // be absent, as a plain bar or a toast need not have one.
        EXPECT_FALSE(found.texts.empty()) << "widget " << i;
        for (engine::Button* button : found.buttons) {
            const Vec2 size = button->gameObject().GetComponent<engine::RectTransform>()->size();
            EXPECT_GE(size.x, theme::kMinTouch) << "widget " << i << ": " << button->gameObject().name();
            EXPECT_GE(size.y, theme::kMinTouch) << "widget " << i << ": " << button->gameObject().name();
        }
        for (engine::Text* text : found.texts) {
            EXPECT_GE(text->fontSize, theme::kMinText) << "widget " << i << ": " << text->gameObject().name();
            // Best-fit text can shrink below fontSize, so its lower limit has to meet the minimum
            // as well.
            if (text->resizeTextForBestFit) {
                EXPECT_GE(text->resizeTextMinSize, theme::kMinText);
            }
        }
    }
}

TEST_F(ThemeWidgetsTest, DialogHasACloseButtonOnlyWhenItCanBeClosed) {
    int closed = 0;
    // Declared outside the build function because Built returns only what it collected, not the
    // dialog's parts.
    theme::DialogParts closable;
    Built([&](engine::Transform* p) {
        closable = theme::Dialog("A", p, {800, 900}, "A", [&] { ++closed; });
    });
    ASSERT_TRUE(closable.close && closable.backdrop && closable.panel && closable.body);
    EXPECT_TRUE(closable.backdrop->raycastTarget) << "the backdrop stops touches reaching the inn";
    closable.close->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(closed, 1);

    theme::DialogParts fixed;
    const Found found = Built([&](engine::Transform* p) {
        fixed = theme::Dialog("B", p, {800, 900}, "B", {});
    });
    EXPECT_FALSE(fixed.close);
    // Holds for the whole dialog, so the backdrop must not act as a hidden close button either.
    EXPECT_TRUE(found.buttons.empty());
}

TEST_F(ThemeWidgetsTest, BarFillFollowsTheFractionAndStaysRound) {
    theme::BarParts bar;
    Built([&](engine::Transform* p) {
        bar = theme::ProgressBar("Bar", p, kCentre, {0, 0}, {600, 80}, 0.5f, "Half");
    });
    const float half = bar.fill->rectTransform().size().x;
    theme::SetBar(bar, 1, "Full");
    const float full = bar.fill->rectTransform().size().x;
    // Doubling the fraction doubles the width to within one unit, so the fill has no fixed offset
    // at half or full.
    EXPECT_NEAR(full, 2 * half, 1.0f);
    EXPECT_EQ(bar.label->text, "Full");
    theme::SetBar(bar, 0.01f, "Low");
    // One percent of the full width would be narrower than the bar is high and spoil the round
    // ends, so the width stops at the height.
    EXPECT_GE(bar.fill->rectTransform().size().x, bar.fill->rectTransform().size().y);
    theme::SetBar(bar, 0, "None");
    // At zero the fill is switched off; the minimum width would otherwise still show a dot.
    EXPECT_FALSE(bar.fill->enabled());
}

TEST_F(ThemeWidgetsTest, TabsReportTheirIndexAndRepaintWhenChosen) {
    // No tab has index -1, so a callback that never ran cannot look like a choice.
    int chosen = -1;
    engine::GameObject* bar = nullptr;
    Built([&](engine::Transform* p) {
        bar = theme::TabBar("Tabs", p, kCentre, {0, 0}, 900, {"A", "B", "C"}, 0, [&](int i) { chosen = i; });
    });
    const auto face = [&](const char* tab) {
        return bar->transform().Find(tab)->Find("Face")->gameObject().GetComponent<engine::Image>()->color;
    };
    bar->transform().Find("Tab2")->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(chosen, 2);
    // Taken after the press on purpose: pressing only reports the index, so Tab0 still wears the
    // chosen paint until ChooseTab moves it. Both are copies and do not change with the images.
    const engine::Color chosenPaint = face("Tab0"), plainPaint = face("Tab2");
    ASSERT_NE(chosenPaint, plainPaint);
    theme::ChooseTab(*bar, 2);
    EXPECT_EQ(face("Tab2"), chosenPaint);
    EXPECT_EQ(face("Tab0"), plainPaint);
}

}  // namespace
