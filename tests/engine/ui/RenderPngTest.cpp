// Draws a small screen (a nine-sliced panel with an outlined title, rich text with emoji, a
// button, a radial ring and a round mask) through the CPU rasteriser and saves it as PNG,
// then checks what a player would see in a few telling pixels.
#include <cstdio>
#include <filesystem>

#include "CanvasRaster.h"
#include "UiTestSupport.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace testui {
namespace {

float Saturation(Color32 c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi == 0 ? 0.0f : float(hi - lo) / hi;
}

class RenderPngTest : public UiTest {};

TEST_F(RenderPngTest, PanelTextEmojiAndMaskDrawnAsThePlayerSeesThem) {
    constexpr int kWidth = 720, kHeight = 1280;
    SetScreen(kWidth, kHeight);
    Canvas* canvas = MakeCanvas();
    GameObject* root = &canvas->gameObject();

    const SpritePtr panelSprite = RoundedPanelSprite(96, 36, 8, {255, 244, 222, 255}, {214, 150, 84, 255});
    Image* panel = Panel("Panel", root, {0.5f, 0.5f}, {0, 80}, {960, 1180});
    panel->sprite = panelSprite;
    panel->type = Image::Type::Sliced;

    auto label = [&](const std::string& name, Vec2 position, Vec2 size, const std::string& content,
                     int fontSize) {
        Text* text = Element(name, &panel->gameObject(), {0.5f, 1}, position, size)->AddComponent<Text>();
        text->text = content;
        text->fontSize = fontSize;
        text->alignment = TextAnchor::MiddleCenter;
        return text;
    };
    Text* title = label("Title", {0, -110}, {880, 140}, "Sunvale Inn", 96);
    title->outline = true;
    title->outlineWidth = 6;
    title->outlineColor = Color::Hex(0x7A3E12);
    title->shadow = true;
    title->color = Color::Hex(0xFFD23F);

    Text* rich = label("Rich", {0, -260}, {880, 110}, "<color=#2E9E44>1,250</color> coins 💰 and 💎 gems", 56);
    rich->color = Color::Hex(0x5A3A1E);
    Text* body =
        label("Body", {0, -400}, {840, 200},
              "Guests sleep, tip and leave a mess. Clean the rooms fast to keep the queue moving!", 44);
    body->color = Color::Hex(0x5A3A1E);

    Image* buttonImage = Panel("Play", &panel->gameObject(), {0.5f, 0}, {0, 150}, {520, 150});
    buttonImage->sprite = RoundedPanelSprite(96, 36, 10, {96, 200, 96, 255}, {40, 120, 50, 255});
    buttonImage->type = Image::Type::Sliced;
    buttonImage->gameObject().AddComponent<Button>();
    Text* buttonLabel = Element("PlayLabel", &buttonImage->gameObject(), {0.5f, 0.5f}, {0, 6}, {500, 130})
                            ->AddComponent<Text>();
    buttonLabel->text = "PLAY ▶";
    buttonLabel->fontSize = 72;
    buttonLabel->alignment = TextAnchor::MiddleCenter;
    buttonLabel->outline = true;
    buttonLabel->outlineWidth = 5;

    Image* ring = Panel("Ring", &panel->gameObject(), {0.25f, 0}, {0, 340}, {220, 220}, Color::Hex(0x3A9AD9));
    ring->sprite = DiscSprite(128);
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::kRadialTop;
    ring->fillAmount = 0.7f;

    Image* maskImage = Panel("Portrait", &panel->gameObject(), {0.75f, 0}, {0, 340}, {220, 220});
    maskImage->sprite = DiscSprite(128);
    maskImage->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    Panel("Inside", &maskImage->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 400}, Color::Hex(0xE0507A));

    Frame();
    Graphics::SetDrawing(true);
    Graphics::Clear();
    ASSERT_EQ(CanvasSystem::SubmitAll(), 1u);
    std::vector<CanvasBatch> batches = Graphics::TakeCanvasBatches();
    Graphics::SetDrawing(false);
    ASSERT_EQ(batches.size(), 1u);

    CanvasRaster raster(kWidth, kHeight, {40, 60, 90, 255});
    raster.Draw(batches[0]);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "ui-screen.png").string();
    ASSERT_TRUE(raster.SavePng(path));
    std::printf("saved %s\n", path.c_str());

    const float s = canvas->scaleFactor();
    auto toScreen = [&](Vec2 reference) { return reference * s; };
    // The panel's centre is its cream fill; its corner is rounded off to the background.
    const Vec2 panelCenter = EventSystem::ScreenCenterOf(panel->gameObject());
    EXPECT_EQ(raster.Pixel(int(panelCenter.x), int(panelCenter.y) - 60).r, 255);
    const Rect panelRect = panel->rectTransform().WorldRect();
    EXPECT_EQ(raster.Pixel(int(panelRect.x) + 1, int(panelRect.y) + 1), (Color32{40, 60, 90, 255}));

    // Emoji keep their colours: the rich line holds strongly saturated pixels that are
    // neither the text brown nor the tag green.
    const Rect richRect = rich->rectTransform().WorldRect();
    int colourful = 0;
    for (int y = int(richRect.y); y < int(richRect.y + richRect.height); ++y)
        for (int x = int(richRect.center().x); x < int(richRect.x + richRect.width); ++x) {
            const Color32 c = raster.Pixel(x, y);
            if (Saturation(c) > 0.6f && c.b > 150 && c.r < 200) ++colourful;  // the blue gem
        }
    EXPECT_GT(colourful, 20);

    // The title is yellow inside and ringed by its dark outline.
    const Rect titleRect = title->rectTransform().WorldRect();
    int yellow = 0, outlineDark = 0;
    for (int y = int(titleRect.y); y < int(titleRect.y + titleRect.height); ++y)
        for (int x = int(titleRect.x); x < int(titleRect.x + titleRect.width); ++x) {
            const Color32 c = raster.Pixel(x, y);
            if (c.r > 240 && c.g > 190 && c.b < 100) ++yellow;
            if (c.r < 140 && c.g < 80 && c.b < 40) ++outlineDark;
        }
    EXPECT_GT(yellow, 500);
    EXPECT_GT(outlineDark, 500);

    // The mask cuts the square to a disc: the square's centre shows, its corner inside the
    // mask's rectangle does not.
    const Vec2 portrait = EventSystem::ScreenCenterOf(maskImage->gameObject());
    EXPECT_EQ(raster.Pixel(int(portrait.x), int(portrait.y)), (Color32{224, 80, 122, 255}));
    const Color32 corner =
        raster.Pixel(int(portrait.x - toScreen({100, 0}).x), int(portrait.y - toScreen({0, 100}).y));
    EXPECT_EQ(corner.r, 255) << "outside the disc the panel shows, not the masked square";
    EXPECT_EQ(raster.StencilAt(int(portrait.x), int(portrait.y)), 0)
        << "the mask is cleared after its children";
}

}  // namespace
}  // namespace testui
