/*
 * Steers a stack of rings. The buttons and the left and right keys end in Turn, which hands the
 * offset to the current ring; ChangeExpositor picks the current ring and refreshes the title.
 * GetInput reacts to key-down events, so its caller runs it once a frame.
 */
#include "screens/kit/CircleViewController.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Base::UI {

void CircleViewController::Start() {
    currExpositor = 0;
    ShowTitle();
    // This assignment replaces the button's earlier action instead of adding to it.
    if (previous) previous->OnClick() = [this] { PreviousItem(); };
    if (next) next->OnClick() = [this] { NextItem(); };
    // Ring 0 stands at world height 0 and the others go up from it: a distance of 30 gives 0, 30
    // and 60.
    for (size_t i = 0; i < expositors.size(); ++i)
        if (expositors[i])
            expositors[i]->transform().SetPosition({0, expositorDistance * static_cast<float>(i), 0});
}

void CircleViewController::Turn(int offset) {
    // With no rings the index is still 0, so this check keeps it from reading an empty list.
    if (currExpositor < static_cast<int>(expositors.size()))
        if (CircleExpositor* ring = expositors[static_cast<size_t>(currExpositor)].Get())
            ring->ChangeTarget(offset);
}

void CircleViewController::ChangeExpositor(int offset) {
    const int size = static_cast<int>(expositors.size());
    if (size == 0) return;
    // Wraps both ways: with three rings, -1 from ring 0 gives (-1 + 3) % 3 = 2.
    currExpositor = ((currExpositor + offset) % size + size) % size;
    ShowTitle();
}

void CircleViewController::ShowTitle() {
    if (currExpositor >= static_cast<int>(expositors.size())) return;
    const CircleExpositor* ring = expositors[static_cast<size_t>(currExpositor)].Get();
    if (!ring) return;
    if (expositorsTitle) expositorsTitle->text = ring->gameObject().name();
    if (expositorsTitleOutline) expositorsTitleOutline->text = ring->gameObject().name();
}

void CircleViewController::GetInput() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::Left)) Turn(-1);
    if (Input::GetKeyDown(Key::Right)) Turn(1);
    if (Input::GetKeyDown(Key::Up)) ChangeExpositor(-1);
    if (Input::GetKeyDown(Key::Down)) ChangeExpositor(1);
}

void RepositionExpositor::RepositionExpositorF() {
    const auto& children = transform().children();
    // The first child sits at the parent's origin; a padding of 10 puts the next ones at x 10 and
    // 20, and y and z are overwritten with 0.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetLocalPosition({paddingX * static_cast<float>(i), 0, 0});
}

}  // namespace Base::UI
