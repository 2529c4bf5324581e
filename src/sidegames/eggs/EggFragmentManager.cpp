/*
 * Start gathers the pieces unless the list was filled beforehand, and the two breaking paths both
 * end in ShowEffect. Its isBreak flag keeps a piece from being broken twice. Null references are
 * skipped.
 */
#include "sidegames/eggs/EggFragmentManager.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

void EggFragment::ShowEffect() {
    isBreak = true;
    engine::GameObject& piece = gameObject();
    if (!piece.GetComponent<engine::BoxCollider>()) piece.AddComponent<engine::BoxCollider>();
    auto* body = piece.GetComponent<engine::Rigidbody>();
    if (!body) body = piece.AddComponent<engine::Rigidbody>();
    body->SetMass(kMass);
    // An impulse of 1 on a mass of 10 gives a speed change of 0.1. The direction is read while the
    // piece still hangs on the egg.
    body->AddForce(transform().right() * kImpulse, engine::ForceMode::Impulse);
    transform().SetParent(nullptr, true);
    // The piece may be gone when the delay ends, so the call holds a checked reference.
    engine::Ref<EggFragment> self(this);
    DelayedCall(kShrinkDelay, [self] {
        if (self) engine::Tweens::Scale(self->transform(), 0.0f, kShrinkSeconds);
    });
}

void EggFragmentManager::Start() {
    if (!fragments.empty()) return;
    for (EggFragment* piece : gameObject().GetComponentsInChildren<EggFragment>(true))
        fragments.emplace_back(piece);
}

void EggFragmentManager::EggBreak() {
    const float drawn = engine::World::Current()->random().Range(minMaxFragments.x, minMaxFragments.y);
    // The cast drops the fraction: a draw of 5.9 breaks five pieces.
    const int count = static_cast<int>(drawn);
    for (int i = 0; i < count; ++i) BreakFragment();
}

void EggFragmentManager::BreakFragment() {
    // Gathered anew on each call, so one burst cannot pick the same piece twice, and calls beyond
    // the last whole piece do nothing.
    std::vector<EggFragment*> whole;
    for (auto& piece : fragments)
        if (piece && !piece->isBreak) whole.push_back(piece.Get());
    if (whole.empty()) return;
    const int pick = engine::World::Current()->random().Range(0, static_cast<int>(whole.size()));
    whole[static_cast<size_t>(pick)]->ShowEffect();
}

void EggFragmentManager::BreakAllFragments() {
    for (auto& piece : fragments)
        if (piece && !piece->isBreak) piece->ShowEffect();
}
