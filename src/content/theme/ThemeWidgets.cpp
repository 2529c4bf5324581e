/*
 * Builds the screens' widgets as small trees of UI objects, from tinted rounded sprites, icons and
 * outlined words. Node and Inset place an object, Painted and Round give it a sprite and corner
 * size, and Lipped stacks them into the raised box used by buttons, cards, rows and the dialog's
 * ribbon. Children are created from back to front, since later ones cover earlier ones, so the
 * order of calls matters. Some functions rely on what others built: ChooseTab searches for the
 * "Face" child that Lipped names, and SetBar resizes the fill that ProgressBar made.
 */
#include "content/theme/ThemeWidgets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::theme {
namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kLip = 16;       // the darker edge under a button
constexpr float kPanelRim = 10;  // the darker rim round a panel's sides and top
constexpr float kPanelLip = 26;  // and under it
constexpr float kRibbonHeight = 130;
constexpr float kRibbonRise = 50;  // how far the ribbon stands over the panel's top edge
constexpr float kCloseSize = 116;
constexpr float kCloseOut = 30;  // past the panel's corner
constexpr float kReferenceWidth = 1080;
constexpr float kScreenMargin = 12;
constexpr float kBackdropAlpha = 0.62f;
constexpr float kBarInset = 7;

// One look for a button: the face's paint, the lip's paint, and an icon name that Button sets to
// the left of the words unless it is empty.
struct ButtonStyle {
    ButtonKind kind;
    Paint face, lip;
    std::string_view icon;
};

constexpr std::array kButtonStyles{
    ButtonStyle{ButtonKind::Primary, Paint::Leaf, Paint::LeafDark, ""},
    ButtonStyle{ButtonKind::Secondary, Paint::Sky, Paint::SkyDark, ""},
    ButtonStyle{ButtonKind::Gem, Paint::Violet, Paint::VioletDark, "gem"},
    ButtonStyle{ButtonKind::Ad, Paint::Sunflower, Paint::HoneyDark, "ad"},
    ButtonStyle{ButtonKind::Danger, Paint::Coral, Paint::CoralDark, ""},
    ButtonStyle{ButtonKind::Tab, Paint::Sand, Paint::HoneyDark, ""},
    ButtonStyle{ButtonKind::TabChosen, Paint::Sunflower, Paint::HoneyDark, ""},
};

// The search result is dereferenced directly, so a new ButtonKind needs its own row in
// kButtonStyles before it is used.
const ButtonStyle& StyleOf(ButtonKind kind) {
    return *std::find_if(kButtonStyles.begin(), kButtonStyles.end(),
                         [kind](const ButtonStyle& style) { return style.kind == kind; });
}

engine::Color Colour(Paint paint, float alpha = 1) {
    return Palette::Color(paint).WithAlpha(alpha);
}

engine::GameObject* Node(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                         Vec2 size) {
    engine::GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, position, size);
    return object;
}

// Fills the parent less the insets (left, bottom, right, top).
engine::GameObject* Inset(const std::string& name, engine::Transform* parent, engine::Vec4 insets) {
    engine::GameObject* object = engine::CreateUiObject(name, parent);
    auto& rect = engine::RectTransform::Of(*object);
    rect.Stretch();
    // Positive insets move the edges inwards, which is why the right and top ones are negated.
    // Negative insets push the box out past its parent, as SpeechBubble does for its outline.
    rect.SetOffsetMin({insets.x, insets.y});
    rect.SetOffsetMax({-insets.z, -insets.w});
    return object;
}

// Images come out sliced, which suits ThemeSprites::Rounded; callers that stretch a borderless
// sprite, such as Badge, switch the type to Simple afterwards. Touches are off by default, so
// decorative layers do not take them from the widget underneath.
engine::Image* Painted(engine::GameObject* object, engine::SpritePtr sprite, engine::Color color,
                       bool touchable = false) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = touchable;
    return image;
}

// Rounded corners of `radius` units whatever the box's size.
void Round(engine::Image* image, float radius) {
    // The sprite's border is 32 pixels, so a multiplier of 32 / radius scales it to the wanted
    // corner: radius 64 gives 0.5. The floor of 1 keeps a zero or negative radius, possible for
    // the fill of a very thin bar, from breaking the division.
    image->pixelsPerUnitMultiplier = 32 / std::max(radius, 1.0f);
}

// A box of the lip's paint with the face over it, raised by `lipHeight`; the face is returned.
engine::Image* Lipped(engine::GameObject* root, content::Paint face, content::Paint lip, float lipHeight,
                      float radius, bool touchable) {
    // The root itself carries the lip's colour and takes the touches; the face is a child that
    // leaves lipHeight uncovered at the bottom. ChooseTab finds that child by the name "Face", so
    // the name must stay.
    Round(Painted(root, ThemeSprites::Rounded(), Colour(lip), touchable), radius);
    engine::Image* top = Painted(Inset("Face", &root->transform(), {0, lipHeight, 0, 0}),
                                 ThemeSprites::Rounded(), Colour(face));
    Round(top, radius);
    // A soft shine along the top of the face.
    engine::GameObject* shine = Inset("Shine", &top->transform(), {radius * 0.5f, 0, radius * 0.5f, 6});
    auto& rect = engine::RectTransform::Of(*shine);
    // Raising the lower anchor to 0.6 confines the shine to the upper part of the face; on a face
    // 100 high it runs from 60 to 94. The offset is set again afterwards because it is measured
    // from the anchor.
    rect.SetAnchorMin({0, 0.6f});
    rect.SetOffsetMin({radius * 0.5f, 0});
    Round(Painted(shine, ThemeSprites::Rounded(), Colour(Paint::Snow, 0.28f)), radius * 0.6f);
    return top;
}

// Text width at a size, for sizing a widget to its words.
float TextWidth(const std::string& text, int fontSize) {
    // Measures with a throwaway label that has no parent, and lets it overflow so that the width
    // is that of an unwrapped line. It is destroyed at once so no stray object is left in the
    // world, which means a current World must exist.
    engine::GameObject* probe = engine::CreateUiObject("Measure", nullptr);
    auto* label = probe->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    const float width = label->preferredWidth();
    engine::World::Current()->DestroyImmediate(probe);
    return width;
}

engine::Text* DarkWords(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                        Vec2 size, const std::string& text, int fontSize) {
    // Sizes under kMinText are raised to it, so the text can come out larger than the caller asked
    // for.
    return screen::Label(name, parent, anchor, position, size, text, std::max(fontSize, kMinText),
                         Colour(Paint::Ink), false);
}

}  // namespace

// The picture keeps its proportions inside a square of `size` and ignores touches, so an icon on a
// button does not block the press. An unknown icon name leaves the image with a null sprite.
engine::Image* Icon(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                    float size, std::string_view icon) {
    auto* image = Node(name, parent, anchor, position, {size, size})->AddComponent<engine::Image>();
    image->sprite = ThemeIcons::Load(icon);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::Text* Words(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& text, int fontSize) {
    engine::Text* label = screen::Label(name, parent, anchor, position, size, text,
                                        std::max(fontSize, kMinText), Colour(Paint::Snow));
    label->outlineColor = Colour(Paint::Ink);
    // The outline is 9% of the final font size, read back from the label after the kMinText floor,
    // and at least 3 units: size 60 gets 5.4, size 30 gets 3.
    label->outlineWidth = std::max(3.0f, static_cast<float>(label->fontSize) * 0.09f);
    return label;
}

// Round is not called here, so the corners keep the scale of the image's default
// pixelsPerUnitMultiplier whatever the size of the plate.
engine::Image* Plate(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                     Vec2 size, Paint paint, float alpha) {
    engine::GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = ThemeSprites::Rounded();
    image->type = engine::Image::Type::Sliced;
    image->color = Palette::Color(paint);
    image->color.a = alpha;
    image->raycastTarget = false;
    return image;
}

// With no sprite set, this is a flat sheet of translucent colour over the whole parent.
// raycastTarget keeps Image's own default here, unlike in Painted and Plate.
engine::Image* Backdrop(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = Inset(name, parent, {0, 0, 0, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->color = Colour(Paint::Ink, kBackdropAlpha);
    return image;
}

DialogParts Dialog(const std::string& name, engine::Transform* parent, Vec2 size, const std::string& title,
                   std::function<void()> onClose) {
    DialogParts parts;
    parts.backdrop = Backdrop(name + "Backdrop", parent);
    // The panel hangs under the backdrop, so removing the backdrop removes the whole dialog. It
    // sits 25 units below centre because the ribbon adds 50 on top, which centres panel and ribbon
    // together.
    engine::GameObject* root = Node(name, &parts.backdrop->transform(), kCentre, {0, -kRibbonRise / 2}, size);
    Round(Painted(root, ThemeSprites::Rounded(), Colour(Paint::HoneyDark), true), 44);
    parts.panel = root->GetComponent<engine::Image>();
    Round(Painted(Inset("Face", &root->transform(), {kPanelRim, kPanelLip, kPanelRim, kPanelRim}),
                  ThemeSprites::Rounded(), Colour(Paint::Cream)),
          36);

    // Leaves a close button's width free on both sides, up to 640: a panel 820 wide gets a ribbon
    // of 588.
    const float ribbonWidth = std::min(size.x - 2 * kCloseSize, 640.0f);
    engine::GameObject* ribbon =
        Node("Ribbon", &root->transform(), {0.5f, 1}, {0, kRibbonRise}, {ribbonWidth, kRibbonHeight});
    // The ends are made before the band so that it covers their inner parts. Each is 110 wide and
    // centred 10 inside the band's edge, so 45 units show and 65 are hidden.
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* end = Node(side < 0 ? "EndLeft" : "EndRight", &ribbon->transform(), kCentre,
                                       {side * (ribbonWidth / 2 - 10), -22}, {110, kRibbonHeight - 20});
        Painted(end, ThemeSprites::RibbonEnd(), Colour(Paint::CoralDark))->type = engine::Image::Type::Simple;
        // The sprite is notched on its left, so the right end is flipped; its centred pivot makes
        // it turn over in place.
        if (side > 0) end->transform().SetLocalScale({-1, 1, 1});
    }
    engine::GameObject* band = Inset("Band", &ribbon->transform(), {0, 0, 0, 0});
    Lipped(band, Paint::Coral, Paint::CoralDark, kLip, 30, false);
    // Raised by half the lip so that the title is centred on the visible face rather than on the
    // whole band.
    Words("Title", &band->transform(), kCentre, {0, kLip / 2}, {ribbonWidth - 60, kRibbonHeight - kLip},
          title, 60);

    // The top inset clears the 80 units of ribbon that hang over the panel, plus 30 of space. In a
    // panel of 820 by 1000 the body is 732 by 834.
    parts.body =
        &Inset("Body", &root->transform(), {44, kPanelLip + 30, 44, kRibbonHeight - kRibbonRise + 30})
             ->transform();
    // The close button stands out past the corner, but never past the screen's edge: a
    // dialog nearly as wide as the screen keeps it further in.
    const float closeOut = std::min(kCloseOut, (kReferenceWidth - size.x) / 2 - kScreenMargin);
    // At width 820 the button stands out by the full 30, at 1020 by 18, and at 1060 by -2, which
    // draws it inside the panel's edge. Without an onClose no button is made, and parts.close
    // stays as DialogParts initialises it.
    if (onClose)
        parts.close = Button("Close", &root->transform(), {1, 1}, {closeOut, kCloseOut},
                             {kCloseSize, kCloseSize}, ButtonKind::Danger, "{cross}", std::move(onClose));
    return parts;
}

void ShowSequence(engine::GameObject& root, engine::Transform& panel) {
    root.AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::Scale,
                                                      .to = engine::Vec3(1),
                                                      .from = engine::Vec3(0),
                                                      .duration = 0.3f,
                                                      .ease = engine::Ease::OutBack,
                                                      .realTime = true,
                                                      .autoplay = false,
                                                      .target = &panel});
}

engine::Image* Button(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                      Vec2 size, ButtonKind kind, const std::string& text, std::function<void()> onClick) {
    const ButtonStyle& style = StyleOf(kind);
    // Both sides are raised to kMinTouch, so a button can end up larger than requested; layouts
    // that pack buttons closely must allow for it.
    size = glm::max(size, Vec2(kMinTouch));
    engine::GameObject* root = Node(name, parent, anchor, position, size);
    const float radius = std::min(30.0f, size.y * 0.3f);
    engine::Image* face = Lipped(root, style.face, style.lip, kLip, radius, true);
    // Contents are laid out on the face, without the lip. With a final height of 136 the face is
    // 120, the icon 84 and the font 52, cut down from 52.8.
    const Vec2 faceSize{size.x, size.y - kLip};
    const float iconSize = faceSize.y * 0.7f;
    // Text of the form "{name}" asks for a lone icon of that name. The length test comes first, so
    // an empty string is not indexed and "{}" is shown as plain words.
    if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
        Icon("Icon", &face->transform(), kCentre, {0, 0}, iconSize,
             std::string_view(text).substr(1, text.size() - 2));
    } else {
        const int fontSize = std::clamp(static_cast<int>(faceSize.y * 0.44f), kMinText, 64);
        if (style.icon.empty()) {
            Words(name + "Text", &face->transform(), kCentre, {0, 2}, faceSize - Vec2(24, 8), text, fontSize);
        } else {
            const float gap = 10;
            // Icon, gap and words are centred as one group, and the words are capped so that 40
            // units stay free. On a 400 by 100 face with words 150 wide, the icon is 70, left is
            // -115, the icon's centre is -80 and the words' centre is 40, so the group ends at
            // 115.
            const float textWidth = std::min(TextWidth(text, fontSize), faceSize.x - iconSize - gap - 40);
            const float left = -(iconSize + gap + textWidth) / 2;
            // A violet gem on a violet face would vanish: it sits on a pale disc.
            if (kind == ButtonKind::Gem)
                Painted(Node("IconBack", &face->transform(), kCentre, {left + iconSize / 2, 0},
                             Vec2(iconSize * 1.08f)),
                        ThemeSprites::Disc(), Colour(Paint::Snow, 0.85f));
            Icon("Icon", &face->transform(), kCentre, {left + iconSize / 2, 0}, iconSize, style.icon);
            Words(name + "Text", &face->transform(), kCentre, {left + iconSize + gap + textWidth / 2, 2},
                  {textWidth + 8, faceSize.y - 8}, text, fontSize);
        }
    }
    // The button goes on the root, whose image Lipped made touchable. That same image, the lip's,
    // is returned, so tinting it leaves the face as it was.
    auto* button = root->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::Scale;
    button->onClick.AddListener(std::move(onClick), root);
    return root->GetComponent<engine::Image>();
}

engine::GameObject* PriceTag(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                             std::string_view icon, const std::string& amount, int fontSize) {
    // The floor is applied before measuring, so that the width is taken at the size Words will
    // really use. At size 50 with an amount 100 wide, the icon is 70, the gap 10 and the text box
    // 108, giving a tag of 188. The width is fixed here and does not follow later changes to the
    // text.
    fontSize = std::max(fontSize, kMinText);
    const float iconSize = static_cast<float>(fontSize) * 1.4f;
    const float gap = static_cast<float>(fontSize) * 0.2f;
    const float textWidth = TextWidth(amount, fontSize) + 8;
    engine::GameObject* root = Node(name, parent, anchor, position, {iconSize + gap + textWidth, iconSize});
    Icon("Icon", &root->transform(), {0, 0.5f}, {0, 0}, iconSize, icon);
    Words("Amount", &root->transform(), {1, 0.5f}, {0, 0}, {textWidth, iconSize}, amount, fontSize);
    return root;
}

engine::Image* CurrencyCounter(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                               float width, std::string_view icon, const std::string& amount,
                               std::function<void()> onPlus) {
    constexpr float height = kMinTouch;
    constexpr float pillHeight = 84;
    engine::GameObject* root = Node(name, parent, anchor, position, {width, height});
    // The pill starts and ends 0.45 of the height in from the sides, so its ends are tucked under
    // the icon and the plus button, which are created later and cover them.
    engine::GameObject* pill =
        Inset("Pill", &root->transform(),
              {height * 0.45f, (height - pillHeight) / 2, height * 0.45f, (height - pillHeight) / 2});
    engine::Image* image = Painted(pill, ThemeSprites::Rounded(), Colour(Paint::Ink, 0.6f));
    Round(image, pillHeight / 2);
    Icon("Icon", &root->transform(), {0, 0.5f}, {height / 2, 0}, height * 0.95f, icon)
        ->rectTransform()
        .SetPivot(kCentre);
    // The amount runs from the icon to the plus button and shrinks to fit long numbers.
    engine::Text* label = Words("Amount", &root->transform(), {0, 0.5f}, {height * 0.95f, 0},
                                {width - height * 1.95f - 6, pillHeight}, amount, 48);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = kMinText;
    label->resizeTextMaxSize = 48;
    Button("Plus", &root->transform(), {1, 0.5f}, {0, 0}, {height, height}, ButtonKind::Primary, "{plus}",
           std::move(onPlus));
    // The pill's image is returned, not the root's; the icon and button are its siblings.
    return image;
}

BarParts ProgressBar(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                     Vec2 size, float fraction, const std::string& label) {
    BarParts bar;
    engine::GameObject* root = Node(name, parent, anchor, position, size);
    bar.track = Painted(root, ThemeSprites::Rounded(), Colour(Paint::Cocoa, 0.85f));
    Round(bar.track, size.y / 2);
    bar.fill = Painted(Inset("Fill", &root->transform(), {kBarInset, kBarInset, kBarInset, kBarInset}),
                       ThemeSprites::Rounded(), Colour(Paint::Leaf));
    // The fill lies kBarInset inside the track, so its radius is smaller by the same amount and
    // the two curves stay parallel.
    Round(bar.fill, size.y / 2 - kBarInset);
    bar.label = Words("Label", &root->transform(), kCentre, {0, 2}, size - Vec2(30, 0), label,
                      std::max(kMinText, static_cast<int>(size.y * 0.6f)));
    // SetBar reads the track, fill and label, so it has to come after the three are assigned.
    SetBar(bar, fraction, label);
    return bar;
}

void SetBar(const BarParts& bar, float fraction, const std::string& label) {
    // The fill grows from the left; at least as wide as it is high, so its ends stay round.
    const Vec2 track = bar.track->rectTransform().size();
    // For a track of 400 by 60, inner is 46 and the full run is 386. A fraction of 0.5 gives a
    // fill 193 wide, while 0.05 would give 19.3 and is raised to 46. The size is read on each
    // call, so a resized track needs another call.
    const float inner = track.y - 2 * kBarInset;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    auto& rect = bar.fill->rectTransform();
    // Both horizontal anchors now lie on the track's left edge, so the right offset below is a
    // distance from that edge and not from the right one. The height still stretches with the
    // track.
    rect.SetAnchorMax({0, 1});
    rect.SetOffsetMax({kBarInset + std::max(fraction * (track.x - 2 * kBarInset), inner), -kBarInset});
    // The minimum width would leave a round stub at zero, so an empty bar hides its fill.
    bar.fill->SetEnabled(fraction > 0);
    bar.label->text = label;
}

engine::Image* Card(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                    const CardInfo& info, std::function<void()> onClick) {
    engine::GameObject* root = Node(name, parent, anchor, position, kCardSize);
    // The card's box takes touches itself, but the click is wired to the button at its foot.
    engine::Image* face = Lipped(root, Paint::Snow, Paint::Sand, 14, 30, true);
    constexpr Vec2 slot{280, 250};
    engine::GameObject* frame = Node("Portrait", &face->transform(), {0.5f, 1}, {0, -20}, slot);
    Round(Painted(frame, ThemeSprites::Rounded(), Colour(Paint::Sky)), 24);
    // A card without a portrait shows a faded lock in the frame instead.
    if (info.portrait) {
        auto* picture =
            Inset("Picture", &frame->transform(), {10, 10, 10, 10})->AddComponent<engine::Image>();
        picture->sprite = info.portrait;
        picture->preserveAspect = true;
        picture->raycastTarget = false;
    } else {
        Icon("Empty", &frame->transform(), kCentre, {0, 0}, 150, "lock")->color = Colour(Paint::Snow, 0.8f);
    }
    engine::GameObject* level = Node("Level", &frame->transform(), {0, 1}, {-16, 16}, {120, 64});
    Round(Painted(level, ThemeSprites::Rounded(), Colour(Paint::VioletDark)), 30);
    Words("LevelText", &level->transform(), kCentre, {0, 2}, {116, 60}, "Lv " + std::to_string(info.level),
          36);
    // The portrait ends 270 below the face's top, so the title starts 10 units under it.
    Words("Title", &face->transform(), {0.5f, 1}, {0, -280}, {300, 60}, info.title, 44);
    // This is a child of the root rather than the face, so its 28 units are counted from the
    // bottom of the lip, which takes 14 of them.
    Button("Button", &root->transform(), {0.5f, 0}, {0, 28}, {270, kMinTouch}, ButtonKind::Primary,
           info.button, std::move(onClick));
    return root->GetComponent<engine::Image>();
}

engine::Image* ListRow(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                       float width, const RowInfo& info, std::function<void()> onClick) {
    engine::GameObject* root = Node(name, parent, anchor, position, {width, kRowHeight});
    engine::Image* face = Lipped(root, Paint::Snow, Paint::Sand, 10, 28, false);
    constexpr float slot = 110;
    // The pivot is moved to the centre so that the position names the disc's middle: 75 from the
    // left, covering 20 to 130.
    engine::GameObject* disc = Node("Slot", &face->transform(), {0, 0.5f}, {20 + slot / 2, 0}, {slot, slot});
    engine::RectTransform::Of(*disc).SetPivot(kCentre);
    Painted(disc, ThemeSprites::Disc(), Colour(Paint::Cream))->type = engine::Image::Type::Simple;
    Icon("Icon", &disc->transform(), kCentre, {0, 0}, slot * 0.78f, info.icon);
    constexpr float buttonWidth = 230;
    const float textLeft = 20 + slot + 20;
    // At width 1000 the text is 580 wide and ends at 730; the button covers 750 to 980, which
    // leaves 20 on both its sides. The width must exceed 420 for there to be any text.
    const float textWidth = width - textLeft - buttonWidth - 40;
    engine::Text* title =
        Words("Title", &face->transform(), {0, 0.5f}, {textLeft, 24}, {textWidth, 56}, info.title, 44);
    title->alignment = engine::TextAnchor::MiddleLeft;
    engine::Text* detail =
        DarkWords("Detail", &face->transform(), {0, 0.5f}, {textLeft, -30}, {textWidth, 44}, info.detail, 34);
    detail->alignment = engine::TextAnchor::MiddleLeft;
    detail->color = Colour(Paint::Cocoa);
    Button("Button", &face->transform(), {1, 0.5f}, {-20, 0}, {buttonWidth, kMinTouch}, ButtonKind::Primary,
           info.button, std::move(onClick));
    return root->GetComponent<engine::Image>();
}

engine::GameObject* TabBar(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                           float width, const std::vector<std::string>& tabs, int chosen,
                           std::function<void(int)> onSelect) {
    constexpr float height = 136, gap = 12;
    engine::GameObject* root = Node(name, parent, anchor, position, {width, height});
    Round(Painted(root, ThemeSprites::Rounded(), Colour(Paint::Cocoa, 0.85f)), 36);
    // Counting at least one tab keeps an empty list from dividing by zero. Three tabs in a width
    // of 1000 share what four gaps of 12 leave, about 317 each.
    const float count = static_cast<float>(std::max<size_t>(tabs.size(), 1));
    const float tabWidth = (width - gap * (count + 1)) / count;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index is captured by value, and the callback is copied into each tab since they all
        // share it; an empty one is ignored. A press just reports the index: the colours change
        // when the caller calls ChooseTab. A `chosen` outside the list highlights no tab.
        Button("Tab" + std::to_string(i), &root->transform(), {0, 0.5f},
               {gap + tabWidth / 2 + static_cast<float>(i) * (tabWidth + gap), 0},
               {tabWidth, height - 2 * gap}, index == chosen ? ButtonKind::TabChosen : ButtonKind::Tab,
               tabs[i],
               [onSelect, index] {
                   if (onSelect) onSelect(index);
               })
            ->rectTransform()
            .SetPivot(kCentre);
    }
    return root;
}

void ChooseTab(engine::GameObject& bar, int chosen) {
    int index = 0;
    // Tabs are counted in child order, which matches the order TabBar created them in. A child
    // without an image, a "Face" or a Button is skipped and not counted, so other decorations may
    // be added to the bar, but reordering the tabs would shift the indices.
    for (engine::Transform* child : bar.transform().children()) {
        auto* lip = child->gameObject().GetComponent<engine::Image>();
        auto* face = child->Find("Face");
        if (!lip || !face || !child->gameObject().GetComponent<engine::Button>()) continue;
        const ButtonStyle& style = StyleOf(index == chosen ? ButtonKind::TabChosen : ButtonKind::Tab);
        lip->color = Colour(style.lip);
        face->gameObject().GetComponent<engine::Image>()->color = Colour(style.face);
        ++index;
    }
}

engine::Image* Badge(engine::Transform* parent, const std::string& text) {
    constexpr float size = 64;
    engine::GameObject* root = Node("Badge", parent, {1, 1}, {-6, -6}, {size, size});
    // A centred pivot puts the badge's middle 6 units in from the parent's top right corner, so
    // most of it stands outside.
    engine::RectTransform::Of(*root).SetPivot(kCentre);
    engine::Image* ring = Painted(root, ThemeSprites::Disc(), Colour(Paint::Snow));
    ring->type = engine::Image::Type::Simple;
    // Five units of the white disc stay visible round the dot, which is 54 across.
    Painted(Inset("Dot", &root->transform(), {5, 5, 5, 5}), ThemeSprites::Disc(), Colour(Paint::CoralDark))
        ->type = engine::Image::Type::Simple;
    Words("Text", &root->transform(), kCentre, {0, 2}, {size, size}, text, 36);
    return ring;
}

engine::Image* PointingHand(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                            float size, float degrees) {
    engine::Image* hand = Icon(name, parent, anchor, position, size, "hand");
    // Rotating about z turns the hand within the plane of the screen.
    hand->transform().SetLocalEulerAngles({0, 0, degrees});
    return hand;
}

engine::Image* SpeechBubble(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                            Vec2 size, const std::string& text) {
    constexpr float outline = 6, radius = 40;
    engine::GameObject* root = Node(name, parent, anchor, position, size);
    // The edge is the body's shape grown by 6 on each side, with its radius grown to match so that
    // the outline has an even width round the corners. It is the returned image, but moving the
    // bubble means moving its parent, the root.
    engine::Image* edge = Painted(Inset("Edge", &root->transform(), {-outline, -outline, -outline, -outline}),
                                  ThemeSprites::Rounded(), Colour(Paint::Ink));
    Round(edge, radius + outline);
    // Made after the edge and before the body: it hides the outline where the two meet, and the
    // body then hides its open top.
    engine::GameObject* tail = Node("Tail", &root->transform(), {0.25f, 0}, {0, -52}, {80, 80});
    auto* tailImage = tail->AddComponent<engine::Image>();
    tailImage->sprite = ThemeSprites::BubbleTail();
    tailImage->raycastTarget = false;
    // The body covers the tail's top, so that the outline runs on round the tail.
    engine::Image* cover = Painted(Inset("Body", &root->transform(), {0, 0, 0, 0}), ThemeSprites::Rounded(),
                                   Colour(Paint::Snow));
    Round(cover, radius);
    DarkWords("Text", &cover->transform(), kCentre, {0, 0}, size - Vec2(50, 30), text, 40);
    return edge;
}

engine::Image* Toast(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                     std::string_view icon, const std::string& text) {
    constexpr float height = 110, iconSize = 80, fontSize = 44;
    const float textWidth = TextWidth(text, static_cast<int>(fontSize)) + 8;
    // Left margin, icon, gap, words and right margin. Words measured at 300 get a box of 308, so
    // the toast is 484 wide, with the icon centred at 76 and the words at 286, ending 44 short of
    // the right edge.
    const float width = 36 + iconSize + 16 + textWidth + 44;
    engine::GameObject* root = Node(name, parent, anchor, position, {width, height});
    engine::Image* pill = Painted(root, ThemeSprites::Rounded(), Colour(Paint::Ink, 0.85f));
    // Half the height as radius makes the ends full semicircles.
    Round(pill, height / 2);
    Icon("Icon", &root->transform(), {0, 0.5f}, {36 + iconSize / 2, 0}, iconSize, icon)
        ->rectTransform()
        .SetPivot(kCentre);
    Words("Text", &root->transform(), {0, 0.5f}, {36 + iconSize + 16 + textWidth / 2, 2},
          {textWidth, height - 10}, text, static_cast<int>(fontSize))
        ->rectTransform()
        .SetPivot(kCentre);
    return pill;
}

}  // namespace content::theme
