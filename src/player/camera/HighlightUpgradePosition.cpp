/*
 * Turns a button click into one push per active node, and the nodes hand their cameras on to the
 * shared tour.
 */
#include "player/camera/HighlightUpgradePosition.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void HighlightUpgradePosition::Start() {
    if (UIButton* button = highlightButton.Get()) button->SetUpEvent([this] { OnClick(); }, true);
}

void HighlightUpgradePosition::OnClick() {
    nodes.clear();
    engine::World* world = engine::World::Current();
    if (!world) return;
    // The list is rebuilt on each click, so nodes added or destroyed since the last one are
    // accounted for.
    for (ViewrigDirectionNode* node : world->FindObjectsOfType<ViewrigDirectionNode>(true))
        nodes.emplace_back(node);
    for (const engine::Ref<ViewrigDirectionNode>& node : nodes)
        if (ViewrigDirectionNode* live = node.Get(); live && live->gameObject().activeInHierarchy())
            live->PushCameraToQueue();
}
