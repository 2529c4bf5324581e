/*
 * Fills a progress bar, then swaps the loading scene for the game scene. Awake starts the bar and
 * icon tweens; the end of the bar tween starts the Load routine, which polls the scene load once a
 * frame. The bar thus shows a set time, not the real loading progress.
 */
#include "core/services/LoadingPresenter.h"

#include "core/data/Model.h"
#include "core/data/Utils.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void LoadingPresenter::Awake() {
    // Without a bar there is no tween whose end could start the load, so it starts at once.
    if (!loadingProgress) {
        StartRoutine(Load());
        return;
    }
    engine::Image* bar = loadingProgress.Get();
    engine::Tweens::To(
        *this, [bar] { return bar->fillAmount; }, [bar](float value) { bar->fillAmount = value; }, 1.0f,
        duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { StartRoutine(Load()); });
    if (icon) {
        engine::RectTransform& rect = engine::RectTransform::Of(*icon);
        const engine::Vec2 start = rect.anchoredPosition();
        // The same duration and easing as the bar keep the two in step; only x moves, to 150.
        engine::Tweens::To(
            *this, [&rect] { return rect.anchoredPosition().x; },
            [&rect, start](float x) {
                rect.SetAnchoredPosition({x, start.y});
            },
            150.0f, duration)
            .SetEase(engine::Ease::Linear);
    }
}

engine::Routine LoadingPresenter::Load() {
    engine::World& world = *engine::World::Current();
    auto load = world.scenes().LoadSceneAsync(Model::SCENE_PROTOTYPE);
    load->allowSceneActivation = false;
    for (;;) {
        if (load->isDone) {
            co_await engine::Seconds(Utils::GetWait(duration * 2).seconds);
            world.scenes().UnloadScene(Model::SCENE_LOADING);
            co_return;
        }
        if (load->progress >= 0.9f) load->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
}
