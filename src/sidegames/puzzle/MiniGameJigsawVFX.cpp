/*
 * Places, shows and restarts the jigsaw's scene effects through ShowEffect, the common path of the
 * piece, card and customer effects, which does nothing for a null object. The customer burst alone
 * adds a scale tween, whose completion also ends the finished card's glow. References are checked
 * before use, so an effect left unset is skipped.
 */
#include "sidegames/puzzle/MiniGameJigsawVFX.h"

#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void MiniGameJigsawVFX::Replay(engine::GameObject& effect) {
    for (engine::TweenAnimation* tweens : effect.GetComponentsInChildren<engine::TweenAnimation>())
        tweens->Restart();
}

void MiniGameJigsawVFX::ShowEffect(engine::GameObject* effect, engine::Vec3 position) {
    if (!effect) return;
    effect->transform().SetPosition(position);
    effect->SetActive(true);
    Replay(*effect);
}

void MiniGameJigsawVFX::HideEffect(engine::GameObject* effect) {
    if (effect) effect->SetActive(false);
}

void MiniGameJigsawVFX::ShowCorrectPiece(engine::Vec3 position) {
    if (correctText && !correctWordSprites.empty()) {
        // The index needs Range to leave out its upper bound: 3 sprites must give 0, 1 or 2. An
        // empty list is kept out above because it has no valid index.
        const int pick =
            engine::World::Current()->random().Range(0, static_cast<int>(correctWordSprites.size()));
        correctText->sprite = correctWordSprites[static_cast<size_t>(pick)];
    }
    ShowEffect(correctPiece.Get(), position);
}

void MiniGameJigsawVFX::ShowCompletedPiece(engine::Vec3 /*position*/) {
    // The effect is handed its own position, so it stays where the scene put it and the caller's
    // position has no influence.
    if (completedPiece) ShowEffect(completedPiece.Get(), completedPiece->transform().position());
}

void MiniGameJigsawVFX::ShowCustomerEffect(engine::Vec3 /*position*/) {
    engine::GameObject* burst = showCustomerEffect.Get();
    if (!burst) return;
    ShowEffect(burst, burst->transform().position());
    engine::Ref<MiniGameJigsawVFX> self(this);
    engine::Tweens::Scale(burst->transform(), kCustomerEffectScale, kCustomerEffectSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            if (self->completedPiece) self->completedPiece->SetActive(false);
            if (self->showCustomerEffect) {
                self->showCustomerEffect->SetActive(false);
                // Back to 1, or the next burst would start at scale 10 with nothing left to grow.
                self->showCustomerEffect->transform().SetLocalScale(engine::Vec3(1));
            }
        });
}

void MiniGameJigsawVFX::HideCustomerEffect() {
    if (showCustomerEffect) showCustomerEffect->SetActive(false);
}
