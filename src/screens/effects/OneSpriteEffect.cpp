/*
 * Drives the listed material properties with tweens and undoes it on reset. Start picks up the
 * image and its material, then StartEffect puts the material on the image and creates one tween
 * per item. ResetEffect ends the tweens before it takes the material off, and keeps the handle so
 * that StartEffect can put it back.
 */
#include "screens/effects/OneSpriteEffect.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Effect {

void OneSpriteEffect::Start() {
    if (!img) img = gameObject().GetComponent<engine::Image>();
    if (img && !material) material = img->material;
    StartEffect(nullptr);
}

void OneSpriteEffect::StartEffect(std::function<void()> endEffect) {
    if (!img || !material) return;
    img->material = material;
    engine::MaterialPtr shared = material;
    for (size_t i = 0; i < effectList.size(); ++i) {
        const OneSpriteItem& item = effectList[i];
        // Written before the tween is made, so its getter begins at the start value.
        shared->SetFloat(item.key, item.startValue);
        engine::log::Info("1 effect: {}", shared->GetFloat(item.key));
        // The callbacks own a copy of the key, since a reference could dangle if effectList
        // changed.
        const std::string key = item.key;
        engine::Tween tween =
            engine::Tweens::To(
                *this, [shared, key] { return shared->GetFloat(key); },
                [shared, key](float value) { shared->SetFloat(key, value); }, item.endValue, item.duration)
                .SetEase(item.ease)
                .SetLoops(item.loop, item.loopType);
        // With an empty effectList, endEffect is never called.
        if (i == 0 && endEffect) tween.OnComplete(endEffect);
        tweenkiters.push_back(tween);
    }
}

void OneSpriteEffect::ResetEffect() {
    for (const engine::Tween& tween : tweenkiters) {
        tween.Complete();
        tween.Pause();
    }
    tweenkiters.clear();
    if (!img || !img->material || !material) return;
    img->material = nullptr;
    for (const OneSpriteItem& item : effectList) material->SetFloat(item.key, item.startValue);
}

}  // namespace Effect
