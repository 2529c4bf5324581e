/*
 * Puts together the objects a vertical scrolling list needs: a fixed viewport that clips and
 * catches drags, and a content object inside it that stacks its children and takes its height from
 * them. The caller gets the content and parents its items to it; the viewport stays reachable as
 * the content's parent.
 */
#include "content/meta/ScrollList.h"

#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace content {

namespace {
constexpr float kListPadding = 8;
}  // namespace

engine::RectTransform* ScrollList(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, float spacing) {
    engine::GameObject* view = engine::CreateUiObject(name, parent);
    engine::RectTransform& viewRect = engine::RectTransform::Of(*view);
    viewRect.Place(anchor, position, size);
    // Clear, but it catches the drags that scroll the list.
    view->AddComponent<engine::Image>()->color = engine::Color::Hex(0xFFFFFF, 0);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;

    engine::GameObject* content = engine::CreateUiObject(name + "Content", &view->transform());
    engine::RectTransform& contentRect = engine::RectTransform::Of(*content);
    // Anchored at the top, so extra height extends downward and the first item stays at the top
    // edge. The height given here only holds until the fitter sets its own.
    contentRect.Place({0.5f, 1}, {0, 0}, {size.x, size.y});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = {kListPadding, kListPadding, kListPadding, kListPadding};
    // With these four off, items keep the size they were built with, and spare height is not
    // shared out among them.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // Without the fitter the content would stay as high as the viewport and nothing could scroll.
    // For three rows of 224 spaced by 12 it gives 8 + 672 + 24 + 8 = 712.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = &contentRect;
    scroll->viewport = &viewRect;
    return &contentRect;
}

}  // namespace content
