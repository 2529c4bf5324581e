/*
 * Shows and hides by tweening the scale between zero and a size captured once. Start or Show
 * captures it, whichever runs first, and `started` keeps the other from overwriting it.
 */
#include "screens/levelup/PlayerLevelConditionPopup.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/assets/Localization.h"
#include "engine/tween/Tweens.h"

void PlayerLevelConditionPopup::Start() {
    // After an early Show the scale may still be zero; going on would store that as the full size
    // and hide the bubble just asked for.
    if (started) return;
    started = true;
    scaleOriginal = transform().localScale();
    Hide();
}

void PlayerLevelConditionPopup::SetContent(int level, const std::string& content) {
    if (contentText) contentText->text = engine::Localization::Format(content, level);
    if (levelConditionText) levelConditionText->text = std::to_string(level);
    Show();
}

void PlayerLevelConditionPopup::Show() {
    // A bubble asked to show before its first frame keeps its scene scale as its size.
    if (!started) {
        started = true;
        scaleOriginal = transform().localScale();
    }
    // Each show grows from zero, even when the bubble is already visible.
    transform().SetLocalScale(engine::Vec3{0});
    gameObject().SetActive(true);
    engine::Tweens::Scale(transform(), scaleOriginal, kTweenSeconds).SetEase(engine::Ease::OutQuart);
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_3, 1);
}

void PlayerLevelConditionPopup::Hide() {
    engine::Tweens::Scale(transform(), 0.0f, kTweenSeconds).SetEase(engine::Ease::InQuart);
}
