#pragma once
// The screens' widgets in the theme, built from a few parameters and painted from the one
// palette: dialogs with a title ribbon and a close button, buttons with a thick darker lip,
// price tags, currency counters, progress bars, cards, list rows, tab bars, badges, the
// pointing hand, speech bubbles and toasts. Sizes are in reference units (1080 x 1920);
// every touch target is kMinTouch or more and every text kMinText or more.
//
// Builders only build: what a button does is the caller's `onClick`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/Palette.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace content::theme {

inline constexpr float kMinTouch = 110;
inline constexpr int kMinText = 32;

enum class ButtonKind : uint8_t {
    Primary,    // green: go on, collect, buy with cash
    Secondary,  // blue: the other choice
    Gem,        // violet, with a gem beside the price
    Ad,         // yellow, with an ad ticket: watch for a reward
    Danger,     // coral: close, no thanks
    Tab,        // a tab not chosen
    TabChosen,  // the chosen tab
};

struct DialogParts {
    engine::Image* backdrop = nullptr;  // dims the screen and catches touches behind
    engine::Image* panel = nullptr;
    engine::Transform* body = nullptr;  // the area under the ribbon, for the dialog's content
    engine::Image* close = nullptr;     // null when the dialog has none
};

struct BarParts {
    engine::Image* track = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* label = nullptr;
};

struct CardInfo {
    engine::SpritePtr portrait;  // null shows the empty slot
    std::string title;
    int level = 1;
    std::string button;
};

struct RowInfo {
    std::string_view icon;
    std::string title;
    std::string detail;
    std::string button;
};

// An icon sprite ("cash", "gem", ...) in a square, kept in proportion; it catches no touch.
engine::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                    engine::Vec2 position, float size, std::string_view icon);
// Bold text in Snow with an Ink outline, centred in its rectangle.
engine::Text* Words(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, int fontSize);

// A rounded plate in `paint` (`alpha` opaque), for the backs of rows and panels inside a
// dialog; it catches no touch.
engine::Image* Plate(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, Paint paint, float alpha = 1);

// The dimmed layer behind a dialog, filling `parent`.
engine::Image* Backdrop(const std::string& name, engine::Transform* parent);
// A backdrop and a centred panel of `size`, its title on a ribbon over the top edge and a
// close button on the top right corner (none when `onClose` is empty).
DialogParts Dialog(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                   const std::string& title, std::function<void()> onClose);
// A dialog's show sequence on its root: `panel` scales in from nothing (0.3 s, real time,
// not autoplaying: the popup plays it).
void ShowSequence(engine::GameObject& root, engine::Transform& panel);
// A button of the kind's paints; gem and ad buttons show their icon before the text. A
// text that is an icon name in braces ("{cross}") shows that icon alone.
engine::Image* Button(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size, ButtonKind kind, const std::string& text,
                      std::function<void()> onClick);
// An icon and a big amount side by side, sized to fit them.
engine::GameObject* PriceTag(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                             engine::Vec2 position, std::string_view icon, const std::string& amount,
                             int fontSize = 56);
// A dark pill with the icon over its left end, the amount, and a plus button at its right
// end; `width` is the whole counter's.
engine::Image* CurrencyCounter(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                               engine::Vec2 position, float width, std::string_view icon,
                               const std::string& amount, std::function<void()> onPlus);
// A track with a fill from the left (0..1) and a label over both.
BarParts ProgressBar(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, float fraction, const std::string& label);
void SetBar(const BarParts& bar, float fraction, const std::string& label);
// A card: portrait slot, level, title and a button along the bottom.
inline constexpr engine::Vec2 kCardSize{320, 480};
engine::Image* Card(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                    engine::Vec2 position, const CardInfo& info, std::function<void()> onClick);
// A row of a list: icon in a round slot, title over detail, a button on the right.
inline constexpr float kRowHeight = 150;
engine::Image* ListRow(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                       engine::Vec2 position, float width, const RowInfo& info,
                       std::function<void()> onClick);
// Tabs of equal width in a strip; `onSelect` gets the tab's index.
engine::GameObject* TabBar(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                           engine::Vec2 position, float width, const std::vector<std::string>& tabs,
                           int chosen, std::function<void(int)> onSelect);
// Repaints the tabs of a bar made by TabBar so that `chosen` shows as chosen.
void ChooseTab(engine::GameObject& bar, int chosen);
// A red dot with a short text (a count or "!") on the top right corner of `parent`.
engine::Image* Badge(engine::Transform* parent, const std::string& text);
// The drawn hand pointing up, turned by `degrees` anticlockwise.
engine::Image* PointingHand(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                            engine::Vec2 position, float size, float degrees = 0);
// A white outlined bubble of `size` with a tail under its left part, and dark text.
engine::Image* SpeechBubble(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size, const std::string& text);
// A dark pill with an icon and a message, sized to fit them.
engine::Image* Toast(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                     engine::Vec2 position, std::string_view icon, const std::string& text);

}  // namespace content::theme
