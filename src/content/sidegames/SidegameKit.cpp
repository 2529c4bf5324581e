/*
 * Small builders that put components on UI objects and return the component itself, so a caller
 * can go on setting it up. Popup registration differs: it stores a build function under an
 * address, and nothing is built at that point.
 */
#include "content/sidegames/SidegameKit.h"

#include "content/models/Palette.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Localization.h"
#include "engine/scene/Blueprint.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::sidegame {

std::string T(const char* term) {
    return engine::Localization::Translate(term);
}

engine::GameObject& DialogRoot(engine::GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    return root;
}

void RegisterPopup(const char* popupClass, void (*build)(engine::GameObject&)) {
    // For "MonsterCollectionPopup" the address is kPopupFolder followed by
    // "/MonsterCollectionPopup.blueprint". The first piece has to become a std::string, as two
    // char pointers cannot be joined with +.
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/" + popupClass + ".blueprint",
        {popupClass, build});
}

UIButton* Clickable(engine::Image* face) {
    return face->gameObject().AddComponent<UIButton>();
}

engine::Image* Plain(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 at,
                     engine::Vec2 size, engine::Color color, engine::SpritePtr sprite) {
    engine::GameObject* made = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*made).Place(anchor, at, size);
    auto* image = made->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    // The parameter was moved from above, so the test reads image->sprite. Only the very sprite
    // that Rounded() returns is sliced; another sprite, or none, keeps the image's default type.
    if (image->sprite && image->sprite == ThemeSprites::Rounded()) image->type = engine::Image::Type::Sliced;
    image->raycastTarget = false;
    return image;
}

engine::Text* DarkWords(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                        engine::Vec2 at, engine::Vec2 size, const std::string& text, int fontSize) {
    engine::Text* words = theme::Words(name, parent, anchor, at, size, text, fontSize);
    // These override what theme::Words has set, so they must follow it.
    words->outline = false;
    words->color = Palette::Color(Paint::Cocoa);
    return words;
}

}  // namespace content::sidegame
